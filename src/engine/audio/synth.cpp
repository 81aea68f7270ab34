#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace engine::synth {
namespace {

constexpr double kTau = 6.283185307179586;
// How fast the limiter may turn the level back up, in gain per second, and how early it starts
// turning down ahead of a peak, in seconds.
constexpr float kRecovery = 4;
constexpr float kLookAhead = 0.003f;
// The share of its slot that a note is held, so that repeated notes are heard apart.
constexpr float kGate = 0.9f;

// Steps the limiter's gain one way through the buffer: it may fall at once but changes by at most
// `step` a sample from the one before. A looped buffer goes round twice, so its ends agree.
void Ease(std::vector<float>& gain, float step, bool forward, bool looped) {
    const auto n = static_cast<long>(gain.size());
    for (int pass = 0; pass < (looped ? 2 : 1); ++pass) {
        for (long k = 0; k < n; ++k) {
            const long i = forward ? k : n - 1 - k;
            long before = forward ? i - 1 : i + 1;
            if (before < 0 || before >= n) {
                if (!looped) continue;
                before = (before + n) % n;
            }
            float& g = gain[static_cast<std::size_t>(i)];
            g = std::min(g, gain[static_cast<std::size_t>(before)] + step);
        }
    }
}

// The correction that smooths the jump of a saw or square wave at phase 0 over one sample either side
// of it, which keeps the harmonics above half the rate from folding back as harsh false tones.
float Blep(float phase, float increment) {
    if (increment <= 0) return 0;
    if (phase < increment) {
        const float t = phase / increment;
        return t + t - t * t - 1;
    }
    if (phase > 1 - increment) {
        const float t = (phase - 1) / increment;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

float Envelope::Level(float time, float gate) const {
    const auto held = [this](float t) {
        if (t < 0) return 0.0f;
        if (t < attack) return t / attack;
        if (t < attack + decay) return 1 - (1 - sustain) * (t - attack) / decay;
        return sustain;
    };
    if (time < gate) return held(time);
    if (release <= 0) return 0;
    return held(gate) * std::max(0.0f, 1 - (time - gate) / release);
}

float NoteFrequency(int note) {
    return 440 * std::pow(2.0f, static_cast<float>(note - 69) / 12);
}

Mix::Mix(float seconds, int rate)
    : samples_(static_cast<std::size_t>(std::max(0.0f, seconds) * rate)), rate_(rate) {}

void Mix::Add(const Tone& tone, float at, bool wrap) {
    if (samples_.empty()) return;
    const auto start = static_cast<long>(std::lround(at * static_cast<float>(rate_)));
    const auto frames = static_cast<long>(tone.Length() * static_cast<float>(rate_));
    const auto size = static_cast<long>(samples_.size());
    const float lowPass =
        tone.lowPass > 0 ? 1 - std::exp(static_cast<float>(-kTau) * tone.lowPass / rate_) : 1;
    const float highPass =
        tone.highPass > 0 ? 1 - std::exp(static_cast<float>(-kTau) * tone.highPass / rate_) : 0;
    std::uint32_t noise = tone.seed ? tone.seed : 1;
    double phase = 0;
    float low = 0, lowOfHigh = 0;
    for (long i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate_);
        float frequency = tone.frequency;
        if (tone.endFrequency > 0 && tone.frequency > 0) {
            // An even glide in pitch, not in hertz, so a sweep sounds steady.
            const float progress = std::min(1.0f, t / std::max(tone.duration, 1e-4f));
            frequency = tone.frequency * std::pow(tone.endFrequency / tone.frequency, progress);
        }
        const float increment = std::min(frequency / static_cast<float>(rate_), 0.5f);
        phase += frequency / rate_;
        phase -= std::floor(phase);
        const float p = static_cast<float>(phase);
        float value = 0;
        switch (tone.wave) {
            case Wave::Sine: value = static_cast<float>(std::sin(kTau * phase)); break;
            // Less its mean, so that a narrow pulse carries no offset.
            case Wave::Square: {
                const float fall = p + 1 - tone.pulseWidth;
                value = (p < tone.pulseWidth ? 1.0f : -1.0f) + Blep(p, increment) -
                        Blep(fall - std::floor(fall), increment) - (2 * tone.pulseWidth - 1);
                break;
            }
            case Wave::Saw: value = 2 * p - 1 - Blep(p, increment); break;
            case Wave::Triangle: value = 1 - 4 * std::abs(p - 0.5f); break;
            case Wave::Noise:
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                value = static_cast<float>(noise) / 2147483648.0f - 1;
                break;
        }
        low += lowPass * (value - low);
        value = low;
        if (highPass > 0) {
            lowOfHigh += highPass * (value - lowOfHigh);
            value -= lowOfHigh;
        }
        long index = start + i;
        if (index >= size) {
            if (!wrap) break;
            index %= size;
        }
        if (index < 0) continue;
        samples_[static_cast<std::size_t>(index)] +=
            value * tone.volume * tone.envelope.Level(t, tone.duration);
    }
}

void Mix::Add(const Mix& other, float at, float gain, bool wrap) {
    const auto start = static_cast<long>(std::lround(at * static_cast<float>(rate_)));
    const auto size = static_cast<long>(samples_.size());
    for (std::size_t i = 0; i < other.samples_.size(); ++i) {
        long index = start + static_cast<long>(i);
        if (index >= size) {
            if (!wrap || size == 0) break;
            index %= size;
        }
        if (index >= 0) samples_[static_cast<std::size_t>(index)] += other.samples_[i] * gain;
    }
}

void Mix::Limit(float ceiling, bool looped) {
    if (samples_.empty()) return;
    const float fall = 1 / (kLookAhead * static_cast<float>(rate_));
    const float rise = kRecovery / static_cast<float>(rate_);
    const auto raw = [ceiling](float s) { return std::abs(s) > ceiling ? ceiling / std::abs(s) : 1.0f; };
    // A gain lowered at one sample is back to 1 within this many samples before it and after it:
    // beyond them, whatever the gain fell to there no longer lowers another.
    const auto ahead = static_cast<long>(std::ceil(1 / fall)) + 2;
    const auto behind = static_cast<long>(std::ceil(1 / rise)) + 2;
    const auto n = static_cast<long>(samples_.size());
    // A music loop lasts half a minute: a buffer of gains as long as it would double what making it
    // holds. A long mix is limited a block at a time instead, each block's gains eased from only the
    // samples within reach of it, which gives the very same gains.
    constexpr long kBlock = 1 << 16;
    if (n <= kBlock + 2 * (ahead + behind)) {
        std::vector<float> gain(samples_.size());
        std::ranges::transform(samples_, gain.begin(), raw);
        // Backwards, the gain falls ahead of a peak over the look-ahead; forwards it recovers slowly.
        // Each only lowers the gain, so no sample can end above the ceiling.
        Ease(gain, fall, false, looped);
        Ease(gain, rise, true, looped);
        for (std::size_t i = 0; i < samples_.size(); ++i)
            samples_[i] = std::clamp(samples_[i] * gain[i], -ceiling, ceiling);
        return;
    }
    // The first samples' gains before they are limited, for the last block of a loop to fall from.
    std::vector<float> head(static_cast<std::size_t>(ahead));
    for (long i = 0; i < ahead; ++i)
        head[static_cast<std::size_t>(i)] = raw(samples_[static_cast<std::size_t>(i)]);
    std::vector<float> fallen;
    // The gains of [from, to) after falling ahead of peaks; `limited` samples are limited already.
    const auto fallOver = [&](long from, long to, long limited) {
        fallen.assign(static_cast<std::size_t>(to - from), 1.0f);
        const long top = looped ? to + ahead : std::min(to + ahead, n);
        float gain = 0;
        for (long i = top - 1; i >= from; --i) {
            const long at = (i % n + n) % n;
            const float own = at < limited ? head[static_cast<std::size_t>(at)]
                                           : raw(samples_[static_cast<std::size_t>(at)]);
            gain = i == top - 1 ? own : std::min(own, gain + fall);
            if (i < to) fallen[static_cast<std::size_t>(i - from)] = gain;
        }
    };
    // Where a loop's gain stands at its end, as its first sample recovers from it.
    float gain = 0;
    bool recovering = false;
    if (looped) {
        fallOver(n - behind, n, 0);
        gain = fallen.front();
        for (const float g : fallen) gain = std::min(g, gain + rise);
        recovering = true;
    }
    for (long from = 0; from < n; from += kBlock) {
        const long to = std::min(from + kBlock, n);
        fallOver(from, to, from);
        for (long i = from; i < to; ++i) {
            const float g = fallen[static_cast<std::size_t>(i - from)];
            gain = recovering ? std::min(g, gain + rise) : g;
            recovering = true;
            float& sample = samples_[static_cast<std::size_t>(i)];
            sample = std::clamp(sample * gain, -ceiling, ceiling);
        }
    }
}

void Mix::Scale(float gain) {
    for (float& s : samples_) s *= gain;
}

void Mix::Normalise(float peak) {
    const float loudest = Peak();
    if (loudest > 0) Scale(peak / loudest);
}

float Mix::Peak() const {
    float peak = 0;
    for (const float s : samples_) peak = std::max(peak, std::abs(s));
    return peak;
}

AudioClipHandle Mix::ToClip(std::string name) const {
    return AudioClip::FromFloats(std::move(name), rate_, 1, samples_);
}

Sequencer::Track& Sequencer::Beat(const Tone& tone, const std::string& pattern, float gain) {
    Track& track = tracks.emplace_back(Track{tone, {}, gain});
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == 'x' || pattern[i] == 'o')
            track.notes.push_back({static_cast<int>(i), -1, 1, pattern[i] == 'x' ? 1.0f : 0.5f});
    }
    return track;
}

Sequencer::Track& Sequencer::Line(const Tone& tone, const std::vector<int>& notes, int steps, float gain) {
    Track& track = tracks.emplace_back(Track{tone, {}, gain});
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (notes[i] >= 0) track.notes.push_back({static_cast<int>(i) * steps, notes[i], steps, 1});
    }
    return track;
}

Sequencer::Track& Sequencer::Chords(const Tone& tone, const std::vector<std::vector<int>>& chords, int steps,
                                    float gain) {
    Track& track = tracks.emplace_back(Track{tone, {}, gain});
    for (std::size_t i = 0; i < chords.size(); ++i) {
        for (const int note : chords[i]) track.notes.push_back({static_cast<int>(i) * steps, note, steps, 1});
    }
    return track;
}

float Sequencer::LoopSeconds() const {
    return StepSeconds() * static_cast<float>(stepsPerBeat * beatsPerBar * bars);
}

Mix Sequencer::Render(int rate) const {
    Mix mix(LoopSeconds(), rate);
    const float step = StepSeconds();
    for (const Track& track : tracks) {
        for (const Note& note : track.notes) {
            Tone tone = track.tone;
            if (note.pitch >= 0) {
                const float ratio = tone.endFrequency > 0 ? tone.endFrequency / tone.frequency : 0;
                tone.frequency = NoteFrequency(note.pitch) * track.tune;
                if (ratio > 0) tone.endFrequency = tone.frequency * ratio;
                tone.duration = step * static_cast<float>(note.steps) * kGate;
            }
            tone.volume *= note.velocity * track.gain;
            tone.seed += static_cast<std::uint32_t>(note.step) * 7919u;
            mix.Add(tone, step * static_cast<float>(note.step), true);
        }
    }
    mix.Limit(0.89f, true);
    return mix;
}

}  // namespace engine::synth
