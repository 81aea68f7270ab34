/*
 * Follows whole runs from the menu through the intro, play, death and revive to the game over, and
 * checks what each step must set, stop or reset. Game moves between the running and die states;
 * the save-me popup, recorded by the fixture, halts the run's clocks until the revive is sent or
 * skipped. SaveMeManager's flags and price, the preferences and the player's data are shared and
 * outlive a run, so several tests play a second run to see what was reset. Timed steps are checked
 * shortly before and after the expected moment.
 */
#include <cmath>
#include <limits>

#include "engine/host/preferences.h"
#include "engine/physics/physics.h"
#include "game/economy/prop_type.h"
#include "game/economy/tasks_manager.h"
#include "game/platform/platform_fixture.h"
#include "game/platform/vesk_sdk.h"
#include "game/powerups/character_attachment_collection.h"
#include "game/powerups/helmet.h"
#include "game/powerups/powerup_services.h"
#include "game/presentation/animation_helpers.h"
#include "game/run/run_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using RunLifeCycle = RunTest;

// Between the stages the order matters: the popup comes only after the death has been held for a
// moment, and the game over only once the revive has been skipped.
TEST_F(RunLifeCycle, GoesFromTheMenuThroughPlayToTheGameOver) {
    // No character state is set in the menu; running and die are entered only once a run is on.
    EXPECT_FALSE(game->GetCharacterState());
    EXPECT_TRUE(game->IsInTopMenu.Value());
    EXPECT_FALSE(game->firstStart);               // The first menu pan is over.
    Preferences::SetInt("IsNewPlayerStatus", 1);  // The tutorial has just ended.

    int ended = 0;
    game->OnGameEnded.Subscribe(&spy, [&ended] { ++ended; });
    StartRun();
    EXPECT_THAT(screens, ElementsAre("IngameUI"));
    EXPECT_EQ(game->GetCharacterState(), Ref<CharacterState>(running));
    EXPECT_TRUE(game->IsInGame.Value());
    EXPECT_FALSE(game->IsInTopMenu.Value());
    EXPECT_EQ(game->playType, "tutorial");

    Wait(2);
    EXPECT_GT(Position().z, 200);
    // The level speed is not accumulated but follows from the run's clock t, so it can be compared
    // with the formula directly.
    EXPECT_NEAR(game->currentLevelSpeed, Game::Speed(game->t, game->speed), 1e-3);

    DieOnATrain();
    ASSERT_TRUE(game->isDead);
    EXPECT_EQ(game->GetCharacterState(), Ref<CharacterState>(die));
    EXPECT_EQ(game->HitType(), CriticalHitType::Train);
    EXPECT_EQ(ended, 1);
    // The two seconds waited plus the short stretch to the train; the menu and the intro are not
    // counted.
    EXPECT_NEAR(Stats().duration, 2, 0.5);
    EXPECT_TRUE(popups.empty());  // The runner is held a moment first.

    Wait(1.2f);
    EXPECT_THAT(popups, ElementsAre("SaveMePopup"));
    // While the save-me popup holds the run its clocks stand still.
    const float duration = game->GetDuration();
    const float levelSpeed = game->currentLevelSpeed;
    Wait(2);
    EXPECT_NEAR(game->GetDuration(), duration, 1e-3);
    EXPECT_NEAR(game->currentLevelSpeed, levelSpeed, 1e-3);

    revive->SendSkipRevive();
    StepUntil([this] { return game->IsInTopMenu.Value(); });
    EXPECT_EQ(screens.back(), "GameOver");
    // The first game over after the tutorial moves the stored status from 1 to 2.
    EXPECT_EQ(Preferences::GetInt("IsNewPlayerStatus"), 2);
    EXPECT_FALSE(game->GetCharacterState());
    EXPECT_FALSE(game->IsInGame.Value());
    EXPECT_FALSE(boss->isShowing);
}

TEST_F(RunLifeCycle, RevivesFreeThenForKeysAtADoublingPrice) {
    PlayerInfo::Instance().SetAmountOfKeys(10);
    StartRun();
    Wait(1);
    Node* train = nullptr;
    train = &DieOnATrain();
    Wait(1.2f);
    ASSERT_THAT(popups, ElementsAre("SaveMePopup"));

    // A free revive: the track ahead is cleared (here, by hand) and the runner hops off.
    train->DestroyNow();
    int revived = 0, onFoot = 0;
    // Two separate events are raised, each once per revive: one for the revive itself, one for the
    // return to running on foot.
    revive->OnRevive.Subscribe(&spy, [&revived] { ++revived; });
    revive->OnSwitchToRunning.Subscribe(&spy, [&onFoot] { ++onFoot; });
    revive->SendRevive();
    StepUntil([this] { return !game->isDead; }, 1);
    EXPECT_EQ(game->GetCharacterState(), Ref<CharacterState>(running));
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(onFoot, 1);
    EXPECT_TRUE(game->IsInGame.Value());
    EXPECT_FALSE(Stats().pausePowerups);
    // The hop shows one frame after the runner is back in the running state.
    Step();
    EXPECT_TRUE(character->IsJumping());
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);  // A free revive costs nothing.

    // Paid revives: 2 keys, then 4; with too few keys nothing happens.
    screens.back() = "IngameUI";
    for (const int cost : {2, 4}) {
        SCOPED_TRACE(cost);
        Wait(0.5f);
        train = &DieOnATrain();
        Wait(1.2f);
        ASSERT_TRUE(game->isDead);
        const int keys = PlayerInfo::Instance().amountOfKeys();
        // Stands in for the popup's purchase: the paid revive is asked for through this flag and
        // not through SendRevive.
        SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME() = true;
        train->DestroyNow();
        SaveMeManager::SendReviveIfPurchaseSucceeded();
        // Starting with 10 keys, the first pass pays 2 and leaves 8, the second pays 4 and leaves
        // 4. The price then stands at 8, more than the runner has.
        EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), keys - cost);
        EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2 * cost);
        EXPECT_FALSE(SaveMeManager::IS_PURCHASE_RUNNING_INGAME());
        StepUntil([this] { return !game->isDead; }, 1);
        EXPECT_FALSE(game->isDead);
    }
    EXPECT_EQ(Reported(TaskTarget::SpendKeys), 6);
    Wait(0.5f);
    train = &DieOnATrain();
    Wait(1.2f);
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME() = true;
    SaveMeManager::SendReviveIfPurchaseSucceeded();  // 4 keys left, 8 needed.
    Wait(0.5f);
    EXPECT_TRUE(game->isDead);
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), 4);

    revive->SendSkipRevive();
    StepUntil([this] { return game->IsInTopMenu.Value(); });
    train->DestroyNow();
    // StartGame alone is enough: the price is back at 2 before any frame has passed.
    game->StartGame();
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);
}

using SaveMePrice = AppTest;

// After n paid revives the price is 2 to the power n + 1. Entry 29 is 2^30, the last that fits;
// entry 30 would be 2^31, one more than an int holds, so the price stops at 2147483647 and stays
// there.
TEST_F(SaveMePrice, DoublesUpToTheLargestIntAndStaysThere) {
    SaveMeManager::ResetSaveMeForNewRun();
    std::vector<int> costs{SaveMeManager::GetNumberOfKeysToSaveMe()};
    for (int revive = 0; revive < 31; ++revive) {
        SaveMeManager::IncrementNumberOfUsedKeys();
        costs.push_back(SaveMeManager::GetNumberOfKeysToSaveMe());
    }
    EXPECT_EQ(costs[1], 4);
    EXPECT_EQ(costs[2], 8);
    EXPECT_EQ(costs[29], 1 << 30);
    EXPECT_EQ(costs[30], std::numeric_limits<int>::max());
    EXPECT_EQ(costs[31], std::numeric_limits<int>::max());
    SaveMeManager::ResetSaveMeForNewRun();
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);
}

TEST_F(RunLifeCycle, AWaterDeathRevivesWithoutAHopAndIsForgottenByTheNextRun) {
    StartRun();
    Wait(1);
    game->OnCriticalHit(CriticalHitType::FallIntoWater);
    ASSERT_TRUE(game->isDead);
    EXPECT_EQ(game->HitType(), CriticalHitType::FallIntoWater);
    Wait(1.5f);
    EXPECT_THAT(popups, ElementsAre("SaveMePopup"));  // No fall; 0.5 s and 0.5 s more.
    revive->SendRevive();
    StepUntil([this] { return !game->isDead; }, 1);
    Step();
    // A revive after a train hit makes the runner jump; here the vertical speed stays at zero.
    EXPECT_NEAR(character->verticalSpeed, 0, 1e-3);

    // A stumble death later is no water death.
    character->HandleStumble(StumbleType::Side, StumbleHorizontalHit::Right, StumbleVerticalHit::Middle,
                             "side");
    // The second stumble falls within the first and so becomes a death, reported as a train hit.
    // This shows that the earlier water hit no longer counts.
    character->HandleStumble(StumbleType::Side, StumbleHorizontalHit::Right, StumbleVerticalHit::Middle,
                             "side");
    Wait(0.3f);
    ASSERT_TRUE(game->isDead);
    EXPECT_EQ(game->HitType(), CriticalHitType::Train);

    game->OnCriticalHit(CriticalHitType::FallIntoWater);  // Ignored by the die state, but remembered.
    revive->SendSkipRevive();
    StepUntil([this] { return game->IsInTopMenu.Value(); });
    StartRun();
    // No hit has happened in this run, so Train is simply the value a new run starts with.
    EXPECT_EQ(game->HitType(), CriticalHitType::Train);
}

TEST_F(RunLifeCycle, ASecondStumbleWhileStumblingKillsAFifthOfASecondLater) {
    StartRun();
    Wait(1);
    character->HandleStumble(StumbleType::Side, StumbleHorizontalHit::Left, StumbleVerticalHit::Middle,
                             "side");
    // Short enough that the first stumble is still going on, which is what makes the next one
    // deadly.
    Wait(0.5f);
    EXPECT_FALSE(game->isDead);  // One stumble only slows the runner and brings the guard.
    character->HandleStumble(StumbleType::Side, StumbleHorizontalHit::Left, StumbleVerticalHit::Middle,
                             "side");
    // Checked at 0.1 s and at 0.25 s, on either side of the expected 0.2 s.
    Wait(0.1f);
    EXPECT_FALSE(game->isDead);
    Wait(0.15f);
    EXPECT_TRUE(game->isDead);
}

TEST_F(RunLifeCycle, AHoverboardTakesTheHitAndTheRunGoesOn) {
    StartRun();
    Wait(1);
    Helmet& board = Helmet::Instance();
    game->GetAttachment().Add(board);
    // The board is spent in the runner's place: it is told to stop, the run stays in the running
    // state, and the guard is at its nearest distance at once, without a step in between.
    game->OnCriticalHit(CriticalHitType::Train);
    EXPECT_FALSE(game->isDead);
    EXPECT_EQ(game->GetCharacterState(), Ref<CharacterState>(running));
    EXPECT_EQ(board.Stop, StopFlag::STOP);
    EXPECT_EQ(boss->distanceToCharacter, boss->distanceToCharacterMin);
}

TEST_F(RunLifeCycle, QuittingToTheMenuMidRunLeavesNothingBehind) {
    StartRun();
    Wait(1);
    Helmet& board = Helmet::Instance();
    game->GetAttachment().Add(board);
    Stats().RegisterPowerup(PropType::coinmagnet);
    // A stumble death under way, and a missed once-portal.
    character->HandleStumble(StumbleType::Side, StumbleHorizontalHit::Left, StumbleVerticalHit::Middle,
                             "side");
    character->HandleStumble(StumbleType::Side, StumbleHorizontalHit::Left, StumbleVerticalHit::Middle,
                             "side");
    // Set by hand, like the recording below, so that the next run has something left over to
    // reset.
    game->cityOnceShowCount = 1;
    game->haveVideoRecorded = ScreenRecordResult::Success;  // This run's recording, ready to share.
    // Coins a flight or a pogo stick laid in the air go back to the pool.
    int airRows = 0, jumpRows = 0;
    PowerupServices::Instance().releaseAirCoins = [&airRows] { ++airRows; };
    PowerupServices::Instance().releaseJumpCoins = [&jumpRows] { ++jumpRows; };
    game->StartTopMenu();
    // Well beyond the 0.2 s after which the second stumble would kill. If quitting had left that
    // death pending, it would strike in the menu and isDead would show it.
    Wait(2);
    EXPECT_FALSE(game->GetCharacterState());
    EXPECT_FALSE(game->isDead);
    EXPECT_FALSE(game->IsInGame.Value());
    EXPECT_TRUE(game->IsInTopMenu.Value());
    EXPECT_FALSE(game->GetAttachment().IsActive(board));
    EXPECT_TRUE(Stats().GetActivePowerups().empty());
    EXPECT_FALSE(Stats().pausePowerups);
    EXPECT_FALSE(boss->isShowing);
    EXPECT_FALSE(boss->Enabled());
    EXPECT_FALSE(loop->IsPlaying());
    // At least once is all that is asked, since releasing the coins again does not matter here.
    EXPECT_GE(airRows, 1);
    EXPECT_GE(jumpRows, 1);

    StartRun();
    EXPECT_EQ(game->cityOnceShowCount, 0);
    EXPECT_EQ(game->haveVideoRecorded, ScreenRecordResult::Fail) << "the next run has recorded nothing yet";
    Wait(1);
    EXPECT_FALSE(game->isDead);
    // The magnet picked up in the last run scored points, so zero here means that the score was
    // reset too.
    EXPECT_EQ(Stats().score(), 0);
}

TEST_F(RunLifeCycle, QuittingDuringTheIntroPanDoesNotStartTheRunLater) {
    // The hook returns the length of the camera animation in seconds, and the intro waits for it.
    // With the fixture's default there is no such hook.
    RunServices::Instance().playCameraAnimation = [](std::string_view, float) { return 1.2f; };
    game->StartGame();
    Wait(0.5f);
    EXPECT_FALSE(game->GetCharacterState());  // The pan runs.
    game->StartTopMenu();
    // Longer than what remained of the pan. A start still waiting for its end would set a state
    // and IsInGame by now.
    Wait(3);
    EXPECT_FALSE(game->GetCharacterState());
    EXPECT_FALSE(game->IsInGame.Value());
}

TEST_F(RunLifeCycle, TheIntroPanEndsWithTheRunsFieldOfView) {
    // Only the start pan is given a length; other animations return 0 and hold nothing up.
    RunServices::Instance().playCameraAnimation = [](std::string_view name, float) {
        return name == "startPan" ? 1.2f : 0.0f;
    };
    const Ref<Camera> camera = characterCamera->GetCamera();
    // Differs from the 40 in the fixture's run camera, so a view changed too early would show at
    // once.
    camera->fieldOfView = 80;
    game->StartGame();
    Wait(1.0f);  // Of 2 s: the view still holds.
    EXPECT_NEAR(camera->fieldOfView, 80, 1e-3);
    EXPECT_FALSE(game->GetCharacterState());
    Wait(1.2f);
    EXPECT_EQ(game->GetCharacterState(), Ref<CharacterState>(running));
    EXPECT_TRUE(game->IsIntroEnd);
}

TEST_F(RunLifeCycle, EachTapDuringTheFirstMenuPanHalvesTheWaitLeft) {
    std::vector<float> speeds;
    // The pan lasts 4 s. The tap after 1 s finds 3 s left and halves them to 1.5, so the menu
    // appears about 2.5 s in: not yet at 2.0, but there at 2.6. Without the tap it would take the
    // full 4.
    RunServices::Instance().playCameraAnimation = [](std::string_view, float) { return 4.0f; };
    RunServices::Instance().setCameraAnimationSpeed = [&speeds](float speed) { speeds.push_back(speed); };
    int shown = 0;
    game->OnMenuScreenShown.Subscribe(&spy, [&shown] { ++shown; });
    game->firstStart = true;
    game->StartTopMenu();
    Wait(1);
    Input::Instance().Press({270, 480});
    Wait(0.5f);
    Input::Instance().Release({270, 480});
    Wait(0.5f);  // 1.5 s were left at the tap.
    EXPECT_EQ(shown, 0);
    Wait(0.6f);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(game->firstStart);
    // The press is held for half a second yet counts as one tap, so the animation speed is doubled
    // once.
    EXPECT_EQ(speeds, std::vector<float>{2});
}

TEST_F(RunLifeCycle, StepsTheSameAtThirtySixtyAndAHundredFortyFourFrames) {
    struct Sample {
        float z, speed, meters, guard;
    };
    std::vector<Sample> samples;
    // The run at 60 frames comes first because the others are compared with samples[0].
    for (const float fps : {60.0f, 30.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        StartRun();
        StepAt(fps, 4);
        samples.push_back({Position().z, game->currentLevelSpeed, Stats().meters, boss->distanceToCharacter});
        // Each run starts from the menu again, so distance, speed and guard begin alike at every
        // frame rate.
        game->StartTopMenu();
        Step();
    }
    for (const Sample& sample : samples) {
        // At 30 frames a second one frame covers 110 / 30 = 3.7 units, just under the tolerance.
        EXPECT_NEAR(sample.z, samples[0].z, 4);  // Within a frame of travel at 30 a second.
        EXPECT_NEAR(sample.speed, samples[0].speed, 0.1);
        EXPECT_NEAR(sample.meters, samples[0].meters, 1);
        EXPECT_NEAR(sample.guard, samples[0].guard, 0.5);
    }
}

TEST_F(RunLifeCycle, TheStartOfARunTellsTheTrackItIsOnAndThePlayersLevel) {
    auto bridge = std::make_shared<RecordingBridge>();
    // The bridge is in place before Init and so receives the events from the start.
    VeskSdk::Instance().SetBridge(bridge);
    VeskSdk::Instance().Init();
    PlayerInfo& player = PlayerInfo::Instance();
    // The level and both counters are read beforehand, so the checks hold whatever values the
    // player begins with.
    const std::string level = std::to_string(player.amountOfLevel());
    const int runs = player.numberOfRunsPerDay();
    const int mineRuns = Preferences::GetInt("NewPlayCanEnterMineAmount");
    StartRun();
    // This is what turns the second run's type from tutorial to endless.
    player.SetTutorialCompleted(true);
    game->StartTopMenu();
    Step();
    StartRun();
    EXPECT_EQ(game->playType, "endless");
    EXPECT_THAT(bridge->Events("gt_start_play"),
                ElementsAre("ectype_type,tutorial,lev," + level + ",ectype_id,0,ectype_name,0",
                            "ectype_type,endless,lev," + level + ",ectype_id,0,ectype_name,0"));
    EXPECT_EQ(player.numberOfRunsPerDay(), runs + 2);
    EXPECT_EQ(Preferences::GetInt("NewPlayCanEnterMineAmount"), mineRuns + 2);
}

TEST_F(RunLifeCycle, TheSpeedClimbsItsRampAndTheRunsSecondsStandStillUnderTheSaveMePopup) {
    const Game::SpeedInfo ramp;
    // The speed rises from 110 to 220 over 200 s, or 0.55 a second: 110 + 0.55 * 199 = 219.45.
    // After 200 s it stays at 220.
    const std::pair<float, float> cases[] = {{0, 110}, {100, 165}, {199, 219.45f}, {200, 220}, {500, 220}};
    for (const auto& [time, expected] : cases) EXPECT_NEAR(Game::Speed(time, ramp), expected, 1e-3) << time;

    TasksManager::Instance().SetInRun(true);
    StartRun();
    Wait(2.5f);
    EXPECT_EQ(Reported(TaskTarget::TimeDeath), 2);  // Whole seconds, as they pass.
    // Moves the ramp's clock on by 100 s. At about 102.5 s the speed is 110 + 0.55 * 102.5 =
    // 166.4, where 2.5 s alone would give only 111.4.
    game->ChangeCurrentSpeed(100);                  // A jetpack pushes the ramp on.
    Step();
    EXPECT_NEAR(game->currentLevelSpeed, Game::Speed(game->t, game->speed), 1e-3);
    EXPECT_GT(game->currentLevelSpeed, 165);

    // Set directly, without a death or a popup: the flag alone has to stop both clocks and the
    // reports of whole seconds.
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME() = true;
    const float levelSpeed = game->currentLevelSpeed;
    const float duration = game->GetDuration();
    Wait(3);
    EXPECT_NEAR(game->currentLevelSpeed, levelSpeed, 1e-3);
    EXPECT_NEAR(game->GetDuration(), duration, 1e-3);
    EXPECT_EQ(Reported(TaskTarget::TimeDeath), 2);
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME() = false;
    Wait(1);
    // The half second gathered before the halt is kept: 2.5 s and 1 s more make 3.5, so a third
    // whole second is reported.
    EXPECT_EQ(Reported(TaskTarget::TimeDeath), 3);
    // The manager is shared between tests, so the switch is put back.
    TasksManager::Instance().SetInRun(false);
}

TEST_F(RunLifeCycle, TheBackAndHomeKeysHandTheQuitToThePlatformInTheMenuAndInARun) {
    int quits = 0;
    RunServices::Instance().quit = [&quits] { ++quits; };
    for (const Key key : {Key::Escape, Key::Home}) {
        Input::Instance().PressKey(key);
        // A second frame follows so that a key press seen twice would raise the count.
        Step(2);  // Seen on one frame only.
    }
    StartRun();
    Input::Instance().PressKey(Key::Escape);
    Step(2);
    EXPECT_TRUE(game->IsInGame.Value());  // The platform decides; the run goes on meanwhile.
    // Escape and Home in the menu and Escape in the run make three.
    EXPECT_EQ(quits, 3);
}

TEST_F(RunLifeCycle, WhatFollowsTheRunnersDepthStartsWithPlayAndGoesBackInTheMenu) {
    Node& follower = Node::Create("follower");
    // An offset in all three axes, so the last check can tell a full return to the starting place
    // from a reset of the depth alone.
    follower.SetPosition({3, 50, 10});
    game->followZ = follower.Add<FollowZ>();
    game->followZ->target = Ref<Node>(character->node());
    RunServices::Instance().playCameraAnimation = [](std::string_view name, float) {
        return name == "startPan" ? 0.6f : 0.0f;
    };
    game->StartGame();
    Wait(0.5f);  // The pan runs.
    // While the pan plays the run has not begun, so the follower must not move yet.
    EXPECT_FALSE(game->followZ->Enabled());
    StepUntil([this] { return game->IsIntroEnd; });
    Wait(1);
    EXPECT_TRUE(game->followZ->Enabled());
    EXPECT_NEAR(follower.Position().z, Position().z, 1e-3);
    game->StartTopMenu();
    Step();
    EXPECT_FALSE(game->followZ->Enabled());
    EXPECT_EQ(follower.Position(), Vec3(3, 50, 10));
}

TEST_F(RunLifeCycle, ARunnerKilledHighInTheAirFallsASecondAtMostAndWaterHoldsItWhereItIs) {
    struct Case {
        CriticalHitType hit;
        float noPopupYet, popupBy;  // Seconds after the hit.
        bool falls;
    };
    // The train hit allows up to a second of falling and then 0.5 s, so the popup is due at 1.5 s.
    // In water the fall is left out and two waits of 0.5 s make 1.0 s. The two times in each case
    // lie 0.1 s to either side.
    const Case cases[] = {{CriticalHitType::Train, 1.4f, 1.6f, true},
                          {CriticalHitType::FallIntoWater, 0.9f, 1.1f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.hit));
        popups.clear();
        StartRun();
        Wait(1);
        const Vec3 at = Position();
        // Only the height changes. From 400 the floor is out of reach within the time allowed, so
        // the limit on the fall is tested and not a landing.
        character->node().SetPosition({at.x, 400, at.z});
        Physics::Teleported(character->node());
        Step();  // Off the ground.
        const float height = Position().y;
        game->OnCriticalHit(c.hit);
        ASSERT_TRUE(game->isDead);
        Wait(c.noPopupYet);
        EXPECT_TRUE(popups.empty());
        // Under gravity 200 a fall of 1.4 s covers at most about 196 units, which leaves the
        // runner above 200.
        EXPECT_GT(Position().y, 100);  // Nowhere near the floor yet.
        // Compares the drop with what the case expects: the train victim must have sunk, the one
        // in water must still hang where it was hit.
        EXPECT_EQ(Position().y < height - 1, c.falls);
        Wait(c.popupBy - c.noPopupYet);
        EXPECT_THAT(popups, ElementsAre("SaveMePopup"));
        revive->SendSkipRevive();
        StepUntil([this] { return game->IsInTopMenu.Value(); });
    }
}

}  // namespace
}  // namespace game
