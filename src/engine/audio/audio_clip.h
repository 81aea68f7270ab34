// A sound held in memory as 16-bit PCM, made in code (see synth.h). Sources share clips.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);
    // Clamps to -1..1 on the way in.
    static std::shared_ptr<AudioClip> FromFloats(std::string name, int sampleRate, int channels,
                                                 const std::vector<float>& samples);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    // Interleaved when there are two channels.
    const std::vector<std::int16_t>& Samples() const { return samples_; }
    std::int64_t Frames() const { return static_cast<std::int64_t>(samples_.size()) / channels_; }
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate_); }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<std::int16_t> samples_;
};

using AudioClipHandle = std::shared_ptr<AudioClip>;

}  // namespace engine
