/*
 * Turns key poses into clips by working out where the feet end up. Rise puts the hips at rest
 * height, measures the lowest point through SoleHeight and returns the lift that brings it to the
 * pose's clearance. PoseClip does this for each key, then writes the pose's turns and, for rides,
 * the board mount under the soles. Mirror and Blend make new poses from old ones before any of
 * this happens.
 */
#include "content/clips/pose_kit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/models/character_bones.h"

namespace content {
namespace {

// The shoe's sole under the ankle, from heel to toe, in the foot's own space.
constexpr std::array<Vec3, 2> kSole = {Vec3(0, -0.5f, -0.45f), Vec3(0, -0.45f, 1.0f)};
// How far a deck's top stands above its mount.
constexpr float kDeckTop = 0.1f;
// The outside of a tumbling body: the crown and back of the head, the knees, the seat and the back.
constexpr float kHeadMiddle = 1.2f, kHeadRadius = 1.7f, kKneeReach = 0.5f, kSeat = 0.7f, kBack = 0.8f;

// The scale is 1 because the squash sits on the hips and reaches the other bones through the
// matrix product.
Mat4 Local(Bone bone, Vec3 degrees) {
    return Compose(RestPosition(bone), Euler(degrees), Vec3(1));
}

// The shift's y is not used: height comes from `rise` alone.
Mat4 HipsMatrix(const Pose& pose, float rise) {
    return Compose(RestPosition(Bone::Hips) + Vec3(pose.shift.x, rise, pose.shift.z), Euler(pose.hips),
                   pose.squash);
}

// Multiplies out the same bone chain that the clip is keyed on. A turn added to the legs, spine or
// head must be added here too, or the feet will be measured in the wrong place.
float SoleHeight(const Mat4& hips, const Pose& pose) {
    float lowest = 1e9f;
    const auto reach = [&lowest](const Mat4& m, Vec3 point) {
        lowest = std::min(lowest, Vec3(m * Vec4(point, 1)).y);
    };
    if (pose.tumbling) {
        const Mat4 chest = hips * Local(Bone::Spine, pose.spine) * Local(Bone::Chest, pose.chest);
        const Mat4 head = chest * Local(Bone::Neck, {}) * Local(Bone::Head, pose.head);
        // Samples the head's outline as a circle in the side plane: k = 2 gives y 1.2 and z 1.7,
        // the front of the head.
        for (int k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * 0.785398f;  // an eighth of a turn
            reach(head, {0, kHeadMiddle + kHeadRadius * std::cos(a), kHeadRadius * std::sin(a)});
        }
        for (const Vec3 p : {Vec3(0, 0, -kBack), Vec3(0, 1, -kBack)}) reach(chest, p);
        reach(hips, {0, -kSeat, -kSeat});
        reach(hips * Local(Bone::UpperLegL, pose.legL) * Local(Bone::LowerLegL, pose.kneeL),
              {0, 0, kKneeReach});
        reach(hips * Local(Bone::UpperLegR, pose.legR) * Local(Bone::LowerLegR, pose.kneeR),
              {0, 0, kKneeReach});
    }
    // Measured for tumbling poses as well, so the feet count along with the body.
    const auto leg = [&](Bone upper, Vec3 legTurn, Bone lower, Vec3 knee, Bone foot, Vec3 ankle) {
        const Mat4 m = hips * Local(upper, legTurn) * Local(lower, knee) * Local(foot, ankle);
        for (const Vec3& point : kSole) lowest = std::min(lowest, Vec3(m * Vec4(point, 1)).y);
    };
    leg(Bone::UpperLegL, pose.legL, Bone::LowerLegL, pose.kneeL, Bone::FootL, pose.footL);
    leg(Bone::UpperLegR, pose.legR, Bone::LowerLegR, pose.kneeR, Bone::FootR, pose.footR);
    return lowest;
}

// How far the hips rise above rest in this pose.
float Rise(const Pose& pose) {
    // A fixed lift wins, and the clearance is then ignored.
    if (pose.lift) return *pose.lift;
    // Raising the hips moves every point by the same amount, so one measurement at rise 0 is
    // enough: a lowest point at 0.5 with clearance 0.2 gives a rise of -0.3.
    return pose.clearance - SoleHeight(HipsMatrix(pose, 0), pose);
}

Vec3 Flip(Vec3 v) {
    return {v.x, -v.y, -v.z};
}

void Turn(Clip& clip, Bone bone, float time, Vec3 degrees) {
    clip.Rotation(BonePath(bone), time, degrees);
}

}  // namespace

Pose Mirror(const Pose& p) {
    Pose m = p;
    m.hips = Flip(p.hips);
    m.spine = Flip(p.spine);
    m.chest = Flip(p.chest);
    m.head = Flip(p.head);
    // Both sides are read from `p`; reading `m` would copy a side already replaced. A right arm of
    // {-20, 0, -22} becomes a left arm of {-20, 0, 22}.
    m.armL = Flip(p.armR);
    m.elbowL = Flip(p.elbowR);
    m.armR = Flip(p.armL);
    m.elbowR = Flip(p.elbowL);
    m.legL = Flip(p.legR);
    m.kneeL = Flip(p.kneeR);
    m.footL = Flip(p.footR);
    m.legR = Flip(p.legL);
    m.kneeR = Flip(p.kneeL);
    m.footR = Flip(p.footL);
    m.shift.x = -p.shift.x;
    if (p.mount) m.mount = Flip(*p.mount);
    return m;
}

Pose Blend(const Pose& a, const Pose& b, float t) {
    const auto mix = [t](Vec3 x, Vec3 y) { return x + (y - x) * t; };
    // Starting from `a` means `tumbling` comes from it whatever `t` is, and so does the mount, or
    // its absence, unless both poses have one.
    Pose p = a;
    p.hips = mix(a.hips, b.hips);
    p.spine = mix(a.spine, b.spine);
    p.chest = mix(a.chest, b.chest);
    p.head = mix(a.head, b.head);
    p.armL = mix(a.armL, b.armL);
    p.elbowL = mix(a.elbowL, b.elbowL);
    p.armR = mix(a.armR, b.armR);
    p.elbowR = mix(a.elbowR, b.elbowR);
    p.legL = mix(a.legL, b.legL);
    p.kneeL = mix(a.kneeL, b.kneeL);
    p.footL = mix(a.footL, b.footL);
    p.legR = mix(a.legR, b.legR);
    p.kneeR = mix(a.kneeR, b.kneeR);
    p.footR = mix(a.footR, b.footR);
    p.shift = mix(a.shift, b.shift);
    p.squash = mix(a.squash, b.squash);
    if (a.mount && b.mount) p.mount = mix(*a.mount, *b.mount);
    p.clearance = a.clearance + (b.clearance - a.clearance) * t;
    // Lift and clearance are different measures, so once either pose has a lift both are turned
    // into hip rises and mixed: 0 and 2 at t 0.25 give 0.5. Otherwise the height is solved later
    // from the mixed turns.
    if (a.lift || b.lift) p.lift = Rise(a) + (Rise(b) - Rise(a)) * t;
    return p;
}

float LowestSole(const Pose& pose) {
    return SoleHeight(HipsMatrix(pose, Rise(pose)), pose);
}

ClipHandle PoseClip(std::string name, WrapMode wrap, const std::vector<PoseKey>& keys) {
    auto clip = MakeClip(std::move(name), wrap);
    for (const PoseKey& key : keys) {
        const Pose& p = key.pose;
        const float t = key.time;
        clip->Position(BonePath(Bone::Hips), t,
                       RestPosition(Bone::Hips) + Vec3(p.shift.x, Rise(p), p.shift.z));
        clip->Scale(BonePath(Bone::Hips), t, p.squash);
        Turn(*clip, Bone::Hips, t, p.hips);
        Turn(*clip, Bone::Spine, t, p.spine);
        Turn(*clip, Bone::Chest, t, p.chest);
        Turn(*clip, Bone::Head, t, p.head);
        Turn(*clip, Bone::UpperArmL, t, p.armL);
        Turn(*clip, Bone::LowerArmL, t, p.elbowL);
        Turn(*clip, Bone::UpperArmR, t, p.armR);
        Turn(*clip, Bone::LowerArmR, t, p.elbowR);
        Turn(*clip, Bone::UpperLegL, t, p.legL);
        Turn(*clip, Bone::LowerLegL, t, p.kneeL);
        Turn(*clip, Bone::FootL, t, p.footL);
        Turn(*clip, Bone::UpperLegR, t, p.legR);
        Turn(*clip, Bone::LowerLegR, t, p.kneeR);
        Turn(*clip, Bone::FootR, t, p.footR);
        // A pose without a mount writes no key for it, so the mount's track has a gap there.
        if (p.mount) {
            // Puts the deck's top at the soles: clearance 0.4 with no lift gives a mount at 0.4 -
            // 0.1 = 0.3.
            clip->Position(BonePath(Bone::BoardMount), t, {p.shift.x, LowestSole(p) - kDeckTop, 0});
            Turn(*clip, Bone::BoardMount, t, *p.mount);
        }
    }
    return clip;
}

}  // namespace content
