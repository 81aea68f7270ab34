// Stand-in bodies for what the run calls in the platform code while it is still being written. Each
// is weak, so the real definition replaces it when it lands; delete each one then.
#include "game/run/game.h"

#define STAND_IN __attribute__((weak))

namespace game {

// Platform hooks.
STAND_IN void Game::checkvideorecord() {}
STAND_IN void Game::SendRunCharCount() {}
STAND_IN void Game::NewPlayerRunDuration() {}
STAND_IN void Game::NormalPlayerRunDuration() {}

}  // namespace game
