/*
 * Builds three clips straight from synthesiser tones, without the instruments or the song writer.
 * The two short sounds place tones by hand in a mix, limit it and turn it into a clip. The loop
 * fills a sequencer with tracks, renders it and converts the result.
 */
#include "content/sounds/demo_sounds.h"

#include "engine/audio/synth.h"

namespace content::sounds {

using namespace engine::synth;

// The notes are B5 and E6, a fourth apart. The second starts at 0.07 seconds, while the first is
// still fading, and ends its release at 0.34, just inside the mix of 0.35.
engine::AudioClipHandle DemoChime() {
    Mix mix(0.35f);
    Tone note{.wave = Wave::Square,
              .frequency = NoteFrequency(83),
              .duration = 0.06f,
              .volume = 0.35f,
              .pulseWidth = 0.25f,
              .lowPass = 6000};
    note.envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.6f, .release = 0.08f};
    mix.Add(note, 0);
    // Fields that are not set again, such as the wave, pulse width and filter, carry over from the
    // first note.
    note.frequency = NoteFrequency(88);
    note.duration = 0.12f;
    note.envelope.release = 0.15f;
    mix.Add(note, 0.07f);
    mix.Limit();
    return mix.ToClip("demo_chime");
}

// A sine climbs two octaves, from 220 to 880 Hz, under a band of noise that swells in more slowly.
// Both have died away by 0.35 seconds, within the 0.4 of the mix.
engine::AudioClipHandle DemoWhoosh() {
    Mix mix(0.4f);
    Tone sweep{.wave = Wave::Sine, .frequency = 220, .endFrequency = 880, .duration = 0.2f, .volume = 0.5f};
    sweep.envelope = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.5f, .release = 0.15f};
    mix.Add(sweep, 0);
    Tone air{
        .wave = Wave::Noise, .duration = 0.22f, .volume = 0.3f, .lowPass = 3000, .highPass = 600, .seed = 7};
    air.envelope = {.attack = 0.05f, .decay = 0.1f, .sustain = 0.4f, .release = 0.12f};
    mix.Add(air, 0);
    mix.Limit();
    return mix.ToClip("demo_whoosh");
}

// All parts must fill the same 32 steps, two bars of 16, for the loop to close: 32 characters of
// drums, 16 bass or lead entries of 2 steps, and 4 chords of 8.
engine::AudioClipHandle DemoLoop() {
    Sequencer song;
    song.tempo = 128;
    song.bars = 2;

    Tone kick{.wave = Wave::Sine, .frequency = 150, .endFrequency = 45, .duration = 0.12f, .volume = 0.9f};
    kick.envelope = {.attack = 0.001f, .decay = 0.1f, .sustain = 0.3f, .release = 0.08f};
    Tone snare{
        .wave = Wave::Noise, .duration = 0.08f, .volume = 0.45f, .lowPass = 7000, .highPass = 900, .seed = 3};
    snare.envelope = {.attack = 0.001f, .decay = 0.06f, .sustain = 0.2f, .release = 0.1f};
    Tone hat{.wave = Wave::Noise, .duration = 0.02f, .volume = 0.2f, .highPass = 6000, .seed = 11};
    hat.envelope = {.attack = 0.001f, .decay = 0.015f, .sustain = 0.1f, .release = 0.03f};
    song.Beat(kick, "x...x...x...x...x...x...x..ox...");
    song.Beat(snare, "....x.......x.......x.......x.xo");
    song.Beat(hat, "x.o.x.o.x.o.x.o.x.o.x.o.x.o.xxxx");

    Tone bass{.wave = Wave::Saw, .volume = 0.35f, .lowPass = 500};
    bass.envelope = {.attack = 0.004f, .decay = 0.12f, .sustain = 0.6f, .release = 0.05f};
    // Each group of four entries sits under one chord of the pad: A, F, C, then G.
    song.Line(bass, {33, 33, 45, 33, 29, 29, 41, 29, 36, 36, 48, 36, 31, 31, 43, 43}, 2);

    Tone pad{.wave = Wave::Triangle, .volume = 0.12f, .lowPass = 2500};
    pad.envelope = {.attack = 0.03f, .decay = 0.2f, .sustain = 0.7f, .release = 0.1f};
    song.Chords(pad, {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}}, 8);

    Tone lead{.wave = Wave::Square, .volume = 0.16f, .pulseWidth = 0.3f, .lowPass = 4000};
    lead.envelope = {.attack = 0.005f, .decay = 0.1f, .sustain = 0.5f, .release = 0.06f};
    song.Line(lead, {76, -1, 74, 72, 69, -1, 72, -1, 71, -1, 72, 74, 76, -1, -1, -1}, 2);

    return song.Render().ToClip("demo_loop");
}

}  // namespace content::sounds
