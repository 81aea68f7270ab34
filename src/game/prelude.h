// Included by every header of the game: the engine's core, usable without its namespace.
#pragma once

#include "engine/engine.h"

namespace game {

using namespace engine;

}  // namespace game
