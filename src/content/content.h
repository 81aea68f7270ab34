// The way in to everything that was authored for the game.
#pragma once

#include "content/prelude.h"

namespace content {

inline constexpr const char* kFirstScene = "Start";

// Makes every scene, template and asset known to the current App. Nothing is built until it is used.
void Register();

}  // namespace content
