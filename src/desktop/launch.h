// One start of the game, shared by the window and the driver: the settings, the App with its Host,
// the content and the first scene.
#pragma once

#include <memory>

#include "desktop/options.h"
#include "engine/host/host.h"
#include "engine/scene/app.h"
#include "game/core/app_config.h"

namespace desktop {

// Keeps the memory that the program's threads free for reuse to a few shared pools. Called first,
// before any thread is started.
void KeepTheAllocatorCompact();

// The outside world of a real launch: the system's clocks, language and device, the network, and
// the saves in the user's data directory unless the options name another.
engine::Host SystemHost(const LaunchOptions& options);

// Where the packaged data lies: beside the program.
std::filesystem::path PackagedData();

// The packaged settings with those of the file the options name. Read before the window opens, so that
// a bad file ends the launch before it begins. Throws FatalError.
game::AppConfig LaunchSettings(const LaunchOptions& options);

// Makes the App, hands it the settings and the size of the portrait view in a drawable area of that
// many pixels, hands the SDK its desktop stand-in unless `sdk` is false, and loads the first scene.
std::unique_ptr<engine::App> Launch(engine::Host host, const game::AppConfig& settings, int pixelWidth,
                                    int pixelHeight, bool sdk = true);

}  // namespace desktop
