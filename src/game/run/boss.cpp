#include "game/run/boss.h"

namespace game {

Ref<Boss> Boss::Instance() {
    return SceneInstance<Boss>();
}

void Boss::Restart(bool /*closeToCharacter*/) {}

void Boss::CatchUp() {}

void Boss::ResetCatchUp() {}

}  // namespace game
