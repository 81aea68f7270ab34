#include <filesystem>

#include "content/screens/screens.h"
#include "content/sounds/sound_table.h"
#include "engine/audio/audio_source.h"
#include "engine/host/input.h"
#include "engine/host/preferences.h"
#include "engine/scene/resources.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_dispatch.h"
#include "game/core/player_info.h"
#include "game/economy/economy_screens.h"
#include "game/economy/economy_services.h"
#include "game/economy/prop_type.h"
#include "game/economy/reward_manager.h"
#include "game/economy/trial_manager.h"
#include "game/platform/ad_strategy.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/powerups/character_attachment_collection.h"
#include "game/powerups/helmet.h"
#include "game/presentation/score_counter_sound_player.h"
#include "game/run/run_fixture.h"
#include "game/ui/game_over_new_ui.h"
#include "game/ui/game_over_screen.h"
#include "game/ui/helmet_button_help.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/pause_screen.h"
#include "game/ui/popups/settings_popup.h"
#include "game/ui/powerup_hud.h"
#include "game/ui/save_me_popup.h"
#include "game/ui/shop/task_list.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

// A whole run scene with the game's own interface over it: menu, run, save-me, game over.
class RunScreens : public RunTest {
protected:
    RunScreens() {
        content::RegisterScreens(Resources::Instance());
        content::BuildInterface(false);
        Step();
        screens = UIScreenController::Instance();
        // No run here beats the best score, so no celebration comes between a run and its results.
        PlayerInfo::Instance().SetHighestScore(1 << 30);
        screens->SwitchScreen("FrontUI");
        Step(2);
    }

    std::string Top() const { return screens->GetTopScreenName().value_or(""); }
    std::string Popup() const { return screens->GetCurrentPopupName(); }

    void Tap(const std::string& name) { TapButton(name); }
    bool CanTap(const std::string& name) const {
        return TouchDispatch::Instance().TapPoint(name).has_value();
    }

    template <class T>
    Ref<T> Cached(const char* name) const {
        return screens->GetScreenFromCache(name).As<T>();
    }

    void StartFromMenu() {
        Tap("start");
        StepUntil([this] { return game->IsIntroEnd && Cached<IngameScreen>("IngameUI")->started(); });
        ASSERT_EQ(Top(), "IngameUI");
    }

    void DieAndWaitForSaveMe() {
        DieOnATrain();
        StepUntil([this] { return Popup() == "SaveMePopup"; }, 5);
        ASSERT_EQ(Popup(), "SaveMePopup");
        Wait(0.4f);  // The popup springs in.
    }

    // Declines the revive after the first second and waits for the payout panel.
    void DeclineAndWaitForPayout() {
        Wait(1.2f);
        Tap("close");
        StepUntil([this] { return Top() == "GameoverUI"; }, 3);
        ASSERT_EQ(Top(), "GameoverUI");
        StepUntil([this] { return CanTap("claim"); }, 6);
    }

    Ref<UIScreenController> screens;
};

TEST_F(RunScreens, OneRunFromTheMenuThroughSaveMeAndTheCountUpToTheClaimAndBack) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfCoins(0);
    EXPECT_TRUE(CanTap("start"));
    StartFromMenu();
    const Ref<IngameScreen> hud = Cached<IngameScreen>("IngameUI");
    EXPECT_FLOAT_EQ(hud->panel->alpha, 1);

    Stats().SetCoins(50);
    DieAndWaitForSaveMe();
    EXPECT_FALSE(CanTap("pause"));  // Hidden while the popup is open.
    EXPECT_TRUE(CanTap("keysButton") || CanTap("videoButton") || CanTap("freeButton"));

    DeclineAndWaitForPayout();
    const Ref<GameOverScreen> over = Cached<GameOverScreen>("GameoverUI");
    EXPECT_EQ(over->collectedCoinLabel->text(), "50");
    EXPECT_EQ(over->scoreLabel->text(), std::to_string(over->finalScore()));

    Tap("claim");
    EXPECT_EQ(player.amountOfCoins(), 50);
    // A late grant of the doubled payout pays nothing more.
    VeskSdkListener::OnAdEvent()(VeskSdk::AdEventType::RewardAdShowFinished,
                                 GameOverNewUI::kDoubleCoinsRewardId, "", 2);
    EXPECT_EQ(player.amountOfCoins(), 50);
    Wait(0.5f);
    EXPECT_TRUE(CanTap("again"));
    Tap("menu");
    StepUntil([this] { return Top() == "FrontUI"; }, 2);
    EXPECT_EQ(Top(), "FrontUI");
    EXPECT_FALSE(game->IsInGame.Value());
}

TEST_F(RunScreens, TheCoinCountUpTicksUntilItReachesTheRunsCoins) {
    content::sounds::RegisterSounds(Resources::Instance());
    StartFromMenu();
    Stats().SetCoins(100);
    DieAndWaitForSaveMe();
    Wait(1.2f);
    Tap("close");
    StepUntil([this] { return Top() == "GameoverUI"; }, 3);
    const Ref<GameOverScreen> over = Cached<GameOverScreen>("GameoverUI");
    ASSERT_TRUE(over->scoreCounterSoundPlayer) << "the screen's ticks are found when it is set up";
    const Ref<AudioSource> source = over->scoreCounterSoundPlayer->scoreSource;
    ASSERT_TRUE(source && source->clip);
    StepUntil([&] { return over->IsCountingUpCoins(); }, 6);
    ASSERT_TRUE(over->IsCountingUpCoins());
    // A tick starts where the source plays from its first sample.
    int ticks = 0;
    const auto listen = [&] {
        Step();
        if (source->IsPlaying() && source->Time() == 0) ++ticks;
    };
    for (int frame = 0; frame < 600 && over->IsCountingUpCoins(); ++frame) listen();
    ASSERT_FALSE(over->IsCountingUpCoins());
    // 100 coins count for 1.65 s, a tick each sixteenth of a second.
    EXPECT_NEAR(ticks, 26, 3);
    EXPECT_FALSE(over->scoreCounterSoundPlayer->playScore);
    ticks = 0;
    for (int frame = 0; frame < 30; ++frame) listen();
    EXPECT_LE(ticks, 1) << "one last tick at most, then silence";
    EXPECT_EQ(over->collectedCoinLabel->text(), "100");
}

// The final score is the run's and twice its coins at the mission set's multiplier: the label shows
// the run's first and counts up to it with the coins. Only a final score above the best is a new best,
// with its badge and its celebration before the results.
TEST_F(RunScreens, TheResultsCountTheCoinsIntoTheScoreAndOnlyAHigherOneIsANewBest) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.InitCurrentTaskSet(2, 3, true);
    ASSERT_EQ(player.rawMultiplier(), 3);
    StartFromMenu();
    DieAndWaitForSaveMe();
    Stats().SetScore(1000);
    Stats().SetCoins(50);
    Wait(1.2f);
    Tap("close");
    StepUntil([this] { return Top() == "GameoverUI"; }, 3);
    const Ref<GameOverScreen> over = Cached<GameOverScreen>("GameoverUI");
    EXPECT_EQ(over->scoreLabel->text(), "1000");
    EXPECT_EQ(over->finalScore(), 1300);
    StepUntil([&] { return over->IsCountingUpCoins(); }, 6);
    ASSERT_TRUE(over->IsCountingUpCoins());
    Wait(0.2f + 0.975f / 2);  // The pause before the count, then half of it.
    const int halfway = std::stoi(over->scoreLabel->text());
    EXPECT_GT(halfway, 1100);
    EXPECT_LT(halfway, 1200);
    EXPECT_GT(std::stoi(over->collectedCoinLabel->text()), 15);
    StepUntil([&] { return !over->IsCountingUpCoins(); }, 2);
    EXPECT_EQ(over->scoreLabel->text(), "1300");
    EXPECT_EQ(over->collectedCoinLabel->text(), "50");
    EXPECT_FALSE(over->hightScoreTip->ActiveSelf()) << "far below the best";
    Tap("claim");
    Wait(0.5f);
    Tap("menu");
    StepUntil([this] { return Top() == "FrontUI"; }, 2);

    const int best = player.highestScore();
    for (const int above : {0, 1}) {
        SCOPED_TRACE(above);
        StartFromMenu();
        DieAndWaitForSaveMe();
        Stats().SetScore(best - 300 + above);
        Stats().SetCoins(50);
        Wait(1.2f);
        Tap("close");
        StepUntil([this] { return Top() == "GameoverUI"; }, 3);
        Step();
        EXPECT_EQ(over->hightScoreTip->ActiveSelf(), above == 1);
        EXPECT_EQ(player.highestScore(), best + above);
        EXPECT_EQ(RewardManager::rewardsToUnlockCount(), above);
        EXPECT_EQ(Popup(), above ? "CelebrationPopup" : "");
        if (above) break;
        StepUntil([this] { return CanTap("claim"); }, 6);
        Tap("claim");
        Wait(0.5f);
        Tap("menu");
        StepUntil([this] { return Top() == "FrontUI"; }, 2);
    }
}

TEST_F(RunScreens, PlayAgainStartsTheNextRunFromTheGameOver) {
    StartFromMenu();
    Stats().SetCoins(20);
    DieAndWaitForSaveMe();
    DeclineAndWaitForPayout();
    Tap("claim");
    Wait(0.5f);
    Tap("again");
    StepUntil([this] { return game->IsIntroEnd; });
    EXPECT_EQ(Top(), "IngameUI");
    EXPECT_TRUE(game->IsInGame.Value());
}

// A plain claim brings the lottery wheel's panel; a doubled payout does not. The share button shows
// only for a recorded run, with its marker while the recording is still being edited.
TEST_F(RunScreens, AfterAClaimTheLotteryIsOfferedAndARecordedRunCanBeShared) {
    StartFromMenu();
    Stats().SetCoins(20);
    DieAndWaitForSaveMe();
    DeclineAndWaitForPayout();
    EXPECT_FALSE(CanTap("share"));
    EXPECT_FALSE(CanTap("lottery"));
    Tap("claim");
    Wait(0.5f);
    EXPECT_TRUE(CanTap("lottery"));
    EXPECT_FALSE(CanTap("try")) << "nothing offers the trial button";
    Tap("again");
    StepUntil([this] { return game->IsIntroEnd; });

    Stats().SetCoins(20);
    DieAndWaitForSaveMe();
    game->haveVideoRecorded = VeskSdk::ScreenRecordResult::EditingProgress;
    DeclineAndWaitForPayout();
    const Ref<GameOverNewUI> panel = Cached<GameOverScreen>("GameoverUI")->selectUI;
    EXPECT_TRUE(CanTap("share"));
    EXPECT_TRUE(panel->circleSpr->node().ActiveSelf());
    VeskSdkListener::OnRecordEvent()(VeskSdk::ScreenRecordResult::Success, "clip");
    EXPECT_FALSE(panel->circleSpr->node().ActiveSelf());
    panel->AfterDoubleCoins(20);
    Wait(0.5f);
    // The shared clip's reward is shown over the results; collected, it leaves them to the player.
    EXPECT_EQ(Popup(), "GetFreeRewardPopup");
    Tap("get");
    Wait(1.8f);
    EXPECT_FALSE(CanTap("lottery"));
    EXPECT_TRUE(CanTap("again"));
}

TEST_F(RunScreens, PauseFreezesTheRunAndResumeCountsDownBeforeItGoesOn) {
    StartFromMenu();
    Tap("pause");
    EXPECT_EQ(Top(), "PauseUI");
    EXPECT_TRUE(game->isPaused());
    const float z = Position().z;

    Tap("resume");
    EXPECT_EQ(Top(), "IngameUI");
    const Ref<IngameScreen> hud = Cached<IngameScreen>("IngameUI");
    EXPECT_TRUE(hud->countingDown());
    EXPECT_TRUE(game->isPaused());
    // Away from the application the countdown stands still.
    app->SetFocused(false);
    Wait(3);
    EXPECT_TRUE(hud->countingDown());
    app->SetFocused(true);
    Step(2);
    // Coming back during a run opens the pause screen again; resume once more.
    if (Top() == "PauseUI") Tap("resume");
    Wait(1.9f);  // 3 countdown seconds at 1.75 a second.
    EXPECT_FALSE(hud->countingDown());
    EXPECT_FALSE(game->isPaused());
    Wait(0.5f);
    EXPECT_GT(Position().z, z);
}

// Leaving the window mid-run saves the profile and stops the run where it stands; coming back opens
// the pause screen, from which the run goes on.
TEST_F(RunScreens, LosingFocusMidRunSavesAndFreezesItAndComingBackOpensThePause) {
    StartFromMenu();
    Wait(0.5f);
    const auto saves = [this] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dataDirectory.Path()))
            if (entry.path().filename().string().starts_with("playerdata")) ++count;
        return count;
    };
    ASSERT_EQ(saves(), 0);
    PlayerInfo::Instance().SetAmountOfCoins(4321);
    app->SetFocused(false);
    Step();
    app->writes.Flush();  // The save is handed to the writer's thread; here it has reached the disk.
    EXPECT_GT(saves(), 0) << "the profile was not saved as the focus left";
    EXPECT_FALSE(PlayerInfo::Instance().Dirty());
    const float z = Position().z;
    Wait(2);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FLOAT_EQ(Position().z, z);
    EXPECT_EQ(Top(), "IngameUI");

    app->SetFocused(true);
    Step(2);
    EXPECT_EQ(Top(), "PauseUI");
    EXPECT_TRUE(game->isPaused());
    Tap("resume");
    Wait(2.4f);  // The countdown, then half a second of running.
    EXPECT_FALSE(game->isPaused());
    EXPECT_GT(Position().z, z);

    // Back from the recording guide the run goes on at once, and the mark is used up.
    game->okguiderecorded = true;
    app->SetFocused(false);
    Step();
    app->SetFocused(true);
    Step(2);
    EXPECT_EQ(Top(), "IngameUI");
    EXPECT_FALSE(game->isPaused());
    EXPECT_FALSE(game->okguiderecorded);
}

// Back from the background on the pause screen, the resume button is grey and takes no touch for a
// second of real time, so that the tap that woke the game does not also end the pause.
TEST_F(RunScreens, TheResumeButtonIsLockedForASecondAfterComingBack) {
    StartFromMenu();
    Tap("pause");
    ASSERT_EQ(Top(), "PauseUI");
    const Ref<ResumeButtonHelper> resume =
        screens->GetScreenFromCache("PauseUI")->node().GetInChildren<ResumeButtonHelper>();
    ASSERT_TRUE(resume);
    app->SetPaused(true);
    Step();
    app->SetPaused(false);
    Step();
    EXPECT_FALSE(resume->isButtonEnabled());
    EXPECT_FALSE(CanTap("resume"));
    Wait(0.8f);
    EXPECT_FALSE(resume->isButtonEnabled());
    Wait(0.4f);
    EXPECT_TRUE(resume->isButtonEnabled());
    Tap("resume");
    EXPECT_EQ(Top(), "IngameUI");
}

// With the last mission set done the pause screen has no missions to show, nor an empty panel for
// them; its title stays.
TEST_F(RunScreens, ThePauseShowsNoMissionsOnceTheLastSetIsDone) {
    PlayerInfo& player = PlayerInfo::Instance();
    for (const int set : {0, 29}) {
        SCOPED_TRACE(set);
        player.InitCurrentTaskSet(set, 3, true);
        StartFromMenu();
        Tap("pause");
        ASSERT_EQ(Top(), "PauseUI");
        const Ref<PauseScreen> pause = Cached<PauseScreen>("PauseUI");
        const bool missionsLeft = player.rawMultiplier() != 30;
        EXPECT_EQ(pause->taskList->node().ActiveInHierarchy(), missionsLeft);
        EXPECT_EQ(pause->missionPanel->ActiveSelf(), missionsLeft) << "no empty panel";
        EXPECT_EQ(pause->titleWithoutMissions->ActiveSelf(), !missionsLeft) << "the title stays";
        Tap("menu");
        StepUntil([this] { return Top() == "FrontUI"; }, 2);
    }
}

TEST_F(RunScreens, ThePauseMenuButtonLeavesTheRunWithoutAGameOver) {
    PlayerInfo::Instance().SetAmountOfCoins(0);
    StartFromMenu();
    Stats().SetCoins(30);
    Tap("pause");
    EXPECT_TRUE(SettingsPopup::IsInPause()) << "the settings opened from here know the run is paused";
    Tap("menu");
    StepUntil([this] { return Top() == "FrontUI"; }, 2);
    EXPECT_EQ(Top(), "FrontUI");
    EXPECT_FALSE(SettingsPopup::IsInPause());
    EXPECT_FALSE(game->isPaused());
    EXPECT_EQ(PlayerInfo::Instance().amountOfCoins(), 0);
}

// As a run closes, the mission engine learns how long the runner has kept to its lane.
TEST_F(RunScreens, TheRunsEndHearsHowLongTheRunnerKeptToItsLane) {
    StartFromMenu();
    Wait(2.5f);
    const std::function<int()>& secondsInLane = EconomyScreens::Instance().secondsInLane;
    ASSERT_TRUE(secondsInLane);
    EXPECT_EQ(secondsInLane(), 2);
    game->GetCharacter()->ChangeTrack(1, 0.2f);
    Wait(1.2f);
    EXPECT_EQ(secondsInLane(), 1);
}

// A character lent by a video for one run goes back after the game over's chests, or when the run is
// left from the pause screen.
TEST_F(RunScreens, ATrialCharacterGoesBackAfterItsRun) {
    PlayerInfo& player = PlayerInfo::Instance();
    const int own = player.currentCharacter();
    game->TestCharacter(own + 1, 0);
    StartFromMenu();
    EXPECT_EQ(player.currentCharacter(), own + 1);
    Tap("pause");
    Tap("menu");
    StepUntil([this] { return Top() == "FrontUI"; }, 2);
    EXPECT_EQ(player.currentCharacter(), own);
    EXPECT_EQ(Preferences::GetInt("preCharacter"), -1);

    game->TestCharacter(own + 1, 0);
    StartFromMenu();
    DieAndWaitForSaveMe();
    DeclineAndWaitForPayout();
    EXPECT_EQ(player.currentCharacter(), own);
    EXPECT_FALSE(game->IsInTest());
}

// The game over credits the trial with the run's share of its goal, which the profile keeps for the
// next trial run: milliseconds run with a lent character, coins collected on a lent board.
TEST_F(RunScreens, TheGameOverCreditsTheTrialWithTheRunsShare) {
    ConnectEconomyToProfile();  // as loading the catalogues does
    for (const TrialInfo::TrialType kind : {TrialInfo::TrialType::Character, TrialInfo::TrialType::Helmet}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Node& node = Node::Create("trials");
        node.SetActive(false);
        TrialManager& trials = node.Add<TrialManager>();
        TrialInfo offer;
        offer.type = kind;
        offer.characterType = Characters::CharacterType::clown;
        offer.helmetType = Helmets::HelmType::snowhelm;
        offer.aim = 3;
        offer.taskAim = kind == TrialInfo::TrialType::Character ? 600 : 100000;  // no goal is met
        trials.infos = {offer};
        trials.orders = {0, 0, 0};
        node.SetActive(true);
        Step();
        ASSERT_TRUE(trials.currentTrialInfo);
        PlayerInfo& player = PlayerInfo::Instance();
        const int before = player.CurrentTrialInfoProgress();
        // A lent board would absorb the crash: the board's trial is taken up once the run is on.
        if (kind == TrialInfo::TrialType::Character) trials.Begin();
        StartFromMenu();
        if (kind == TrialInfo::TrialType::Helmet) trials.IsTestHelm = true;
        Stats().SetCoinsWithHelmet(40);
        Wait(2);
        DieAndWaitForSaveMe();
        DeclineAndWaitForPayout();
        const int credited = player.CurrentTrialInfoProgress() - before;
        if (kind == TrialInfo::TrialType::Helmet) {
            EXPECT_EQ(credited, 40);
        } else {
            EXPECT_GT(credited, 2000) << "milliseconds since play began";
            EXPECT_LT(credited, 30000);
        }
        EXPECT_FALSE(trials.IsInTest()) << "the lent item goes back after the credit";
        Tap("menu");
        StepUntil([this] { return Top() == "FrontUI"; }, 2);
        node.Destroy();
        Step();
    }
}

// A beaten best of a player never asked to rate brings the rating prompt over the results, once the
// run's celebration has gone; a player who has said no is not asked.
class RatingPrompt : public RunScreens {
protected:
    // Ends a run that beats the best, passes its celebration and gives the popups queued then.
    std::vector<std::string> PopupsOverABeatenBest() {
        PlayerInfo& player = PlayerInfo::Instance();
        player.SetNumberOfRuns(3);
        StartFromMenu();
        DieAndWaitForSaveMe();
        Stats().SetScore(player.highestScore() + 1);
        Wait(1.2f);
        Tap("close");
        StepUntil([this] { return Top() == "GameoverUI"; }, 3);
        Step();
        EXPECT_THAT(screens->popupQueue(), testing::ElementsAre("CelebrationPopup"));
        StepUntil([this] {
            const Ref<UIBaseScreen> shown = screens->GetScreenFromCache("CelebrationPopup");
            return shown && shown->isActive;
        });
        screens->ClosePopup();
        Wait(1);
        return screens->popupQueue();
    }
};

TEST_F(RatingPrompt, ComesOverTheResultsOfTheFirstBeatenBest) {
    Preferences::DeleteKey("LIKEOURGAME");
    EXPECT_THAT(PopupsOverABeatenBest(), testing::ElementsAre("RatingPopup"));
    EXPECT_EQ(PlayerInfo::Instance().showRatingPopupCount(), 1);
    EXPECT_FALSE(AdStrategy::showRatingPopup()) << "the decision is spent";
}

TEST_F(RatingPrompt, NeverComesToAPlayerWhoSaidNo) {
    Preferences::SetInt("LIKEOURGAME", -1);
    EXPECT_THAT(PopupsOverABeatenBest(), testing::IsEmpty());
    EXPECT_EQ(PlayerInfo::Instance().showRatingPopupCount(), 0);
}

// The run and the game over carry the banner while they are on top; the pause screen does not.
TEST_F(RunScreens, TheBannerShowsOnTheRunAndTheGameOverOnly) {
    const Ref<AdStrategy> ads = AdStrategy::Instance();
    EXPECT_FALSE(ads->isShowingBanner);
    StartFromMenu();
    EXPECT_TRUE(ads->isShowingBanner);
    Tap("pause");
    EXPECT_FALSE(ads->isShowingBanner);
    Tap("resume");
    Wait(0.1f);
    EXPECT_TRUE(ads->isShowingBanner);
    DieAndWaitForSaveMe();
    EXPECT_FALSE(ads->isShowingBanner) << "the save-me popup has the focus";
    DeclineAndWaitForPayout();
    EXPECT_TRUE(ads->isShowingBanner);
}

// With the video and gem buttons both shown, both hear the video's grant: it revives once.
TEST_F(RunScreens, OneVideoRevivesOnceAndDoublesThePriceOnce) {
    StartFromMenu();
    SaveMeManager::IncrementNumberOfUsedKeys();  // 4: as after an earlier revive.
    DieAndWaitForSaveMe();
    const Ref<SaveMePopup> popup = Cached<SaveMePopup>("SaveMePopup");
    popup->FreeBtn->SetActive(false);
    popup->WatchVideoBtn->SetActive(true);
    popup->UseKeysBtn->SetActive(true);
    Step();
    for (int i = 0; i < 2; ++i)
        VeskSdkListener::OnAdEvent()(VeskSdk::AdEventType::RewardAdShowFinished, SaveMePopup::kReviveRewardId,
                                     "", 2);
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 8);
    Wait(0.5f);
    EXPECT_TRUE(Popup().empty());
    StepUntil([this] { return !game->isDead; }, 3);
    EXPECT_FALSE(game->isDead);
    EXPECT_NE(Top(), "GameoverUI");
    // Back in the run, the same three-second countdown as after the pause holds it until it ends.
    const Ref<IngameScreen> hud = Cached<IngameScreen>("IngameUI");
    StepUntil([&] { return hud->countingDown(); }, 3);
    EXPECT_TRUE(hud->countingDown());
    EXPECT_TRUE(game->isPaused());
    StepUntil([&] { return !hud->countingDown(); }, 2.5f);
    EXPECT_FALSE(game->isPaused());
}

// A revive in the clock's last moment is a revive, not also a time-out that resets the price.
TEST_F(RunScreens, TheClockStopsAtTheFirstOutcome) {
    StartFromMenu();
    PlayerInfo::Instance().SetAmountOfKeys(10);
    DieAndWaitForSaveMe();
    const Ref<SaveMePopup> popup = Cached<SaveMePopup>("SaveMePopup");
    popup->FreeBtn->SetActive(false);
    popup->WatchVideoBtn->SetActive(true);
    Step();
    Wait(9.5f);  // With the spring-in, a tenth of a second is left.
    ASSERT_EQ(Popup(), "SaveMePopup");
    VeskSdkListener::OnAdEvent()(VeskSdk::AdEventType::RewardAdShowFinished, SaveMePopup::kReviveRewardId, "",
                                 2);
    Wait(1);
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 4);
    EXPECT_NE(Top(), "GameoverUI");
}

// A revive button's contents can be centred on a point whatever their own offset.
TEST_F(RunScreens, ARevivesUnitIsCentredOnThePointGiven) {
    Node& unit = Node::Create("unit");
    unit.SetLocalPosition({300, 20, 0});
    unit.AddChild("icon", {50, 0, 0}).Add<Sprite>().size = {100, 40};
    unit.AddChild("price", {150, 10, 0}).Add<Sprite>().size = {60, 40};
    SaveMeButton::CenterUnit(unit, 10);
    // The widgets span 0 to 180 around the unit, so their middle, 90, comes to 10.
    EXPECT_FLOAT_EQ(unit.LocalPosition().x, -80);
    EXPECT_FLOAT_EQ(unit.LocalPosition().y, 0);
}

TEST_F(RunScreens, TheSaveMeClockTimesOutIntoTheGameOver) {
    StartFromMenu();
    DieAndWaitForSaveMe();
    Wait(SaveMePopup::ANIMATION_DURATION + 0.5f);
    StepUntil([this] { return Top() == "GameoverUI"; }, 2);
    EXPECT_EQ(Top(), "GameoverUI");
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);
}

TEST(IngameScreenText, TheScoreIsPaddedToSixDigits) {
    EXPECT_EQ(IngameScreen::PaddedScore(0), "000000");
    EXPECT_EQ(IngameScreen::PaddedScore(99999), "099999");
    EXPECT_EQ(IngameScreen::PaddedScore(123456), "123456");
    EXPECT_EQ(IngameScreen::PaddedScore(1234567), "1234567");
}

TEST(GameOverCountUp, TakesLongerForMoreCoinsUpToThreeSeconds) {
    EXPECT_FLOAT_EQ(GameOverScreen::CountUpSeconds(0), 0.3f);
    EXPECT_FLOAT_EQ(GameOverScreen::CountUpSeconds(50), 0.975f);
    EXPECT_FLOAT_EQ(GameOverScreen::CountUpSeconds(500), 3);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The run-start offers: only what is in stock slides in, and a use spends one and starts it.
TEST_F(RunScreens, TheScoreBoosterOfferSpendsOneFromTheStockAndRaisesTheMultiplier) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.IncreaseUpgradeAmount(PropType::scorebooster, 1 - player.GetUpgradeAmount(PropType::scorebooster));
    player.IncreaseUpgradeAmount(PropType::headstart2000, -player.GetUpgradeAmount(PropType::headstart2000));
    int raised = 0;
    struct Spy : Tracked {
    } spy;
    SlideinPowerupHelper::OnScoreBoostActivated().Subscribe(&spy, [&raised] { ++raised; });
    StartFromMenu();
    const Ref<IngameScreen> hud = Cached<IngameScreen>("IngameUI");
    hud->slideinPowerupHelper->ShowPowerups();
    Wait(1);
    EXPECT_FALSE(CanTap("headstart"));
    Tap("scorebooster");
    EXPECT_EQ(player.GetUpgradeAmount(PropType::scorebooster), 0);
    EXPECT_TRUE(Stats().scoreBooster5Activated());
    EXPECT_EQ(raised, 1);
    Wait(1);
    EXPECT_FALSE(CanTap("scorebooster"));  // Once per slide-in.
}

// An offer's back lights up under the finger and fades back over half a second once it is lifted;
// while the run is paused, fingers leave it as it is.
TEST_F(RunScreens, AnOffersBackLightsUnderTheFingerAndFadesBack) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.IncreaseUpgradeAmount(PropType::headstart2000,
                                 1 - player.GetUpgradeAmount(PropType::headstart2000));
    StartFromMenu();
    const Ref<SlideinPowerupHelper> offers = Cached<IngameScreen>("IngameUI")->slideinPowerupHelper;
    offers->ShowPowerups();
    Wait(1);
    const Ref<SlideinPowerupButton> button = offers->powerupButtons[0];
    ASSERT_TRUE(button && button->_background);
    const Color resting = button->INACTIVE_BUTTON_BACKGROUND_COLOR;
    const Color lit = button->ACTIVE_BUTTON_BACKGROUND_COLOR;
    EXPECT_EQ(button->_background->color, resting);

    button->OnPress(true);
    EXPECT_EQ(button->_background->color, lit);
    button->OnPress(false);
    Wait(0.25f);
    const Color half = button->_background->color;
    EXPECT_GT(half.r, resting.r);
    EXPECT_LT(half.r, lit.r);
    Wait(0.3f);
    EXPECT_EQ(button->_background->color, resting);

    game->TriggerPause(true);
    button->OnPress(true);
    EXPECT_EQ(button->_background->color, resting);
    game->TriggerPause(false);
}

TEST_F(RunScreens, TheHoverboardButtonStartsABoardFromTheStockAndSlidesAwayWhileItRides) {
    PlayerInfo& player = PlayerInfo::Instance();
    if (player.tutorialStep() == 0) player.SetTutorialStep(1);
    player.IncreaseUpgradeAmount(PropType::helmet, 1 - player.GetUpgradeAmount(PropType::helmet));
    StartFromMenu();
    const Ref<IngameScreen> hud = Cached<IngameScreen>("IngameUI");
    ASSERT_TRUE(hud->helmetBtnHelp);
    hud->helmetBtnHelp->Show();
    Wait(1);
    EXPECT_EQ(hud->helmetBtnHelp->amountLbl->text(), "1");
    int boards = 0;
    struct Spy : Tracked {
    } spy;
    Helmet::Instance().OnStartHelmet.Subscribe(&spy, [&boards] { ++boards; });
    Tap("helmetButton");
    EXPECT_EQ(boards, 1);
    EXPECT_EQ(player.GetUpgradeAmount(PropType::helmet), 0);
    Wait(1);
    EXPECT_FALSE(CanTap("helmetButton"));

    // With none left the button is not offered at the next showing.
    hud->helmetBtnHelp->Show();
    Wait(1);
    EXPECT_FALSE(CanTap("helmetButton"));
}

TEST(PowerupBar, AHeadStartWithoutADurationShowsAnEmptyBar) {
    EXPECT_FLOAT_EQ(UIPowerupHelper::BarValue(3, 0), 0);
    EXPECT_FLOAT_EQ(UIPowerupHelper::BarValue(3, 12), 0.25f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The menu shows what the guided start's step allows and moves the step on from what other
// screens have seen.
TEST_F(RunScreens, TheMenuFollowsTheGuidedStart) {
    struct Case {
        int step;
        bool taskDone;
        int chestsOpened;
        int expected;
        std::vector<const char*> tappable, hidden;
    };
    const Case cases[] = {
        {0, false, 0, 0, {"start"}, {"character", "shop", "missions"}},
        {1, false, 0, 1, {"start", "character"}, {"shop", "missions"}},
        {2, false, 0, 2, {"start", "character", "shop"}, {"missions"}},
        {3, true, 0, 4, {"start", "character", "shop", "missions"}, {}},
        {8, true, 0, 4, {"start", "missions"}, {}},
        {9, true, 0, 10, {"start", "missions"}, {}},
        {11, false, 1, 13, {"start", "missions"}, {}},
    };
    PlayerInfo& player = PlayerInfo::Instance();
    for (const Case& c : cases) {
        player.SetTutorialStep(c.step);
        player.SetHasTaskCompleted(c.taskDone);
        player.SetOpenNormalChestCount(c.chestsOpened);
        screens->SwitchScreen("IngameUI");
        Step(2);
        screens->SwitchScreen("FrontUI");
        Wait(0.5f);
        // Once the guided start is over the menu's own popups (the daily rewards) come up.
        screens->CloseAllPopups();
        Wait(0.5f);
        EXPECT_EQ(player.tutorialStep(), c.expected) << "from " << c.step;
        for (const char* name : c.tappable) EXPECT_TRUE(CanTap(name)) << name << " at " << c.step;
        for (const char* name : c.hidden) EXPECT_FALSE(CanTap(name)) << name << " at " << c.step;
    }
    EXPECT_TRUE(player.tutorialCompleted());
}

}  // namespace
}  // namespace game
