// The runner's clips on the jetpack, the pogo stick, in the cart, on the boards and on the raft, and
// the clips of the boards and the raft themselves, which play in step by sharing the runner's names.
#include <functional>
#include <map>
#include <string>

#include "content/clips/runner_clips.h"
#include "content/clips/runner_poses.h"
#include "content/models/character_bones.h"

namespace content {
namespace {

using Make = std::function<ClipHandle()>;
using Makers = std::map<std::string, Make, std::less<>>;

constexpr float kCartFloor = 3.8f;  // Kneeling on the load, head and shoulders above the rim.
constexpr float kOverTheRim = 9;    // Soles above the cart's rim, which stands 8.2 over the rails.

// The lift is fixed at 0, so the hips stay at rest height and the kicking legs cannot make the
// flyer bob.
Pose Fly() {
    return {.hips = {28, 0, 0},
            .spine = {10, 0, 0},
            .head = {-32, 0, 0},
            .armL = {-20, 0, 22},
            .elbowL = {-110, 0, 0},
            .armR = {-20, 0, -22},
            .elbowR = {-110, 0, 0},
            .legL = {18, 0, 4},
            .kneeL = {40, 0, 0},
            .footL = {40, 0, 0},
            .legR = {32, 0, -4},
            .kneeR = {62, 0, 0},
            .footR = {45, 0, 0},
            .lift = 0};
}

// Thigh and ankle each turn back by half the knee's bend, so the leg's turns about x cancel: 70
// gives -35 + 70 - 35 = 0. Clearance stays 0, so bending the knees lowers the hips and leaves the
// soles where they are.
Pose PogoStand(float knees) {
    return {.hips = {6, 0, 0},
            .spine = {4, 0, 0},
            .head = {-10, 0, 0},
            .armL = {-48, 0, 10},
            .elbowL = {-80, 0, 0},
            .armR = {-48, 0, -10},
            .elbowR = {-80, 0, 0},
            .legL = {-knees * 0.5f, 0, 3},
            .kneeL = {knees, 0, 0},
            .footL = {-knees * 0.5f, 0, 0},
            .legR = {-knees * 0.5f, 0, -3},
            .kneeR = {knees, 0, 0},
            .footR = {-knees * 0.5f, 0, 0}};
}

// The turns about x add up to a level sole: hips 12, thigh -85, knee 105 and ankle -32 make 0.
// Change one and another has to make up for it. The raft's clips start from this pose too.
Pose CartRide() {
    return {.hips = {12, 0, 0},
            .spine = {10, 0, 0},
            .head = {-16, 0, 0},
            .armL = {-45, 0, 28},
            .elbowL = {-45, 0, 0},
            .armR = {-45, 0, -28},
            .elbowR = {-45, 0, 0},
            .legL = {-85, 0, 10},
            .kneeL = {105, 0, 0},
            .footL = {-32, 0, 0},
            .legR = {-85, 0, -10},
            .kneeR = {105, 0, 0},
            .footR = {-32, 0, 0},
            .clearance = kCartFloor};
}

// The head turns back against the lean: 10 degrees puts 10 on the hips, 5 on the spine and -6 on
// the head, which tips 9 in all. Left dodges pass negative degrees, right dodges positive ones.
// The mount is left alone, so a deck does not roll with the body.
Pose Lean(Pose p, float degrees) {
    p.hips.z += degrees;
    p.spine.z += degrees * 0.5f;
    p.head.z -= degrees * 0.6f;
    return p;
}

// Setting the mount, even to a zero turn, is what makes PoseClip key the board under the soles.
Pose OnBoard(Pose p, Vec3 deck = {}) {
    p.mount = deck;
    return p;
}

// Spreads the crouch over the joints: 40 adds 40 to the knees, -20 to the thighs and 12 to the
// hips. A negative crouch straightens the legs, as the -10 that opens hoverLand does.
Pose Surf(float crouch = 0) {
    Pose p = pose::Surf();
    p.kneeL.x += crouch;
    p.kneeR.x += crouch;
    p.legL.x -= crouch * 0.5f;
    p.legR.x -= crouch * 0.5f;
    p.hips.x += crouch * 0.3f;
    return OnBoard(p);
}

Pose BoardGrab() {
    Pose p = Surf(40);
    p.armR = {-40, 0, -10};
    p.elbowR = {-10, 0, 0};
    p.spine.x += 20;
    p.clearance = 1.3f;
    return p;
}

// The first pose also closes the loop, so there is no jump where it starts over; `b` falls at half
// time, 0.45 for a period of 0.9.
ClipHandle Loop(std::string name, const Pose& a, const Pose& b, float period) {
    return PoseClip(std::move(name), WrapMode::Loop, {{0, a}, {period / 2, b}, {period, a}});
}

ClipHandle Once(std::string name, const std::vector<PoseKey>& keys) {
    return PoseClip(std::move(name), WrapMode::Once, keys);
}

// Jumps and the leap out of the cart use this wrap; landings, rolls, stumbles and dodges use Once.
ClipHandle Held(std::string name, const std::vector<PoseKey>& keys) {
    return PoseClip(std::move(name), WrapMode::Hold, keys);
}

// The lean is full at 30% of the length and the rest is a slower return: a dodge of 0.4 peaks at
// 0.12, just when the hover deck's dodge clip does.
ClipHandle Tilt(std::string name, const Pose& base, float degrees, float length) {
    return Once(std::move(name), {{0, base}, {length * 0.3f, Lean(base, degrees)}, {length, base}});
}

// Each entry stores a function and not a clip, so filling the map builds no clip. The key is
// written again as the clip's name; keep the two alike.
void AddRunner(Makers& makers) {
    // Jetpack: flat out, gripping the straps, legs trailing.
    makers["jetpackRun"] = [] {
        Pose b = Fly();
        // The other half of the kick: thighs and knees trade sides while the ankles keep their own
        // turns.
        std::swap(b.legL, b.legR);
        std::swap(b.kneeL, b.kneeR);
        // The swap traded the sideways splay as well; without these two lines each leg would cross
        // inward.
        b.legL.z = 4;
        b.legR.z = -4;
        return Loop("jetpackRun", Fly(), b, 0.9f);
    };
    // Lean keeps the lift, so the hips hold their height through a dodge too.
    makers["jetpackDodgeLeft"] = [] { return Tilt("jetpackDodgeLeft", Fly(), -30, 0.4f); };
    makers["jetpackDodgeRight"] = [] { return Tilt("jetpackDodgeRight", Fly(), 30, 0.4f); };

    // Pogo stick: bouncing on the pegs, hands on the grip.
    makers["pogoRun"] = [] { return Loop("pogoRun", PogoStand(70), PogoStand(8), 0.5f); };
    makers["pogoHangtime"] = [] {
        Pose wave = PogoStand(20);
        wave.armR = {-160, 0, -30};
        wave.elbowR = {-20, 0, 0};
        // Just the right arm's sideways turn differs between the two poses, -30 against -60, which
        // makes a wave over still legs.
        Pose waveB = wave;
        waveB.armR.z = -60;
        return Loop("pogoHangtime", wave, waveB, 0.6f);
    };
    makers["pogoDodgeLeft"] = [] { return Tilt("pogoDodgeLeft", PogoStand(30), -20, 0.35f); };
    makers["pogoDodgeRight"] = [] { return Tilt("pogoDodgeRight", PogoStand(30), 20, 0.35f); };

    // Cart: crouched inside, hands on the rim.
    makers["cartRun"] = [] { return Loop("cartRun", Lean(CartRide(), -4), Lean(CartRide(), 4), 0.8f); };
    // The arms alone move; the soles stay on the cart's floor, and the climb is not part of the
    // clip. kJumpAirTime must be more than 0.15 for the keys to stay in order.
    makers["cartJump"] = [] {
        Pose up = CartRide();
        up.armL = {-150, 0, 30};
        up.armR = {-150, 0, -30};
        return Held("cartJump", {{0, CartRide()}, {0.15f, up}, {kJumpAirTime, CartRide()}});
    };
    // Opens on the raised arms of cartJump, so one clip can follow the other without a jerk, then
    // swings them 20 degrees wider and back.
    makers["cartHangtime"] = [] {
        Pose up = CartRide();
        up.armL = {-150, 0, 30};
        up.armR = {-150, 0, -30};
        Pose upB = up;
        upB.armL.z = 50;
        upB.armR.z = -50;
        return Loop("cartHangtime", up, upB, 0.6f);
    };
    makers["cartRoll"] = [] {
        Pose duck = CartRide();
        duck.hips.x = 40;
        duck.spine.x = 40;
        duck.head.x = 10;
        // The soles sink from 3.8 to 2.6 along with the fold.
        duck.clearance = kCartFloor - 1.2f;
        // The duck is keyed twice, which holds it from 0.12 until 0.15 before the end.
        // kRollClipLength must therefore be more than 0.27, or the keys fall out of order.
        return Once(
            "cartRoll",
            {{0, CartRide()}, {0.12f, duck}, {kRollClipLength - 0.15f, duck}, {kRollClipLength, CartRide()}});
    };
    makers["cartLanding"] = [] {
        Pose low = CartRide();
        // Wider in x and z while flatter in y, so the figure keeps its bulk. The clearance is
        // solved with the squash applied, so the soles still come to 3.3 and the hips take up the
        // difference.
        low.squash = {1.08f, 0.88f, 1.08f};
        low.clearance = kCartFloor - 0.5f;
        return Once("cartLanding", {{0, CartRide()}, {0.08f, low}, {0.3f, CartRide()}});
    };
    makers["cartDodgeLeft"] = [] { return Tilt("cartDodgeLeft", CartRide(), -18, 0.35f); };
    makers["cartDodgeRight"] = [] { return Tilt("cartDodgeRight", CartRide(), 18, 0.35f); };
    // The spine snaps from 10 to -20 within 0.08 while the head tips forward against it; the other
    // 0.32 is recovery.
    makers["cartStumble"] = [] {
        Pose jolt = CartRide();
        jolt.spine = {-20, 0, 0};
        jolt.head = {15, 0, 0};
        return Once("cartStumble", {{0, CartRide()}, {0.08f, jolt}, {0.4f, CartRide()}});
    };
    // The signs are the reverse of the dodges': a stumble on the left side tips the body the way a
    // right dodge does.
    makers["cartStumbleLeftSide"] = [] { return Tilt("cartStumbleLeftSide", CartRide(), 22, 0.45f); };
    makers["cartStumbleRightSide"] = [] { return Tilt("cartStumbleRightSide", CartRide(), -22, 0.45f); };
    makers["cartSpeedUp"] = [] {
        Pose cheer = CartRide();
        cheer.armL = {-170, 0, 40};
        cheer.armR = {-170, 0, -40};
        cheer.spine.x = -10;
        cheer.head.x = -25;
        Pose cheerB = cheer;
        cheerB.armL.z = 20;
        cheerB.armR.z = -20;
        return Loop("cartSpeedUp", cheer, cheerB, 0.5f);
    };
    // The cart rolls in from behind under the runner while this plays (at the speed the ride gives
    // it, the clip lasts as long as the roll-in): the leap clears the rim before the cart's front
    // comes under the feet, and the runner drops into the cart as it arrives.
    makers["intoMineCar"] = [] {
        Pose high = pose::Tuck();
        // The soles stay over the rim through both tucks: 9 at the top, then 8.4, still above the
        // rim's 8.2. The drop to the cart's floor at 3.8 fills the last 0.25.
        high.clearance = kOverTheRim;
        Pose falling = high;
        falling.clearance = kOverTheRim - 0.6f;
        return Once("intoMineCar", {{0, pose::RunContact()},
                                    {0.2f, pose::Crouch()},
                                    {0.35f, pose::PushOff()},
                                    {0.7f, high},
                                    {0.95f, falling},
                                    {1.2f, CartRide()}});
    };
    // There is no landing key: the clip ends in the tuck, and coming down is left to whatever
    // plays next.
    makers["leaveMineCar"] = [] {
        Pose high = pose::Tuck();
        high.clearance = 3;
        return Held("leaveMineCar", {{0, CartRide()}, {0.15f, pose::PushOff()}, {0.45f, high}});
    };

    // Boards: side-on stance, the deck under the soles.
    makers["hoverRun"] = [] { return Loop("hoverRun", Surf(), OnBoard(pose::SurfB()), 1.2f); };
    // Swings between two crouches deeper than the plain ride's, at twice its pace: 0.6 against
    // 1.2.
    makers["hoverSuperRun"] = [] { return Loop("hoverSuperRun", Surf(25), Surf(35), 0.6f); };
    // The keys at 0.08 and 0.35 match the deck's own hoverLand, so body and board dip together;
    // move them in both clips.
    makers["hoverLand"] = [] {
        Pose low = Surf(45);
        low.squash = {1.06f, 0.9f, 1.06f};
        return Once("hoverLand", {{0, Surf(-10)}, {0.08f, low}, {0.35f, Surf()}});
    };
    // Crouched at 30, sprung straight at -15, then the grab. Each pose has a mount, so the deck
    // goes up and down with the feet.
    makers["hoverJump"] = [] {
        Pose air = BoardGrab();
        air.clearance = 2.5f;
        return Held("hoverJump", {{0, Surf(30)}, {0.12f, Surf(-15)}, {0.35f, air}, {kJumpAirTime, Surf()}});
    };
    // Opens on the pose from the top of hoverJump; after that the left arm alone moves.
    makers["hoverHangtime"] = [] {
        Pose air = BoardGrab();
        air.clearance = 2.5f;
        Pose airB = air;
        airB.armL.z = 80;
        return Loop("hoverHangtime", air, airB, 0.8f);
    };
    makers["hoverRoll"] = [] {
        // A crouch of 70 already adds 21 to the hips; spine and head fold further on top of it.
        // The duck is held as in cartRoll, here from 0.1.
        Pose duck = Surf(70);
        duck.spine.x += 30;
        duck.head.x += 20;
        return Once("hoverRoll",
                    {{0, Surf()}, {0.1f, duck}, {kRollClipLength - 0.15f, duck}, {kRollClipLength, Surf()}});
    };
    makers["hoverDodgeLeft"] = [] { return Tilt("hoverDodgeLeft", Surf(15), -22, 0.4f); };
    makers["hoverDodgeRight"] = [] { return Tilt("hoverDodgeRight", Surf(15), 22, 0.4f); };
    makers["hoverGrind"] = [] {
        Pose grind = Surf(35);
        grind.armL.z = 85;
        grind.armR.z = -80;
        grind.mount = Vec3(0, 0, 6);
        // The two poses differ in the mount alone, so the deck rocks 6 degrees each way under a
        // still body.
        Pose grindB = grind;
        grindB.mount = Vec3(0, 0, -6);
        return Loop("hoverGrind", grind, grindB, 0.5f);
    };
    makers["hoverGrind_land"] = [] {
        Pose low = Surf(55);
        low.squash = {1.06f, 0.9f, 1.06f};
        // Ends in the crouch of 35 that hoverGrind is built on, so the slide can carry on from
        // there. The times match the deck clip of the same name.
        return Once("hoverGrind_land", {{0, Surf(-10)}, {0.08f, low}, {0.3f, Surf(35)}});
    };
    // Each pose has a mount, so the board is keyed from the start and follows the hop. The deck's
    // own clip adds a full spin over the same 0.4.
    makers["hoverGetOn"] = [] {
        Pose hop = pose::Tuck();
        hop.clearance = 2;
        hop.mount = Vec3(0);
        return Once("hoverGetOn", {{0, OnBoard(pose::PushOff())}, {0.15f, hop}, {0.4f, Surf(30)}});
    };

    // Raft: kneeling in the dinghy, hands on the ropes.
    makers["raftRun"] = [] {
        // The cart's kneel brought down from 3.8 to 0.4, which puts the mount at 0.3. The body
        // sways 5 degrees each way while the mount stays level.
        Pose kneel = OnBoard(CartRide());
        kneel.clearance = 0.4f;
        Pose kneelB = Lean(kneel, 5);
        return Loop("raftRun", Lean(kneel, -5), kneelB, 1.4f);
    };
    // Captured by value in the makers below: they are stored and run after this function has
    // returned, when a reference to this local would dangle.
    const auto kneel = [] {
        Pose p = OnBoard(CartRide());
        p.clearance = 0.4f;
        return p;
    };
    makers["raftLand"] = [kneel] {
        Pose low = kneel();
        low.squash = {1.08f, 0.88f, 1.08f};
        return Once("raftLand", {{0, kneel()}, {0.08f, low}, {0.35f, kneel()}});
    };
    // Clearance stays 0.4 throughout, so the clip lifts the arms and not the raft.
    makers["raftJump"] = [kneel] {
        Pose up = kneel();
        up.armL = {-150, 0, 30};
        up.armR = {-150, 0, -30};
        return Held("raftJump", {{0, kneel()}, {0.15f, up}, {kJumpAirTime, kneel()}});
    };
    makers["raftHangtime"] = [kneel] {
        Pose up = kneel();
        up.armL = {-150, 0, 40};
        up.armR = {-150, 0, -40};
        Pose upB = up;
        upB.armL.z = 60;
        upB.armR.z = -60;
        return Loop("raftHangtime", up, upB, 0.6f);
    };
    // Unlike cartRoll this keeps its clearance, so the raft does not sink with the duck.
    makers["raftRoll"] = [kneel] {
        Pose duck = kneel();
        duck.hips.x = 45;
        duck.spine.x = 40;
        duck.head.x = 10;
        return Once(
            "raftRoll",
            {{0, kneel()}, {0.12f, duck}, {kRollClipLength - 0.15f, duck}, {kRollClipLength, kneel()}});
    };
    // The runner's lean is full at 0.12 and the dinghy's roll at 0.15, so the raft follows the
    // body by a moment; both are level again at 0.4.
    makers["raftDodgeLeft"] = [kneel] { return Tilt("raftDodgeLeft", kneel(), -18, 0.4f); };
    makers["raftDodgeRight"] = [kneel] { return Tilt("raftDodgeRight", kneel(), 18, 0.4f); };
    makers["raftGrind"] = [kneel] { return Loop("raftGrind", Lean(kneel(), -8), Lean(kneel(), 8), 0.5f); };
    makers["raftGrind_land"] = [kneel] {
        Pose low = kneel();
        low.squash = {1.08f, 0.88f, 1.08f};
        return Once("raftGrind_land", {{0, kneel()}, {0.08f, low}, {0.3f, kneel()}});
    };
    // Slower than getting on a board: the hop peaks at 0.2 and the kneel is reached at 0.5.
    makers["raftGetOn"] = [kneel] {
        Pose hop = pose::Tuck();
        hop.clearance = 2;
        hop.mount = Vec3(0);
        return Once("raftGetOn", {{0, OnBoard(pose::PushOff())}, {0.2f, hop}, {0.5f, kneel()}});
    };
}

// Filled once, at the first call, and never changed after that, which lets the name lists hold
// views into its keys.
const Makers& RunnerMakers() {
    static const Makers makers = [] {
        Makers all;
        AddRunner(all);
        return all;
    }();
    return makers;
}

// The deck's own motion, keyed on the board's "Deck" node; the raft's on its "Dinghy".
ClipHandle DeckClip(std::string name, std::string_view path, WrapMode wrap,
                    std::initializer_list<std::pair<float, Vec3>> turns, float rise = 0) {
    auto clip = MakeClip(std::move(name), wrap);
    int index = 0;
    // Signed, so an empty list gives -1 and not a huge index.
    const int last = static_cast<int>(turns.size()) - 1;
    for (const auto& [time, turn] : turns) {
        clip->Rotation(path, time, turn);
        // The rise goes to the keys between the ends, so a clip starts and stops with the deck at
        // 0: hoverLand's -0.3 gives heights 0, -0.3, 0. Loops close for the same reason.
        const bool middle = index > 0 && index < last;
        clip->Position(path, time, {0, middle ? rise : 0, 0});
        ++index;
    }
    return clip;
}

// Some of the runner's board clips have no partner here, hoverRoll for one; BoardClip then returns
// null.
const Makers& BoardMakers() {
    static const Makers makers = {
        {"hover",
         [] {
             // The period is hoverRun's 1.2, so the two loops stay in step although their names
             // differ.
             return DeckClip("hover", "Deck", WrapMode::Loop,
                             {{0, {0, 0, -2}}, {0.6f, {0, 0, 2}}, {1.2f, {0, 0, -2}}}, 0.25f);
         }},
        {"hoverJump",
         [] {
             // No rise is given: the deck just tips, -18 and then 6, while the height comes from
             // the mount in the runner's clip.
             return DeckClip("hoverJump", "Deck", WrapMode::Once,
                             {{0, {0, 0, 0}}, {0.12f, {-18, 0, 0}}, {0.4f, {6, 0, 0}}, {0.8f, {0, 0, 0}}});
         }},
        {"hoverLand",
         [] {
             return DeckClip("hoverLand", "Deck", WrapMode::Once,
                             {{0, {0, 0, 0}}, {0.08f, {4, 0, 0}}, {0.35f, {0, 0, 0}}}, -0.3f);
         }},
        {"hoverDodgeLeft",
         [] {
             return DeckClip("hoverDodgeLeft", "Deck", WrapMode::Once,
                             {{0, {0, 0, 0}}, {0.12f, {0, -8, -16}}, {0.4f, {0, 0, 0}}});
         }},
        {"hoverDodgeRight",
         [] {
             return DeckClip("hoverDodgeRight", "Deck", WrapMode::Once,
                             {{0, {0, 0, 0}}, {0.12f, {0, 8, 16}}, {0.4f, {0, 0, 0}}});
         }},
        {"hoverGetOn",
         [] {
             // A whole turn about y: half way round at the top of the 0.5 rise, and 360 at the end
             // faces the same way as 0.
             return DeckClip("hoverGetOn", "Deck", WrapMode::Once,
                             {{0, {0, 0, 0}}, {0.15f, {0, 180, 0}}, {0.4f, {0, 360, 0}}}, 0.5f);
         }},
        {"hoverGrind_land",
         [] {
             return DeckClip("hoverGrind_land", "Deck", WrapMode::Once,
                             {{0, {0, 0, 0}}, {0.08f, {0, 0, 6}}, {0.3f, {0, 0, 0}}}, -0.2f);
         }},
    };
    return makers;
}

// Keyed on the "Dinghy" node, so these clips move nothing on a board, whose node is "Deck".
const Makers& RaftMakers() {
    static const Makers makers = {
        {"raftIdle",
         [] {
             return DeckClip("raftIdle", "Dinghy", WrapMode::Loop,
                             {{0, {2, 0, -3}}, {0.8f, {-2, 0, 3}}, {1.6f, {2, 0, -3}}}, 0.2f);
         }},
        {"raftLand",
         [] {
             return DeckClip("raftLand", "Dinghy", WrapMode::Once,
                             {{0, {0, 0, 0}}, {0.1f, {5, 0, 0}}, {0.35f, {0, 0, 0}}}, -0.3f);
         }},
        {"raftDodgeLeft",
         [] {
             return DeckClip("raftDodgeLeft", "Dinghy", WrapMode::Once,
                             {{0, {0, 0, 0}}, {0.15f, {0, 0, -12}}, {0.4f, {0, 0, 0}}});
         }},
        {"raftDodgeRight",
         [] {
             return DeckClip("raftDodgeRight", "Dinghy", WrapMode::Once,
                             {{0, {0, 0, 0}}, {0.15f, {0, 0, 12}}, {0.4f, {0, 0, 0}}});
         }},
    };
    return makers;
}

// The folder is part of the cache's key, which keeps the runner's "hoverJump" and the board's
// apart. An unknown name gives null, with no log and no exception.
ClipHandle Find(const Makers& makers, std::string_view folder, std::string_view name) {
    const auto found = makers.find(name);
    if (found == makers.end()) return nullptr;
    return Resources::Instance().Cached<Clip>(std::string(folder) + found->first, found->second);
}

// The views point into the map's keys, so the map must outlive the list; the callers pass static
// maps. The names come out in the map's sorted order.
std::vector<std::string_view> Names(const Makers& makers) {
    std::vector<std::string_view> names;
    for (const auto& [name, make] : makers) names.push_back(name);
    return names;
}

}  // namespace

ClipHandle RideRunnerClip(std::string_view name) {
    return Find(RunnerMakers(), "Clips/Runner/", name);
}

const std::vector<std::string_view>& RideRunnerClipNames() {
    // Made once and returned by reference, so callers may keep the reference for as long as the
    // program runs.
    static const std::vector<std::string_view> names = Names(RunnerMakers());
    return names;
}

ClipHandle BoardClip(std::string_view name) {
    return Find(BoardMakers(), "Clips/Boards/", name);
}

ClipHandle RaftClip(std::string_view name) {
    return Find(RaftMakers(), "Clips/Raft/", name);
}

const std::vector<std::string_view>& BoardClipNames() {
    static const std::vector<std::string_view> names = Names(BoardMakers());
    return names;
}

const std::vector<std::string_view>& RaftClipNames() {
    static const std::vector<std::string_view> names = Names(RaftMakers());
    return names;
}

}  // namespace content
