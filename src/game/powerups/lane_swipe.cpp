/*
 * Turns a side swipe into a lane change timed by the run's speed.
 */
#include "game/powerups/lane_swipe.h"

#include <algorithm>

#include "game/run/character.h"
#include "game/run/game.h"

namespace game {

bool ChangeLaneBySwipe(SwipeDir swipeDir, float laneChangeLength) {
    if (swipeDir != SwipeDir::Left && swipeDir != SwipeDir::Right) return false;
    const Ref<Game> game = Game::Instance();
    const Ref<Character> character = Character::Instance();
    if (!game || !character) return false;
    // A length of 30 at speed 120 takes 0.25 seconds; the floor prevents a division by zero at a
    // standstill.
    const float duration = laneChangeLength / std::max(game->currentSpeed, 1e-3f);
    character->ChangeTrack(swipeDir == SwipeDir::Left ? -1 : 1, duration);
    return true;
}

}  // namespace game
