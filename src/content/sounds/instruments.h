// The instruments the music is played on, as tones for the song writer. Levels are set so that a
// song at each track's gain of 1 is balanced: drums and bass under, melody on top.
#pragma once

#include "engine/audio/synth.h"

namespace content::sounds::instruments {

using engine::synth::Tone;

// Drums.
Tone Kick();
Tone Snare();
Tone Brush();  // A soft swish of a snare.
Tone Hat();
Tone Shaker();  // Longer and softer than a hat.
Tone Rim();
Tone WoodBlock();
Tone Tom();
Tone Tink();  // A small metal strike, as of a pick on rock.

// Bass.
Tone BassPluck();
Tone BassSaw();
Tone BassRound();

// Chords.
Tone Keys();
Tone Pad();
Tone Strum();

// Melody.
Tone Flute();
Tone PulseLead();
Tone Marimba();
Tone Glock();
Tone Reed();  // One voice of an accordion; doubled, slightly apart.

}  // namespace content::sounds::instruments
