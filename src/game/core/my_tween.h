// Routines that feed a moving value to a callback over a stretch of game time.
#pragma once

#include <functional>

#include "game/prelude.h"

namespace game::myTween {

// The first call comes in the frame of the start, and the last is with exactly `endValue`.
Routine To(float duration, float startValue, float endValue, std::function<void(float)> callback);
// From 0 to 1.
Routine To(float duration, std::function<void(float)> callback);

}  // namespace game::myTween
