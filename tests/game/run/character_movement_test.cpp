/*
 * Drives the runner along a bare floor, adding ledges, ramps, trains or triggers where needed, and
 * checks lane changes, jumps, rolls and falls. The tests call ChangeTrack, Jump or Roll directly,
 * let frames pass through the fixture's stepping helpers, then compare the position and the
 * recorded stumbles and crashes. The lanes lie at x -20, 0 and 20, the speed starts at 110 units a
 * second, and the expected jump figures follow from a gravity of 200. A swipe or jump may be
 * queued instead of starting at once, so the frames between two calls are part of what is tested.
 */
#include <cmath>

#include "game/run/runner_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CharacterMovement = RunnerTest;

TEST_F(CharacterMovement, StandsOnTheFloorInTheCentreLane) {
    Step(10);
    EXPECT_TRUE(character->characterController->isGrounded());
    EXPECT_NEAR(Position().y, 0, 0.1);
    EXPECT_FLOAT_EQ(Position().x, 0);
    EXPECT_FLOAT_EQ(character->x, 20);  // Track x, from the left marker.
    // Ten frames at the starting speed of 110 units a second; the tolerance leaves room for
    // rounding only.
    EXPECT_NEAR(Position().z, 10 * 110 * kFrame, 0.01);
}

TEST_F(CharacterMovement, ChangesLanesOverAFixedForwardDistance) {
    struct Case {
        std::vector<int> swipes;  // Movements, one a frame.
        int lane;
        float worldX;
        std::vector<std::string> stumbles;
    };
    const std::vector<Case> cases{
        {{+1}, 2, 20, {}},
        {{-1}, 0, -20, {}},
        {{+1, +1}, 2, 20, {"Side Right Middle side"}},  // The second runs into the edge once the first ends.
        {{-1, +1}, 1, 0, {}},                           // Turned back halfway.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.swipes));
        // All cases share one runner, so its lane, any stumble still running and the recorded
        // names are reset before the next case starts.
        character->Restart();
        character->StopStumble();
        stumbles.clear();
        Step(5);
        for (const int movement : c.swipes) {
            character->ChangeTrack(movement, 30 / game->currentSpeed);
            // Four frames are fewer than a lane change needs, so a second swipe arrives while the
            // first is still under way.
            Step(4);
        }
        Wait(1);
        EXPECT_EQ(character->trackIndex, c.lane);
        EXPECT_NEAR(Position().x, c.worldX, 0.01);
        EXPECT_NEAR(character->characterRotation, 0, 0.01);
        EXPECT_EQ(stumbles, c.stumbles);
    }
}

TEST_F(CharacterMovement, ALaneChangeTakesThirtyUnitsOfTrack) {
    Step(5);
    const float startZ = Position().z;
    character->ChangeTrack(+1, 30 / game->currentSpeed);
    while (character->trackMovement != 0) Step();
    // The loop sees the end of the change only at a frame boundary, so the distance may overrun 30
    // by up to one frame of travel.
    EXPECT_NEAR(Position().z - startZ, 30, 110 * kFrame + 0.01);
}

// Lane 0 plus two steps to the right gives lane 2. The second swipe comes two frames into a change
// of 0.2 s; if it were dropped, the runner would end in the centre at x 0.
TEST_F(CharacterMovement, TwoQuickSwipesFromTheLeftLaneEndInTheRight) {
    character->ChangeTrack(-1, 0.1f);
    Wait(0.5);
    character->ChangeTrack(+1, 0.2f);
    Step(2);
    character->ChangeTrack(+1, 0.2f);  // Queued behind the first.
    Wait(1);
    EXPECT_EQ(character->trackIndex, 2);
    EXPECT_NEAR(Position().x, 20, 0.01);
}

TEST_F(CharacterMovement, ASwipeOffTheEdgeStumblesAndASecondOneIsOnlyQueued) {
    character->ChangeTrack(+1, 0.1f);
    Wait(0.5);
    character->ChangeTrack(+1, 0.1f);
    // One frame later the edge stumble has only just begun. The third swipe must not add a second
    // name to the list.
    Step();
    character->ChangeTrack(+1, 0.1f);
    Wait(0.5);
    EXPECT_THAT(stumbles, ElementsAre("Side Right Middle side"));
    EXPECT_EQ(character->trackIndex, 2);
    EXPECT_NEAR(Position().x, 20, 0.01);
}

TEST_F(CharacterMovement, JumpsTwentyHighForUnderASecondAtAnyFrameRate) {
    for (const float fps : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        StepAt(fps, 0.2f);
        int jumps = 0, landings = 0;
        character->OnJump.Subscribe(&spy, [&] { ++jumps; });
        character->OnLanding.Subscribe(&spy, [&](Node&) { ++landings; });
        float apex = 0, airborne = 0;
        character->Jump();
        for (int frame = 0; frame < 2 * fps; ++frame) {
            StepAt(fps, 1 / fps);
            apex = std::max(apex, Position().y);
            if (!character->characterController->isGrounded()) airborne += 1 / fps;
        }
        EXPECT_NEAR(apex, 20, 0.3);
        // A jump 20 high under gravity 200 leaves the floor at sqrt(2 * 200 * 20) = 89.4 and lasts
        // 2 * 89.4 / 200 = 0.894 s. Air time is summed in whole frames, so the tolerance is given
        // in frames.
        EXPECT_NEAR(airborne, 0.894, 2.5 / fps);
        EXPECT_EQ(jumps, 1);
        EXPECT_EQ(landings, 1);
        EXPECT_FALSE(character->isJumping);
        // The lambdas refer to counters declared inside this pass of the loop, so they have to go
        // before those counters do.
        character->OnJump.Clear();
        character->OnLanding.Clear();
    }
}

TEST_F(CharacterMovement, AJumpSwipedWhileFallingFastWaitsForTheGround) {
    // The ledge's top is at y 30 and it spans z 0 to 200, so at z 215 the runner is past its end
    // with nothing beneath but the floor.
    Solid("ledge", {0, 29, 100}, {60, 2, 200}, "Ground", 0);
    character->node().SetPosition({0, 30, 0});
    Physics::Teleported(character->node());
    // The runner keeps its own track depth beside the node's position, so both are put at the
    // start of the ledge.
    character->z = 0;
    RunTo(215);  // Off the end of the ledge.
    Step(12);
    // Checks the premise: the fall must already be faster than the tolerance, or the jump below
    // would not be the queued kind.
    ASSERT_LT(character->verticalSpeed, character->verticalSpeed_jumpTolerance);
    character->Jump();
    EXPECT_TRUE(character->inAirJump);
    EXPECT_FALSE(character->isJumping);
    // Stops on the first frame of the queued jump, while the runner is still near the floor; hence
    // the height of at most 3 below.
    for (int frame = 0; frame < 120 && !character->isJumping; ++frame) Step();
    EXPECT_TRUE(character->isJumping);
    EXPECT_NEAR(Position().y, 0, 3);
}

TEST_F(CharacterMovement, NoJumpInsideAnUnderpass) {
    // The trigger spans z 10 to 110, so the jump at 40 is inside it and the one at 120 is clear of
    // it.
    Trigger("underpass", {0, 10, 60}, {60, 20, 100}, "Underpass");
    RunTo(40);
    character->Jump();
    EXPECT_FALSE(character->isJumping);
    RunTo(120);
    character->Jump();
    EXPECT_TRUE(character->isJumping);
}

// Two shapes must shrink together: the controller's, which goes from 10 to 4 high, and the hit
// collider, whose top drops from 11 to 6. EndRoll is called by hand here, so no animation has to
// play out.
TEST_F(CharacterMovement, ARollSqueezesBothCapsulesUntilItsClipEnds) {
    Step(5);
    character->Roll();
    const Bounds hit = character->characterCollider->bounds();
    EXPECT_NEAR(hit.min.y, 2, 0.1);  // The feet keep a skin's width off the floor.
    EXPECT_NEAR(hit.max.y, 6, 0.1);
    EXPECT_FLOAT_EQ(character->characterController->height(), 4);
    EXPECT_FLOAT_EQ(character->characterCollider->center().z, 2);
    character->EndRoll();
    EXPECT_FLOAT_EQ(character->characterController->height(), 10);
    EXPECT_NEAR(character->characterCollider->bounds().max.y, 11, 0.1);
}

TEST_F(CharacterMovement, ARollInTheAirSlamsDown) {
    Step(5);
    character->Jump();
    Step(10);
    character->Roll();
    // The roll replaces the rising speed instead of adding to it: the result is the take-off speed
    // of a jump 20 high, 89.4, turned downwards.
    EXPECT_NEAR(character->verticalSpeed, -std::sqrt(8000.0f), 0.01);
}

TEST_F(CharacterMovement, ClimbsARampOntoATrainAndJumpsOffItsEnd) {
    Node& ramp = Node::Create("ramp");
    ramp.tag = "Ground";
    ramp.SetPosition({0, 0, 100});
    ramp.Add<RampCollider>().SetSlope({80, 20, 17, 2});
    // The train spans z 180 to 300 with its roof at y 20. At z 260 the runner is therefore on the
    // roof, and at 420 back on the floor.
    Solid("train", {0, 10, 240}, {17, 20, 120}, "HitTrain");
    RunTo(260);
    EXPECT_NEAR(Position().y, 20, 0.5);
    EXPECT_TRUE(character->IsAboveGround());
    EXPECT_THAT(stumbles, IsEmpty());
    EXPECT_THAT(crashes, IsEmpty());

    int landings = 0;
    character->OnLanding.Subscribe(&spy, [&](Node&) { ++landings; });
    RunTo(420);
    EXPECT_NEAR(Position().y, 0, 0.5);
    EXPECT_EQ(landings, 1);  // The fall off the end counts as one landing.
}

TEST_F(CharacterMovement, AJumpOverATrainCountsOnTheGroundButNotOnItsRoof) {
    Solid("train", {0, 10, 150}, {17, 20, 40}, "HitTrain");
    int over = 0;
    character->OnJumpOverTrain.Subscribe(&spy, [&] { ++over; });
    character->jumpHeight = 30;  // High enough to clear it.
    // The train spans z 130 to 170. A jump 30 high lasts about 1.1 s and covers some 120 units, so
    // from z 90 its top comes near 150, over the middle of the train.
    RunTo(90);
    character->Jump();
    Wait(1.5);
    EXPECT_EQ(over, 1);
    EXPECT_THAT(crashes, IsEmpty());
}

TEST_F(CharacterMovement, SuperShoesFollowTheCurveWithoutAJumpEventAtAnyFrameRate) {
    Step(5);
    int jumps = 0, hangtimes = 0;
    character->OnJump.Subscribe(&spy, [&] { ++jumps; });
    character->OnHangtime.Subscribe(&spy, [&] { ++hangtimes; });
    character->SetIsJumpingHigher(true);
    for (const float fps : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        // These counters outlive the loop's passes, so the subscriptions stay and only the counts
        // are reset.
        jumps = hangtimes = 0;
        character->Jump();
        ASSERT_TRUE(character->superShoesJump);
        const float length = character->superShoesJump->z_length;
        // A free jump 40 high would last 2 * 126.5 / 200 = 1.265 s, or 139 units at 110 a second.
        // The curve is half that long, about 69.6 units.
        EXPECT_NEAR(length, 2 * 110 * std::sqrt(2 * 40 * 200.0f) / 200 * 0.5f, 0.01);
        float apex = 0;
        for (int frame = 0; frame < 2 * fps; ++frame) {
            StepAt(fps, 1 / fps);
            apex = std::max(apex, Position().y);
        }
        EXPECT_NEAR(apex, 40, 0.5);
        EXPECT_EQ(jumps, 0);
        EXPECT_EQ(hangtimes, 1);
        EXPECT_FALSE(character->superShoesJump);
        EXPECT_NEAR(Position().y, 0, 0.1);
    }
}

// Held against a low block that stops it, the shoes' jump still rises and carries the runner over,
// rather than waiting for a forward move that the block never allows.
TEST_F(CharacterMovement, ASuperShoesJumpHeldBackByABlockStillRisesOverIt) {
    Solid("block", {0, 4, 100}, {17, 8, 2}, "Ground", 0);
    RunTo(90);
    Wait(0.5);
    ASSERT_LT(Position().z, 100) << "the block holds the runner";
    character->SetIsJumpingHigher(true);
    character->Jump();
    Wait(1.5);
    EXPECT_GT(Position().z, 150);
    EXPECT_FALSE(character->superShoesJump);
}

// The limit itself is still allowed: a runner at exactly -200 stays put, while one at -250 is
// lifted to -199. Steering is off so that the height set by hand is what gets tested.
TEST_F(CharacterMovement, AFallBelowTheFloorEndsJustAboveIt) {
    driver->steering = false;
    character->node().SetPosition({0, -200, 0});
    Step();
    EXPECT_FLOAT_EQ(Position().y, -200);
    character->node().SetPosition({0, -250, 0});
    Step();
    EXPECT_FLOAT_EQ(Position().y, -199);
}

}  // namespace
}  // namespace game
