// The way in to everything that was authored for the game.
#pragma once

#include "content/prelude.h"

namespace content {

inline constexpr const char* kFirstScene = "Start";

// Makes every scene, template and asset known to the current App. Nothing is built until it is used.
void Register();

// Starts, on threads of their own, what building the first scene waits for: the interface's
// drawings and the fonts. Called as soon as the view's size is known, it goes on beside what the
// launch does before the scene is built; building the scene starts whatever was not started here.
void PrepareFirstScene();

}  // namespace content
