// Tilts the run camera's look-at point along two authored curves. No run code starts it.
#pragma once

#include "engine/animation/curve.h"
#include "game/prelude.h"

namespace game {

class CameraWobbleController : public Component {
public:
    void Wobble() { AnimationTime = 0; }
    // This frame's tilt in degrees; advances the wobble. At rest the curves are read at 1.
    Vec3 Step(float deltaTime);

    float AnimationTime = 1;
    float WobbleIntensity = 1;
    float WobbleLength = 0.5f;
    Curve WobbleX_AC, WobbleY_AC;
};

}  // namespace game
