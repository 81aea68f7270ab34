// The runner's sounds and those of its power-ups, rides and the things it meets on the track.
#include "content/sounds/effects.h"
#include "content/sounds/sound_kit.h"
#include "engine/audio/synth.h"

namespace content::sounds::effects {
namespace {

using engine::synth::Sequencer;

// A soft body blow: a sine that drops in pitch, with a puff of low noise.
void Thud(Mix& mix, float at, float hz, float volume, std::uint32_t seed) {
    // The pitch falls to two fifths of where it starts: a 150 Hz thud ends at 60 Hz. The noise
    // starts with it at half the volume, so it colours the blow without covering it.
    mix.Add(Pitched(Wave::Sine, hz, 0.07f, volume, Pluck(0.09f), hz * 0.4f), at);
    mix.Add(Air(0.05f, volume * 0.5f, Pluck(0.06f), 700, 60, seed), at);
}

// Air rushing past: three bands of noise one after another, each higher, so the rush seems to move.
void Swoosh(Mix& mix, float at, float seconds, float volume, float from, float to, std::uint32_t seed) {
    // The bands start a fifth of `seconds` apart and are held for two fifths, so neighbours
    // overlap. The last has faded at 1.15 times `seconds`: Dodge's 0.2 s rush ends at 0.23 s, and
    // the caller's mix needs room for that.
    for (int band = 0; band < 3; ++band) {
        const float t = static_cast<float>(band) / 2;
        // From 900 to 2600 the centres are 900, 1750 and 2600 Hz, and the first band passes 540 to
        // 1620 Hz. The seeds used are `seed` to `seed + 2`, so the bands do not repeat one
        // another's noise.
        const float centre = from + (to - from) * t;
        mix.Add(Air(seconds * 0.4f, volume, Swell(seconds * 0.25f, 0.7f, seconds * 0.35f), centre * 1.8f,
                    centre * 0.6f, seed + static_cast<std::uint32_t>(band)),
                at + seconds * 0.2f * static_cast<float>(band));
    }
}

// A metal strike: two tones that do not agree, dying quickly.
void Clang(Mix& mix, float at, float hz, float volume, float decay) {
    // Multiples of 1.51 and 2.73 miss the harmonics of `hz`, which makes this metal and not a
    // note: 620 Hz rings with about 936 and 1693 Hz. The upper two die sooner, at 0.8 and 0.4 of
    // `decay`.
    mix.Add(Pitched(Wave::Square, hz, decay, volume * 0.4f, Pluck(decay), 0, 3500), at);
    mix.Add(Pitched(Wave::Sine, hz * 1.51f, decay * 0.8f, volume * 0.6f, Pluck(decay * 0.8f)), at);
    mix.Add(Pitched(Wave::Sine, hz * 2.73f, decay * 0.4f, volume * 0.3f, Pluck(decay * 0.4f)), at);
}

}  // namespace

// Short and high, with silence after it: a copy played an octave down is cut at the clip's length,
// which still holds the whole of it.
Mix Coin() {
    // The second note starts at 0.05 s, is held 0.1 s and released over 0.03 s, so the sound ends
    // at 0.18 s. An octave down it takes twice that, 0.36 s, which is this length. Lengthen the
    // note and the clip must grow by double.
    Mix mix(0.36f);
    Tone ping = Pitched(Wave::Square, NoteFrequency(95), 0.04f, 0.3f, Pluck(0.05f), 0, 7000);
    ping.pulseWidth = 0.25f;
    mix.Add(ping, 0);
    mix.Add(Pitched(Wave::Sine, NoteFrequency(95), 0.04f, 0.4f, Pluck(0.05f)), 0);
    // The second note, a fourth up, reuses the tone, so its pulse width and low-pass carry over.
    // The sine beneath is built afresh and has to be given the same pitch and start.
    ping.frequency = NoteFrequency(100);
    ping.envelope = Pluck(0.1f, 0.03f);
    ping.duration = 0.1f;
    mix.Add(ping, 0.05f);
    mix.Add(Pitched(Wave::Sine, NoteFrequency(100), 0.1f, 0.5f, Pluck(0.11f, 0.03f)), 0.05f);
    return Finish(mix, 0.8f);
}

Mix Dodge() {
    Mix mix(0.26f);
    Swoosh(mix, 0, 0.2f, 0.6f, 900, 2600, 21);
    mix.Add(Pitched(Wave::Sine, 520, 0.12f, 0.12f, Swell(0.03f, 0.6f, 0.06f), 300), 0);
    return Finish(mix, 0.75f);
}

Mix Jump() {
    Mix mix(0.32f);
    Tone hop = Pitched(Wave::Square, 280, 0.11f, 0.25f, Swell(0.006f, 0.7f, 0.08f), 720, 3000);
    hop.pulseWidth = 0.2f;
    mix.Add(hop, 0);
    // Same glide, length and envelope as the square, so the two are heard as one voice. A change
    // to one has to be made to the other.
    mix.Add(Pitched(Wave::Sine, 280, 0.11f, 0.5f, Swell(0.006f, 0.7f, 0.08f), 720), 0);
    Swoosh(mix, 0.01f, 0.2f, 0.25f, 1200, 3000, 31);
    return Finish(mix);
}

Mix SuperJump() {
    Mix mix(0.5f);
    // A spring: a quick rise that wobbles as it settles.
    mix.Add(Pitched(Wave::Sine, 180, 0.07f, 0.55f, Swell(0.005f, 0.9f, 0.02f), 900), 0);
    // The rise above ends at 900 Hz, where the wobble takes over. A pass is a 0.03 s dip to 700 Hz
    // and a 0.03 s climb back, which fills the 0.06 s between passes. They start at 0.08, 0.14,
    // 0.20 and 0.26 s, with fades of 1, 0.78, 0.56 and 0.34.
    for (int wobble = 0; wobble < 4; ++wobble) {
        const float at = 0.08f + 0.06f * static_cast<float>(wobble);
        const float fade = 1 - 0.22f * static_cast<float>(wobble);
        mix.Add(Pitched(Wave::Sine, 900, 0.03f, 0.45f * fade, Swell(0.005f, 0.8f, 0.03f), 700), at);
        mix.Add(Pitched(Wave::Sine, 700, 0.03f, 0.45f * fade, Swell(0.005f, 0.8f, 0.03f), 900), at + 0.03f);
    }
    mix.Add(Pitched(Wave::Triangle, 1760, 0.2f, 0.15f, Pluck(0.25f), 2640), 0.02f);
    return Finish(mix);
}

Mix Roll() {
    Mix mix(0.4f);
    mix.Add(Air(0.25f, 0.6f, Swell(0.04f, 0.6f, 0.1f), 900, 120, 41), 0);
    mix.Add(Pitched(Wave::Sine, 240, 0.22f, 0.35f, Swell(0.02f, 0.6f, 0.1f), 110), 0);
    // Joins 0.05 s late and stays below the sine, falling from 160 to 90 Hz while that falls from
    // 240 to 110, so the whole tumble sinks.
    mix.Add(Pitched(Wave::Triangle, 160, 0.2f, 0.2f, Swell(0.02f, 0.5f, 0.1f), 90, 800), 0.05f);
    return Finish(mix, 0.8f);
}

Mix Landing() {
    Mix mix(0.2f);
    Thud(mix, 0, 150, 0.8f, 51);
    return Finish(mix, 0.7f);
}

Mix BoardLanding() {
    Mix mix(0.32f);
    Thud(mix, 0, 140, 0.7f, 52);
    // The board hums as it takes the weight.
    mix.Add(Pitched(Wave::Saw, 220, 0.18f, 0.2f, Pluck(0.22f), 180, 1400), 0.01f);
    // An octave above the saw at both ends of the glide, 440 over 220 and 360 over 180, so the two
    // stay in tune as the pitch sags.
    mix.Add(Pitched(Wave::Sine, 440, 0.18f, 0.2f, Pluck(0.22f), 360), 0.01f);
    return Finish(mix, 0.75f);
}

Mix Stumble() {
    Mix mix(0.42f);
    Thud(mix, 0, 190, 0.8f, 61);
    // "Whoa": two notes falling.
    Tone wobble = Pitched(Wave::Triangle, NoteFrequency(76), 0.09f, 0.35f, Swell(0.008f, 0.8f, 0.05f),
                          NoteFrequency(74), 3000);
    mix.Add(wobble, 0.05f);
    // The end frequency is a pitch in its own right, not an interval, so it has to be moved along
    // with the start; left alone, this note would slide up to 74 instead of down to 67.
    wobble.frequency = NoteFrequency(72);
    wobble.endFrequency = NoteFrequency(67);
    wobble.duration = 0.16f;
    mix.Add(wobble, 0.17f);
    return Finish(mix, 0.8f);
}

Mix StumbleBush() {
    Mix mix(0.48f);
    // Leaves: many tiny bursts of bright noise, thickest at the start.
    const float times[] = {0, 0.025f, 0.05f, 0.07f, 0.1f, 0.13f, 0.17f, 0.21f, 0.26f, 0.32f};
    // The count has to match `times`, whose gaps widen from 0.025 to 0.06 s. The bursts also
    // weaken, from 0.5 to 0.14 on the tenth, and take seeds 70 to 79 so that the rustle does not
    // repeat itself.
    for (int i = 0; i < 10; ++i) {
        const float fade = 1 - 0.08f * static_cast<float>(i);
        mix.Add(Air(0.03f, 0.5f * fade, Pluck(0.04f), 7000, 1800, 70 + static_cast<std::uint32_t>(i)),
                times[i]);
    }
    Thud(mix, 0, 170, 0.5f, 62);
    return Finish(mix, 0.75f);
}

Mix StumbleSide() {
    Mix mix(0.45f);
    Thud(mix, 0, 170, 0.6f, 63);
    Clang(mix, 0.005f, 620, 0.7f, 0.3f);
    return Finish(mix, 0.8f);
}

Mix Death() {
    Mix mix(1.25f);
    mix.Add(Air(0.12f, 0.7f, Pluck(0.2f), 2500, 80, 81), 0);
    Thud(mix, 0, 120, 0.9f, 82);
    // A falling, rueful line.
    Tone sad = Pitched(Wave::Saw, NoteFrequency(67), 0.16f, 0.25f, Swell(0.02f, 0.8f, 0.05f), 0, 1600);
    mix.Add(sad, 0.18f);
    // The line steps down by semitones: 67, 66, 65. The first two notes hold their pitch because
    // the end frequency is still 0; the third sets one and slides on down to 58.
    sad.frequency = NoteFrequency(66);
    mix.Add(sad, 0.38f);
    sad.frequency = NoteFrequency(65);
    sad.endFrequency = NoteFrequency(58);
    sad.duration = 0.5f;
    sad.envelope = Swell(0.02f, 0.8f, 0.2f);
    mix.Add(sad, 0.58f);
    return Finish(mix);
}

Mix Revive() {
    Mix mix(1.5f);
    // Run fills in the pitch, so 0 Hz will do here. That holds only while the end frequency is 0
    // too, since Run otherwise divides by the starting pitch.
    Tone sparkle = Pitched(Wave::Triangle, 0, 0.08f, 0.3f, Pluck(0.35f, 0.1f), 0, 6000);
    Run(mix, sparkle, {72, 76, 79, 84, 88, 91, 96}, 0, 0.07f);
    for (const int note : {72, 76, 79}) {
        mix.Add(Pitched(Wave::Sine, NoteFrequency(note), 0.8f, 0.15f, Swell(0.2f, 0.8f, 0.4f)), 0.2f);
    }
    // The run's seventh and last note, also 96, starts at 0.42 s, so the bell answers it at the
    // same pitch while the C major chord is still held.
    Bell(mix, 96, 0.5f, 0.8f, 0.25f);
    return Finish(mix);
}

Mix TurboHeadstart() {
    Mix mix(1.1f);
    mix.Add(Air(0.75f, 0.5f, Swell(0.12f, 0.8f, 0.25f), 3500, 200, 91), 0);
    mix.Add(Pitched(Wave::Saw, 90, 0.75f, 0.3f, Swell(0.1f, 0.8f, 0.25f), 360, 1500), 0);
    // The three layers share a 0.75 s hold and a 0.25 s release, so rush and whine let go together
    // and are gone at 1 s, inside the 1.1 s clip.
    mix.Add(Pitched(Wave::Sine, 200, 0.75f, 0.3f, Swell(0.1f, 0.8f, 0.25f), 900), 0);
    return Finish(mix);
}

// Running boots and jingling keys close behind.
Mix GuardLoop() {
    Sequencer loop;
    loop.tempo = 150;
    loop.bars = 1;
    Tone step = Pitched(Wave::Sine, 130, 0.05f, 0.6f, Pluck(0.08f), 60);
    loop.Beat(step, "x...o...x...o...");
    // The same pattern as the tone above, so the scuff falls on the boot's step. The two strings
    // have to change together.
    loop.Beat(Air(0.04f, 0.25f, Pluck(0.06f), 900, 100, 5), "x...o...x...o...");
    loop.Beat(Air(0.03f, 0.08f, Pluck(0.05f), 0, 6500, 9), "..x.x...x.x.x...");
    Mix mix = loop.Render();
    mix.Normalise(0.8f);
    return mix;
}

Mix Footsteps() {
    Mix mix(0.7f);
    for (const float at : {0.0f, 0.35f}) {
        mix.Add(Pitched(Wave::Sine, 180, 0.03f, 0.5f, Pluck(0.06f), 90), at);
        // The seed comes from the time: 0 gives 11, and 0.35 gives 3.5, cut to 3, so 14. The two
        // steps therefore differ in their noise.
        mix.Add(Air(0.03f, 0.3f, Pluck(0.05f), 3000, 400, 11 + static_cast<std::uint32_t>(at * 10)), at);
    }
    return Finish(mix, 0.6f);
}

Mix FootstepsLoop() {
    Sequencer loop;
    loop.tempo = 112;
    loop.bars = 1;
    // The tone and the noise band are those of Footsteps; change them in both places if the walk
    // is to sound alike.
    loop.Beat(Pitched(Wave::Sine, 180, 0.03f, 0.5f, Pluck(0.06f), 90), "x...o...x...o...");
    loop.Beat(Air(0.03f, 0.3f, Pluck(0.05f), 3000, 400, 12), "x...o...x...o...");
    Mix mix = loop.Render();
    mix.Normalise(0.6f);
    return mix;
}

Mix PowerUp() {
    Mix mix(0.65f);
    Tone step = Pitched(Wave::Square, 0, 0.05f, 0.18f, Pluck(0.12f), 0, 5000);
    step.pulseWidth = 0.3f;
    Run(mix, step, {84, 88, 91, 96}, 0, 0.045f);
    // A second layer on the same notes, start and spacing as the square, which have to stay equal.
    // The bell then comes at 0.18 s, four spacings in, just where a fifth note would fall.
    Run(mix, Pitched(Wave::Triangle, 0, 0.05f, 0.35f, Pluck(0.15f)), {84, 88, 91, 96}, 0, 0.045f);
    Bell(mix, 100, 0.18f, 0.4f, 0.25f);
    return Finish(mix);
}

Mix PowerDown() {
    Mix mix(0.55f);
    Tone step = Pitched(Wave::Triangle, 0, 0.08f, 0.4f, Pluck(0.14f), 0, 4000);
    Run(mix, step, {79, 76, 72}, 0, 0.1f);
    // Takes the place of a fourth note, three spacings of 0.1 s in, and slides from 67 to 60. Held
    // 0.15 s and released over 0.1 s, it ends at 0.55 s, exactly the clip's length.
    mix.Add(Pitched(Wave::Sine, NoteFrequency(67), 0.15f, 0.3f, Swell(0.01f, 0.7f, 0.1f), NoteFrequency(60)),
            0.3f);
    return Finish(mix, 0.75f);
}

// A hum that beats against itself as it rises or falls.
Mix MagnetSweep(float from, float to) {
    Mix mix(0.5f);
    const Envelope envelope = Swell(0.03f, 0.8f, 0.1f);
    mix.Add(Pitched(Wave::Sine, from, 0.35f, 0.4f, envelope, to), 0);
    // The 3% between the two hums sets the beating, which follows the pitch: 9 beats a second at
    // 300 Hz, 27 at 900 Hz.
    mix.Add(Pitched(Wave::Sine, from * 1.03f, 0.35f, 0.3f, envelope, to * 1.03f), 0);
    mix.Add(Pitched(Wave::Square, from * 2, 0.35f, 0.06f, envelope, to * 2, 2500), 0);
    return Finish(mix, 0.75f);
}

Mix MagnetOn() {
    return MagnetSweep(300, 900);
}

Mix MagnetOff() {
    return MagnetSweep(900, 300);
}

// Whole numbers of cycles in the loop's two seconds, so the hum runs on round the seam.
Mix MagnetLoop() {
    Mix mix(2);
    for (const auto& [hz, volume] : {std::pair{220.0f, 0.3f}, {223.0f, 0.25f}, {440.0f, 0.1f}}) {
        // Starting at 1.75 s, the tone fades in over the last quarter second, wraps round, and is
        // released from 1.75 s again, so its fade-out lies over its own fade-in. The two agree in
        // phase because 2 s holds 440, 446 and 880 whole cycles; 220.3 Hz would not fit.
        mix.Add(Pitched(Wave::Sine, hz, 2, volume, Swell(0.25f, 1, 0.25f)), 1.75f, true);
    }
    mix.Normalise(0.6f);
    // Finish is not used for this clip because it calls Limit without the `true` that the wrapped
    // loops pass.
    mix.Limit(0.89f, true);
    return mix;
}

Mix BoardCrash() {
    Mix mix(0.65f);
    mix.Add(Air(0.1f, 0.7f, Pluck(0.3f), 2500, 100, 101), 0);
    Thud(mix, 0, 120, 0.8f, 102);
    Clang(mix, 0.01f, 420, 0.4f, 0.25f);
    mix.Add(Pitched(Wave::Saw, 300, 0.3f, 0.15f, Swell(0.01f, 0.6f, 0.1f), 120, 1200), 0.05f);
    return Finish(mix);
}

Mix JetpackLoop() {
    Mix mix(2);
    // The crossfade of MagnetLoop, 0.3 s wide: start plus attack has to equal the 2 s length.
    // Noise has no cycles to line up, so the pitch rule does not apply.
    mix.Add(Air(2, 0.5f, Swell(0.3f, 1, 0.3f), 2500, 150, 111), 1.7f, true);
    mix.Add(Air(2, 0.35f, Swell(0.3f, 1, 0.3f), 300, 30, 112), 1.7f, true);
    mix.Normalise(0.6f);
    mix.Limit(0.89f, true);
    return mix;
}

// Wheels over rail joints and a low rumble, round and round.
Mix MineLoop() {
    Sequencer loop;
    loop.tempo = 120;
    loop.bars = 1;
    loop.Beat(Pitched(Wave::Square, 900, 0.01f, 0.15f, Pluck(0.03f), 0, 3000), "x.x.....x.x.....");
    loop.Beat(Air(0.02f, 0.3f, Pluck(0.04f), 4000, 1200, 121), "x.x.....x.x.....");
    loop.Beat(Pitched(Wave::Sine, 110, 0.04f, 0.35f, Pluck(0.08f), 60), "x.......x.......");
    Mix mix = loop.Render();
    // Added after the render so that it can wrap round the seam. Its 2 s hold and 1.7 s start fit
    // a loop of 2 s, which is four beats at 120; a new tempo needs new numbers here.
    mix.Add(Air(2, 0.25f, Swell(0.3f, 1, 0.3f), 250, 30, 122), 1.7f, true);
    mix.Normalise(0.7f);
    mix.Limit(0.89f, true);
    return mix;
}

Mix MineSide() {
    Mix mix(0.38f);
    Swoosh(mix, 0, 0.18f, 0.4f, 1200, 3000, 131);
    Clang(mix, 0.04f, 523, 0.5f, 0.2f);
    return Finish(mix, 0.75f);
}

Mix MineLanding() {
    Mix mix(0.45f);
    Thud(mix, 0, 140, 0.8f, 141);
    Clang(mix, 0.005f, 330, 0.5f, 0.3f);
    return Finish(mix, 0.8f);
}

Mix TrainPass() {
    Mix mix(2.3f);
    // The horn: two saws a minor third apart, swelling in.
    for (const float hz : {311.0f, 370.0f}) {
        mix.Add(Pitched(Wave::Saw, hz, 0.55f, 0.18f, Swell(0.06f, 0.8f, 0.15f), 0, 1800), 0);
    }
    // This rush sets the clip's length: it starts at 0.1 s, is held 1.6 s and released over 0.6 s,
    // which makes 2.3 s.
    mix.Add(Air(1.6f, 0.45f, Swell(0.5f, 0.8f, 0.6f), 450, 30, 151), 0.1f);
    for (int clack = 0; clack < 6; ++clack) {
        mix.Add(Pitched(Wave::Sine, 150, 0.02f, 0.3f, Pluck(0.05f), 80),
                0.5f + 0.22f * static_cast<float>(clack));
    }
    return Finish(mix, 0.8f);
}

Mix CrocodileSnap() {
    Mix mix(0.36f);
    for (const float at : {0.0f, 0.12f}) {
        // Both bites use the same seed, so they are one sound played twice, unlike the two steps
        // of Footsteps.
        mix.Add(Air(0.02f, 0.6f, Pluck(0.05f), 3000, 300, 161), at);
        mix.Add(Pitched(Wave::Square, 180, 0.03f, 0.25f, Pluck(0.05f), 120, 1500), at);
    }
    return Finish(mix, 0.8f);
}

Mix KickedFly() {
    Mix mix(0.45f);
    mix.Add(Pitched(Wave::Sine, 420, 0.05f, 0.6f, Pluck(0.08f), 260), 0);
    Swoosh(mix, 0.04f, 0.3f, 0.3f, 1500, 4000, 171);
    return Finish(mix, 0.75f);
}

Mix MineBoom() {
    Mix mix(1.1f);
    mix.Add(Air(0.1f, 0.8f, Pluck(0.8f, 0.1f), 1200, 20, 181), 0);
    mix.Add(Pitched(Wave::Sine, 80, 0.5f, 0.7f, Pluck(0.7f, 0.1f), 35), 0);
    mix.Add(Air(0.05f, 0.3f, Pluck(0.2f), 6000, 2000, 182), 0.02f);
    return Finish(mix);
}

// A bag of coins bursting open: a shower of coin pings running up and tumbling over each other, over
// a soft rustle of the cloth.
Mix CoinBag() {
    Mix mix(0.62f);
    mix.Add(Air(0.12f, 0.25f, Swell(0.02f, 0.6f, 0.08f), 2500, 500, 191), 0);
    // The notes climb but step back at 93 and 98, which makes the tumble. There must be eight, as
    // the loop counts. They start 0.045 s apart, sooner than a ping dies, so they overlap.
    const int notes[] = {88, 91, 95, 93, 96, 100, 98, 103};
    for (int i = 0; i < 8; ++i) {
        const float at = 0.03f + 0.045f * static_cast<float>(i);
        const float hz = NoteFrequency(notes[i]);
        Tone ping = Pitched(Wave::Square, hz, 0.04f, 0.18f, Pluck(0.06f), 0, 7000);
        // The pulse width and low-pass of Coin, so that these are heard as the same coins.
        ping.pulseWidth = 0.25f;
        mix.Add(ping, at);
        mix.Add(Pitched(Wave::Sine, hz, 0.08f, 0.35f, Pluck(0.09f, 0.03f)), at);
    }
    return Finish(mix, 0.8f);
}

}  // namespace content::sounds::effects
