// The currency bar of the shop-type screens: coins and gems, kept up to date as they change.
#pragma once

#include "game/ui/ui_base_screen.h"

namespace game {

void InitializeCoinbox(UIBaseScreen& screen, bool funds, bool coins, bool keys, bool updateAutomatically);

}  // namespace game
