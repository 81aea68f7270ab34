// SIGTERM and SIGINT, taken as a closed window: the program notices at its next frame and quits as
// it would then, saving on the way.
#pragma once

namespace desktop {

// Also keeps SDL from installing handlers of its own.
void CatchQuitSignals();
bool QuitSignalled();

}  // namespace desktop
