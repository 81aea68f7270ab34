// The four gestures that steer the runner, as every run state and the wall queries take them.
#pragma once

namespace game {

enum class SwipeDir { Up = 0, Down = 1, Left = 2, Right = 3, None = 4 };

}  // namespace game
