/*
 * Checks the guard that chases the runner, the score and coin counts of a run, and the tallies
 * passed on to the missions. The guard tests use stumbles and pauses to change its distance
 * between 10 and 50 and to start or stop its sound loop. The score tests read the shared
 * GameStats, whose distance points grow only when CalculateScore is called, which the tests do
 * themselves. Mission reports are collected by the fixture's hook, so a test clears the list
 * before the part it wants to count.
 */
#include "game/core/player_info.h"
#include "game/economy/prop_type.h"
#include "game/powerups/character_attachment_collection.h"
#include "game/powerups/helmet.h"
#include "game/run/character_stats.h"
#include "game/run/run_fixture.h"

namespace game {
namespace {

using RunGuard = RunTest;
using RunScore = RunTest;
using RunnerCounts = RunTest;
using FreshRunStatistics = AppTest;

// Built on AppTest, not on the run scene, so no Game has prepared the statistics before they are
// read.
TEST_F(FreshRunStatistics, ReadZeroBeforeAnyRunHasReset) {
    EXPECT_EQ(GameStats::Instance().coins(), 0);
    EXPECT_EQ(GameStats::Instance().score(), 0);
}

TEST_F(RunGuard, FallsBackAfterTheStartAndClosesInAfterAStumble) {
    StartRun();
    // The start's stumble ends with the intro: the guard falls back over 1.5 s, its loop over 3.
    Wait(1.5f);
    EXPECT_NEAR(boss->distanceToCharacter, 50, 0.01);
    EXPECT_TRUE(boss->isShowing);
    Wait(1.6f);
    EXPECT_FALSE(boss->isShowing);
    EXPECT_FALSE(loop->IsPlaying());
    // The guard's depth is derived from the runner's, less the current distance.
    EXPECT_NEAR(boss->node().Position().z, Position().z - 50, 0.01);

    character->HandleStumble(StumbleType::Side, StumbleHorizontalHit::Left, StumbleVerticalHit::Middle,
                             "side");
    EXPECT_TRUE(boss->isShowing);
    EXPECT_TRUE(loop->IsPlaying());
    // Sampled on the way and again at the end: the guard must glide from 50 to 10, not jump there.
    // The first sample falls strictly between the two, and after 0.75 s it has arrived.
    Wait(0.35f);
    EXPECT_GT(boss->distanceToCharacter, 10.5f);
    EXPECT_LT(boss->distanceToCharacter, 49.5f);
    Wait(0.4f);
    EXPECT_NEAR(boss->distanceToCharacter, 10, 0.01);
    EXPECT_NEAR(loop->volume, boss->guardProximityLoopVolume, 0.01);

    // Close behind, the guard jumps after the runner, later by the time it takes to reach the spot.
    reports.clear();
    character->Jump();
    // The mission is told at the runner's jump, before the guard itself leaves the ground.
    EXPECT_EQ(Reported(TaskTarget::GuardJump), 1);
    // At about 110 units a second, a gap of 10 takes some 0.09 s. The checks stand two frames
    // before and two frames after that moment, so a frame of rounding either way does no harm.
    const float delay = 10 / game->currentSpeed;
    Wait(delay - 2 * kFrame);
    EXPECT_LE(boss->verticalSpeed, 0);
    Wait(4 * kFrame);
    EXPECT_GT(boss->node().Position().y, 0.1f);
}

TEST_F(RunGuard, CloseInAndFallBackEachWorkOnlyFromTheOtherSide) {
    StartRun();
    Wait(3.5f);
    ASSERT_FALSE(boss->closeToCharacter);
    // A reset counts only for a guard that is close. From afar it must leave the distance at 50
    // and not begin another fall-back.
    boss->ResetCatchUp();  // Already far.
    Wait(0.1f);
    EXPECT_NEAR(boss->distanceToCharacter, 50, 0.01);
    boss->CatchUp();
    Wait(0.35f);
    // Taken in mid-approach as a reference. Had the second CatchUp begun the approach anew, the
    // distance would be no smaller 0.1 s later.
    const float halfway = boss->distanceToCharacter;
    boss->CatchUp();  // Already on its way: nothing restarts.
    Wait(0.1f);
    EXPECT_LT(boss->distanceToCharacter, halfway);
}

// The first un-pause of a run must not start the proximity loop with no guard near, and muting
// forgets a pause that interrupted the loop.
TEST_F(RunGuard, AnUnPauseResumesOnlyTheLoopThePauseInterrupted) {
    // Paused in the menu, before any run, when the loop has not been playing.
    game->TriggerPause(true);
    game->TriggerPause(false);
    Step();
    EXPECT_FALSE(loop->IsPlaying());

    StartRun();
    Wait(3.5f);
    ASSERT_FALSE(loop->IsPlaying());
    game->TriggerPause(true);
    game->TriggerPause(false);
    Step();
    EXPECT_FALSE(loop->IsPlaying());

    // The stumble calls the guard in, which starts the loop and so gives the pause something to
    // interrupt.
    character->HandleStumble(StumbleType::Side, StumbleHorizontalHit::Left, StumbleVerticalHit::Middle,
                             "side");
    Step();
    game->TriggerPause(true);
    EXPECT_FALSE(loop->IsPlaying());
    game->TriggerPause(false);
    EXPECT_TRUE(loop->IsPlaying());

    // The loop is playing when this pause stops it, so only the muting can explain the silence
    // after the un-pause.
    game->TriggerPause(true);
    boss->MuteProximityLoop();
    game->TriggerPause(false);
    EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(RunGuard, EnablingTwiceLeavesOneSubscriptionPerRunnerEvent) {
    StartRun();
    // If disabling left the old subscription in place, each round would add one more and a single
    // jump would be reported several times.
    for (int i = 0; i < 3; ++i) {
        boss->SetEnabled(false);
        boss->SetEnabled(true);
    }
    reports.clear();
    character->Jump();
    EXPECT_EQ(Reported(TaskTarget::GuardJump), 1);
}

TEST_F(RunScore, DistanceScoresByTheLevelAndTheDoubler) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfLevel(3);
    player.SetDoubleScore(true);
    // Level 3 doubled. At z 400, for example, the runner has made 400 / 8 = 50 meters, worth 50 *
    // 6 = 300 points.
    ASSERT_EQ(player.scoreMultiplier(), 6);
    StartRun();
    int changes = 0;
    Stats().OnScoreChanged.Subscribe(&spy, [&changes] { ++changes; });
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        Stats().CalculateScore();  // As the in-run screen does.
    }
    EXPECT_NEAR(Stats().meters, std::round(Position().z / 8), 0.5);
    EXPECT_EQ(Stats().score(), static_cast<int>(Stats().meters) * 6);
    EXPECT_LT(changes, 180);  // Frames with no new meter raise nothing.
    // Without a step in between there are no new meters, so a further call must add nothing. The
    // reports then add up to the score itself, which shows that they carry the increases and not
    // the running total.
    const int before = Stats().score();
    Stats().CalculateScore();
    EXPECT_EQ(Stats().score(), before);
    EXPECT_EQ(Reported(TaskTarget::Score), before);
    // Unlike meters, this count is in track units and is not divided by 8.
    EXPECT_NEAR(Stats().metersRunCenterTrack, Position().z, 5);
}

TEST_F(RunScore, PickupsAddThirtyTimesTheMultiplierAndRestartTheirTimer) {
    PlayerInfo::Instance().SetAmountOfLevel(2);
    StartRun();
    const auto first = Stats().RegisterPowerup(PropType::coinmagnet);
    // Set by hand so that about 9 s are left at the second pickup, which must bring back the full
    // duration instead of adding to the rest.
    first->timeLeft = 10;
    Wait(1);
    const auto second = Stats().RegisterPowerup(PropType::coinmagnet);
    // Two pickups, 30 points, multiplier 2: 120. The second run through the track adds nothing,
    // since CalculateScore is not called here.
    EXPECT_EQ(Stats().score(), 2 * 30 * 2);
    ASSERT_EQ(Stats().GetActivePowerups().size(), 1u);
    EXPECT_EQ(Stats().GetActivePowerups()[0], second);
    EXPECT_NEAR(second->timeLeft, PlayerInfo::Instance().GetPowerupDuration(PropType::coinmagnet), 1e-3);
    // A negative score is held at zero.
    Stats().SetScore(-40);
    EXPECT_EQ(Stats().score(), 0);
}

TEST_F(RunScore, CoinsAreCountedForTheMissionsAndResetByTheNextRun) {
    StartRun();
    // SetCoins takes the new total, while the missions receive the difference: five calls report 1
    // each.
    for (int coin = 0; coin < 5; ++coin) Stats().SetCoins(Stats().coins() + 1);
    EXPECT_EQ(Stats().coins(), 5);
    EXPECT_EQ(Reported(TaskTarget::EarnCoin), 5);
    // With a raw multiplier of 3, for example, five coins are worth 5 * 3 * 2 = 30 points.
    EXPECT_EQ(GameStats::CoinToScoreConversion(5), 5 * PlayerInfo::Instance().rawMultiplier() * 2);
    game->StartTopMenu();
    Step();
    StartRun();
    EXPECT_EQ(Stats().coins(), 0);
}

TEST_F(RunScore, PowerupTimersStopAtDeathAndGoOnAfterTheRevive) {
    StartRun();
    Stats().RegisterPowerup(PropType::coinmagnet)->timeLeft = 20;
    Wait(1);
    Node& train = DieOnATrain();
    // Read after the death, so what follows measures only the time spent dead.
    const float left = Stats().GetActivePowerups().at(0)->timeLeft;
    Wait(1.5f);
    EXPECT_NEAR(Stats().GetActivePowerups().at(0)->timeLeft, left, 1e-4);
    // The train stands right at the runner and would be hit again after the revive.
    train.DestroyNow();
    revive->SendRevive();
    StepUntil([this] { return !game->isDead; }, 1);
    Wait(1);
    EXPECT_NEAR(Stats().GetActivePowerups().at(0)->timeLeft, left - 1, 0.1);
}

TEST_F(RunScore, TheBoardRemembersTheLastSixTrainsItGrinded) {
    StartRun();
    game->GetAttachment().Add(Helmet::Instance());
    std::vector<Ref<Collider>> trains;
    for (int i = 0; i < 7; ++i) {
        // Placed from z 1000 on, far from the runner. The landings are reported by direct calls,
        // and no frame is stepped.
        Node& train = Solid(fmt::format("train{}", i), {0, 12, 1000.0f + 100 * i}, {17, 24, 80}, "HitTrain");
        trains.push_back(train.Get<BoxCollider>());
    }
    for (const Ref<Collider>& train : trains) running->LandedOnTrain(*train);
    EXPECT_EQ(Stats().grindedTrains(), 7);
    // After seven landings trains 1 to 6 are remembered and train 0 has been pushed out.
    running->LandedOnTrain(*trains[1]);  // Among the last six.
    EXPECT_EQ(Stats().grindedTrains(), 7);
    running->LandedOnTrain(*trains[0]);  // Forgotten by now.
    EXPECT_EQ(Stats().grindedTrains(), 8);
    // Nine landings were made and the missions hear of nine, the repeated one included, though the
    // grind count stands at 8.
    EXPECT_EQ(Reported(TaskTarget::LandOnTrainInRow), 9);
}

// What the runner meets is counted into the run and told to the missions: a bump by the name of
// what was bumped, none for the runner's own side bumps; a crash by its kind; a barrier passed by
// its kind, a high one as a jump over a barrier too.
TEST_F(RunnerCounts, BumpsCrashesAndPassedBarriersByKind) {
    character->node().Add<CharacterStats>();
    // The component was only just added; this step lets it start before the events are raised.
    Step();
    const struct {
        const char* name;
        std::optional<TaskTarget> target;
    } bumps[] = {
        {"lightSignal", TaskTarget::BumpLightSignal},
        {"bush", TaskTarget::BumpBush},
        {"powerbox", TaskTarget::BumpBush},
        {"blocker_jump", TaskTarget::BumpBarrier},
        {"blocker_roll", TaskTarget::BumpBarrier},
        {"blocker_standard", TaskTarget::BumpBarrier},
        {"side", std::nullopt},
        {"collider", std::nullopt},
        {"collider stumble", TaskTarget::BumpTrain},
        {"train", TaskTarget::BumpTrain},
        {"", TaskTarget::BumpTrain},
    };
    // The name picks the mission: a powerbox counts as a bush, and an empty name as a train.
    // "collider" alone reports nothing, yet "collider stumble" does, so the whole name matters.
    for (const auto& bump : bumps) {
        SCOPED_TRACE(bump.name);
        reports.clear();
        character->OnStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Middle,
                             bump.name);
        if (bump.target) {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].first, *bump.target);
        } else {
            EXPECT_TRUE(reports.empty());
        }
    }

    // In the menu no state takes the crash, so only the counting is seen.
    GameStats& stats = Stats();
    reports.clear();
    character->OnCriticalHit(CriticalHitType::MovingBus);
    character->OnCriticalHit(CriticalHitType::FallIntoWater);
    character->OnCriticalHit(CriticalHitType::None);
    // A moving bus has its own counter and leaves busHit alone, but it still counts for the bus
    // mission. A hit of kind None changes nothing.
    EXPECT_EQ(stats.movingBusHit(), 1);
    EXPECT_EQ(stats.busHit(), 0);
    EXPECT_EQ(stats.fallIntoWater(), 1);
    EXPECT_EQ(Reported(TaskTarget::CrashBuses), 1);

    character->OnPassedObstacle(ObstacleType::JumpHighBarrier);
    character->OnPassedObstacle(ObstacleType::RollBarrier);
    character->OnPassedObstacle(ObstacleType::None);
    EXPECT_EQ(stats.jumpBarrier(), 1);
    EXPECT_EQ(stats.jumpHighBarrier(), 1);
    EXPECT_EQ(stats.rollUnderBarrier(), 1);
    // The high barrier raises two counters but is one barrier dodged, so with the roll the
    // missions get 2, not 3.
    EXPECT_EQ(Reported(TaskTarget::DodgeBarriers), 2);
}

}  // namespace
}  // namespace game
