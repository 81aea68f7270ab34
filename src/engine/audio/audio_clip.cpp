#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
    if (sampleRate <= 0 || (channels != 1 && channels != 2)) {
        throw std::invalid_argument("an audio clip needs a positive rate and one or two channels");
    }
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels));
}

std::shared_ptr<AudioClip> AudioClip::FromFloats(std::string name, int sampleRate, int channels,
                                                 const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
    });
    return std::make_shared<AudioClip>(std::move(name), sampleRate, channels, std::move(pcm));
}

}  // namespace engine
