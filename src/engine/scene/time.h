// The frame's clocks, in seconds. They move once a frame and stand still within it.
#pragma once

#include <cstdint>

namespace engine::Time {

float Now();    // Game time, slowed by the time scale.
float Delta();  // Game time since the last frame; 0 while the scale is 0.
float RealNow();
float RealDelta();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);  // From the next frame on.

}  // namespace engine::Time
