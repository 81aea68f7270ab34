// Stand-in bodies until the jetpack lands: the flight ends at once and places nothing.
#include "game/powerups/flypack.h"

namespace game {

Ref<Flypack> Flypack::Instance() {
    return SceneInstance<Flypack>();
}

Routine Flypack::Begin() {
    co_return;
}

void Flypack::HandleSwipe(SwipeDir /*swipeDir*/) {}

void Flypack::PlacePickups(float /*z*/) {}

}  // namespace game
