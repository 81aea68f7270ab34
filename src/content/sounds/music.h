// The music: one loop for the station behind the main menu and one for each city. Each has drums,
// bass, chords and a melody, lasts more than 30 seconds and loops without a seam.
#pragma once

#include "engine/audio/synth.h"

namespace content::sounds::music {

using engine::synth::Mix;

Mix Station();
Mix NewYork();
Mix Paris();
Mix ParisCanal();
Mix Bangkok();
Mix BangkokKlong();
Mix Mine();

}  // namespace content::sounds::music
