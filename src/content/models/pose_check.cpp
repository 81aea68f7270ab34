/*
 * Turns a small table of hand-set poses into one looping clip, with a row for each moment and a
 * column for each bone. The builder walks the rows in time order, writing a hips position and a
 * rotation for each listed bone at the row's time, then sets the clip's length past the last row.
 */
#include "content/models/pose_check.h"

#include <string>

#include "content/models/character_bones.h"

namespace content {
namespace {

// The table fills these fields by position, and nearly all are Vec3, so swapping two of them still
// compiles but sends angles to the wrong bone. Keep the order in step with the rows.
struct Pose {
    float time;
    Vec3 hips, spine, head;
    Vec3 upperArmL, lowerArmL, upperArmR, lowerArmR;
    Vec3 upperLegL, lowerLegL, footL, upperLegR, lowerLegR, footR;
    float lift;  // the hips' rise above their rest height
};

// Degrees. Positive x swings a limb back and bends a knee; the elbows bend forward (negative x).
const Pose kPoses[] = {
    {kPoseCheckIdle,
     {},
     {2, 0, 0},
     {-4, 0, 0},
     {2, 0, 6},
     {-10, 0, 0},
     {2, 0, -6},
     {-10, 0, 0},
     {0, 0, 2},
     {0, 0, 0},
     {0, 0, 0},
     {0, 0, -2},
     {0, 0, 0},
     {0, 0, 0},
     0},
    {kPoseCheckStrideA,
     {8, 10, 0},
     {6, 0, 0},
     {-8, -6, 0},
     {50, 0, 10},
     {-60, 0, 0},
     {-60, 0, -10},
     {-80, 0, 0},
     {-55, 0, 0},
     {40, 0, 0},
     {-10, 0, 0},
     {35, 0, 0},
     {95, 0, 0},
     {20, 0, 0},
     0.4f},
    {kPoseCheckStrideB,
     {8, -10, 0},
     {6, 0, 0},
     {-8, 6, 0},
     {-60, 0, 10},
     {-80, 0, 0},
     {50, 0, -10},
     {-60, 0, 0},
     {35, 0, 0},
     {95, 0, 0},
     {20, 0, 0},
     {-55, 0, 0},
     {40, 0, 0},
     {-10, 0, 0},
     0.4f},
    {kPoseCheckTuck,
     {20, 0, 0},
     {15, 0, 0},
     {-15, 0, 0},
     {-100, 0, 40},
     {-100, 0, 0},
     {-100, 0, -40},
     {-100, 0, 0},
     {-95, 0, 8},
     {120, 0, 0},
     {-20, 0, 0},
     {-95, 0, -8},
     {120, 0, 0},
     {-20, 0, 0},
     1.5f},
};

// Clip tracks are addressed by the bone's path, not by its enum value.
void Key(Clip& clip, Bone bone, float time, Vec3 degrees) {
    clip.Rotation(BonePath(bone), time, degrees);
}

}  // namespace

ClipHandle PoseCheckClip() {
    auto clip = MakeClip("poseCheck", WrapMode::Loop);
    const Vec3 hips = RestPosition(Bone::Hips);
    for (const Pose& pose : kPoses) {
        // Lift is relative, so the rest position is added: the tuck's 1.5 puts the hips 1.5 above
        // rest, the idle's 0 exactly at it.
        clip->Position(BonePath(Bone::Hips), pose.time, hips + Vec3(0, pose.lift, 0));
        // Zero rotations are keyed too, so a knee bent 95 degrees in a stride has a key in each
        // row.
        Key(*clip, Bone::Hips, pose.time, pose.hips);
        Key(*clip, Bone::Spine, pose.time, pose.spine);
        Key(*clip, Bone::Head, pose.time, pose.head);
        Key(*clip, Bone::UpperArmL, pose.time, pose.upperArmL);
        Key(*clip, Bone::LowerArmL, pose.time, pose.lowerArmL);
        Key(*clip, Bone::UpperArmR, pose.time, pose.upperArmR);
        Key(*clip, Bone::LowerArmR, pose.time, pose.lowerArmR);
        Key(*clip, Bone::UpperLegL, pose.time, pose.upperLegL);
        Key(*clip, Bone::LowerLegL, pose.time, pose.lowerLegL);
        Key(*clip, Bone::FootL, pose.time, pose.footL);
        Key(*clip, Bone::UpperLegR, pose.time, pose.upperLegR);
        Key(*clip, Bone::LowerLegR, pose.time, pose.lowerLegR);
        Key(*clip, Bone::FootR, pose.time, pose.footR);
    }
    // With the tuck at 3 the length is 4, leaving one second after its key before the loop
    // restarts.
    clip->SetLength(kPoseCheckTuck + 1);
    return clip;
}

}  // namespace content
