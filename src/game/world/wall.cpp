#include "game/world/wall.h"

namespace game {

void Wall::OnTrigger() {}

}  // namespace game
