// Shakes the run camera for a moment after every stumble and crash.
#pragma once

#include "game/prelude.h"

namespace game {

class CameraShakeController : public Component {
public:
    void Shake();
    // This frame's offset of the camera; advances the shake. Zero at rest.
    Vec3 Step(float deltaTime);

    float AnimationTime = 1;  // 0 to 1 over the shake; 1 at rest.
    float ShakeIntensity = 1;
    float ShakeLength = 0.5f;
    Vec3 diff{};

private:
    RandomSource random_{0x5EED};
};

}  // namespace game
