// The run's presentation as authored: the renderer on the runner with every clip list filled, the
// effects around the runner, and the riding clips of the boards and the raft.
#pragma once

#include "content/prelude.h"

namespace game {
class Boss;
}

namespace content {

// Adds the renderer to the runner's node; it builds the model when the runner is initialised.
void AddCharacterRendering(Node& runner);
Template CharacterRenderingEffectsTemplate();
// The riding pairs and the default clip; the board's and the raft's own players must be on `root`.
void AddBoardRendering(Node& root);
void AddRaftRendering(Node& root);
// The guard's clip lists and its catches: one for every crash the runner can die in, so that the
// guard has a catch whatever pose the runner lies in.
void AddGuardClips(Boss& boss, Node& model);

}  // namespace content
