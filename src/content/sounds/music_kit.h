// Writing a loop of music by its parts: a chord progression, a drum bar, a bass and chord rhythm
// that follow the progression, and a melody written note by note. Everything renders into one
// seamless loop through the synthesiser's sequencer.
//
//     SongWriter song(104, 4, "F | Dm | Bb | C");
//     song.Drum(kick, "x.......x.......");
//     song.Bass(bass, "r-.r..o.r-.f..o.");       // root, octave and fifth of each bar's chord
//     song.Stabs(keys, "..x-..x-..x-..x-");
//     song.Melody(lead, "C5 . F5 . A5 . G5 F5 | ...");  // eighths; "." holds, "-" rests
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/synth.h"

namespace content::sounds {

class SongWriter {
public:
    // A bar is `beatsPerBar` beats of four steps. Bars are split by "|"; a bar may hold several chords,
    // which share it evenly. Chords are a root ("C", "F#", "Bb") with "m" for minor and "7" for a
    // seventh.
    SongWriter(float tempo, int beatsPerBar, std::string_view progression);

    int Bars() const { return static_cast<int>(bars_.size()); }
    int StepsPerBar() const { return sequencer_.beatsPerBar * sequencer_.stepsPerBeat; }
    float Seconds() const { return sequencer_.LoopSeconds(); }

    // One bar of hits ("x" full, "o" soft), every bar; every `fillEvery`th bar plays `fill` instead.
    void Drum(const engine::synth::Tone& tone, std::string_view bar, float gain = 1,
              std::string_view fill = {}, int fillEvery = 4);
    // One bar of notes from each bar's chord: "r" root, "t" third, "f" fifth, "o" the octave above the
    // root; "-" holds the note on, anything else rests.
    void Bass(const engine::synth::Tone& tone, std::string_view bar, float gain = 1);
    // The whole chord on each "x", held through the "-" after it.
    void Stabs(const engine::synth::Tone& tone, std::string_view bar, float gain = 1, int transpose = 0);
    // Notes in eighths ("C5", "F#4", "Bb5"); "." holds the note before, "-" rests, "|" is ignored.
    void Melody(const engine::synth::Tone& tone, std::string_view text, float gain = 1, int transpose = 0,
                float tune = 1);

    engine::synth::Mix Render(float peak = 0.85f) const;

private:
    struct Chord {
        int root;  // Pitch class, 0 for C.
        bool minor;
        bool seventh;
    };
    struct Span {
        int firstStep;
        Chord chord;
    };

    const Chord& ChordAt(int step) const;
    std::vector<int> Voicing(const Chord& chord, int transpose) const;

    engine::synth::Sequencer sequencer_;
    std::vector<std::vector<Span>> bars_;
};

// A MIDI note from its name: "C4" is 60.
int NoteNumber(std::string_view name);

}  // namespace content::sounds
