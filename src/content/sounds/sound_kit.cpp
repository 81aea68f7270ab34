/*
 * Builds envelopes and tones as plain values and adds them to a mix the caller owns. An envelope
 * from Pluck or Swell goes into a tone from Pitched or Air; Bell and Run place several such tones
 * at once. Finish comes last, when the mix is complete.
 */
#include "content/sounds/sound_kit.h"

#include <algorithm>

namespace content::sounds {

Envelope Pluck(float decay, float release) {
    return {.attack = kSoftAttack, .decay = decay, .sustain = 0, .release = release};
}

Envelope Swell(float attack, float sustain, float release) {
    // An attack below kSoftAttack is raised to it, so 0 becomes 0.004 s.
    return {.attack = std::max(attack, kSoftAttack), .decay = 0.05f, .sustain = sustain, .release = release};
}

Tone Pitched(Wave wave, float hz, float seconds, float volume, Envelope envelope, float toHz, float lowPass,
             float highPass) {
    return {.wave = wave,
            .frequency = hz,
            .endFrequency = toHz,
            .duration = seconds,
            .envelope = envelope,
            .volume = volume,
            .lowPass = lowPass,
            .highPass = highPass};
}

Tone Air(float seconds, float volume, Envelope envelope, float lowPass, float highPass, std::uint32_t seed) {
    return {.wave = Wave::Noise,
            .duration = seconds,
            .envelope = envelope,
            .volume = volume,
            .lowPass = lowPass,
            .highPass = highPass,
            .seed = seed};
}

void Bell(Mix& mix, int note, float at, float decay, float volume) {
    const float hz = NoteFrequency(note);
    mix.Add(Pitched(Wave::Sine, hz, decay, volume, Pluck(decay, 0.05f)), at);
    mix.Add(Pitched(Wave::Sine, hz * 2, decay * 0.6f, volume * 0.35f, Pluck(decay * 0.6f)), at);
    mix.Add(Pitched(Wave::Sine, hz * 3, decay * 0.3f, volume * 0.15f, Pluck(decay * 0.3f)), at);
}

void Run(Mix& mix, Tone tone, std::initializer_list<int> notes, float at, float spacing) {
    // Taken before the loop overwrites the pitch, so the glide keeps its interval: a tone from 400
    // to 800 Hz has ratio 2 and climbs an octave from any note. Without a glide nothing is
    // divided.
    const float ratio = tone.endFrequency > 0 ? tone.endFrequency / tone.frequency : 0;
    for (const int note : notes) {
        tone.frequency = NoteFrequency(note);
        if (ratio > 0) tone.endFrequency = tone.frequency * ratio;
        mix.Add(tone, at);
        at += spacing;
    }
}

Mix Finish(Mix mix, float peak) {
    // Levelling goes first, so the 0.89 ceiling applies to the scaled sound.
    mix.Normalise(peak);
    mix.Limit(0.89f);
    return mix;
}

}  // namespace content::sounds
