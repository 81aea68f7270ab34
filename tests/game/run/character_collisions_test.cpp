/*
 * Runs the character into hand-placed obstacles and zones and compares what it reports with short
 * lists of expected stumbles, crashes and events. Solid makes something to run into, Trigger a
 * zone to pass through, and the tag or name decides how a contact is read. The fixture records
 * stumbles and crashes; other events are subscribed to in the test that needs them. Boxes are
 * given by centre and size, so a centre of 100 and a length of 40 reach from z 80 to 120.
 */
#include "game/powerups/helmet.h"
#include "game/run/runner_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CharacterCollisions = RunnerTest;

TEST_F(CharacterCollisions, HeadOnHitsDependOnWhereTheObstacleMeetsTheBody) {
    struct Case {
        std::string tag;
        float bottom, top;
        std::vector<std::string> stumbles;
        std::vector<std::string> crashes;
        bool hops;
    };
    // The tag picks the kind of crash and the box's height the part of the body that is hit. A top
    // of 3 is low enough to hop over and costs only a stumble, 0 to 9 hits the middle, and 8 to 20
    // leaves the floor free and hits the upper part. The moving train crashes with no stumble.
    const std::vector<Case> cases{
        {"HitBarrier", 0, 3, {"Normal Center Lower blocker"}, {}, true},  // A hop over the kerb.
        {"HitBarrier", 0, 9, {"Normal Center Middle blocker"}, {"Barrier"}, false},
        {"HitBarrier", 8, 20, {"Normal Center Upper blocker"}, {"Barrier"}, false},  // A board to roll under.
        {"HitTrain", 0, 30, {"Normal Center Middle blocker"}, {"Train"}, false},
        {"HitMovingTrain", 0, 30, {}, {"MovingTrain"}, false},
        {"HitBus", 0, 30, {"Normal Center Middle blocker"}, {"Bus"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag + " " + std::to_string(c.top));
        character->node().SetPosition({0, 0, 0});
        // Physics is told of the jump back to the start, so that it is not taken for a movement
        // through everything in between.
        Physics::Teleported(character->node());
        character->Restart();
        character->StopStumble();
        // Cleared only after the reset, so that nothing the reset may report is counted for this
        // case.
        stumbles.clear();
        crashes.clear();
        Node& blocker = Solid("blocker", {0, (c.bottom + c.top) / 2, 60}, {17, c.top - c.bottom, 10}, c.tag);
        int hitByTrain = 0;
        character->OnHitByTrain.Subscribe(&spy, [&] { ++hitByTrain; });
        float rise = 0;
        for (int frame = 0; frame < 120 && stumbles.empty() && crashes.empty(); ++frame) Step();
        // The loop ends at the first event; one more frame is run before the vertical speed is
        // read, so that a hop has begun to show.
        Step();
        rise = character->verticalSpeed;
        EXPECT_EQ(stumbles, c.stumbles);
        EXPECT_EQ(crashes, c.crashes);
        EXPECT_EQ(rise > 0, c.hops);
        EXPECT_EQ(hitByTrain, c.tag == "HitMovingTrain" ? 1 : 0);
        // The handler refers to a counter that lives only for this round. Left subscribed, it
        // would write to a dead variable in the next one.
        character->OnHitByTrain.Clear();
        // Removed at once, because the next case puts its own blocker in the same place.
        blocker.DestroyNow();
    }
}

// On a stair's steps the floor holds the runner down and no jump starts, so a hop over a low
// obstacle there could never clear it: the runner would stand against it for good. It is a crash.
TEST_F(CharacterCollisions, ALowHeadOnHitOnAStairsStepsIsACrash) {
    running->inStair = true;
    // The same low box, 0 to 3 high, that costs only a stumble on flat ground.
    Solid("blocker_jump", {0, 1.5f, 60}, {17, 3, 10}, "HitBarrier");
    Wait(2);
    EXPECT_THAT(stumbles, ElementsAre("Normal Center Lower blocker_jump"));
    EXPECT_THAT(crashes, ElementsAre("Barrier"));
    EXPECT_LE(character->verticalSpeed, 0) << "no hop";
}

TEST_F(CharacterCollisions, BrushingATrainsSideDuringALaneChangeSendsTheRunnerBack) {
    Solid("train", {20, 10, 150}, {17, 20, 200}, "HitTrain");
    RunTo(120);
    // The second argument is a time: at the current speed the change lasts for 30 units of track.
    // The train stands beside the runner from z 50 to 250, so the side is met well before its end.
    character->ChangeTrack(+1, 30 / game->currentSpeed);
    Wait(1);
    EXPECT_THAT(stumbles, ElementsAre("Normal Left Middle train"));
    EXPECT_THAT(crashes, IsEmpty());
    EXPECT_EQ(character->trackIndex, 1);
    EXPECT_NEAR(Position().x, 0, 0.01);
}

TEST_F(CharacterCollisions, ASecondStumbleFindsTheFirstStillRunningUntilItDecays) {
    std::vector<bool> stumblingBefore;
    character->OnStumble.Subscribe(
        &spy, [&](StumbleType, StumbleHorizontalHit, StumbleVerticalHit, const std::string&) {
            // Asked from within the event, this shows the state before the new stumble counts:
            // false for the bush, and true for the powerbox 100 units later.
            stumblingBefore.push_back(character->IsStumbling());
        });
    Trigger("bush", {0, 5, 60}, {17, 10, 4}, "", kObstacleLayer);
    Trigger("powerbox", {0, 5, 160}, {17, 10, 4}, "", kObstacleLayer);
    RunTo(200);
    EXPECT_THAT(stumbles, ElementsAre("Bush Center Lower bush", "Bush Center Lower powerbox"));
    EXPECT_THAT(stumblingBefore, ElementsAre(false, true));
    Wait(5.1f);
    EXPECT_FALSE(character->IsStumbling());
}

TEST_F(CharacterCollisions, WaterIsACrashWithoutAStumble) {
    int falls = 0;
    character->OnFallIntoWater.Subscribe(&spy, [&] { ++falls; });
    Trigger("water", {0, 0, 80}, {60, 8, 40}, "FallIntoWater", kObstacleLayer);
    RunTo(100);
    EXPECT_EQ(falls, 1);
    EXPECT_THAT(crashes, ElementsAre("FallIntoWater"));
    EXPECT_THAT(stumbles, IsEmpty());
}

// The events for a hit and for water must not come at all, while the crashes are still reported.
// The train fills the middle lane and the water only the right one, so the lane change after z 60
// leads from the first to the second.
TEST_F(CharacterCollisions, OnTheHoverboardATrainOrWaterThrowsTheRunnerUpInstead) {
    Helmet::Instance().IsActive = true;
    std::vector<std::string> events;
    character->OnHitByTrain.Subscribe(&spy, [&] { events.push_back("hit"); });
    character->OnFallIntoWater.Subscribe(&spy, [&] { events.push_back("water"); });
    character->OnJumpIfHitByTrain.Subscribe(&spy, [&] { events.push_back("thrown up"); });
    Solid("train", {0, 15, 80}, {17, 30, 40}, "HitMovingTrain");
    Trigger("water", {20, 0, 200}, {17, 8, 40}, "FallIntoWater", kObstacleLayer);
    RunTo(60);
    character->ChangeTrack(+1, 0.1f);
    RunTo(240);
    EXPECT_THAT(events, ElementsAre("thrown up", "thrown up"));
    EXPECT_THAT(crashes, ElementsAre("MovingTrain", "FallIntoWater"));  // Game decides what they cost.
    // The helmet is one shared instance and has to be switched off again for the tests that
    // follow. The checks above do not end the test on failure, so this line is still reached.
    Helmet::Instance().IsActive = false;
}

TEST_F(CharacterCollisions, BarrierTriggersCountOnlyWhenLeftInTheLaneTheyWereMet) {
    std::vector<ObstacleType> passed;
    int rollGuards = 0;
    character->OnPassedObstacle.Subscribe(&spy, [&](ObstacleType type) { passed.push_back(type); });
    character->OnRollGuard.Subscribe(&spy, [&] { ++rollGuards; });
    Trigger("jump", {0, 5, 60}, {60, 10, 10}, "JumpBarrier");
    Trigger("jumpAcross", {0, 5, 160}, {60, 10, 40}, "JumpHighBarrier");
    Trigger("roll", {0, 5, 260}, {60, 10, 10}, "RollBarrier");
    RunTo(140);
    // The second box begins at z 140. The runner meets it in the middle lane and leaves it in the
    // right one, so it is not counted; the third is met and left in the right lane and is.
    character->ChangeTrack(+1, 0.1f);  // Inside the second one.
    RunTo(300);
    EXPECT_THAT(passed, ElementsAre(ObstacleType::JumpBarrier, ObstacleType::RollBarrier));
    EXPECT_EQ(rollGuards, 1);  // Whatever the lane.
}

TEST_F(CharacterCollisions, ZonesOfOneKindActAsOneWhileAnyHoldsTheRunner) {
    Trigger("tube1", {0, 15, 100}, {60, 30, 100}, "Undertube");
    Trigger("tube2", {0, 15, 180}, {60, 30, 100}, "Undertube");
    // The boxes cover z 50 to 150 and 130 to 230. At 200 the first has been left and the second
    // has not, so leaving one must not end the state; at 240 both are behind.
    RunTo(200);
    EXPECT_TRUE(character->IsInsideUndertube());
    // Three below the top of the boxes, which is at 15 + 15 = 30.
    EXPECT_FLOAT_EQ(character->undertubeMaxY, 27);
    RunTo(240);
    EXPECT_FALSE(character->IsInsideUndertube());
}

TEST_F(CharacterCollisions, NoLaneChangesInAOneWayZone) {
    Trigger("oneway", {0, 5, 150}, {17, 10, 200}, "OneWay");
    RunTo(100);
    // The id is the index of the lane that the zone lies in, here the middle one.
    EXPECT_EQ(character->onewayId, 1);
    character->ChangeTrack(+1, 0.1f);
    Wait(0.3f);
    EXPECT_EQ(character->trackIndex, 1);
    EXPECT_THAT(stumbles, IsEmpty());  // In the zone's own lane.
    RunTo(300);
    character->ChangeTrack(+1, 0.1f);
    Wait(0.3f);
    EXPECT_EQ(character->trackIndex, 2);
}

TEST_F(CharacterCollisions, ABoundSideWallPushesTheRunnerBackAndBarsSideSwipesUntilAOneWayZoneIsLeft) {
    Solid("bound", {-20, 10, 100}, {8, 20, 200}, "HitLeftBoundSide");
    Trigger("oneway", {0, 5, 260}, {60, 10, 60}, "OneWay");
    RunTo(60);
    character->ChangeTrack(-1, 0.2f);
    Wait(1);
    EXPECT_EQ(character->trackIndex, 1);
    // Set by touching the side wall and kept after the runner is back in the middle. Only leaving
    // the one-way zone, which ends at z 290, lifts it.
    EXPECT_TRUE(character->forceToOneway);
    EXPECT_THAT(crashes, IsEmpty());
    RunTo(300);
    EXPECT_FALSE(character->forceToOneway);
}

TEST_F(CharacterCollisions, TakeOffLeavesNoZoneBehind) {
    Trigger("underpass", {0, 10, 100}, {60, 20, 300}, "Underpass");
    Trigger("speedup", {0, 5, 100}, {60, 10, 300}, "Speedup");
    RunTo(60);
    ASSERT_TRUE(character->isInsideUnderpass);
    // With the collider off, the runner passes the zones' end at z 250 without touching it. Both
    // states must still be gone after the landing, or they would last for the rest of the run.
    character->characterCollider->SetEnabled(false);  // As the jetpack does.
    character->ResetOneway();
    RunTo(300);
    character->characterCollider->SetEnabled(true);
    Step(2);
    EXPECT_FALSE(character->isInsideUnderpass);
    EXPECT_FALSE(character->IsInspeedup());
    // A jump right after the landing shows that no state left from the zones holds the runner
    // down.
    character->Jump();
    EXPECT_TRUE(character->isJumping);
}

TEST_F(CharacterCollisions, NothingHappensOutsideARunButZonesAreStillLeft) {
    Trigger("tube", {0, 15, 60}, {60, 30, 60}, "Undertube");
    Solid("blocker", {0, 5, 200}, {17, 10, 10}, "HitBarrier");
    RunTo(60);
    // The run ends while the runner is inside the tube, which reaches from z 30 to 90. Leaving it
    // must still be noticed, while the blocker further on must cause neither a stumble nor a
    // crash.
    game->IsInGame.SetValue(false);
    RunTo(120);
    EXPECT_FALSE(character->IsInsideUndertube());
    for (int frame = 0; frame < 120; ++frame) Step();
    EXPECT_THAT(stumbles, IsEmpty());
    EXPECT_THAT(crashes, IsEmpty());
}

}  // namespace
}  // namespace game
