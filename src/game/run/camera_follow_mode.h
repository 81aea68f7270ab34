// The run camera's follow modes. Each says which blend step runs before the normal follow.
#pragma once

namespace game {

enum class CameraFollowMode {
    TunnelTransition = 0,
    TopMenu = 1,  // No follow: the stored state is applied as it is.
    Normal = 2,
    FlyUp = 3,
    Flying = 4,  // Holds the configuration reached.
    FlyDown = 5,
    StairDown = 6,
    StairUp = 7,
    TransitionDown = 8,  // As StairDown.
    TransitionUp = 9,    // As StairUp.
    SpringUp = 10,
    SpringDown = 11,
    SpeedUp = 12,
    SpeedDown = 13,
    WallUp = 14,
    WallDown = 15,
    Fighting = 16,  // This and the two after it apply the stored state, like TopMenu.
    FinishLine = 17,
    Overdrive = 18,
};

}  // namespace game
