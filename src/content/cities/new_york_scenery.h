// New York's scenery for its two sub-scenes: the street and the elevated station.
#pragma once

namespace content::cities {

inline constexpr int kNewYorkStreet = 0;
inline constexpr int kNewYorkStation = 1;

// Registers the city's scenery, for its pieces to be dressed with as they are built.
void RegisterNewYorkScenery();

}  // namespace content::cities
