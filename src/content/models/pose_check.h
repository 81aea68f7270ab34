// A clip that bends every joint of the runner's skeleton through an idle, two run strides and a
// tucked jump, for checking that a model stays joined wherever the clips will take it.
#pragma once

#include "content/prelude.h"
#include "engine/animation/clip.h"

namespace content {

inline constexpr float kPoseCheckIdle = 0, kPoseCheckStrideA = 1, kPoseCheckStrideB = 2, kPoseCheckTuck = 3;

// Keys at the four times above; it loops.
ClipHandle PoseCheckClip();

}  // namespace content
