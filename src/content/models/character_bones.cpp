/*
 * Answers every question about the skeleton from one table of nineteen rows: names, paths,
 * parents, rest positions, the node tree and the bind matrices. Single lookups index the table by
 * the Bone value, so its rows must stand in the enum's order. BuildSkeleton and BindPoses walk it
 * in that same order, which keeps node i and matrix i on one bone for the skinned renderers.
 */
#include "content/models/character_bones.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content {
namespace {

struct BoneRow {
    Bone bone;
    std::string_view name;
    std::string_view path;
    int parent;
    Vec3 rest;  // x of the arms and y of the head come from the proportions
};

// Parents come before their children. Heights in world units: hips 3.3, shoulders 5.9, chin 6.5.
const std::array<BoneRow, kBoneCount> kBones = {{
    {Bone::Hips, "Hips", bone_path::Hips, -1, {0, 3.3f, 0}},
    {Bone::Spine, "Spine", bone_path::Spine, 0, {0, 0.6f, 0}},
    {Bone::Chest, "Chest", bone_path::Chest, 1, {0, 1.0f, 0}},
    {Bone::Neck, "Neck", bone_path::Neck, 2, {0, 1.25f, 0}},
    {Bone::Head, "Head", bone_path::Head, 3, {0, 0, 0}},
    {Bone::UpperArmL, "UpperArm.L", bone_path::UpperArmL, 2, {-1, 1.0f, 0}},
    {Bone::LowerArmL, "LowerArm.L", bone_path::LowerArmL, 5, {0, -1.3f, 0}},
    {Bone::HandL, "Hand.L", bone_path::HandL, 6, {0, -1.25f, 0}},
    {Bone::UpperArmR, "UpperArm.R", bone_path::UpperArmR, 2, {1, 1.0f, 0}},
    {Bone::LowerArmR, "LowerArm.R", bone_path::LowerArmR, 8, {0, -1.3f, 0}},
    {Bone::HandR, "Hand.R", bone_path::HandR, 9, {0, -1.25f, 0}},
    {Bone::UpperLegL, "UpperLeg.L", bone_path::UpperLegL, 0, {-0.62f, -0.25f, 0}},
    {Bone::LowerLegL, "LowerLeg.L", bone_path::LowerLegL, 11, {0, -1.35f, 0}},
    {Bone::FootL, "Foot.L", bone_path::FootL, 12, {0, -1.25f, 0}},
    {Bone::UpperLegR, "UpperLeg.R", bone_path::UpperLegR, 0, {0.62f, -0.25f, 0}},
    {Bone::LowerLegR, "LowerLeg.R", bone_path::LowerLegR, 14, {0, -1.35f, 0}},
    {Bone::FootR, "Foot.R", bone_path::FootR, 15, {0, -1.25f, 0}},
    {Bone::BoardMount, "BoardMount", bone_path::BoardMount, -1, {0, 0, 0}},
    {Bone::RaftMount, "RaftMount", bone_path::RaftMount, 17, {0, 0, 0}},
}};

const BoneRow& Row(Bone bone) {
    return kBones[static_cast<std::size_t>(bone)];
}

}  // namespace

std::string_view BoneName(Bone bone) {
    return Row(bone).name;
}

std::string_view BonePath(Bone bone) {
    return Row(bone).path;
}

int BoneParent(Bone bone) {
    return Row(bone).parent;
}

Vec3 RestPosition(Bone bone, const Proportions& proportions) {
    Vec3 rest = Row(bone).rest;
    // The table holds only the arm's side, -1 or 1, so the default shoulder of 1.3 gives x = -1.3
    // on the left. The head's height is replaced, not scaled.
    if (bone == Bone::UpperArmL || bone == Bone::UpperArmR) rest.x *= proportions.shoulder;
    if (bone == Bone::Head) rest.y = proportions.neck;
    return rest;
}

Vec3 RestJoint(Bone bone, const Proportions& proportions) {
    // Adding up the offsets is enough because no bone is turned in the bind pose. The left hand's
    // height: 3.3 + 0.6 + 1.0 + 1.0 - 1.3 - 1.25 = 3.35.
    Vec3 joint{};
    for (int b = static_cast<int>(bone); b >= 0; b = Row(static_cast<Bone>(b)).parent)
        joint += RestPosition(static_cast<Bone>(b), proportions);
    return joint;
}

std::vector<Ref<Node>> BuildSkeleton(Node& player) {
    std::vector<Ref<Node>> bones;
    for (const BoneRow& row : kBones) {
        // One pass is enough: the parent's row came earlier, so its node is already in the list.
        Node& parent = row.parent < 0 ? player : *bones[static_cast<std::size_t>(row.parent)];
        bones.emplace_back(parent.AddChild(std::string(row.name), RestPosition(row.bone)));
    }
    return bones;
}

std::vector<Mat4> BindPoses(const Proportions& proportions) {
    std::vector<Mat4> poses;
    // The inverse of a pure shift is the opposite shift, so no matrix needs inverting.
    for (const BoneRow& row : kBones)
        poses.push_back(glm::translate(Mat4(1), -RestJoint(row.bone, proportions)));
    return poses;
}

}  // namespace content
