// The on-foot clips. Every cycle leans into the run and bobs; arms swing against the legs.
#include "content/clips/runner_clips.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/clips/pose_kit.h"
#include "content/clips/runner_poses.h"
#include "content/models/character_bones.h"
#include "engine/animation/clip_player.h"

namespace content {
namespace {

using Make = std::function<ClipHandle()>;

// Both the run cycle and the wall run's loop take their timing from this, so changing it keeps the
// feet on the wall in step with the feet on the ground.
constexpr float kStride = 0.26f;  // Seconds from one foot's contact to the other's.

// A loop of two strides. The in-between poses are keyed too, each with its own height, so that the
// hips never sag through the floor or float between the keys.
ClipHandle Cycle(std::string name, const Pose& contact, const Pose& passing, float stride) {
    // Mirroring gives the half of the cycle on the other foot, so a caller supplies only two poses
    // and both sides stay alike.
    const Pose other = Mirror(contact), otherPassing = Mirror(passing);
    // Eight quarters make the two strides: with a stride of 0.26, q is 0.065, the other foot lands
    // at 4q = 0.26 and the loop closes at 8q = 0.52.
    const float q = stride * 0.25f;
    // The last key repeats the first pose, so the loop wraps without a jump.
    return PoseClip(std::move(name), WrapMode::Loop,
                    {{0, contact},
                     {q, Blend(contact, passing, 0.5f)},
                     {2 * q, passing},
                     {3 * q, Blend(passing, other, 0.5f)},
                     {4 * q, other},
                     {5 * q, Blend(other, otherPassing, 0.5f)},
                     {6 * q, otherPassing},
                     {7 * q, Blend(otherPassing, contact, 0.5f)},
                     {8 * q, contact}});
}

ClipHandle Run() {
    return Cycle("run", pose::RunContact(), pose::RunPassing(), kStride);
}

ClipHandle Jump(std::string name, const Pose& air) {
    const Pose crouch = pose::Crouch();
    return PoseClip(
        std::move(name), WrapMode::Hold,
        {{0, crouch}, {0.1f, pose::PushOff()}, {0.3f, air}, {0.62f, air}, {kJumpAirTime, pose::ReachDown()}});
}

ClipHandle Salto() {
    Pose tuck = pose::Tuck();
    // Set before the copies below, so that half and full keep the same raised height through the
    // turn.
    tuck.lift = 2.2f;
    Pose half = tuck, full = tuck;
    half.hips.x = 180;
    full.hips.x = 360;
    Pose open = pose::ReachDown();
    // The hips stay at the full 360 while the body opens. With the pose's own angle here, the last
    // span would run from 360 back towards it and undo the somersault.
    open.hips.x = 360;
    return PoseClip("jump_salto", WrapMode::Hold,
                    {{0, pose::Crouch()},
                     {0.1f, pose::PushOff()},
                     {0.25f, tuck},
                     {0.45f, half},
                     {0.68f, full},
                     {kJumpAirTime, open}});
}

ClipHandle Hangtime(std::string name, const Pose& air) {
    // Pedalling swaps the hips' and knees' angles between the legs, while the arms keep their pose
    // and only shift 20 degrees in opposite directions. Returning to the air pose at 0.7 closes
    // the loop.
    Pose pedal = air;
    pedal.legL = air.legR;
    pedal.kneeL = air.kneeR;
    pedal.legR = air.legL;
    pedal.kneeR = air.kneeL;
    pedal.armL.x -= 20;
    pedal.armR.x += 20;
    return PoseClip(std::move(name), WrapMode::Loop, {{0, air}, {0.35f, pedal}, {0.7f, air}});
}

// Joins the jump to the run: the first key is the pose the jumps end in, and the last is the
// contact pose that opens the run cycle.
ClipHandle Landing() {
    return PoseClip("landing", WrapMode::Once,
                    {{0, pose::ReachDown()},
                     {0.07f, pose::Squash()},
                     {0.2f, pose::Crouch()},
                     {0.32f, pose::RunContact()}});
}

// Down into a ball, once over forwards on the spot, and up again, all within the rolling capsule.
ClipHandle Roll() {
    auto clip = MakeClip("roll", WrapMode::Once);
    const float l = kRollClipLength;
    // Counts the steps that one full turn is cut into, not the number of turns; each step is 45
    // degrees.
    constexpr int kTurns = 8;
    std::vector<PoseKey> keys = {{0, pose::Crouch()}};
    // The end value is included, giving nine ball keys spread from 12% to 86% of the clip. For
    // example, k = 2 adds 90 degrees at 0.12 + 0.74 * 2 / 8 = 0.305 of the length. The rest of the
    // time is left for going down and getting up.
    for (int k = 0; k <= kTurns; ++k) {
        Pose ball = pose::RollBall();
        // Added to the ball pose's own hip angle rather than replacing it, so the curl keeps its
        // lean throughout the turn.
        ball.hips.x += 360.0f * static_cast<float>(k) / kTurns;
        keys.push_back({l * (0.12f + 0.74f * static_cast<float>(k) / kTurns), ball});
    }
    Pose rise = pose::Crouch();
    // A crouch one whole turn on looks the same as the plain one, but keeps the angle from
    // unwinding backwards after the last ball key.
    rise.hips.x += 360;
    keys.push_back({l, rise});
    return PoseClip("roll", WrapMode::Once, keys);
}

// The poses are drawn for the left. For the right all four are mirrored, the run poses at both
// ends included, so the two dodges are exact mirror images with the same timing.
ClipHandle Dodge(std::string name, bool right) {
    const Pose lean = right ? Mirror(pose::DodgeLeft()) : pose::DodgeLeft();
    const Pose step = right ? Mirror(pose::DodgeLeftStep()) : pose::DodgeLeftStep();
    const Pose from = right ? Mirror(pose::RunContact()) : pose::RunContact();
    const Pose to = right ? Mirror(pose::RunPassing()) : pose::RunPassing();
    return PoseClip(std::move(name), WrapMode::Once,
                    {{0, from}, {0.04f, Blend(from, lean, 0.5f)}, {0.08f, lean}, {0.18f, step}, {0.3f, to}});
}

// The hit pose is keyed at 0.08 and again at 0.3 so that it reads before the runner recovers. The
// clip ends in the run's passing pose, ready to go on running.
ClipHandle Stumble(std::string name, const Pose& hit) {
    return PoseClip(std::move(name), WrapMode::Once,
                    {{0, pose::RunContact()}, {0.08f, hit}, {0.3f, hit}, {0.55f, pose::RunPassing()}});
}

// A crash pose reached quickly and held until the guard comes.
ClipHandle Hit(std::string name, const Pose& impact, const Pose& rest) {
    // Passing the same pose as impact and rest, as "death_moving" and "caught" do, freezes the
    // body from 0.1 seconds on.
    return PoseClip(std::move(name), WrapMode::Hold,
                    {{0, pose::RunContact()}, {0.1f, impact}, {0.45f, rest}});
}

// Part 0 is the way onto the wall, 2 the way off, and any other value the loop between. The first
// ends in the side pose, the loop starts and ends in it and the last starts from it, so the three
// follow one another without a jump.
ClipHandle WallRun(std::string name, bool right, int part) {
    const Pose side = right ? Mirror(pose::WallRun()) : pose::WallRun();
    const Pose sideB = right ? Mirror(pose::WallRunB()) : pose::WallRunB();
    if (part == 0) return PoseClip(std::move(name), WrapMode::Once, {{0, pose::PushOff()}, {0.2f, side}});
    if (part == 2) return PoseClip(std::move(name), WrapMode::Once, {{0, side}, {0.25f, pose::ReachDown()}});
    return PoseClip(std::move(name), WrapMode::Loop, {{0, side}, {kStride, sideB}, {kStride * 2, side}});
}

ClipHandle PickChest() {
    return PoseClip(
        "pickChest", WrapMode::Once,
        {{0, pose::RunContact()}, {0.15f, pose::Grab()}, {0.35f, pose::Grab()}, {0.5f, pose::RunPassing()}});
}

// The right arm held out with the magnet, laid over whatever the legs do.
ClipHandle MagnetArm() {
    // Only the right upper and lower arm get keys here, unlike the whole-body pose clips, which is
    // what lets this one lie over a run.
    auto clip = MakeClip("hold_magnet", WrapMode::Loop);
    clip->Rotation(BonePath(Bone::UpperArmR), 0, {-75, 0, -8})
        .Rotation(BonePath(Bone::UpperArmR), 0.5f, {-70, 0, -10});
    clip->Rotation(BonePath(Bone::LowerArmR), 0, {-15, 0, 0})
        .Rotation(BonePath(Bone::LowerArmR), 0.5f, {-20, 0, 0});
    // The keys at 1 second repeat those at 0, so the slight sway of the arm loops smoothly.
    clip->Rotation(BonePath(Bone::UpperArmR), 1, {-75, 0, -8})
        .Rotation(BonePath(Bone::LowerArmR), 1, {-15, 0, 0});
    return clip;
}

// Maps a clip's name to the function that builds it, so listing the names builds nothing. The
// transparent comparison lets a string_view be looked up without making a string. A name entered
// twice would silently keep its first maker.
const std::map<std::string, Make, std::less<>>& Makers() {
    static const std::map<std::string, Make, std::less<>> makers = {
        {"run", Run},
        {"superRun", [] { return Cycle("superRun", pose::SprintContact(), pose::SprintPassing(), 0.22f); }},
        {"superShoesRun",
         [] { return Cycle("superShoesRun", pose::BoundContact(), pose::BoundPassing(), 0.34f); }},
        {"waterBoardRun",
         [] {
             return PoseClip("waterBoardRun", WrapMode::Loop,
                             {{0, pose::Surf()}, {0.6f, pose::SurfB()}, {1.2f, pose::Surf()}});
         }},
        {"jump", [] { return Jump("jump", pose::Tuck()); }},
        {"jump2", [] { return Jump("jump2", pose::Star()); }},
        {"jump_salto", Salto},
        {"hangtime", [] { return Hangtime("hangtime", pose::Tuck()); }},
        {"landing", Landing},
        {"roll", Roll},
        {"dodgeLeft", [] { return Dodge("dodgeLeft", false); }},
        {"dodgeRight", [] { return Dodge("dodgeRight", true); }},
        {"stumble", [] { return Stumble("stumble", pose::Flinch()); }},
        {"stumbleMix", [] { return Stumble("stumbleMix", pose::Trip()); }},
        {"stumbleLeftSide", [] { return Stumble("stumbleLeftSide", pose::BumpLeft()); }},
        {"stumbleRightSide", [] { return Stumble("stumbleRightSide", Mirror(pose::BumpLeft())); }},
        {"stumbleCornerLeft", [] { return Stumble("stumbleCornerLeft", pose::ShoulderLeft()); }},
        {"stumbleCornerRight", [] { return Stumble("stumbleCornerRight", Mirror(pose::ShoulderLeft())); }},
        {"hitMid", [] { return Hit("hitMid", pose::SmackMid(), pose::Slump()); }},
        {"hitUpper", [] { return Hit("hitUpper", pose::SmackHigh(), pose::Slump()); }},
        {"hitLower", [] { return Hit("hitLower", pose::Trip(), pose::Sprawl()); }},
        {"death_moving", [] { return Hit("death_moving", pose::Flung(), pose::Flung()); }},
        {"death_bounce", [] { return Hit("death_bounce", pose::SmackMid(), pose::Sprawl()); }},
        {"intoWater", [] { return Hit("intoWater", pose::Splash(), pose::Tread()); }},
        {"pickChest", PickChest},
        {"startWallRunLeft", [] { return WallRun("startWallRunLeft", false, 0); }},
        {"wallRunLeft", [] { return WallRun("wallRunLeft", false, 1); }},
        {"endWallRunLeft", [] { return WallRun("endWallRunLeft", false, 2); }},
        {"startWallRunRight", [] { return WallRun("startWallRunRight", true, 0); }},
        {"wallRunRight", [] { return WallRun("wallRunRight", true, 1); }},
        {"endWallRunRight", [] { return WallRun("endWallRunRight", true, 2); }},
        {"caught", [] { return Hit("caught", pose::Collared(), pose::Collared()); }},
        {"hold_magnet", MagnetArm},
    };
    return makers;
}

// The guard reaches out and grabs the collar, then holds the runner up. The catch brings him to the
// runner's own place, so the clip stands him back by a body and an arm's length behind her.
ClipHandle GuardCatch() {
    constexpr float kBehind = -3.0f;  // Along the run, from the runner's place to his hips.
    Pose stride = pose::RunContact();
    stride.shift.z = kBehind;  // From the first frame: he comes in faster than the fade.
    // Copied after the shift is set, so the reach stays behind the runner too.
    Pose reach = stride;
    reach.armL = {-95, 0, 10};
    reach.armR = {-95, 0, -10};
    reach.elbowL = reach.elbowR = {-10, 0, 0};
    Pose hold = pose::Crouch();
    hold.hips.x = 5;
    hold.spine.x = -5;
    hold.armL = {-130, 0, 5};
    hold.armR = {-40, 0, -15};
    hold.elbowL = {-30, 0, 0};
    hold.head = {-10, 0, 0};
    // This pose starts afresh from the crouch, so the distance has to be set again; without it he
    // would slide forward into the runner between 0.3 and 0.6 seconds.
    hold.shift.z = kBehind;
    // Only the legs change from here: he straightens up while his arms keep their hold.
    Pose stand = hold;
    stand.legL = stand.legR = {-5, 0, 0};
    stand.kneeL = stand.kneeR = {10, 0, 0};
    stand.footL = stand.footR = {0, 0, 0};
    return PoseClip("guardCatch", WrapMode::Hold, {{0, stride}, {0.3f, reach}, {0.6f, hold}, {0.9f, stand}});
}

// Stopped short with both hands on the head.
ClipHandle GuardShock(std::string name) {
    Pose shock = pose::Crouch();
    shock.hips.x = -5;
    shock.spine.x = -10;
    shock.legL = shock.legR = {-10, 0, 0};
    shock.kneeL = shock.kneeR = {15, 0, 0};
    shock.footL = shock.footR = {-5, 0, 0};
    shock.armL = {-160, 0, 50};
    shock.armR = {-160, 0, -50};
    shock.elbowL = shock.elbowR = {-120, 0, 0};
    shock.head = {15, 0, 0};
    // A 6 degree tilt of the spine and back again, after which the clip holds the shocked pose.
    Pose sway = shock;
    sway.spine.z = 6;
    return PoseClip(std::move(name), WrapMode::Hold,
                    {{0, pose::RunContact()}, {0.25f, shock}, {0.6f, sway}, {0.9f, shock}});
}

const std::map<std::string, Make, std::less<>>& GuardMakers() {
    static const std::map<std::string, Make, std::less<>> makers = {
        {"guardCatch", GuardCatch},
        {"Guard_death_moving", [] { return GuardShock("Guard_death_moving"); }},
        {"FallIntoWater", [] { return GuardShock("FallIntoWater"); }},
    };
    return makers;
}

}  // namespace

// Returns null for a name that is not in the map. The cache key has its own prefix, so a guard
// clip and a runner clip could share a name without being mixed up.
ClipHandle GuardClip(std::string_view name) {
    const auto& makers = GuardMakers();
    const auto found = makers.find(name);
    if (found == makers.end()) return nullptr;
    return Resources::Instance().Cached<Clip>("Clips/Guard/" + found->first, found->second);
}

// The views point into the keys of the static map, which is never changed after it is built, so
// they stay valid. The order is the map's, with capitals before small letters: "FallIntoWater"
// comes before "guardCatch".
const std::vector<std::string_view>& GuardClipNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const auto& [name, make] : GuardMakers()) all.push_back(name);
        return all;
    }();
    return names;
}

ClipHandle RunnerClip(std::string_view name) {
    // The riding clips are asked first, so a name known to both sets gives the riding one. A name
    // known to neither gives null.
    if (ClipHandle ride = RideRunnerClip(name)) return ride;
    const auto& makers = Makers();
    const auto found = makers.find(name);
    if (found == makers.end()) return nullptr;
    return Resources::Instance().Cached<Clip>("Clips/Runner/" + found->first, found->second);
}

const std::vector<std::string_view>& RunnerClipNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const auto& [name, make] : Makers()) all.push_back(name);
        // The riding names follow the on-foot ones, so the whole list is not sorted, and a name
        // present in both sets would appear twice.
        for (const std::string_view name : RideRunnerClipNames()) all.push_back(name);
        return all;
    }();
    return names;
}

void AddModelClips(ClipPlayer& player) {
    constexpr int kMagnetLayer = 3;  // Over the runs, under the guard's catch.
    // These have to be added before the magnet's state is asked for below, since that state is
    // found by the clip's name and used at once.
    for (const char* name : {"caught", "hold_magnet", "superShoesRun"}) player.AddClip(RunnerClip(name));
    const Ref<ClipState> magnet = player.State("hold_magnet");
    magnet->layer = kMagnetLayer;
    // Limits the magnet clip to the right arm, so the layer below keeps the rest of the body. If
    // the model has no bone at that path, the state gets no such limit.
    if (const Ref<Node> arm = player.node().Find(std::string(BonePath(Bone::UpperArmR))))
        magnet->AddMixingTransform(arm);
}

}  // namespace content
