// The run's movement states, added to the shared scene before the run controller.
#pragma once

#include "content/prelude.h"

namespace content {

void AddMovementModes(Node& parent);
// The clouds a flight streams past, carried by the runner and drawn only in flight.
void AddFlightClouds(Node& runner);

}  // namespace content
