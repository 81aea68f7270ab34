#include "game/run/revive.h"

namespace game {

Ref<Revive> Revive::Instance() {
    return SceneInstance<Revive>();
}

}  // namespace game
