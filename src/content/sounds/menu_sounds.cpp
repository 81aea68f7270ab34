// The jingles of the run's start, rewards, chests and unlocks, and the interface's sounds.
#include "content/sounds/effects.h"
#include "content/sounds/sound_kit.h"

namespace content::sounds::effects {
namespace {

// A bright, rounded lead for fanfares: a narrow pulse over a triangle.
void Horn(Mix& mix, int note, float at, float seconds, float volume) {
    // The pulse has half the triangle's level, so the two can add up to one and a half times the
    // volume passed in: 0.45 for a volume of 0.3.
    Tone pulse = Pitched(Wave::Square, NoteFrequency(note), seconds, volume * 0.5f, Swell(0.01f, 0.7f, 0.08f),
                         0, 4500);
    pulse.pulseWidth = 0.3f;
    mix.Add(pulse, at);
    mix.Add(Pitched(Wave::Triangle, NoteFrequency(note), seconds, volume, Swell(0.01f, 0.8f, 0.1f)), at);
}

// Each note gets the full volume, so a bigger chord is louder. Callers allow for this: three notes
// at 0.12 and four at 0.1 come to much the same.
void Chord(Mix& mix, std::initializer_list<int> notes, float at, float seconds, float volume) {
    for (const int note : notes) {
        mix.Add(
            Pitched(Wave::Triangle, NoteFrequency(note), seconds, volume, Swell(0.03f, 0.7f, 0.3f), 0, 3000),
            at);
    }
}

// A soft, short click.
void Tick(Mix& mix, float at, float hz, float volume, std::uint32_t seed) {
    // Callers pass a different seed for each tick of a row, so that the clicks do not all share
    // one burst of noise.
    mix.Add(Air(0.006f, volume, Pluck(0.012f, 0.01f), 0, 2500, seed), at);
    mix.Add(Pitched(Wave::Sine, hz, 0.01f, volume * 0.8f, Pluck(0.025f, 0.01f)), at);
}

}  // namespace

// Bells on the off-beats and a rising call: the run is on.
Mix RunStart() {
    Mix mix(1.7f);
    // Eight hits 0.1 seconds apart, the last at 0.7, lead up to the chord at 0.75. The even ones
    // are louder, which gives the pulse.
    for (int i = 0; i < 8; ++i) {
        mix.Add(Air(0.02f, i % 2 ? 0.12f : 0.2f, Pluck(0.05f), 0, 6500, 201 + static_cast<std::uint32_t>(i)),
                0.1f * static_cast<float>(i));
    }
    // G, C, E and G climb a C major chord. F and A then lean on either side of the final G, which
    // lands together with the chord and the bell.
    const int tune[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) Horn(mix, tune[i], 0.1f * static_cast<float>(i), 0.08f, 0.3f);
    Horn(mix, 77, 0.45f, 0.12f, 0.3f);
    Horn(mix, 81, 0.6f, 0.12f, 0.3f);
    Horn(mix, 79, 0.75f, 0.5f, 0.35f);
    Chord(mix, {60, 64, 67}, 0.75f, 0.5f, 0.12f);
    Bell(mix, 91, 0.75f, 0.8f, 0.2f);
    return Finish(mix);
}

// A sine rising from 500 to 1500 Hz gives the flight its direction, and the band of noise around
// it gives the air.
Mix PropFly() {
    Mix mix(0.5f);
    mix.Add(Pitched(Wave::Sine, 500, 0.3f, 0.35f, Swell(0.05f, 0.7f, 0.12f), 1500), 0);
    mix.Add(Air(0.3f, 0.3f, Swell(0.05f, 0.6f, 0.12f), 8000, 3000, 211), 0);
    return Finish(mix, 0.65f);
}

Mix PropBoom() {
    Mix mix(0.55f);
    mix.Add(Pitched(Wave::Sine, 600, 0.04f, 0.6f, Pluck(0.08f), 150), 0);
    mix.Add(Air(0.03f, 0.4f, Pluck(0.08f), 5000, 500, 221), 0);
    Tone glint = Pitched(Wave::Triangle, 0, 0.03f, 0.25f, Pluck(0.2f), 0, 8000);
    // The glints start at 0.04 seconds, when the falling thump has made its point, and follow each
    // other at the same distance.
    Run(mix, glint, {96, 100, 103}, 0.04f, 0.04f);
    return Finish(mix, 0.8f);
}

// The calls come 0.09 seconds apart, so the fourth, the high C, falls at 0.27. The chord and bell
// use that same time and must move with it.
Mix ShowReward() {
    Mix mix(1.05f);
    Horn(mix, 72, 0, 0.08f, 0.3f);
    Horn(mix, 76, 0.09f, 0.08f, 0.3f);
    Horn(mix, 79, 0.18f, 0.08f, 0.3f);
    Horn(mix, 84, 0.27f, 0.45f, 0.35f);
    Chord(mix, {64, 67, 72}, 0.27f, 0.45f, 0.12f);
    Bell(mix, 96, 0.27f, 0.6f, 0.2f);
    return Finish(mix);
}

// The gears of the slider: a few soft ratchet clicks.
Mix SliderGear() {
    Mix mix(0.34f);
    for (int i = 0; i < 5; ++i)
        Tick(mix, 0.055f * static_cast<float>(i), 2200 + 150.0f * static_cast<float>(i), 0.5f,
             231 + static_cast<std::uint32_t>(i));
    return Finish(mix, 0.6f);
}

// Eight notes 0.035 seconds apart take up 0.28 seconds, and the bell comes in exactly there, as
// the ninth step of the climb.
Mix UpgradeLine() {
    Mix mix(0.55f);
    Tone step = Pitched(Wave::Triangle, 0, 0.04f, 0.35f, Pluck(0.1f), 0, 6000);
    Run(mix, step, {84, 86, 88, 91, 93, 96, 98, 100}, 0, 0.035f);
    Bell(mix, 103, 0.28f, 0.25f, 0.2f);
    return Finish(mix, 0.75f);
}

Mix ChestOpen() {
    Mix mix(1.6f);
    // The lid creaks, then light pours out.
    mix.Add(Pitched(Wave::Saw, 90, 0.3f, 0.2f, Swell(0.05f, 0.8f, 0.08f), 150, 900), 0);
    // The second saw starts 3 Hz above the first and ends 10 Hz above it, so the beating between
    // them quickens as the lid opens.
    mix.Add(Pitched(Wave::Saw, 93, 0.3f, 0.15f, Swell(0.05f, 0.8f, 0.08f), 160, 900), 0);
    // The low knock waits until the creak's 0.3 seconds are over.
    mix.Add(Air(0.05f, 0.3f, Pluck(0.1f), 1500, 100, 241), 0.32f);
    // The four notes of the glow start together and swell slowly, under the sparkle that begins a
    // moment later.
    for (const int note : {84, 88, 91, 95}) {
        mix.Add(Pitched(Wave::Sine, NoteFrequency(note), 0.7f, 0.15f, Swell(0.15f, 0.7f, 0.4f)), 0.35f);
    }
    Tone sparkle = Pitched(Wave::Triangle, 0, 0.03f, 0.2f, Pluck(0.2f), 0, 8000);
    Run(mix, sparkle, {96, 100, 103, 108, 103, 108}, 0.4f, 0.08f);
    return Finish(mix);
}

// The call comes in two phrases with the same spacing of 0.12 seconds: four notes up to 0.36, a
// breath, then three from 0.6. The last of them, at 0.84, brings in the chord, thump, noise and
// bell, so those times belong together.
Mix Unlock() {
    Mix mix(2.1f);
    const int tune[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) Horn(mix, tune[i], 0.12f * static_cast<float>(i), 0.1f, 0.3f);
    Horn(mix, 79, 0.6f, 0.1f, 0.3f);
    Horn(mix, 84, 0.72f, 0.1f, 0.3f);
    Horn(mix, 88, 0.84f, 0.7f, 0.35f);
    Chord(mix, {60, 64, 67, 72}, 0.84f, 0.8f, 0.1f);
    mix.Add(Pitched(Wave::Sine, 150, 0.08f, 0.5f, Pluck(0.15f), 60), 0.84f);
    mix.Add(Air(0.15f, 0.2f, Pluck(0.6f), 0, 5000, 251), 0.84f);
    Bell(mix, 100, 0.84f, 1, 0.2f);
    return Finish(mix);
}

// The bell follows the snap of the card by 0.03 seconds, so the snap is heard first.
Mix CardFlip() {
    Mix mix(0.32f);
    mix.Add(Air(0.025f, 0.5f, Pluck(0.04f), 9000, 2500, 261), 0);
    Bell(mix, 88, 0.03f, 0.25f, 0.4f);
    return Finish(mix, 0.75f);
}

Mix GetReward() {
    Mix mix(1.0f);
    // The pitches go up two places and back one, which sounds like a scatter of coins while still
    // rising. At 0.06 seconds apart the sixth falls at 0.3, and the chord takes the next place,
    // 0.36.
    const int coins[] = {91, 95, 93, 98, 96, 100};
    for (int i = 0; i < 6; ++i) {
        Tone ping = Pitched(Wave::Square, NoteFrequency(coins[i]), 0.05f, 0.12f, Pluck(0.12f), 0, 7000);
        ping.pulseWidth = 0.25f;
        const float at = 0.06f * static_cast<float>(i);
        mix.Add(ping, at);
        mix.Add(Pitched(Wave::Sine, NoteFrequency(coins[i]), 0.05f, 0.25f, Pluck(0.15f)), at);
    }
    Chord(mix, {72, 76, 79}, 0.36f, 0.3f, 0.1f);
    return Finish(mix);
}

// The wheel's pegs under the pointer, slowing down.
Mix LotterySpin() {
    Mix mix(2.6f);
    float at = 0, gap = 0.045f;
    // Each gap is 7 per cent longer than the last, from 0.045 seconds to nearly 0.19. That makes
    // 23 ticks, the last at about 2.2 seconds, and leaves the rest of the 2.6 for its tail. A
    // change to the gap or the factor changes the number of ticks, not the length.
    for (std::uint32_t i = 0; at < 2.4f; ++i) {
        Tick(mix, at, 1800, 0.5f, 271 + i);
        at += gap;
        gap *= 1.07f;
    }
    return Finish(mix, 0.6f);
}

// A sine falling from 130 to 50 Hz is the weight, the triangle and noise are the box's body, and
// the bell enters once the blow has landed.
Mix BoxFall() {
    Mix mix(0.55f);
    mix.Add(Pitched(Wave::Sine, 130, 0.06f, 0.7f, Pluck(0.1f), 50), 0);
    mix.Add(Pitched(Wave::Triangle, 330, 0.04f, 0.3f, Pluck(0.07f), 0, 2000), 0);
    mix.Add(Air(0.04f, 0.35f, Pluck(0.06f), 1500, 100, 281), 0);
    Bell(mix, 91, 0.08f, 0.35f, 0.25f);
    return Finish(mix, 0.8f);
}

// The two notes are an octave apart, and the upper one has a third of the level, so it adds an
// edge and is not heard as a second note.
Mix ScoreTick() {
    Mix mix(0.06f);
    mix.Add(Pitched(Wave::Sine, NoteFrequency(91), 0.015f, 0.6f, Pluck(0.035f, 0.01f)), 0);
    mix.Add(Pitched(Wave::Triangle, NoteFrequency(103), 0.01f, 0.2f, Pluck(0.02f, 0.01f)), 0);
    return Finish(mix, 0.6f);
}

// G, D and a higher G ring into one another, and the G major chord enters with the third bell.
Mix VipChime() {
    Mix mix(1.1f);
    Bell(mix, 79, 0, 0.6f, 0.35f);
    Bell(mix, 86, 0.15f, 0.6f, 0.35f);
    Bell(mix, 91, 0.3f, 0.7f, 0.4f);
    Chord(mix, {67, 71, 74}, 0.3f, 0.5f, 0.08f);
    return Finish(mix);
}

Mix Select() {
    Mix mix(0.3f);
    Tone pop = Pitched(Wave::Triangle, 0, 0.05f, 0.5f, Pluck(0.1f), 0, 6000);
    Run(mix, pop, {79, 86}, 0, 0.06f);
    return Finish(mix, 0.7f);
}

// Five quick notes 0.08 seconds apart end at 0.32. The top note waits until 0.42, slightly longer
// than the beat, and brings the chord and bell with it.
Mix LevelUp() {
    Mix mix(1.3f);
    const int tune[] = {67, 72, 76, 79, 84};
    for (int i = 0; i < 5; ++i) Horn(mix, tune[i], 0.08f * static_cast<float>(i), 0.07f, 0.3f);
    Horn(mix, 88, 0.42f, 0.5f, 0.35f);
    Chord(mix, {60, 64, 67, 72}, 0.42f, 0.5f, 0.1f);
    Bell(mix, 96, 0.42f, 0.7f, 0.2f);
    return Finish(mix);
}

}  // namespace content::sounds::effects
