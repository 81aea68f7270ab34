// Small helpers for writing the game's sounds with the synthesiser: tones in one line, plucked and
// swelling envelopes, bells, runs of notes, and the finish every effect gets.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/audio/synth.h"

namespace content::sounds {

using engine::synth::Envelope;
using engine::synth::Mix;
using engine::synth::NoteFrequency;
using engine::synth::Tone;
using engine::synth::Wave;

// Every effect begins no faster than this, so none of them clicks in.
inline constexpr float kSoftAttack = 0.004f;

// Struck: up at once (softly), then down to nothing over `decay`.
Envelope Pluck(float decay, float release = 0.04f);
// Held: up over `attack`, level `sustain` until the gate, then down over `release`.
Envelope Swell(float attack, float sustain, float release);

// A pitched tone of `seconds`, optionally gliding to `toHz`.
Tone Pitched(Wave wave, float hz, float seconds, float volume, Envelope envelope, float toHz = 0,
             float lowPass = 0, float highPass = 0);
// Filtered noise: air, rustle, rumble, hiss.
Tone Air(float seconds, float volume, Envelope envelope, float lowPass, float highPass, std::uint32_t seed);

// A bright bell on a MIDI note: a sine with a quieter octave and twelfth that die away sooner.
void Bell(Mix& mix, int note, float at, float decay, float volume);
// The notes one after another, `spacing` seconds apart, each as `tone` at its pitch.
void Run(Mix& mix, Tone tone, std::initializer_list<int> notes, float at, float spacing);

// Brings an effect to its level and keeps it below full scale.
Mix Finish(Mix mix, float peak = 0.85f);

}  // namespace content::sounds
