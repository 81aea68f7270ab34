/*
 * Lets a state inherit a one-frame stay and indifference to hits.
 */
#include "game/run/character_state.h"

namespace game {

Routine CharacterState::Begin() {
    co_await NextFrame{};
}

void CharacterState::HandleCriticalHit(bool /*isShake*/) {}

}  // namespace game
