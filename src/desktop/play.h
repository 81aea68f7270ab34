// The game in its window: events in, one step of the App, the frame drawn, sixty times a second
// whatever the display's refresh rate.
#pragma once

#include "desktop/options.h"

namespace desktop {

// Returns the exit code once the window is closed or the program is told to quit. Throws FatalError.
int Play(const LaunchOptions& options);

}  // namespace desktop
