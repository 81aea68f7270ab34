// The station: an easy, friendly tune in F for the main menu, while the runner waits for the train.
#include "content/sounds/instruments.h"
#include "content/sounds/music.h"
#include "content/sounds/music_kit.h"

namespace content::sounds::music {

using namespace instruments;

// The chord line has sixteen entries, and each melody string has sixteen groups of eight marks, so
// a chord added or dropped calls for the same change in both melodies. The drum, bass and stab
// patterns are sixteen characters long.
Mix Station() {
    SongWriter song(104, 4, "F | Dm | Bb | C | F | Dm | Gm | C | Bb | C | Am | Dm | Gm | C | F | C");
    song.Drum(Kick(), "x.......x.x.....", 0.8f);
    song.Drum(Rim(), "....x.......x...", 1, "....x.......x.xx");
    song.Drum(Shaker(), "x.o.x.o.x.o.x.o.", 1);
    song.Bass(BassPluck(), "r-....r.f-....o.");
    song.Stabs(Keys(), "x---..x-..x---..");
    song.Melody(Flute(),
                "C5 . F5 . A5 . G5 F5 | E5 . D5 . A4 . . - | D5 . F5 . Bb5 . A5 G5 | A5 . G5 . E5 . . - |"
                "C5 . F5 . A5 . G5 F5 | E5 . F5 . D5 . . - | Bb4 . D5 . G5 . F5 E5 | E5 . . . G5 . . - |"
                "F5 . D5 . F5 . Bb5 . | A5 . G5 . E5 . C5 . | E5 . A5 . C6 . Bb5 A5 | A5 . F5 . D5 . . - |"
                "G5 . Bb5 . D6 . C6 Bb5 | A5 . G5 . E5 . G5 . | F5 . . . A4 . C5 . | E5 . D5 . C5 . . -");
    // Adjacent literals join into one string, so the | at the end of a row is what parts its last
    // group from the next row's first. Notes stand only in groups nine to fourteen; the other
    // groups are all dashes.
    song.Melody(Glock(),
                "- - - - - - - - | - - - - - - - - | - - - - - - - - | - - - - - - - - |"
                "- - - - - - - - | - - - - - - - - | - - - - - - - - | - - - - - - - - |"
                "F6 - - - D6 - - - | E6 - - - C6 - - - | E6 - - - A6 - - - | F6 - - - D6 - - - |"
                "G6 - - - D6 - - - | E6 - - - C6 - - - | - - - - - - - - | - - - - - - - -",
                0.6f);
    return song.Render();
}

}  // namespace content::sounds::music
