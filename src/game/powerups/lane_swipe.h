// The side swipes of the modes that keep the runner to the lanes in the air or at a burst: the jumps,
// the flight and the speed-up each change lane over a stretch of track of their own.
#pragma once

#include "game/run/swipe_dir.h"

namespace game {

// A swipe to the left or right moves the runner one lane over while the run covers
// `laneChangeLength` at its current speed; true when it was such a swipe and there was a run.
bool ChangeLaneBySwipe(SwipeDir swipeDir, float laneChangeLength);

}  // namespace game
