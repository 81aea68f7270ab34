// A sound held in memory as 16-bit PCM, made in code (see synth.h). Sources share clips. A clip may
// be made only when first heard: its name, rate and channels are known at once, its samples when
// something first asks for them.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    using Make = std::function<std::vector<std::int16_t>()>;

    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);
    // The samples come from `make`, run once, the first time they, the length or the frames are read.
    AudioClip(std::string name, int sampleRate, int channels, Make make);
    // Clamps to -1..1 on the way in.
    static std::shared_ptr<AudioClip> FromFloats(std::string name, int sampleRate, int channels,
                                                 const std::vector<float>& samples);
    static std::vector<std::int16_t> ToPcm(const std::vector<float>& samples);
    // One channel's samples as a file of their own, for clips rendered when the game is built.
    // Reading gives nothing for bytes that are not such a file, or are of another rate.
    static std::string WritePcm(const std::vector<std::int16_t>& samples, int sampleRate);
    static std::optional<std::vector<std::int16_t>> ReadPcm(std::string_view bytes, int sampleRate);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    // Interleaved when there are two channels.
    const std::vector<std::int16_t>& Samples() const;
    std::int64_t Frames() const { return static_cast<std::int64_t>(Samples().size()) / channels_; }
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate_); }
    bool IsMade() const { return !make_ && !pending_.valid(); }
    // Whether the samples can be read without waiting.
    bool IsReady() const;
    // Starts making the samples on a thread of their own, so that the first to read them waits less,
    // or not at all. The maker must touch nothing but its own data.
    void Prepare() const;
    // For a clip made on first use, once made: lets go of its samples, which are made again, the
    // same, when next asked for. Nothing for a clip given its samples, or one still being made.
    void LetGo();

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    mutable std::vector<std::int16_t> samples_;
    mutable Make make_;
    Make remake_;  // What made the samples, kept to make them again once let go.
    mutable std::future<std::vector<std::int16_t>> pending_;
};

using AudioClipHandle = std::shared_ptr<AudioClip>;

}  // namespace engine
