// The game's own developers' tools, over the game when it is launched with --developer: the frame
// counter, and the clip panel on the runner's figure once the station has built it.
#pragma once

namespace desktop {

void AttachDeveloperTools();

}  // namespace desktop
