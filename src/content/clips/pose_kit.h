// Key poses of the runner's skeleton and the clips made from them. A pose names the turn of each
// bone in degrees; the hips' height comes from the feet, so a standing pose keeps its lowest sole on
// the ground however its knees bend, and an airborne one holds its soles a given height above it.
//
// Turns: positive x leans the hips and spine forward, swings a limb back, bends a knee and points
// the toes down; the elbows bend with negative x. Positive z lifts the left arm out, negative z the
// right.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "content/prelude.h"
#include "engine/animation/clip.h"

namespace content {

struct Pose {
    Vec3 hips{}, spine{}, chest{}, head{};
    Vec3 armL{}, elbowL{}, armR{}, elbowR{};
    Vec3 legL{}, kneeL{}, footL{}, legR{}, kneeR{}, footR{};
    Vec3 shift{};               // the hips' move sideways (x) and forward (z)
    float clearance = 0;        // the lowest sole's height above the playing node
    std::optional<float> lift;  // when set, the hips' rise above rest, feet wherever they fall
    bool tumbling = false;      // the whole body, not only the soles, keeps above `clearance`
    Vec3 squash{1, 1, 1};       // the hips' scale, so the whole figure
    // When set, the board mount follows the soles and turns so; rides carry their deck with it.
    std::optional<Vec3> mount;
};

// Left and right swapped, and the turns about y and z reversed.
Pose Mirror(const Pose& pose);
// Part way from one pose to the other, turn by turn.
Pose Blend(const Pose& a, const Pose& b, float t);

struct PoseKey {
    float time;
    Pose pose;
};

// A clip keyed at these poses. A loop should end on its first pose.
ClipHandle PoseClip(std::string name, WrapMode wrap, const std::vector<PoseKey>& keys);

// The height of the lower sole above the playing node in this pose, with the hips where the clip
// puts them.
float LowestSole(const Pose& pose);

}  // namespace content
