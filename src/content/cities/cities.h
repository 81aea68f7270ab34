// The cities' assets and tracks: "City/" + name is a city's asset, "Cities/" + name the template of
// its track with every piece.
#pragma once

#include "content/prelude.h"

namespace content::cities {

void RegisterCities(Resources& resources);

}  // namespace content::cities
