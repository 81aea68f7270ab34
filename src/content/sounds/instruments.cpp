/*
 * Returns a fresh synthesiser tone for each instrument, built from a few shared helpers: Air for
 * noise and Pitched for waves. Drums carry their own frequency because a drum pattern gives rhythm
 * but no pitch. Bass, chord and melody instruments pass 0 instead, since their pitch comes with
 * each note of the song.
 */
#include "content/sounds/instruments.h"

#include "content/sounds/sound_kit.h"

namespace content::sounds::instruments {

// The pitch drops from 150 to 45 Hz within the beat, which gives the thump.
Tone Kick() {
    return Pitched(Wave::Sine, 150, 0.12f, 0.9f,
                   {.attack = 0.002f, .decay = 0.1f, .sustain = 0.3f, .release = 0.08f}, 45);
}

Tone Snare() {
    return Air(0.08f, 0.45f, {.attack = 0.002f, .decay = 0.06f, .sustain = 0.2f, .release = 0.1f}, 7000, 900,
               3);
}

// Against the snare, the attack is over seven times slower and the level about half, so it swishes
// instead of cracking.
Tone Brush() {
    return Air(0.1f, 0.22f, {.attack = 0.015f, .decay = 0.08f, .sustain = 0.2f, .release = 0.1f}, 6000, 1500,
               4);
}

// The 0 leaves out the low-pass filter, so all the noise above 6000 Hz comes through.
Tone Hat() {
    return Air(0.02f, 0.16f, {.attack = 0.001f, .decay = 0.015f, .sustain = 0.1f, .release = 0.03f}, 0, 6000,
               11);
}

Tone Shaker() {
    return Air(0.04f, 0.12f, {.attack = 0.01f, .decay = 0.03f, .sustain = 0.3f, .release = 0.04f}, 12000,
               5000, 13);
}

Tone Rim() {
    return Pitched(Wave::Square, 1700, 0.008f, 0.12f, Pluck(0.02f, 0.01f), 0, 5000, 800);
}

Tone WoodBlock() {
    return Pitched(Wave::Sine, 1100, 0.01f, 0.3f, Pluck(0.04f, 0.01f), 1000);
}

Tone Tom() {
    return Pitched(Wave::Sine, 220, 0.1f, 0.5f, Pluck(0.14f), 140);
}

Tone Tink() {
    return Pitched(Wave::Triangle, 2400, 0.01f, 0.14f, Pluck(0.05f, 0.02f), 0, 0, 1500);
}

Tone BassPluck() {
    return Pitched(Wave::Triangle, 0, 0.2f, 0.5f,
                   {.attack = 0.004f, .decay = 0.15f, .sustain = 0.5f, .release = 0.05f}, 0, 900);
}

// A saw is rich in overtones, and the low-pass at 520 Hz keeps them out of the melody's range.
Tone BassSaw() {
    return Pitched(Wave::Saw, 0, 0.2f, 0.32f,
                   {.attack = 0.004f, .decay = 0.12f, .sustain = 0.6f, .release = 0.05f}, 0, 520);
}

Tone BassRound() {
    return Pitched(Wave::Sine, 0, 0.2f, 0.55f,
                   {.attack = 0.006f, .decay = 0.2f, .sustain = 0.7f, .release = 0.06f});
}

Tone Keys() {
    return Pitched(Wave::Triangle, 0, 0.2f, 0.1f,
                   {.attack = 0.005f, .decay = 0.25f, .sustain = 0.35f, .release = 0.12f}, 0, 2600);
}

// The attack of 0.15 seconds is longer than a step at the songs' tempos, so this suits long held
// chords. The level is low because three or four notes sound together.
Tone Pad() {
    return Pitched(Wave::Saw, 0, 0.2f, 0.05f,
                   {.attack = 0.15f, .decay = 0.3f, .sustain = 0.8f, .release = 0.3f}, 0, 1400);
}

Tone Strum() {
    return Pitched(Wave::Square, 0, 0.2f, 0.045f,
                   {.attack = 0.006f, .decay = 0.12f, .sustain = 0.25f, .release = 0.08f}, 0, 2400);
}

Tone Flute() {
    return Pitched(Wave::Triangle, 0, 0.2f, 0.26f,
                   {.attack = 0.02f, .decay = 0.1f, .sustain = 0.75f, .release = 0.08f}, 0, 5000);
}

// The pulse width is set afterwards, on the finished tone. At 0.3 the wave is narrower than a
// square and sounds thinner.
Tone PulseLead() {
    Tone tone = Pitched(Wave::Square, 0, 0.2f, 0.13f,
                        {.attack = 0.006f, .decay = 0.1f, .sustain = 0.55f, .release = 0.06f}, 0, 4200);
    tone.pulseWidth = 0.3f;
    return tone;
}

Tone Marimba() {
    return Pitched(Wave::Sine, 0, 0.2f, 0.4f, Pluck(0.22f, 0.05f));
}

Tone Glock() {
    return Pitched(Wave::Triangle, 0, 0.2f, 0.2f, Pluck(0.45f, 0.1f), 0, 9000);
}

// The level is low enough for two reeds to play the same tune at full gain, as they do in Paris.
Tone Reed() {
    Tone tone = Pitched(Wave::Square, 0, 0.2f, 0.075f,
                        {.attack = 0.02f, .decay = 0.1f, .sustain = 0.8f, .release = 0.06f}, 0, 2800);
    tone.pulseWidth = 0.4f;
    return tone;
}

}  // namespace content::sounds::instruments
