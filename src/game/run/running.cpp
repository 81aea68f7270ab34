#include "game/run/running.h"

namespace game {

Ref<Running> Running::Instance() {
    return SceneInstance<Running>();
}

Routine Running::Begin() {
    co_await NextFrame{};
}

void Running::HandleCriticalHit(bool /*isShake*/) {}

void Running::HandleDoubleTap() {}

void Running::HandleSwipe(SwipeDir /*swipeDir*/) {}

void Running::Awake() {}

}  // namespace game
