#include "game/powerups/helmet.h"

namespace game {

Routine Helmet::Begain() {
    co_return;
}

void Helmet::Pause() {
    Paused = true;
}

void Helmet::Reset() {}

void Helmet::Resume() {
    Paused = false;
}

}  // namespace game
