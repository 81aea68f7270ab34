// Connects the profile's server hooks: the level upload, the app-server counters and reachability.
#pragma once

namespace game {

void ConnectOnlineServices();

}  // namespace game
