/*
 * Flies the runner with the jetpack, the headstart, the pogo and the bound jumps, and checks the
 * path, the speed and the state left at the landing. A test starts a run, starts a flight through
 * a call on game, and often steps frames until the mode's isActive flag drops, then looks at the
 * running state, the collisions or the height. The Flights tests repeat this at three frame rates,
 * so they leave room for what a frame can overshoot, while BoundJumps keeps to the fixture's own
 * step.
 */
#include "game/core/player_info.h"
#include "game/powerups/oblique_motion.h"
#include "game/powerups/powerup_pickups.h"
#include "powerup_fixture.h"

namespace game {
namespace {

class Flights : public PowerupTest, public testing::WithParamInterface<float> {
protected:
    // Where the laid track ends, so where the flight's landing piece goes.
    static constexpr float kLandingAhead = 1500;

    Flights() { StartRun(); }
    float Fps() const { return GetParam(); }
    float Height() const { return Position().y; }
};

TEST_P(Flights, TheJetpackClimbsFliesCollectsAndLands) {
    const float takeOffZ = character->z;
    // Set before the pickup, so the flight finds the end of the track 1500 ahead when it needs its
    // landing piece.
    trackController->trackPieceZ = takeOffZ + kLandingAhead;
    const float levelSpeed = game->currentLevelSpeed;
    game->PickupFlypack();
    StepAt(Fps(), 0.1f);
    ASSERT_TRUE(flypack->isActive);
    EXPECT_FALSE(Colliding());
    EXPECT_FALSE(character->characterCollider->Enabled()) << "nothing is collected on the climb";
    EXPECT_NEAR(game->currentSpeed, 2 * levelSpeed, 1);
    ASSERT_EQ(airCoins.size(), 1u);
    // The coins begin where the climb ends: twice the level speed for flyAheadDuration, then
    // coinOffset. At a level speed of 100 and a climb of 1 second that is 200 plus coinOffset past
    // the take-off.
    EXPECT_NEAR(airCoins[0].startZ,
                takeOffZ + 2 * levelSpeed * flypack->flyAheadDuration + flypack->coinOffset, 5);
    EXPECT_EQ(airCoins[0].height, flypack->flyHeight);

    StepAt(Fps(), flypack->flyAheadDuration + 0.1f);
    EXPECT_NEAR(Height(), flypack->flyHeight, 0.01f);
    EXPECT_TRUE(character->characterCollider->Enabled()) << "coins are collected in flight";
    EXPECT_TRUE(game->IsInFlypackMode());

    // The time stepped so far: 0.1 seconds, then the climb and another 0.1. StepUntilAt returns
    // just the time it adds.
    const float flown = 0.2f + flypack->flyAheadDuration;
    const float total = StepUntilAt(
                            Fps(), [this] { return !flypack->isActive; }, 20) +
                        flown;
    const float expected = flypack->flyAheadDuration + flypack->extendedFlyDuration;
    // Six frames are 0.2 seconds at 30 frames a second but about 0.04 at 144, so the check
    // tightens with the rate.
    EXPECT_NEAR(total, expected, 6.0f / Fps())
        << "within a few frames: the start, the climb's end and the landing take one each";
    EXPECT_TRUE(InState(running));
    EXPECT_TRUE(Colliding());
    EXPECT_EQ(airCoinReleases, 1);
    StepAt(Fps(), 0.5f);
    EXPECT_LT(Height(), flypack->flyHeight - 5)
        << "falling onto the landing piece " << character->verticalSpeed << " " << InState(running);
}

TEST_P(Flights, AHeadstartFliesAtItsTiersSpeedAndMovesTheRampAhead) {
    const float rampClock = game->t;
    trackController->trackPieceZ = character->z + kLandingAhead;
    game->Megaheadstart();
    StepAt(Fps(), 0.1f);
    EXPECT_EQ(game->currentSpeed, kHeadstartSpeed);
    EXPECT_EQ(Stats().pickedUpPowerups(), 0) << "not a pickup";
    StepUntilAt(
        Fps(), [this] { return !flypack->isActive; }, 20);
    Step();
    // The headstart moves the ramp clock on by rampUpDuration times kHeadstartLandSpeed, so the
    // run continues from further along its speed ramp. The extra frame above lets that take
    // effect.
    EXPECT_NEAR(game->t - rampClock, game->speed.rampUpDuration * kHeadstartLandSpeed, 5);
}

TEST_P(Flights, ThePogoFollowsItsCurveAndLandsOnFoot) {
    pogo->WillShowPickup = false;
    game->PickupPogostick(false);
    StepAt(Fps(), 1 / Fps());
    ASSERT_TRUE(pogo->isActive);
    EXPECT_FALSE(Colliding());
    const float startZ = character->z;
    for (const float progress : {0.3f, 0.6f, 0.9f}) {
        StepUntilAt(
            Fps(), [&] { return character->z - startZ >= progress * pogo->jumpDistance; }, 10);
        // The frame that passes the mark overshoots it, most at 30 frames a second, so the height
        // is compared at the progress really reached, not at 0.3, 0.6 or 0.9.
        const float p = (character->z - startZ) / pogo->jumpDistance;
        EXPECT_NEAR(Height(), pogo->jumpCurve.curve.Evaluate(p) * pogo->jumpHeight, 3) << progress;
    }
    StepUntilAt(
        Fps(), [this] { return !pogo->isActive; }, 10);
    EXPECT_TRUE(InState(running));
    EXPECT_TRUE(Colliding());
    EXPECT_TRUE(running->transitionFromPogostick);
}

TEST_P(Flights, ABoundJumpFollowsItsParabolaAndLeavesItAtTheFallSpeed) {
    game->StartBoundJump(70, 400, 400, {Position().x, 0, character->z});
    StepAt(Fps(), 1 / Fps());
    ASSERT_TRUE(bound->isActive);
    const float startZ = bound->startPosition.z;
    StepUntilAt(
        Fps(), [&] { return character->z - startZ >= 200; }, 10);
    const float n = (character->z - startZ) / 400;
    // The arc is 400 long and 70 high. Halfway along, n is 0.5, CalcHeight gives 1 and the
    // expected height is 71, the last 1 being a fixed lift.
    EXPECT_NEAR(Height(), ObliqueMotion::CalcHeight(n) * 70 + 1, 0.5f);
    StepUntilAt(
        Fps(), [this] { return !bound->isActive; }, 10);
    EXPECT_TRUE(InState(running));
    EXPECT_FLOAT_EQ(character->verticalSpeed, -21) << "sqrt(2 x 1 x 200), then one more";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, Flights, testing::Values(30.0f, 60.0f, 144.0f));

// CalcTB turns a relative height back into the point on the rising half: 0.75 gives 0.25, which
// fits the parabola 4t(1 - t). A height above 1 lies nowhere on the arc, so it is held at the top,
// 0.5.
TEST(ObliqueMotion, RisingHalfInverseAndItsTop) {
    EXPECT_FLOAT_EQ(ObliqueMotion::CalcHeight(0.5f), 1);
    EXPECT_FLOAT_EQ(ObliqueMotion::CalcTB(0), 0);
    EXPECT_FLOAT_EQ(ObliqueMotion::CalcTB(1), 0.5f);
    EXPECT_FLOAT_EQ(ObliqueMotion::CalcTB(0.75f), 0.25f);
    EXPECT_FLOAT_EQ(ObliqueMotion::CalcTB(1.5f), 0.5f) << "above the top: joined at the top";
}

using BoundJumps = PowerupTest;

TEST_F(BoundJumps, TheMinePadLandsAtItsPointAtItsSpeedWhateverTheSwipes) {
    StartRun();
    Node& landing = Node::Create("landing");
    landing.SetPosition({0, 0, character->z + 500});
    const int lane = character->TrackIndexTarget();
    // The arc is 400 long but the landing node lies 500 ahead, and the flight has to end at the
    // node. The 250 is the forward speed that the six frames below measure.
    game->StartMineBoundJump(70, 400, 400, {Position().x, 0, character->z}, false, 250, landing);
    Step();
    ASSERT_TRUE(mineBound->isActive);
    const float z = character->z;
    mineBound->HandleSwipe(SwipeDir::Left);
    Step(6);
    EXPECT_NEAR(character->z - z, 250 * 6 * kFrame, 0.5f);
    EXPECT_EQ(character->TrackIndexTarget(), lane);
    StepUntil([this] { return !mineBound->isActive; }, 5);
    // z was read one frame into the jump, so it may already be past the take-off. Two frames of
    // travel at 250 cover that and the frame in which the flight ends.
    EXPECT_GE(character->z, 500 + z - 250 * 2 * kFrame);
    EXPECT_LT(character->z, landing.Position().z + 250 * 2 * kFrame);
    EXPECT_FALSE(game->IsInBoundJumpMode());
}

TEST_F(BoundJumps, APadTouchedInTheAirJoinsTheArcAndOneTooHighJoinsAtTheTop) {
    StartRun();
    struct Case {
        float relativeHeight, t0;
    };
    for (const Case c : {Case{0.75f, 0.25f}, Case{1.4f, 0.5f}}) {
        // Lifts the runner to 70 times the relative height: 52.5 for 0.75, and 98 for 1.4, which
        // is above the arc's top of 70.
        character->node().SetPosition(Position() + kUp * (70 * c.relativeHeight - Position().y));
        const float z = character->z;
        game->StartBoundJump(70, 400, 600, {Position().x, 0, z});
        Step();
        // The arc's start is set behind the runner by the part it skips: 400 x 0.25 = 100 in the
        // first case, 400 x 0.5 = 200 in the second.
        EXPECT_NEAR(bound->startPosition.z, z - 400 * c.t0, 0.01f) << c.relativeHeight;
        StepUntil([this] { return !bound->isActive; }, 10);
        // A fall speed worked out with a square root turns to NaN when the drop is negative, so a
        // jump ending below its start needs the fixed speed checked next.
        EXPECT_FALSE(std::isnan(character->verticalSpeed));
        EXPECT_FLOAT_EQ(character->verticalSpeed, character->verticalFallSpeedLimit - 1)
            << "ended below its start";
        Step(60);
    }
}

TEST_F(BoundJumps, PadsAndThePogoAreIgnoredInFlightAndStayCollectable) {
    StartRun();
    game->PickupFlypack();
    Step(5);
    Node& node = Node::Create("pads");
    BoundJumpPickup& pad = node.AddChild("pad").Add<BoundJumpPickup>();
    SpringJumpPickup& stick = node.AddChild("stick").Add<SpringJumpPickup>();
    pad.canPickup = stick.canPickup = true;
    character->NotifyPickup(pad);
    character->NotifyPickup(stick);
    Step();
    EXPECT_TRUE(game->IsInFlypackMode());
    EXPECT_TRUE(pad.canPickup);
    EXPECT_TRUE(stick.canPickup);
}

// A pogo jump with its box: coin rows over the middle of the jump and, past the landing, in one of the
// lanes and at the curve's end height, the box showing only the pickup drawn by weight; the box and the
// rows go once the runner is 100 past the landing.
TEST_F(BoundJumps, APogoJumpLaysItsRowsAndABoxOfOneDrawnPickupPastItsLanding) {
    StartRun();
    // The fixture's own pogo has to go, so that FindStates gives the game this jump, whose curve,
    // rows and box are set here.
    pogo->node().Destroy();
    Step();
    Node& node = Node::Create("pogoWithBox");
    // Inactive while its fields are filled in, so that the jump wakes with them in place.
    node.SetActive(false);
    SpringJump& jump = node.Add<SpringJump>();
    jump.jumpCurve.curve = Curve::Linear(0, 0, 1, 1);
    jump.startRowPosition = 0;
    jump.endRowPosition = 5;
    jump.mysteryBoxTemplate = [](Node& root) {
        for (const char* name : {"magnet", "shoes"}) root.AddChild(name).Add<CoinMagnetPickup>();
    };
    jump.weightList = {{"magnet", PropType::coinmagnet}, {"shoes", PropType::supershoes}};
    node.SetActive(true);
    GameTestAccess::FindStates(*game);
    ASSERT_EQ(jump.weightedList.size(), 20u) << "as many slots each as the spawn weight of its row";

    const float z = character->z;
    game->PickupPogostick(true);
    Step();
    ASSERT_TRUE(jump.isActive);
    ASSERT_EQ(jumpRows.size(), 4u);
    // The jump is 800 long and rows 0 to 5 divide it into steps of 160. Four are laid, at 160,
    // 320, 480 and 640, with none at the take-off or the landing.
    for (std::size_t i = 0; i < jumpRows.size(); ++i)
        EXPECT_NEAR(jumpRows[i] - z, 160.0f * static_cast<float>(i + 1), 3) << i;
    ASSERT_TRUE(jump.mysteryBox && jump.mysteryBox->ActiveSelf());
    const Vec3 box = jump.mysteryBox->Position();
    EXPECT_NEAR(box.z - z, 800 + 20, 3);
    EXPECT_TRUE(box.x == -20 || box.x == 0 || box.x == 20) << box.x;
    // The linear curve ends at 1, so its end height is 1 x jumpHeight.
    EXPECT_FLOAT_EQ(box.y, jump.jumpHeight);
    int collectable = 0;
    for (const Ref<IPickup>& pickup : jump.list) collectable += pickup->canPickup;
    EXPECT_EQ(collectable, 1);

    StepUntil([&] { return character->z > z + 800 + 90; }, 10);
    EXPECT_TRUE(jump.mysteryBox->ActiveSelf()) << "still there just short of 100 past the landing";
    StepUntil([&] { return !jump.mysteryBox->ActiveSelf(); }, 1);
    EXPECT_FALSE(jump.mysteryBox->ActiveSelf());
    EXPECT_GE(character->z, z + 800 + 100 - 3);
    EXPECT_EQ(jumpCoinReleases, 1);
}

TEST_F(BoundJumps, TheJetpackEndsAPogoJumpFirst) {
    StartRun();
    std::vector<std::string> order;
    struct Listener : Tracked {};
    Listener listener;
    pogo->OnStop.Subscribe(&listener, [&] { order.push_back("pogo stop"); });
    flypack->OnStart.Subscribe(&listener, [&](bool) { order.push_back("flight start"); });
    game->PickupPogostick(false);
    Step(20);
    game->PickupFlypack();
    Step();
    // The order matters because both modes hold collisions off and the end of a pogo jump turns
    // them on again; a stop that came late would reach into the flight.
    EXPECT_EQ(order, (std::vector<std::string>{"pogo stop", "flight start"}));
    EXPECT_FALSE(pogo->isActive);
}

}  // namespace
}  // namespace game
