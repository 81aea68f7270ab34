#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

void CheckFormat(int sampleRate, int channels) {
    if (sampleRate <= 0 || (channels != 1 && channels != 2)) {
        throw std::invalid_argument("an audio clip needs a positive rate and one or two channels");
    }
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
    CheckFormat(sampleRate, channels);
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels));
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, Make make)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), make_(std::move(make)) {
    CheckFormat(sampleRate, channels);
    remake_ = make_;
}

const std::vector<std::int16_t>& AudioClip::Samples() const {
    if (make_ || pending_.valid()) {
        samples_ = pending_.valid() ? pending_.get() : std::exchange(make_, nullptr)();
        samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
    }
    return samples_;
}

bool AudioClip::IsReady() const {
    if (make_) return false;
    return !pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AudioClip::Prepare() const {
    if (make_) pending_ = std::async(std::launch::async, std::exchange(make_, nullptr));
}

void AudioClip::LetGo() {
    if (!remake_ || !IsReady()) return;
    pending_ = {};
    std::vector<std::int16_t>().swap(samples_);
    make_ = remake_;
}

std::vector<std::int16_t> AudioClip::ToPcm(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
    });
    return pcm;
}

std::shared_ptr<AudioClip> AudioClip::FromFloats(std::string name, int sampleRate, int channels,
                                                 const std::vector<float>& samples) {
    return std::make_shared<AudioClip>(std::move(name), sampleRate, channels, ToPcm(samples));
}

}  // namespace engine
