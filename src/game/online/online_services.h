// Connects the profile's server hooks (the level upload, the app-server counters and reachability)
// and the game's named counters to the app server, and loads the picture cache.
#pragma once

namespace game {

void ConnectOnlineServices();

}  // namespace game
