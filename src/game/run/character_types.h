// What the runner's contacts are classified into. These travel in events and are stored nowhere.
// `Character` gives each a nested name as well (`Character::CriticalHitType`), so that headers which
// only pass them along need not include the runner.
#pragma once

namespace game {

// In the order of the obstacle tags that map to them: "HitTrain" ... "HitFlowerBed".
enum class CriticalHitType {
    Train = 0,
    Barrier = 1,
    MovingTrain = 2,
    FallIntoWater = 3,
    Bus = 4,
    MovingBus = 5,
    Car = 6,
    MovingCar = 7,
    FlowerBed = 8,
    None = 9,
};

// The barrier triggers that count passed obstacles.
enum class ObstacleType { JumpHighBarrier = 0, RollBarrier = 1, JumpBarrier = 2, None = 3 };

enum class StumbleType { Normal = 0, Bush = 1, Side = 2 };
// Where on the runner's body the obstacle struck, across and up.
enum class StumbleHorizontalHit { Left = 0, LeftCorner = 1, Center = 2, RightCorner = 3, Right = 4 };
enum class StumbleVerticalHit { Upper = 0, Middle = 1, Lower = 2 };

// Where the overlap of runner and obstacle lies: across the obstacle, up the runner, along the
// obstacle's depth.
enum class ImpactX { Left = 0, Middle = 1, Right = 2 };
enum class ImpactY { Upper = 0, Middle = 1, Lower = 2 };
enum class ImpactZ { Before = 0, Middle = 1, After = 2 };

// A negative lane movement is Left.
enum class OnChangeTrackDirection { Left = 0, Right = 1 };

}  // namespace game
