// The runner's skeleton, shared by every character, the guard and the menu samples. Clips address
// bones by the paths below, relative to the node that plays them (the model's "Character" node).
//
// In the bind pose every bone is unturned: the figure stands upright facing +z, arms hanging at its
// sides, the soles of its shoes on y = 0. A character may move its shoulders and head (see
// Proportions); clips turn bones and move only the hips and the mounts, so those stay its own.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/prelude.h"

namespace content {

enum class Bone : int {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    UpperArmL,
    LowerArmL,
    HandL,
    UpperArmR,
    LowerArmR,
    HandR,
    UpperLegL,
    LowerLegL,
    FootL,
    UpperLegR,
    LowerLegR,
    FootR,
    BoardMount,  // Under the soles: the hoverboard sits here, the raft on RaftMount below it.
    RaftMount,
};

inline constexpr int kBoneCount = 19;

namespace bone_path {
inline constexpr std::string_view Hips = "Hips";
inline constexpr std::string_view Spine = "Hips/Spine";
inline constexpr std::string_view Chest = "Hips/Spine/Chest";
inline constexpr std::string_view Neck = "Hips/Spine/Chest/Neck";
inline constexpr std::string_view Head = "Hips/Spine/Chest/Neck/Head";
inline constexpr std::string_view UpperArmL = "Hips/Spine/Chest/UpperArm.L";
inline constexpr std::string_view LowerArmL = "Hips/Spine/Chest/UpperArm.L/LowerArm.L";
inline constexpr std::string_view HandL = "Hips/Spine/Chest/UpperArm.L/LowerArm.L/Hand.L";
inline constexpr std::string_view UpperArmR = "Hips/Spine/Chest/UpperArm.R";
inline constexpr std::string_view LowerArmR = "Hips/Spine/Chest/UpperArm.R/LowerArm.R";
inline constexpr std::string_view HandR = "Hips/Spine/Chest/UpperArm.R/LowerArm.R/Hand.R";
inline constexpr std::string_view UpperLegL = "Hips/UpperLeg.L";
inline constexpr std::string_view LowerLegL = "Hips/UpperLeg.L/LowerLeg.L";
inline constexpr std::string_view FootL = "Hips/UpperLeg.L/LowerLeg.L/Foot.L";
inline constexpr std::string_view UpperLegR = "Hips/UpperLeg.R";
inline constexpr std::string_view LowerLegR = "Hips/UpperLeg.R/LowerLeg.R";
inline constexpr std::string_view FootR = "Hips/UpperLeg.R/LowerLeg.R/Foot.R";
inline constexpr std::string_view BoardMount = "BoardMount";
inline constexpr std::string_view RaftMount = "BoardMount/RaftMount";
}  // namespace bone_path

// What a character may change of the bind pose: the shoulders' distance from the middle and how far
// the head sits above the neck.
struct Proportions {
    float shoulder = 1.3f;
    float neck = 0.35f;
};

// The bone's own name, its path from the playing node, its parent (-1 for the top) and where it
// sits in its parent in the bind pose.
std::string_view BoneName(Bone bone);
std::string_view BonePath(Bone bone);
int BoneParent(Bone bone);
Vec3 RestPosition(Bone bone, const Proportions& proportions = {});
// The bone's place relative to the playing node in the bind pose.
Vec3 RestJoint(Bone bone, const Proportions& proportions = {});

// Adds the bones under `player`, in the bind pose of the default proportions; returns them in Bone
// order.
std::vector<Ref<Node>> BuildSkeleton(Node& player);
// What a skinned mesh modelled in the player's space in these proportions needs, one a bone.
std::vector<Mat4> BindPoses(const Proportions& proportions);

}  // namespace content
