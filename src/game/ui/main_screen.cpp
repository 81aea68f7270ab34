/*
 * Runs the main menu: Show resets the daily counters when the UTC date has changed, queues the
 * automatic popups and then starts CheckTutorial, while gaining or losing focus brings back or
 * hides the guided start's finger. The step lives in PlayerInfo, so it is read afresh at each
 * entry point, and AdvanceStep moves it on from the player's progress. An empty tutorialRoot marks
 * the end of the guide, and the finger code returns early on it. The autoShowPopup flag links the
 * popup rules: the first popup queued sets it, the lower-ranking offers then hold back, and
 * GainFocus clears it.
 */
#include "game/ui/main_screen.h"
#include "game/platform/ad_strategy.h"

#include "engine/host/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tween.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/level_exp_manager.h"
#include "game/economy/notifications_observer.h"
#include "game/economy/prop_type.h"
#include "game/economy/trial_manager.h"
#include "game/online/brenn_app.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/run/game.h"
#include "game/ui/main_screen_top_ui.h"
#include "game/ui/ui_pos_scales_and_atlas.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

// Reaching this step ends the guided start: the code that meets it destroys tutorialRoot instead
// of placing the finger.
constexpr int kLastStep = 13;
constexpr int kCoinsForChestStep = 3000;
constexpr int kLevelForChestStep = 4;
constexpr int kTrialOffersPerDay = 4;
constexpr int kGameOversBeforeTrial = 4;
constexpr int kCrossPromotionKind = 4;

void Count(const char* counter) {
    BrennApp::Instance().Statistics("", "", counter, 0, 0);
}

// Rewinds first, so an animation that has already played runs again from its beginning; a missing
// one is skipped.
void Play(const Ref<Tweener>& animation) {
    if (!animation) return;
    animation->ResetToBeginning();
    animation->PlayForward();
}

// The later steps, whose finger goes away with the root on losing focus and returns on gaining it.
// Steps 0 to 2 also point at a button but are not listed, so LooseFocus leaves the root on for
// them.
bool StepShowsFinger(int step) {
    return step == 4 || step == 6 || step == 8 || step == 10 || step == 12;
}

}  // namespace

void MainScreen::Init() {
    UIBaseScreen::Init();
    PlayerInfo& player = PlayerInfo::Instance();
    // A profile already past step 2 has the opening part behind it, so the menu groups appear at
    // once and the first Show runs its daily work.
    if (!player.tutorialCompleted() && player.tutorialStep() > 2) player.SetTutorialCompleted(true);
    triggerTween(player.tutorialCompleted());
    if (player.tutorialStep() == kLastStep) DestroyTutorial();
    // Starting from the present count means an old total does not look like a fresh change to the
    // trial check, unless ResetDay replaces it with -1.
    _lastGameoverAdCountForTrailRole = player.gameOverFullAdCount();
    NotificationsObserver::Instance().RegisterNotificationAction(Ref<Node>(&node()));
}

void MainScreen::OnEnable() {
    // Unsubscribing first keeps a single subscription, so a repeated enable cannot make the
    // handler run twice.
    PlayerInfo::Instance().onPowerupAmountChanged.Unsubscribe(this);
    PlayerInfo::Instance().onPowerupAmountChanged.Subscribe(this, &MainScreen::UpdatehelmLabel);
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Subscribe(this, &MainScreen::OnFreeReward);
}

void MainScreen::OnDisable() {
    PlayerInfo::Instance().onPowerupAmountChanged.Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
}

void MainScreen::Show() {
    UIBaseScreen::Show();
    RefreshLabel();
    AdStrategy::Instance()->ShowYummexIconAd("cross", "mainscreen");
    NotificationsObserver::Instance().NotifyNotificationDataChange();
    PlayerInfo& player = PlayerInfo::Instance();
    // Until the opening part is complete there is no day reset and no automatic popup.
    // CheckTutorial, started below, sets the completed flag, so when the step first passes 2 this
    // work begins with the next Show.
    if (player.tutorialCompleted()) {
        const bool newDay = ResetDay();
        StatisticsPlayerLevel();
        bool today = false;
        player.GetDailyLandingDaysInRow(today);
        QueueAutomaticPopups(newDay);
        // The character screen opens by itself only when no popup was queued. Its two flags are
        // changed together so that the next Show does not push it again, and the early return
        // leaves out the finger, which would otherwise be placed while another screen is opening.
        if (!autoShowPopup && player.shouldShowPlayerMenuPopup() && !player.hasShownPlayerMenuPopup()) {
            if (const Ref<UIScreenController> screens = UIScreenController::Instance())
                screens->PushScreen("CharacterScreen");
            player.SetHasShownPlayerMenuPopup(true);
            player.SetShouldShowPlayerMenuPopup(false);
            return;
        }
    }
    UpdatehelmLabel();
    StartRoutine(CheckTutorial());
}

// The first visit of each UTC day; a clock set back counts as a new day too.
bool MainScreen::ResetDay() {
    PlayerInfo& player = PlayerInfo::Instance();
    const DateTime today = DateTime::UtcNow().Date();
    // Both sides are cut to their dates, so calendar days count and not elapsed hours: 23:59 and
    // 00:01 two minutes later are already one day apart.
    if ((today - player.gameOverFullAdDate().Date()).Days() == 0) return false;
    player.SetGameOverFullAdDate(today);
    player.SetShowTrialPopupCount(0);
    player.SetGameOverFullAdCount(0);
    player.SetWatchFreeVideoTime(8);
    player.SetOpenFreeViewChestCountPerDay(0);
    player.SetClickGameOverChestButtonCountPerDay(0);
    player.SetNumberOfRunsPerDay(0);
    player.SetVideoRecordShareCount(0);
    player.SetNumberOfRecord(0);
    // No real count is -1, so the trial check later in the same Show treats the count as changed.
    _lastGameoverAdCountForTrailRole = -1;
    _hasStatisticsPlayerLevel = true;
    // The two online-button steps fall back to steps without a finger: 6 to 5 and 8 to 3. From 3,
    // AdvanceStep goes on to 4 once a task is completed.
    if (player.tutorialStep() == 6) player.SetTutorialStep(5);
    if (player.tutorialStep() == 8) player.SetTutorialStep(3);
    return true;
}

// Reports once after each day reset, which is what sets the flag. Level 37 gives band 30, so the
// counter is player_level_30_40 with the value 7.
void MainScreen::StatisticsPlayerLevel() {
    if (!_hasStatisticsPlayerLevel) return;
    const int level = PlayerInfo::Instance().amountOfLevel();
    const int band = level / 10 * 10;
    BrennApp::Instance().Statistics("", "", fmt::format("player_level_{}_{}", band, band + 10), 0,
                                    level - band);
    _hasStatisticsPlayerLevel = false;
}

// The flag is set even without a screen controller, so the later offers of the same pass hold back
// either way.
bool MainScreen::Queue(const char* popup) {
    autoShowPopup = true;
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) screens->QueuePopup(popup);
    return true;
}

void MainScreen::QueueAutomaticPopups(bool newDay) {
    PlayerInfo& player = PlayerInfo::Instance();
    // Storing 3 before queueing keeps the tip from coming back on the next visit.
    if (Preferences::GetInt("PlayerHasLevel") == 2) {
        Preferences::SetInt("PlayerHasLevel", 3);
        Queue("NewLevelVersionTip");
    }
    // On the install day the reward popup waits for the second visit with a payout due: the first
    // raises the stored count to 1 and shows nothing, the second raises it to 2 and queues the
    // popup. A clock set before the install date gives a negative number and takes this branch
    // too.
    const int daysSinceInstall = (DateTime::UtcNow() - player.firstInstallDate()).Days();
    if (daysSinceInstall <= 0 && player.DailyLandingPayOut()) {
        const int visits = Preferences::GetInt("NewPlayBackMainTimes") + 1;
        Preferences::SetInt("NewPlayBackMainTimes", visits);
        if (visits > 1) Queue("DailyRewardsPopup");
    }
    if (daysSinceInstall >= 1 && player.DailyLandingPayOut()) Queue("DailyRewardsPopup");

    const Ref<TrialManager> trials = TrialManager::Instance();
    if (trials && !trials->nothingElse && trials->currentTrialInfo && trials->CheckOnMainScreen()) {
        // A new day offers a trial at once, except to a new player, who falls to the counted rule
        // below. That rule needs a count of at least 4 that differs from the last visit's: after a
        // visit at 2, a return at 3 offers nothing and a return at 4 does.
        if (!player.isNewPlayer() && newDay) {
            player.SetShowTrialPopupCount(player.showTrialPopupCount() + 1);
            Count("Try_popup_auto");
            Queue("TryHoverboardPopup");
        } else if (player.showTrialPopupCount() <= kTrialOffersPerDay &&
                   player.gameOverFullAdCount() != _lastGameoverAdCountForTrailRole &&
                   player.gameOverFullAdCount() >= kGameOversBeforeTrial) {
            player.SetShowTrialPopupCount(player.showTrialPopupCount() + 1);
            Count("Try_popup_auto");
            Queue("TryHoverboardPopup");
            // Starting over from 0 means the count has to climb to 4 again before the next counted
            // offer.
            player.SetGameOverFullAdCount(0);
        }
    }
    if (trials) trials->preUseTryRole = false;
    // Taken after the checks, so the next visit compares with this one and an unchanged count
    // brings no second offer.
    _lastGameoverAdCountForTrailRole = player.gameOverFullAdCount();

    // Offered from 80% of the level's experience: if a level needs 50, from about 40. The stored
    // level stops a repeat until the player's level changes.
    const int level = player.amountOfLevel();
    if (!autoShowPopup && player.watchFreeVideoTime() > 0 && level > 2 &&
        level != Preferences::GetInt("lastAutoShowWatchVideoPopupPlayerLevel") &&
        player.amountOfExp() >= 0.8f * static_cast<float>(LevelExpManager::ExpToPass(level))) {
        Preferences::SetInt("lastAutoShowWatchVideoPopupPlayerLevel", level);
        Count("watch_free_video_auto");
        Queue("WatchVideoPopup");
    }
    // Comes last and gives way to any popup queued above; the stored key keeps it from showing
    // again.
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (!autoShowPopup && screens && !screens->CheckNetwork() && !Preferences::HasKey("ShowNotifyNetwork")) {
        Preferences::SetInt("ShowNotifyNetwork", 1);
        Count("no_network_tip_auto");
        Queue("NoNetworkTipPopup");
    }
}

void MainScreen::GainFocus() {
    UIBaseScreen::GainFocus();
    AdStrategy::Instance()->ShowYummexIconAd("cross", "mainscreen");
    // Without this, one queued popup would hold back the lower-ranking offers on later visits as
    // well.
    autoShowPopup = false;
    if (!tutorialRoot) return;
    AdvanceStep();
    // Checked again because AdvanceStep may just have destroyed the root.
    if (!tutorialRoot) return;
    const int step = PlayerInfo::Instance().tutorialStep();
    if (step == 4 || step == 10) {
        tutorialRoot->SetActive(true);
        PointAt(taskBtn, Target::Task);
    } else if (step == 6 || step == 8) {
        // The online button's own entries, as the step's first showing uses: the missions' point
        // from the right of the left column, which beside the right column is off the screen.
        tutorialRoot->SetActive(true);
        PointAt(onlineBtn, Target::Online);
    } else if (step == 12) {
        tutorialRoot->SetActive(true);
        PointAt(chestBtn, Target::Chest);
        Play(chestAnim);
    }
}

void MainScreen::LooseFocus() {
    UIBaseScreen::LooseFocus();
    AdStrategy::Instance()->CloseYummexIconAd();
    if (!tutorialRoot) return;
    const int step = PlayerInfo::Instance().tutorialStep();
    // Hidden and not destroyed, as GainFocus switches the same root on again.
    if (StepShowsFinger(step)) tutorialRoot->SetActive(false);
    if (step == kLastStep) DestroyTutorial();
}

void MainScreen::Hide() {
    AdStrategy::Instance()->CloseYummexIconAd();
    UIBaseScreen::Hide();
}

void MainScreen::TapStartOnClick() {
    if (const Ref<Game> game = Game::Instance()) game->StartGame();
}

// Places the finger again without a change of focus; outside steps 6 and 8 it does nothing.
void MainScreen::RefreshOnlineTutorail() {
    const int step = PlayerInfo::Instance().tutorialStep();
    if (!tutorialRoot || (step != 6 && step != 8)) return;
    tutorialRoot->SetActive(true);
    PointAt(onlineBtn, Target::Online);
}

void MainScreen::UpdatehelmLabel() {
    if (helmetNumLabel)
        helmetNumLabel->SetText(std::to_string(PlayerInfo::Instance().GetUpgradeAmount(PropType::helmet)));
}

// Gives no reward itself: it turns the shown and loaded events of one kind of ad into tracking
// events, and ignores the id and the tag.
void MainScreen::OnFreeReward(VeskSdk::AdEventType type, int, std::string, int kind) {
    if (kind != kCrossPromotionKind) return;
    if (type == VeskSdk::AdEventType::AdShown) {
        const AppConfig& config = AppConfig::Instance();
        VeskSdk::Instance().TrackEvent(
            "gt_ad_show", Format("ad_type,crossad,ad_position,mainscreen,ad_reason,mainscreen,ad_reasonid,0,"
                                 "ad_position_type,{0},code_id,{1},lev,{2}",
                                 config.crossAdPositionLabel, config.crossAdCodeId,
                                 PlayerInfo::Instance().amountOfLevel()));
    } else if (type == VeskSdk::AdEventType::AdLoadCompleted) {
        VeskSdk::Instance().TrackEvent(
            "gt_ad_send", "ad_type, crossad,ad_position,mainscreen,ad_reason,mainscreen,ad_reasonid,0");
    }
}

// The start button's artwork follows the language when the atlas has it; the button keeps its
// own face and text otherwise.
void MainScreen::RefreshLabel() {
    if (!goLabel) return;
    // The atlas lookup takes no name and goes by the label's own, so the new name is tried in
    // place and the old one kept for putting back.
    const std::string previous = goLabel->spriteName;
    goLabel->spriteName = Strings::Get(LanguageKey::ATLAS_UI_PLAY_BUTTON_SPRITE);
    if (!goLabel->GetAtlasSprite()) goLabel->spriteName = previous;
}

// Switches whole groups on or off at once; no animation starts here.
void MainScreen::triggerTween(bool active) {
    for (const Ref<Node>& group : gameobjectsToTween)
        if (group) group->SetActive(active);
}

// Emptying the reference matters as much as destroying the node, since the other methods test it;
// a second call does nothing.
void MainScreen::DestroyTutorial() {
    if (tutorialRoot) tutorialRoot->Destroy();
    tutorialRoot = {};
}

// The step moves on from what other screens have seen since the last visit.
void MainScreen::AdvanceStep() {
    PlayerInfo& player = PlayerInfo::Instance();
    // Tested before the rest, so a chest opened while waiting at step 11 ends the guide without
    // showing step 12.
    if (player.tutorialStep() == 11 && player.openNormalChestCount() > 0) player.SetTutorialStep(kLastStep);
    if (player.tutorialStep() == kLastStep) {
        DestroyTutorial();
        return;
    }
    if (player.hasTaskCompleted()) {
        if (player.tutorialStep() == 8)
            player.SetTutorialStep(4);
        else if (player.tutorialStep() == 3)
            player.SetTutorialStep(4);
        else if (player.tutorialStep() == 9)
            player.SetTutorialStep(10);
    }
    // The chest finger waits for at least 3000 coins and, as the level comparison is strict, for
    // level 5.
    if (player.tutorialStep() == 11 && player.amountOfCoins() >= kCoinsForChestStep &&
        player.amountOfLevel() > kLevelForChestStep && player.openNormalChestCount() == 0)
        player.SetTutorialStep(12);
}

Routine MainScreen::CheckTutorial() {
    PlayerInfo& player = PlayerInfo::Instance();
    // The step on entry decides which groups appear: 0 has the start button alone, 1 adds the
    // characters and the top bar, 2 adds the chest.
    const int s0 = player.tutorialStep();
    if (goTween) goTween->SetActive(s0 >= 0);
    if (charTween) charTween->SetActive(s0 > 0);
    if (topUI) topUI->node().SetActive(s0 > 0);
    if (chestTween) {
        chestTween->SetActive(s0 > 1);
        if (chestTween->ActiveInHierarchy()) chestTween->SetLocalScale(1);
    }
    if (s0 > 2) {
        player.SetTutorialCompleted(true);
        triggerTween(true);
    }
    if (!tutorialRoot) co_return;
    // s0 still holds 11 here, so the root is not destroyed in this run; the next change of focus
    // does that.
    if (player.tutorialStep() == 11 && player.openNormalChestCount() > 0) player.SetTutorialStep(kLastStep);
    if (s0 == kLastStep) {
        DestroyTutorial();
        co_return;
    }
    if (player.tutorialStep() != kLastStep) AdvanceStep();
    if (!tutorialRoot) co_return;
    const int step = player.tutorialStep();
    // These steps wait for the player to achieve something, so there is no button to point at.
    if (step == 3 || step == 5 || step == 9 || step == 11) {
        tutorialRoot->SetActive(false);
        co_return;
    }
    if (StepShowsFinger(step)) tutorialRoot->SetActive(true);
    co_await NextFrame{};
    // The step is read again, as it may have moved during the frame's wait.
    switch (player.tutorialStep()) {
        // goBtn is a component, so its node is wrapped here; without a button the Ref is empty and
        // PointAt ignores it.
        case 0: PointAt(Ref<Node>(goBtn ? &goBtn->node() : nullptr), Target::Play), Play(goAnim); break;
        case 1: PointAt(charBtn, Target::Char), Play(charAnim); break;
        case 2: PointAt(chestBtn, Target::Chest), Play(chestAnim); break;
        case 4:
        case 10: PointAt(taskBtn, Target::Task); break;
        case 6:
        case 8: PointAt(onlineBtn, Target::Online); break;
        case 12: PointAt(chestBtn, Target::Chest), Play(chestAnim); break;
        default: break;
    }
}

// Empty unless the root, the finger and the button are all active in the hierarchy, since
// _pointedAt keeps its last value after the finger is hidden.
Ref<Node> MainScreen::PointedAt() const {
    const bool shown =
        tutorialRoot && tutorialRoot->ActiveInHierarchy() && finger && finger->ActiveInHierarchy();
    return shown && _pointedAt && _pointedAt->ActiveInHierarchy() ? _pointedAt : Ref<Node>();
}

// The button and its tuning entries are passed separately, so the caller must pair them; a wrong
// pair would use another button's offset and rotation.
void MainScreen::PointAt(const Ref<Node>& button, Target entries) {
    if (!finger || !button) return;
    _pointedAt = button;
    const UITuning& t = UIPosScalesAndAtlas::Values();
    switch (entries) {
        case Target::Play:
            UIPosScalesAndAtlas::PlaceFinger(*finger, *button, t.mainScreenPlayFingerOffset,
                                             t.mainScreenPlayFingerRotZ);
            break;
        case Target::Char:
            UIPosScalesAndAtlas::PlaceFinger(*finger, *button, t.mainScreenCharFingerOffset,
                                             t.mainScreenCharFingerRotZ);
            break;
        case Target::Chest:
            UIPosScalesAndAtlas::PlaceFinger(*finger, *button, t.mainScreenChestFingerOffset,
                                             t.mainScreenChestFingerRotZ);
            break;
        case Target::Task:
            UIPosScalesAndAtlas::PlaceFinger(*finger, *button, t.mainScreenTaskFingerOffset,
                                             t.mainScreenTaskFingerRotZ);
            break;
        case Target::Online:
            UIPosScalesAndAtlas::PlaceFinger(*finger, *button, t.mainScreenOnlineFingerOffset,
                                             t.mainScreenOnlineFingerRotZ);
            break;
    }
}

}  // namespace game
