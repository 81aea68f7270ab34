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

void MineCar::StartTunnel(float /*tunnelLength*/) {}

void MineCar::StartUpstair(float /*stairLength*/, float /*slopeOfTunnel*/) {}

void MineCar::StartDownstair(float /*stairLength*/, float /*slopeOfTunnel*/) {}

void MineCar::EndUpstair() {}

void MineCar::EndDownstair() {}

}  // namespace game
