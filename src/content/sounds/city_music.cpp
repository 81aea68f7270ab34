// The four cities' loops: a bright winter morning, a musette waltz in the late sun, a tropical noon
// on marimba, and lantern-lit tunnels under the mountain; and for the cities' second stretches, a
// slower waltz along the canal and an easy tune drifting down the klong.
#include "content/sounds/instruments.h"
#include "content/sounds/music.h"
#include "content/sounds/music_kit.h"

namespace content::sounds::music {

using namespace instruments;

// Sixteen bars of four beats make 64 beats, about 31 seconds at 124 a minute, so a faster tempo or
// a dropped bar would soon take the loop under 30 seconds. A bar has 16 steps, and each pattern
// string spells one bar with a character to a step.
Mix NewYork() {
    SongWriter song(124, 4, "D | A | Bm | G | D | A | G | A | Bm | G | D | A | G | A | D | A");
    song.Drum(Kick(), "x...x...x...x...");
    song.Drum(Snare(), "....x.......x...", 1, "....x.......x.xx");
    song.Drum(Hat(), "x.x.x.x.x.x.x.x.", 1);
    song.Drum(Shaker(), "..x...x...x...x.", 1.2f);
    // Root, octave and fifth follow the bar's chord. Over D the root is 38, the "o" on step 6
    // gives 50 and the "f" on step 14 gives 45.
    song.Bass(BassSaw(), "r-.r..o.r-.r..f.");
    song.Stabs(Strum(), "..x...x...x...x.");
    // One chord is held for all 16 steps. The 12 lifts it an octave, clear of the strummed chords,
    // which use the same voicing.
    song.Stabs(Pad(), "x---------------", 1, 12);
    // Each word lasts an eighth, so a bar needs eight of them and the whole tune 128, or Melody
    // throws. The -12 makes it sound an octave below what is written: F#5 is 78 and plays as 66.
    song.Melody(PulseLead(),
                "F#5 . A5 . D6 . A5 . | C#6 . B5 A5 E5 . . - | D5 . F#5 . B5 . A5 F#5 | G5 . B5 . D6 . . - |"
                "F#5 . A5 . D6 . E6 F#6 | E6 . C#6 . A5 . . - | B5 . D6 . G6 . F#6 E6 | E6 . . . C#6 . . - |"
                "F#6 . D6 . B5 . D6 . | G6 . D6 . B5 . G5 . | A5 . F#5 . A5 . D6 . | C#6 . E6 . A5 . . - |"
                "B5 . G5 . B5 . D6 . | C#6 . A5 . E6 . C#6 . | D6 . . . A5 . F#5 . | E5 . . . A5 . . -",
                1, -12);
    // The silent bars are written out in rests because this part must fill all 16 bars too. In
    // bars 9 to 12 it has the lead's own notes without the lead's -12, so it doubles the tune an
    // octave above.
    song.Melody(Glock(),
                "- - - - - - - - | - - - - - - - - | - - - - - - - - | - - - - - - - - |"
                "F#6 . A6 . D7 . . . | E6 . C#6 . A6 . . . | - - - - - - - - | - - - - - - - - |"
                "F#6 . D6 . B5 . D6 . | G6 . D6 . B5 . G5 . | A5 . F#5 . A5 . D6 . | C#6 . E6 . A5 . . - |"
                "- - - - - - - - | - - - - - - - - | - - - - - - - - | - - - - - - - -",
                0.5f);
    return song.Render();
}

// In three-four time a bar is 12 steps, so patterns have 12 characters and the tune six words a
// bar. The 24 bars make 72 beats, just under 31 seconds at 140 a minute.
Mix Paris() {
    SongWriter song(140, 3,
                    "Am | Am | E7 | E7 | E7 | E7 | Am | Am | Dm | Dm | Am | Am | E7 | E7 | Am | Am |"
                    "Dm | G7 | C | F | Dm | E7 | Am | E7");
    // Oom-pah-pah: the bass on the one, the chord on two and three.
    song.Drum(Kick(), "x...........", 0.6f);
    song.Drum(Brush(), "....x...x...", 1, "....x...x.x.");
    song.Drum(Hat(), "..o...o...o.", 0.7f);
    song.Bass(BassRound(), "r-..........");
    song.Stabs(Keys(), "....x-..x-..", 1.3f);
    // The tune is kept in one string because three voices play it, and a change to a note must
    // reach them all. It needs 24 bars of six eighths, 144 words.
    const char* tune =
        "E5 . A5 . C6 . | B5 A5 G#5 A5 E5 . | D5 . G#5 . B5 . | A5 G#5 F#5 G#5 E5 . |"
        "D5 E5 F5 E5 D5 . | B4 . D5 . G#5 . | A5 . . . E5 . | C5 . . . - - |"
        "F5 . A5 . D6 . | C6 A5 F5 A5 D5 . | E5 . A5 . C6 . | B5 . A5 . E5 . |"
        "G#5 . B5 . D6 . | C6 B5 A5 G#5 B5 . | A5 . . . E5 . | A4 . . . - - |"
        "D5 F5 A5 . D6 . | B5 . G5 . F5 . | E5 G5 C6 . E6 . | D6 C6 A5 . F5 . |"
        "D5 F5 A5 . F5 . | G#5 . B5 . E5 . | A5 . C6 . A5 . | G#5 . . . B4 .";
    // Two reeds a little apart, as an accordion's musette.
    song.Melody(Reed(), tune, 1, -12);
    // As a frequency ratio 1.006 is about ten cents, enough for the two reeds to beat against each
    // other without sounding like two notes.
    song.Melody(Reed(), tune, 1, -12, 1.006f);
    // Without the reeds' -12 the flute lies an octave above them, quiet enough to brighten the
    // tune rather than lead it.
    song.Melody(Flute(), tune, 0.35f);
    return song.Render();
}

// The same 24 bars of three as in Paris take longer here, 72 beats at 126 a minute, or about 34
// seconds.
Mix ParisCanal() {
    SongWriter song(126, 3,
                    "Dm | Dm | A7 | A7 | Dm | Dm | Gm | A7 | Bb | F | Gm | A7 | Dm | Bb | Gm | A7 |"
                    "F | C7 | F | Dm | Gm | A7 | Dm | A7");
    song.Drum(Kick(), "x...........", 0.5f);
    song.Drum(Brush(), "....x...x...", 0.8f, "....x...x.x.");
    // The fifth on step 8 falls on beat three, so the bass moves within the bar. Over Dm it goes
    // from 38 to 45.
    song.Bass(BassRound(), "r-......f-..");
    song.Stabs(Keys(), "....x-..x-..", 1.1f);
    const char* tune =
        "A5 . . . F5 . | E5 . D5 . C#5 . | E5 . G5 . A5 . | E5 . . . - - |"
        "F5 . A5 . D6 . | C6 . A5 . F5 . | G5 . Bb5 . D6 . | C#6 . . . A5 . |"
        "D6 . C6 . Bb5 . | A5 . F5 . C5 . | Bb5 . G5 . D5 . | E5 . . . C#5 . |"
        "D5 . F5 . A5 . | Bb5 . A5 . G5 . | G5 . E5 . C#5 . | A4 . . . - - |"
        "C6 . A5 . F5 . | E5 . G5 . Bb5 . | A5 . F5 . C5 . | F5 . . . A5 . |"
        "Bb5 . D6 . Bb5 . | A5 . C#6 . E6 . | D6 . . . A5 . | C#6 . . . E5 .";
    // A single reed plays here, so there is no beating, and the flute is nearly as strong as the
    // reed.
    song.Melody(Reed(), tune, 0.8f, -12);
    song.Melody(Flute(), tune, 0.6f);
    return song.Render();
}

// The seventh bar, "F G", holds two chords, so F covers steps 0 to 7 and G steps 8 to 15. It still
// counts as one bar, which keeps the total at 16.
Mix Bangkok() {
    SongWriter song(120, 4, "C | Am | F | G | C | Am | F G | C | Am | Em | F | C | Am | G | F | G");
    song.Drum(Kick(), "x.....x...x.....", 0.9f);
    song.Drum(Tom(), "...x......x..x..", 0.8f, "...x..x...x.xxx.");
    song.Drum(WoodBlock(), "..x...x...x...xx", 0.6f);
    song.Drum(Shaker(), "xoooxoooxoooxooo", 1);
    // In the "F G" bar the marks up to step 7 take their pitch from F, and the "o" on step 8
    // already takes its octave from G: 43 plus 12, or 55.
    song.Bass(BassRound(), "r-..r-.fo-..r-.f");
    song.Stabs(Keys(), "..x...x...x...x.", 1.1f);
    // The pad is struck again on step 8 so that it picks up the second chord of a split bar. A
    // chord held from step 0 would keep sounding F under the G.
    song.Stabs(Pad(), "x-------x-------", 0.8f);
    const char* tune =
        "E5 G5 A5 G5 E5 . D5 . | C5 . E5 . A5 . G5 . | A5 . C6 . A5 G5 A5 . | G5 . D5 . G5 . . - |"
        "E5 G5 A5 G5 E5 . D5 . | C5 . E5 . A4 . C5 . | A4 . C5 . D5 . G5 . | E5 . . . C5 . . - |"
        "A5 . C6 . A5 . G5 . | G5 . E5 . D5 . E5 . | A5 . G5 . A5 . C6 . | G5 . E5 . C5 . . - |"
        "E5 . A5 . C6 . A5 . | D6 . C6 . A5 . G5 . | A5 G5 E5 D5 C5 . D5 . | E5 . D5 . G4 . . -";
    song.Melody(Marimba(), tune);
    // A faint copy an octave up adds an overtone to the marimba. It shares the string, so the two
    // cannot drift apart.
    song.Melody(Marimba(), tune, 0.3f, 12);
    return song.Render();
}

// At 104 beats a minute the 16 bars last about 37 seconds. Bar seven is split between Bb and C.
Mix BangkokKlong() {
    SongWriter song(104, 4, "F | Dm | Bb | C | F | Dm | Bb C | F | Dm | Am | Bb | F | Dm | C | Bb | C");
    song.Drum(Kick(), "x.......x.......", 0.7f);
    song.Drum(WoodBlock(), "....x.......x..x", 0.5f);
    song.Drum(Shaker(), "x.o.x.o.x.o.x.o.", 0.8f);
    // In the split bar the root and octave on steps 0 and 6 belong to Bb, 34 and 46, while the
    // root and fifth on steps 8 and 14 belong to C, 36 and 43.
    song.Bass(BassRound(), "r-....o.r-....f.");
    song.Stabs(Pad(), "x-------x-------", 0.9f);
    // The four dashes that end some bars are real rests. Dots there would hold the last note to
    // the end of the bar.
    const char* tune =
        "C6 . A5 . F5 . . . | D5 . F5 . A5 . . . | Bb5 . A5 . F5 . D5 . | C5 . . . - - - - |"
        "A5 . C6 . D6 . C6 . | A5 . F5 . D5 . . . | F5 . G5 . A5 . C6 . | A5 . . . - - - - |"
        "D6 . C6 . A5 . F5 . | E5 . C5 . E5 . A5 . | D5 . F5 . Bb5 . A5 . | F5 . . . C5 . . . |"
        "D5 . F5 . A5 . . . | G5 . E5 . C5 . . . | D5 . F5 . Bb5 . D6 . | C6 . . . - - - -";
    song.Melody(Marimba(), tune, 0.9f);
    // The flute shadows the marimba an octave below, and its sustained tone fills in where the
    // struck notes die away.
    song.Melody(Flute(), tune, 0.3f, -12);
    return song.Render();
}

// The 16 bars at 108 beats a minute last about 36 seconds.
Mix Mine() {
    SongWriter song(108, 4, "Em | C | D | Bm | Em | C | Am | B | Em | G | D | C | Am | Em | C | B");
    song.Drum(Kick(), "x.......x..x....");
    song.Drum(Snare(), "....x.......x...", 0.9f, "....x.......x.xx");
    song.Drum(Tink(), "x.x.x.x.x.x.x.xx", 1);
    // A note on each eighth drives the tune along. Over Em it repeats 40 and ends the bar on 52
    // and 47, while over B the root 47 is folded down to 35.
    song.Bass(BassSaw(), "r-r-r-r-r-r-o-f-", 0.9f);
    song.Stabs(Pad(), "x-------x-------", 1.2f);
    song.Melody(PulseLead(),
                "E5 . G5 . B5 . A5 G5 | E5 . . . C5 . . - | D5 . F#5 . A5 . G5 F#5 | D5 . . . B4 . . - |"
                "E5 . G5 . B5 . C6 B5 | A5 . G5 . E5 . G5 . | A5 . C6 . E6 . C6 A5 | B5 . . . D#5 . . - |"
                "B5 . G5 . E5 . G5 . | D6 . B5 . G5 . B5 . | A5 . F#5 . D5 . F#5 . | G5 . E5 . C5 . E5 . |"
                "C6 . A5 . E5 . A5 . | B5 . G5 . E5 . . . | C6 . B5 . A5 . G5 . | F#5 . D#5 . B4 . . -",
                1, -12);
    // Dashes after each note, not dots, make it one eighth long, so the bell is struck on beats
    // one and three and left to fade. Bars 9 to 12 are rests, which leave the lead alone.
    song.Melody(Glock(),
                "E6 - - - B6 - - - | G6 - - - E6 - - - | F#6 - - - A6 - - - | D6 - - - B5 - - - |"
                "E6 - - - B6 - - - | G6 - - - E6 - - - | A6 - - - E6 - - - | B6 - - - F#6 - - - |"
                "- - - - - - - - | - - - - - - - - | - - - - - - - - | - - - - - - - - |"
                "E6 - - - C7 - - - | B6 - - - G6 - - - | E6 - - - C6 - - - | D#6 - - - B5 - - -",
                0.6f);
    return song.Render();
}

}  // namespace content::sounds::music
