// A value that follows its target with critically damped smoothing.
#pragma once

#include <cmath>

#include "game/prelude.h"

namespace game {

struct SmoothDampFloat {
    SmoothDampFloat(float initial, float seconds) : Value(initial), Target(initial), smoothTime(seconds) {}

    // One step over the frame's game time; the owner calls it once a frame.
    void Update() {
        const float next = SmoothDamp(Value, Target, valueSpeed, smoothTime, Time::Delta());
        if (!std::isnan(next)) Value = next;
    }

    float Value;
    float Target;
    float smoothTime;
    float valueSpeed = 0;
};

}  // namespace game
