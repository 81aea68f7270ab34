// The two scenes that are always there. The cities bring their own.
#pragma once

#include "content/prelude.h"

namespace content {

// The first scene: start-up, the services that need no screen, and the loading picture.
void BuildStartScene(Node& root);

// The shared scene: the runner, the run, the station and the whole interface.
void BuildMergeScene(Node& root);

}  // namespace content
