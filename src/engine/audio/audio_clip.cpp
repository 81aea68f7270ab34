/*
 * Holds a clip's samples, either given whole or made on demand. A clip made on demand is in one of
 * three states: make_ is set (not begun), pending_ is valid (being made on a thread), or neither
 * (made). Samples() takes it from any state to made, Prepare() from the first to the second, and
 * LetGo() from made back to the first. No lock guards these members, so calls on one clip must not
 * overlap between threads.
 */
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
    // Must come before the remainder below, which would divide by zero for a clip of no channels.
    CheckFormat(sampleRate, channels);
    // Drops a last frame that is not whole: 5 samples in stereo become 4, which is 2 frames.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels));
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, Make make)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), make_(std::move(make)) {
    CheckFormat(sampleRate, channels);
    // A copy, because make_ is emptied when it is used. Only this constructor sets remake_, and
    // LetGo() knows by it that the samples can be made again.
    remake_ = make_;
}

const std::vector<std::int16_t>& AudioClip::Samples() const {
    if (make_ || pending_.valid()) {
        // get() waits for the thread and leaves pending_ invalid; the exchange empties make_.
        // Either way the clip then counts as made, and later calls skip this block.
        samples_ = pending_.valid() ? pending_.get() : std::exchange(make_, nullptr)();
        samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
    }
    return samples_;
}

bool AudioClip::IsReady() const {
    // Reading now would run the maker on the calling thread, so the clip is not ready.
    if (make_) return false;
    return !pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AudioClip::Prepare() const {
    // Emptying make_ makes a repeated call do nothing. The launch policy matters: a deferred task
    // would never report ready to IsReady().
    if (make_) pending_ = std::async(std::launch::async, std::exchange(make_, nullptr));
}

void AudioClip::LetGo() {
    if (!remake_ || !IsReady()) return;
    // A finished result that nobody has read yet is dropped as well.
    pending_ = {};
    // Swapping with an empty vector frees the memory, which clear() would keep. Whatever still
    // points into Samples() is left dangling.
    std::vector<std::int16_t>().swap(samples_);
    make_ = remake_;
}

std::vector<std::int16_t> AudioClip::ToPcm(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float sample) {
        // Full scale is 32767 both ways, so -1 gives -32767, and 0.5 gives 16383.5, rounded to
        // 16384.
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
    });
    return pcm;
}

namespace {

constexpr std::string_view kPcmMagic = "UTPCM001";

// Lowest byte first, whatever the machine's own order: 0x1234 in 2 bytes is 0x34, 0x12.
void PutLittle(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The caller must have checked that the bytes are there. They go through unsigned char because a
// signed char of 0xFF would widen to all ones and spoil the higher bytes.
std::uint32_t GetLittle(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

}  // namespace

// Layout: the mark in bytes 0 to 7, the rate at 8, the number of samples at 12, the samples from
// 16. Three samples make 22 bytes.
std::string AudioClip::WritePcm(const std::vector<std::int16_t>& samples, int sampleRate) {
    std::string out(kPcmMagic);
    PutLittle(out, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittle(out, static_cast<std::uint32_t>(samples.size()), 4);
    for (const std::int16_t sample : samples) PutLittle(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

std::optional<std::vector<std::int16_t>> AudioClip::ReadPcm(std::string_view bytes, int sampleRate) {
    constexpr std::size_t kHeader = 16;
    if (bytes.size() < kHeader || !bytes.starts_with(kPcmMagic)) return std::nullopt;
    if (GetLittle(bytes, 8, 4) != static_cast<std::uint32_t>(sampleRate)) return std::nullopt;
    const std::size_t count = GetLittle(bytes, 12, 4);
    // The length must match exactly, so a file cut short or with bytes left over is refused. The
    // subtraction cannot wrap, since the size was checked first.
    if (bytes.size() - kHeader != count * 2) return std::nullopt;
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(GetLittle(bytes, kHeader + 2 * i, 2));
    return samples;
}

std::shared_ptr<AudioClip> AudioClip::FromFloats(std::string name, int sampleRate, int channels,
                                                 const std::vector<float>& samples) {
    return std::make_shared<AudioClip>(std::move(name), sampleRate, channels, ToPcm(samples));
}

}  // namespace engine
