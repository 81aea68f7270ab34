#include "game/powerups/super_shoes.h"

namespace game {

Routine SuperShoes::Begain() {
    co_return;
}

void SuperShoes::Pause() {
    Paused = true;
}

void SuperShoes::Reset() {}

void SuperShoes::Resume() {
    Paused = false;
}

}  // namespace game
