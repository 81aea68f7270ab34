#include "game/powerups/mine_car.h"

namespace game {

Ref<MineCar> MineCar::Instance() {
    return SceneInstance<MineCar>();
}

Routine MineCar::Begin() {
    co_await NextFrame{};
}

void MineCar::HandleCriticalHit(bool /*isShake*/) {}

void MineCar::HandleSwipe(SwipeDir /*swipeDir*/) {}

}  // namespace game
