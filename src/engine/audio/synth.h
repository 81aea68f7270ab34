// A small synthesiser for the game's sounds and music: oscillators shaped by envelopes, swept in
// pitch and filtered, mixed into buffers, and a step sequencer that renders bars of drums, bass,
// chords and melody into a clip that loops without a seam. A limiter keeps every mix below full
// scale. Everything is worked out from its inputs alone, so a sound comes out the same every time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::synth {

inline constexpr int kRate = 44100;  // Frames per second.

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Levels 0..1 over a note held for `gate` seconds, in seconds.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.08f;

    float Level(float time, float gate) const;
};

// One note of one voice.
struct Tone {
    Wave wave = Wave::Sine;
    float frequency = 440;   // Hertz.
    float endFrequency = 0;  // When set, the pitch glides there over the held part of the note.
    float duration = 0.2f;   // Seconds held, before the release.
    Envelope envelope;
    float volume = 0.5f;
    float pulseWidth = 0.5f;  // Of a square wave.
    float lowPass = 0;        // Cut-offs in hertz of one-pole filters; 0 leaves them out.
    float highPass = 0;
    std::uint32_t seed = 1;  // Of the noise.

    float Length() const { return duration + envelope.release; }
};

// The frequency of a note on the MIDI scale: 69 is the A at 440 Hz, 60 the middle C.
float NoteFrequency(int note);

// A mono buffer of samples in -1..1 and above, before limiting.
class Mix {
public:
    explicit Mix(float seconds, int rate = kRate);

    // Adds the tone from `at` seconds on. What runs past the end is lost, or, when `wrap` is set,
    // goes on from the start, as the next pass of a loop would hear it.
    void Add(const Tone& tone, float at, bool wrap = false);
    void Add(const Mix& other, float at, float gain = 1, bool wrap = false);

    // Turns loud stretches down smoothly so that no sample passes `ceiling`. A looped mix is
    // treated as endless, so its end leads into its start.
    void Limit(float ceiling = 0.89f, bool looped = false);

    // Multiplies every sample, as a change of level.
    void Scale(float gain);
    // Scales the mix so that its loudest sample reaches `peak`; silence stays silent.
    void Normalise(float peak);

    float Peak() const;
    float Seconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(rate_); }
    int Rate() const { return rate_; }
    const std::vector<float>& Samples() const { return samples_; }

    AudioClipHandle ToClip(std::string name) const;

private:
    std::vector<float> samples_;
    int rate_;
};

// Bars of notes on a grid of steps, rendered as one seamless loop.
class Sequencer {
public:
    struct Note {
        int step = 0;
        int pitch = -1;  // A MIDI note, or -1 to keep the tone as it is (drums).
        int steps = 1;   // The slot of a pitched note, which is held for most of it.
        float velocity = 1;
    };
    struct Track {
        Tone tone;
        std::vector<Note> notes;
        float gain = 1;
        float tune = 1;  // A ratio on every pitched note's frequency, to detune a doubled voice.
    };

    float tempo = 120;  // Beats a minute.
    int stepsPerBeat = 4;
    int beatsPerBar = 4;
    int bars = 2;

    // A drum line: one character a step, 'x' a hit, 'o' a soft one, anything else a rest.
    Track& Beat(const Tone& tone, const std::string& pattern, float gain = 1);
    // One MIDI note a slot of `steps` steps; -1 rests.
    Track& Line(const Tone& tone, const std::vector<int>& notes, int steps, float gain = 1);
    // Several notes at once a slot of `steps` steps.
    Track& Chords(const Tone& tone, const std::vector<std::vector<int>>& chords, int steps, float gain = 1);

    float StepSeconds() const { return 60 / tempo / static_cast<float>(stepsPerBeat); }
    float LoopSeconds() const;
    // The loop, limited, with every note's tail carried round to the start.
    Mix Render(int rate = kRate) const;

    std::vector<Track> tracks;
};

}  // namespace engine::synth
