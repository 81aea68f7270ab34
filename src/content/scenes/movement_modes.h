// The run's movement states, added to the shared scene before the run controller.
#pragma once

#include "content/prelude.h"

namespace content {

void AddMovementModes(Node& parent);

}  // namespace content
