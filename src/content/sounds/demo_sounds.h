// Two short sounds and a few bars of music that show what the synthesiser can do.
#pragma once

#include "engine/audio/audio_clip.h"

namespace content::sounds {

// A bright two-note chime, as for something picked up.
engine::AudioClipHandle DemoChime();
// A rising whoosh, as for a jump.
engine::AudioClipHandle DemoWhoosh();
// Two bars of drums, bass, chords and a tune, which loop without a seam.
engine::AudioClipHandle DemoLoop();

}  // namespace content::sounds
