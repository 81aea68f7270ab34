// The run's movement states, added to the shared scene before the run controller.
#pragma once

#include "content/prelude.h"

namespace game {
class SpeedStripes;
}  // namespace game

namespace content {

void AddMovementModes(Node& parent);
// The clouds a flight streams past, carried by the runner and drawn only in flight.
void AddFlightClouds(Node& runner);
// The speed lines in front of the run camera, which `stripes` shows and hides.
void AddSpeedStripes(Node& camera, SpeedStripes& stripes);

}  // namespace content
