/*
 * Turns songs written as text into tracks for the sequencer. The constructor reads the chord
 * progression first, since it fixes the number of bars and the chord at each step. The drum, bass,
 * chord and melody methods then each append a track covering those bars, and the bass and chords
 * look up their harmony on the way. Render comes last, mixing the tracks and setting the level.
 */
#include "content/sounds/music_kit.h"

#include <stdexcept>
#include <string>

namespace content::sounds {
namespace {

using engine::synth::Sequencer;
using engine::synth::Tone;

// The grid is in sixteenths, while a word of a melody stands for an eighth.
constexpr int kStepsPerEighth = 2;
constexpr int kChordLowest = 53;  // Chords are voiced from about F3 up,
constexpr int kBassRoot = 36;     // and the bass from C2,
constexpr int kBassHighest = 43;  // no higher than G2.

// The parts are views into the text, so the text must outlive them. Two separators in a row give
// an empty part, but one at the very end does not.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return parts;
}

// Bar lines count as spaces here, so in a melody they only guide the eye.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t\n|", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = text.find_first_of(" \t\n|", start);
        // For the last word the end is npos. The length is then cut to what remains, and the loop
        // stops.
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// Semitones above C of a note letter with its sharp or flat (-1 for "Cb"), and how many characters
// it took.
int Semitone(std::string_view name, std::size_t& used) {
    // The table starts at A, because the letter itself is the index.
    static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A to G.
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        throw std::invalid_argument("not a note: " + std::string(name));
    int pitch = kLetters[name[0] - 'A'];
    used = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        pitch += name[1] == '#' ? 1 : -1;
        used = 2;
    }
    return pitch;
}

// Wraps the pitch into 0 to 11, so that "Cb" becomes 11 and "B#" becomes 0. NoteNumber leaves it
// unwrapped, because there "Cb5" has to be 71, just below C5.
int PitchClass(std::string_view name, std::size_t& used) {
    return (Semitone(name, used) + 12) % 12;
}

}  // namespace

// C4 is 60. For "F#5" the octave gives 12 * 6 and the name 6 more, so 78.
int NoteNumber(std::string_view name) {
    std::size_t used = 0;
    const int pitch = Semitone(name, used);
    if (used >= name.size()) throw std::invalid_argument("a note needs an octave: " + std::string(name));
    return 12 * (std::stoi(std::string(name.substr(used))) + 1) + pitch;
}

SongWriter::SongWriter(float tempo, int beatsPerBar, std::string_view progression) {
    sequencer_.tempo = tempo;
    sequencer_.beatsPerBar = beatsPerBar;
    for (const std::string_view bar : Split(progression, '|')) {
        const std::vector<std::string_view> names = Words(bar);
        // A bar without a chord is dropped and does not count towards the length.
        if (names.empty()) continue;
        std::vector<Span>& spans = bars_.emplace_back();
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::size_t used = 0;
            const int root = PitchClass(names[i], used);
            const std::string_view quality = names[i].substr(used);
            // Chords share a bar evenly, rounded down to a step: two in 16 steps start at 0 and 8,
            // three at 0, 5 and 10.
            spans.push_back({static_cast<int>(i) * StepsPerBar() / static_cast<int>(names.size()),
                             {root, quality.starts_with('m'), quality.ends_with('7')}});
        }
    }
    sequencer_.bars = Bars();
}

// The last chord that starts at or before the step wins, which relies on the spans being in order.
// The first starts at 0, so there is always one to find. With 16 steps to a bar, step 108 is step
// 12 of the seventh bar. A step past the song's end throws.
const SongWriter::Chord& SongWriter::ChordAt(int step) const {
    const std::vector<Span>& spans = bars_.at(static_cast<std::size_t>(step / StepsPerBar()));
    const int within = step % StepsPerBar();
    const Span* found = &spans.front();
    for (const Span& span : spans) {
        if (span.firstStep <= within) found = &span;
    }
    return found->chord;
}

std::vector<int> SongWriter::Voicing(const Chord& chord, int transpose) const {
    int root = 48 + chord.root;
    while (root < kChordLowest) root += 12;
    std::vector<int> notes = {root, root + (chord.minor ? 3 : 4), root + 7};
    if (chord.seventh) notes.push_back(root + 10);
    // Close voicing: notes above the fifth's octave come down, so chords move little.
    for (int& note : notes) {
        // The fold comes before the transposing, so every voicing lies between 53 and 67 and then
        // moves as a whole. E7 starts as 64, 68, 71, 74 and becomes 64, 56, 59, 62.
        if (note > kChordLowest + 14) note -= 12;
        note += transpose;
    }
    return notes;
}

// Bars are counted from one for the fills, so a fillEvery of 4 replaces bars 4, 8, 12 and so on.
// The bars are simply joined, so the bar and the fill must each be exactly one bar long, or all
// that follows shifts.
void SongWriter::Drum(const Tone& tone, std::string_view bar, float gain, std::string_view fill,
                      int fillEvery) {
    std::string pattern;
    for (int b = 0; b < Bars(); ++b) {
        const bool filled = !fill.empty() && fillEvery > 0 && (b + 1) % fillEvery == 0;
        pattern += filled ? fill : bar;
    }
    sequencer_.Beat(tone, pattern, gain);
}

// The pattern repeats over the whole song and must not be empty, as its length is a divisor.
void SongWriter::Bass(const Tone& tone, std::string_view bar, float gain) {
    Sequencer::Track& track = sequencer_.tracks.emplace_back(Sequencer::Track{tone, {}, gain});
    const int length = static_cast<int>(bar.size());
    for (int step = 0; step < Bars() * StepsPerBar(); ++step) {
        const char mark = bar[static_cast<std::size_t>(step % length)];
        if (mark != 'r' && mark != 't' && mark != 'f' && mark != 'o') continue;
        const Chord& chord = ChordAt(step);
        int root = kBassRoot + chord.root;
        // A root above G2 drops an octave, so A is 33 and not 45. The offset is added afterwards
        // and may go above that limit.
        if (root > kBassHighest) root -= 12;
        const int offset = mark == 'o' ? 12 : mark == 'f' ? 7 : mark == 't' ? (chord.minor ? 3 : 4) : 0;
        int steps = 1;
        // Dashes lengthen the note, so "r-" lasts two steps. The count stops at the end of the
        // pattern, so a note never ties over into its repeat.
        while (step % length + steps < length && bar[static_cast<std::size_t>(step % length + steps)] == '-')
            ++steps;
        track.notes.push_back({step, root + offset, steps, 1});
    }
}

void SongWriter::Stabs(const Tone& tone, std::string_view bar, float gain, int transpose) {
    Sequencer::Track& track = sequencer_.tracks.emplace_back(Sequencer::Track{tone, {}, gain});
    const int length = static_cast<int>(bar.size());
    for (int step = 0; step < Bars() * StepsPerBar(); ++step) {
        if (bar[static_cast<std::size_t>(step % length)] != 'x') continue;
        int steps = 1;
        while (step % length + steps < length && bar[static_cast<std::size_t>(step % length + steps)] == '-')
            ++steps;
        // The chord is the one at the step where it is struck. A stab held across a chord change
        // keeps its first harmony.
        for (const int note : Voicing(ChordAt(step), transpose))
            track.notes.push_back({step, note, steps, 1});
    }
}

void SongWriter::Melody(const Tone& tone, std::string_view text, float gain, int transpose, float tune) {
    Sequencer::Track& track = sequencer_.tracks.emplace_back(Sequencer::Track{tone, {}, gain, tune});
    int step = 0;
    // Starting at rest means that a dot before any note is only silence and does not reach for a
    // last note that is not there.
    bool resting = true;
    for (const std::string_view word : Words(text)) {
        if (word == ".") {
            if (!resting) track.notes.back().steps += kStepsPerEighth;
        } else {
            // A dot after a dash therefore lengthens the rest, and not the note before it.
            resting = word == "-";
            if (!resting) track.notes.push_back({step, NoteNumber(word) + transpose, kStepsPerEighth, 1});
        }
        step += kStepsPerEighth;
    }
    // A melody of the wrong length would drift against the bars on every pass.
    if (step != Bars() * StepsPerBar()) {
        throw std::invalid_argument("a melody of " + std::to_string(step / kStepsPerEighth) +
                                    " eighths for " + std::to_string(Bars()) + " bars");
    }
}

// The gains of the tracks only set their balance with each other, since the finished mix is scaled
// to the peak.
engine::synth::Mix SongWriter::Render(float peak) const {
    engine::synth::Mix mix = sequencer_.Render();
    mix.Normalise(peak);
    return mix;
}

}  // namespace content::sounds
