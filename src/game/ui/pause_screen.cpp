/*
 * Runs the pause screen and the timed lock on its resume button. Show pauses the recording and the
 * game, reports the lane task, picks the mission or title layout and asks for the native ad. The
 * ad is closed again when the screen loses focus or is disabled, and requested again when focus
 * returns. OnMenuClick leaves for the main menu instead. ResumeButtonHelper works apart from the
 * screen, through application pause and enable events.
 */
#include "game/ui/pause_screen.h"

#include "engine/scene/time.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/task_target.h"
#include "game/economy/tasks_manager.h"
#include "game/platform/ad_strategy.h"
#include "game/platform/vesk_sdk.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/popups/settings_popup.h"
#include "game/ui/shop/task_list.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

constexpr int kLastMissionSetMultiplier = 30;

}  // namespace

void PauseScreen::OnEnable() {
    SettingsPopup::IsInPause() = true;
    VeskSdkListener::OnAdEvent().Unsubscribe(this, &PauseScreen::OnFreeReward);
    // Unsubscribing first keeps a single subscription even if enabling happens twice in a row, so
    // an ad event is not tracked twice.
    VeskSdkListener::OnAdEvent().Subscribe(this, &PauseScreen::OnFreeReward);
}

void PauseScreen::OnDisable() {
    SettingsPopup::IsInPause() = false;
    VeskSdkListener::OnAdEvent().Unsubscribe(this, &PauseScreen::OnFreeReward);
    AdStrategy::Instance()->CloseNativeAd();
}

// The ad event is shared with other kinds of ad, so the kind is tested first; of the native
// events, the shown and load-completed ones are tracked.
void PauseScreen::OnFreeReward(AdEventType type, int, std::string, int eventType) {
    if (eventType != VeskSdk::ADTYPE_NATIVE) return;
    if (type == AdEventType::AdShown) {
        VeskSdk::Instance().TrackEvent(
            "gt_ad_show",
            Format("ad_type,nativead,ad_position,pausescreen,ad_reason,pausescreen,ad_reasonid,0,"
                   "ad_position_type,{0},code_id,{1},lev,{2}",
                   AppConfig::Instance().pauseNativeAdLabel, AppConfig::Instance().generalAdCodeId,
                   PlayerInfo::Instance().amountOfLevel()));
    } else if (type == AdEventType::AdLoadCompleted) {
        VeskSdk::Instance().TrackEvent(
            "gt_ad_send", "ad_type,nativead,ad_position,pausescreen,ad_reason,pausescreen,ad_reasonid,0");
    }
}

// None for a player who bought the ads away.
void PauseScreen::ShowNativeAd() {
    const bool noAds = PlayerInfo::Instance().hasRemoveAd();
    // The panel is placed before the early return, because a player without ads needs the higher
    // position as well.
    if (missionPanel) missionPanel->SetLocalPosition(noAds ? missionPanelWithoutAdsAt : missionPanelAt);
    if (noAds) return;
    AdStrategy::Instance()->ShowNativeAd("native", "pausescreen", false);
}

void PauseScreen::Show() {
    VeskSdk& sdk = VeskSdk::Instance();
    if (sdk.IsRecording()) sdk.ScreenRecordPause();
    UIBaseScreen::Show();
    if (const Ref<Game> game = Game::Instance()) {
        game->TriggerPause(true);
        if (const Ref<Character> character = game->GetCharacter()) {
            const float now = Time::Now();
            TasksManager::Instance().PlayerDidThis(TaskTarget::StayInOneLane,
                                                   static_cast<int>(now - character->sameLaneTimeStamp), -1);
            // The stamp restarts here so that the next pause does not report the same stretch
            // again. With a stamp of 40 and a pause at 52.7, the task gets 12 and the stamp
            // becomes 52.7.
            character->sameLaneTimeStamp = now;
        }
    }
    // With the last mission set done the panel would frame nothing: it goes, and the title stays.
    const bool missionsLeft = PlayerInfo::Instance().rawMultiplier() != kLastMissionSetMultiplier;
    // The panel and the lone title are exact opposites, so one of them is on at a time.
    if (missionPanel) missionPanel->SetActive(missionsLeft);
    if (titleWithoutMissions) titleWithoutMissions->SetActive(!missionsLeft);
    if (taskList) {
        taskList->node().SetActive(missionsLeft);
        if (missionsLeft) {
            taskList->inFrontUI = false;
            taskList->Show();
        }
    }
    ShowNativeAd();
}

void PauseScreen::GainFocus() {
    UIBaseScreen::GainFocus();
    ShowNativeAd();
}

void PauseScreen::LooseFocus() {
    UIBaseScreen::LooseFocus();
    AdStrategy::Instance()->CloseNativeAd();
}

// The run is dropped without a game-over screen and pays nothing.
void PauseScreen::OnMenuClick() {
    const Ref<Game> game = Game::Instance();
    // Tracked before the run is left, while its playType can still be read. A level of 0 is
    // reported as 1, and without a game the type is empty.
    VeskSdk::Instance().TrackEvent(
        "gt_end_play",
        Format("ectype_type,{0},ectype_id,0,result,uncompleted,score,0,duration,0,lev,{1},"
               "ectype_name,0,passed,no",
               game ? game->playType : "", std::max(1, PlayerInfo::Instance().amountOfLevel())));
    AdStrategy::Instance()->StopRecord();
    if (game) game->haveVideoRecorded = ScreenRecordResult::EditingProgress;
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        screens->GoToMainMenuFromGame(Ref<Node>(&node()));
}

void ResumeButtonHelper::SetButtonEnabled(bool enabled) {
    buttonEnabled = enabled;
    // Looked up on first use, inactive children included, since the lock may be set while the
    // button is hidden. The flag is stored even if no button is found.
    if (!_cachedOverlayHelper)
        _cachedOverlayHelper = node().GetInChildren<FatButton>(Search::IncludeInactive);
    if (_cachedOverlayHelper) _cachedOverlayHelper->SetInteractable(enabled);
}

void ResumeButtonHelper::OnApplicationPause(bool paused) {
    SetButtonEnabled(false);
    // The lock is set both on leaving and on coming back, but the unlocking wait starts on the
    // return, and just for an active object. An inactive one keeps buttonEnabled false until
    // OnEnable starts the wait.
    if (!paused && node().ActiveInHierarchy()) StartRoutine(UnlockAfterResume());
}

void ResumeButtonHelper::OnEnable() {
    // This also applies to a lock set through DisableButton: enabling the object again starts the
    // same wait and ends it.
    if (!buttonEnabled) StartRoutine(UnlockAfterResume());
}

// Real time, ended at the end of a frame.
Routine ResumeButtonHelper::UnlockAfterResume() {
    // The real clock keeps the wait independent of game time while the run is paused. Started at
    // 10.0, it unlocks on the first frame at or after 11.0.
    const float started = Time::RealNow();
    while (Time::RealNow() - started < kLockSeconds) co_await NextFrame{};
    SetButtonEnabled(true);
}

}  // namespace game
