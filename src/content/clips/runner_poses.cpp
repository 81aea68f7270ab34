/*
 * Returns the body shapes that the clips are keyed from, as plain values with no shared state.
 * Base poses list their joints outright, and the variants copy a base and overwrite a few joints,
 * so an edit to RunContact also moves SprintContact, BoundContact, Flinch, ShoulderLeft and both
 * wall-run poses. Turns add up along the body: the head's pitch is hips plus spine plus chest plus
 * its own, and a foot's is hips, leg, knee and foot together. A field left out keeps Pose's
 * default, and no pose here sets more than one of clearance, lift and tumbling.
 */
#include "content/clips/runner_poses.h"

namespace content::pose {

// Negative x swings a limb forward, so the left leg leads at -70 while the left arm trails at 70.
// The head's -28 undoes most of the torso's lean: 22 + 10 + 6 - 28 leaves it 10 down. Spine and
// chest twist against the hips' 8, as shoulders do in a stride.
Pose RunContact() {
    return {.hips = {22, 8, 0},
            .spine = {10, -10, 0},
            .chest = {6, -8, 0},
            .head = {-28, 6, 0},
            .armL = {70, 0, 10},
            .elbowL = {-60, 0, 0},
            .armR = {-75, 0, -10},
            .elbowR = {-105, 0, 0},
            .legL = {-70, 0, 2},
            .kneeL = {28, 0, 0},
            .footL = {-8, 0, 0},
            .legR = {25, 0, -2},
            .kneeR = {100, 0, 0},
            .footR = {35, 0, 0}};
}

// Torso and head keep RunContact's pitch, so the lean does not bob between the two keys; only the
// twist drops to zero.
Pose RunPassing() {
    return {.hips = {22, 0, 0},
            .spine = {10, 0, 0},
            .chest = {6, 0, 0},
            .head = {-28, 0, 0},
            .armL = {10, 0, 10},
            .elbowL = {-90, 0, 0},
            .armR = {-15, 0, -10},
            .elbowR = {-90, 0, 0},
            .legL = {5, 0, 2},
            .kneeL = {35, 0, 0},
            .footL = {25, 0, 0},
            .legR = {-100, 0, -2},
            .kneeR = {130, 0, 0},
            .footR = {15, 0, 0},
            .clearance = 0.1f};
}

// The lean moves from hips to spine, 20 + 12 + 6 against the run's 22 + 10 + 6, so the torso still
// ends at 38. Fields not named here, such as the knees and the twist, stay the run's.
Pose SprintContact() {
    Pose p = RunContact();
    p.hips.x = 20;
    p.spine.x = 12;
    p.head.x = -26;
    p.armL.x = 65;
    p.armR.x = -75;
    p.legL.x = -60;
    return p;
}

// Hips, spine and head must match SprintContact's pitch, or the body would nod on each step.
Pose SprintPassing() {
    Pose p = RunPassing();
    p.hips.x = 20;
    p.spine.x = 12;
    p.head.x = -26;
    p.clearance = 0.5f;
    return p;
}

// Both legs sit 10 further back than in the run, so the spread between them stays 95: from -60 to
// 35 instead of -70 to 25.
Pose BoundContact() {
    Pose p = RunContact();
    p.legL.x = -60;
    p.legR.x = 35;
    p.armL.x = 60;
    p.armR.x = -80;
    return p;
}

// The left leg trails at 35 where the run has it nearly under the body at 5, which opens the
// stride in the air. Both feet keep the run's angles.
Pose BoundPassing() {
    Pose p = RunPassing();
    p.clearance = 2.2f;
    p.legL = {35, 0, 2};
    p.kneeL = {60, 0, 0};
    p.legR = {-85, 0, -2};
    return p;
}

// The soles stay level because the pitches cancel: 22 - 68 + 92 - 46 = 0. Change one of the four
// and another must make up for it.
Pose Crouch() {
    return {.hips = {22, 0, 0},
            .spine = {10, 0, 0},
            .head = {-22, 0, 0},
            .armL = {45, 0, 12},
            .elbowL = {-30, 0, 0},
            .armR = {45, 0, -12},
            .elbowR = {-30, 0, 0},
            .legL = {-68, 0, 4},
            .kneeL = {92, 0, 0},
            .footL = {-46, 0, 0},
            .legR = {-68, 0, -4},
            .kneeR = {92, 0, 0},
            .footR = {-46, 0, 0}};
}

// The feet end steeply pitched, 6 + 8 + 6 + 40 = 60 on the left and 77 on the right, so the toes
// point down as the legs straighten.
Pose PushOff() {
    return {.hips = {6, 0, 0},
            .spine = {-4, 0, 0},
            .head = {-6, 0, 0},
            .armL = {-150, 0, 20},
            .elbowL = {-20, 0, 0},
            .armR = {-150, 0, -20},
            .elbowR = {-20, 0, 0},
            .legL = {8, 0, 2},
            .kneeL = {6, 0, 0},
            .footL = {40, 0, 0},
            .legR = {14, 0, -2},
            .kneeR = {12, 0, 0},
            .footR = {45, 0, 0}};
}

// The legs differ by 15 at the thigh and 5 at the knee, which keeps the two sides from reading as
// one shape.
Pose Tuck() {
    return {.hips = {10, 0, 0},
            .spine = {22, 0, 0},
            .chest = {8, 0, 0},
            .head = {-26, 0, 0},
            .armL = {-60, 0, 35},
            .elbowL = {-100, 0, 0},
            .armR = {-60, 0, -35},
            .elbowR = {-100, 0, 0},
            .legL = {-120, 0, 8},
            .kneeL = {140, 0, 0},
            .footL = {15, 0, 0},
            .legR = {-105, 0, -8},
            .kneeR = {135, 0, 0},
            .footR = {15, 0, 0},
            .clearance = 1.8f};
}

Pose Star() {
    return {.hips = {5, 0, 0},
            .spine = {-5, 0, 0},
            .head = {-10, 0, 0},
            .armL = {-20, 0, 125},
            .elbowL = {-10, 0, 0},
            .armR = {-20, 0, -125},
            .elbowR = {-10, 0, 0},
            .legL = {-45, 0, 22},
            .kneeL = {45, 0, 0},
            .footL = {10, 0, 0},
            .legR = {30, 0, -22},
            .kneeR = {65, 0, 0},
            .footR = {20, 0, 0},
            .clearance = 1.2f};
}

// The left sole is almost level, 8 - 35 + 30 + 0 = 3, while the right still points down at 23, so
// the left is the one ready to land.
Pose ReachDown() {
    return {.hips = {8, 0, 0},
            .spine = {5, 0, 0},
            .head = {-12, 0, 0},
            .armL = {-30, 0, 38},
            .elbowL = {-40, 0, 0},
            .armR = {-30, 0, -38},
            .elbowR = {-40, 0, 0},
            .legL = {-35, 0, 5},
            .kneeL = {30, 0, 0},
            .footL = {0, 0, 0},
            .legR = {-18, 0, -5},
            .kneeR = {28, 0, 0},
            .footR = {5, 0, 0},
            .clearance = 0.5f};
}

// The feet are level as in Crouch: 28 - 82 + 116 - 62 = 0. The squash widens by 1.08 both ways and
// flattens to 0.88, a product of about 1.03, so the body's bulk hardly changes.
Pose Squash() {
    return {.hips = {28, 0, 0},
            .spine = {14, 0, 0},
            .head = {-26, 0, 0},
            .armL = {-20, 0, 42},
            .elbowL = {-50, 0, 0},
            .armR = {-20, 0, -42},
            .elbowR = {-50, 0, 0},
            .legL = {-82, 0, 8},
            .kneeL = {116, 0, 0},
            .footL = {-62, 0, 0},
            .legR = {-82, 0, -8},
            .kneeR = {116, 0, 0},
            .footR = {-62, 0, 0},
            .squash = {1.08f, 0.88f, 1.08f}};
}

// The curl adds up along the back, 40 + 45 + 30 + 25 = 140, bringing the head down towards the
// knees. The clip's turning comes on top of this shape.
Pose RollBall() {
    return {.hips = {40, 0, 0},
            .spine = {45, 0, 0},
            .chest = {30, 0, 0},
            .head = {25, 0, 0},
            .armL = {-50, 0, 15},
            .elbowL = {-130, 0, 0},
            .armR = {-50, 0, -15},
            .elbowR = {-130, 0, 0},
            .legL = {-125, 0, 6},
            .kneeL = {150, 0, 0},
            .footL = {20, 0, 0},
            .legR = {-120, 0, -6},
            .kneeR = {150, 0, 0},
            .footR = {20, 0, 0},
            .tumbling = true};
}

// Left is negative x, hence the shift. Hips and spine tip 30 to that side and the head takes back
// 18, so it stays closer to upright than the body.
Pose DodgeLeft() {
    return {.hips = {12, -15, -20},
            .spine = {6, -6, -10},
            .head = {-14, 0, 18},
            .armL = {20, 0, 55},
            .elbowL = {-40, 0, 0},
            .armR = {-35, 0, -25},
            .elbowR = {-85, 0, 0},
            .legL = {-30, 0, 22},
            .kneeL = {30, 0, 0},
            .footL = {-5, 0, 0},
            .legR = {10, 0, 8},
            .kneeR = {45, 0, 0},
            .footR = {20, 0, 0},
            .shift = {-1.2f, 0, 0}};
}

// A smaller lean and shift than DodgeLeft's, -0.3 against -1.2, with the right leg swung forward
// and its knee bent at 75.
Pose DodgeLeftStep() {
    return {.hips = {10, -5, -6},
            .spine = {6, -3, -4},
            .head = {-14, 0, 6},
            .armL = {40, 0, 30},
            .elbowL = {-60, 0, 0},
            .armR = {-50, 0, -15},
            .elbowR = {-90, 0, 0},
            .legL = {-10, 0, 6},
            .kneeL = {20, 0, 0},
            .footL = {5, 0, 0},
            .legR = {-45, 0, 14},
            .kneeR = {75, 0, 0},
            .footR = {10, 0, 0},
            .shift = {-0.3f, 0, 0},
            .clearance = 0.3f};
}

// Only the upper body reacts; hips and legs stay in the run's stride. The torso goes from 38
// forward to 22 - 15 - 10 = -3, just past upright.
Pose Flinch() {
    Pose p = RunContact();
    p.spine = {-15, 0, 0};
    p.chest = {-10, 0, 0};
    p.head = {12, 0, 0};
    p.armL = {-40, 0, 60};
    p.elbowL = {-70, 0, 0};
    p.armR = {-40, 0, -60};
    p.elbowR = {-70, 0, 0};
    return p;
}

Pose Trip() {
    return {.hips = {30, 0, 0},
            .spine = {20, 0, 0},
            .head = {-30, 0, 0},
            .armL = {-110, 0, 30},
            .elbowL = {-20, 0, 0},
            .armR = {-80, 0, -40},
            .elbowR = {-30, 0, 0},
            .legL = {-28, 0, 2},
            .kneeL = {20, 0, 0},
            .footL = {-10, 0, 0},
            .legR = {40, 0, -2},
            .kneeR = {70, 0, 0},
            .footR = {30, 0, 0}};
}

// The shift is positive, so the body is knocked to the right. The head's -12 roll and -10 turn
// cancel the hips' share and leave it 10 off in each.
Pose BumpLeft() {
    return {.hips = {8, 10, 12},
            .spine = {4, 10, 10},
            .head = {-10, -10, -12},
            .armL = {-30, 0, 70},
            .elbowL = {-60, 0, 0},
            .armR = {10, 0, -40},
            .elbowR = {-50, 0, 0},
            .legL = {-20, 0, 8},
            .kneeL = {30, 0, 0},
            .legR = {10, 0, -8},
            .kneeR = {40, 0, 0},
            .footR = {10, 0, 0},
            .shift = {0.5f, 0, 0}};
}

// The twist is laid over the run's stride: hips, legs and the right elbow are still RunContact's,
// including the hips' turn of 8.
Pose ShoulderLeft() {
    Pose p = RunContact();
    p.spine = {5, 25, 15};
    p.chest = {0, 15, 6};
    p.head = {-5, -20, -8};
    p.armL = {-20, 0, 45};
    p.elbowL = {-90, 0, 0};
    p.armR = {20, 0, -30};
    return p;
}

Pose SmackMid() {
    return {.hips = {-15, 0, 0},
            .spine = {-20, 0, 0},
            .chest = {-10, 0, 0},
            .head = {20, 0, 0},
            .armL = {-60, 0, 70},
            .elbowL = {-30, 0, 0},
            .armR = {-60, 0, -70},
            .elbowR = {-30, 0, 0},
            .legL = {-40, 0, 4},
            .kneeL = {20, 0, 0},
            .legR = {10, 0, -4},
            .kneeR = {30, 0, 0},
            .clearance = 0.3f};
}

// The back bends further than in SmackMid, 53 instead of 45, and the arms fly up overhead; legs
// and clearance carry over.
Pose SmackHigh() {
    Pose p = SmackMid();
    p.head = {32, 0, 0};
    p.spine = {-28, 0, 0};
    p.armL = {-150, 0, 40};
    p.armR = {-150, 0, -40};
    return p;
}

// The thighs lie about flat, -25 - 70 = -95 and -25 - 62 = -87, so the figure sits with its legs
// out in front.
Pose Slump() {
    return {.hips = {-25, 0, 0},
            .spine = {15, 0, 0},
            .head = {12, 0, 8},
            .armL = {10, 0, 45},
            .elbowL = {-20, 0, 0},
            .armR = {10, 0, -45},
            .elbowR = {-20, 0, 0},
            .legL = {-70, 0, 14},
            .kneeL = {20, 0, 0},
            .footL = {-10, 0, 0},
            .legR = {-62, 0, -14},
            .kneeR = {35, 0, 0},
            .footR = {-10, 0, 0},
            .tumbling = true};
}

// Hips at 82 lay the body face down, and the legs' 8 brings them to 90, flat along the ground. The
// head's -40 lifts the face clear.
Pose Sprawl() {
    return {.hips = {82, 0, 0},
            .spine = {6, 0, 0},
            .head = {-40, 0, 0},
            .armL = {-150, 0, 30},
            .elbowL = {-10, 0, 0},
            .armR = {-150, 0, -30},
            .elbowR = {-10, 0, 0},
            .legL = {8, 0, 6},
            .kneeL = {10, 0, 0},
            .footL = {30, 0, 0},
            .legR = {8, 0, -6},
            .kneeR = {30, 0, 0},
            .footR = {30, 0, 0},
            .tumbling = true};
}

Pose Flung() {
    return {.hips = {-30, 0, 20},
            .spine = {-10, 0, 0},
            .head = {25, 0, 0},
            .armL = {-90, 0, 110},
            .elbowL = {-20, 0, 0},
            .armR = {-40, 0, -100},
            .elbowR = {-10, 0, 0},
            .legL = {-50, 0, 30},
            .kneeL = {40, 0, 0},
            .legR = {20, 0, -20},
            .kneeR = {60, 0, 0},
            .lift = 1.5f};
}

// Hips are left at Pose's default, and the lift is negative to put the body below its usual
// height. Tread sinks a further 0.8.
Pose Splash() {
    return {.spine = {-5, 0, 0},
            .head = {-15, 0, 0},
            .armL = {-160, 0, 30},
            .elbowL = {-20, 0, 0},
            .armR = {-160, 0, -30},
            .elbowR = {-20, 0, 0},
            .legL = {-20, 0, 10},
            .kneeL = {40, 0, 0},
            .legR = {10, 0, -10},
            .kneeR = {50, 0, 0},
            .lift = -2.5f};
}

Pose Tread() {
    return {.spine = {5, 0, 0},
            .head = {-10, 0, 0},
            .armL = {-10, 0, 80},
            .elbowL = {-20, 0, 0},
            .armR = {-10, 0, -80},
            .elbowR = {-20, 0, 0},
            .legL = {-40, 0, 10},
            .kneeL = {60, 0, 0},
            .legR = {0, 0, -10},
            .kneeR = {40, 0, 0},
            .lift = -3.3f};
}

// The toes hang, with pitches of 35 on the left and 70 on the right, to go with feet that are off
// the ground.
Pose Collared() {
    return {.hips = {-5, 0, 0},
            .spine = {-5, 0, 0},
            .head = {18, 0, 0},
            .armL = {10, 0, 15},
            .elbowL = {-10, 0, 0},
            .armR = {10, 0, -15},
            .elbowR = {-10, 0, 0},
            .legL = {-15, 0, 3},
            .kneeL = {25, 0, 0},
            .footL = {30, 0, 0},
            .legR = {5, 0, -3},
            .kneeR = {35, 0, 0},
            .footR = {35, 0, 0},
            .clearance = 0.8f};
}

// Legs, feet and hips stay Crouch's, so the soles remain level. The arms swing from 45 behind to
// 70 in front, and the head dips to 27 from 10.
Pose Grab() {
    Pose p = Crouch();
    p.armL = {-70, 0, 20};
    p.armR = {-70, 0, -20};
    p.elbowL = p.elbowR = {-10, 0, 0};
    p.head = {-5, 0, 0};
    return p;
}

// Feet on the wall at the runner's left, body tipped away from it.
Pose WallRun() {
    Pose p = RunContact();
    // The hips' roll of 50 carries the legs with it. Spine and head take back 15 and 25, leaving
    // the head 10 off upright.
    p.hips = {12, 0, 50};
    p.spine = {4, 0, -15};
    p.head = {-14, 0, -25};
    p.armR = {-60, 0, -60};
    p.lift = 0.5f;
    return p;
}

// The other step of the wall run. The stride is mirrored before the lean is set; hips, spine, head
// and lift must equal WallRun's, or the body would rock between the two keys.
Pose WallRunB() {
    Pose p = Mirror(RunContact());
    p.hips = {12, 0, 50};
    p.spine = {4, 0, -15};
    p.head = {-14, 0, -25};
    p.armL = {-20, 0, 60};
    p.lift = 0.5f;
    return p;
}

// Side-on riding stance: feet apart along the deck, knees soft, arms out for balance.
Pose Surf() {
    // The hips turn 60 side-on, and spine, chest and head turn back 30 + 10 + 25, so the face
    // looks almost straight ahead, 5 off.
    return {.hips = {6, -60, 0},
            .spine = {8, 30, -4},
            .chest = {0, 10, 0},
            .head = {-10, 25, 4},
            .armL = {-20, 0, 60},
            .elbowL = {-30, 0, 0},
            .armR = {20, 0, -50},
            .elbowR = {-40, 0, 0},
            .legL = {-30, 0, 22},
            .kneeL = {45, 0, 0},
            .footL = {-15, 0, 0},
            .legR = {-30, 0, -22},
            .kneeR = {45, 0, 0},
            .footR = {-15, 0, 0},
            .clearance = 1.3f};
}

// Sways the spine the other way and sinks the knees, by 15 on the left and 10 on the right. The
// rest must stay Surf's for the feet to keep their places on the deck.
Pose SurfB() {
    Pose p = Surf();
    p.spine.z = 4;
    p.armL.z = 45;
    p.armR.z = -55;
    p.kneeL.x = 60;
    p.kneeR.x = 55;
    return p;
}

}  // namespace content::pose
