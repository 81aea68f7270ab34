/*
 * Runs the popup that offers a revive for free, for a video or for keys while a countdown runs.
 * OnEnable starts Clock and picks the buttons to show. Time-out, the close button and a successful
 * revive compete for one outcome, and Settle lets only the first through. A revive then goes
 * through ReviveGameSuc or OnFreeReviveClick, and giving up goes through CloseSaveMe. The popup
 * and its buttons also share the ColliderEnable flag and the purchase flags in SaveMeManager.
 */
#include "game/ui/save_me_popup.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_dispatch.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/characters.h"
#include "game/economy/helmets.h"
#include "game/economy/purchase_handler.h"
#include "game/economy/task_target.h"
#include "game/economy/tasks_manager.h"
#include "game/online/brenn_app.h"
#include "game/platform/ad_strategy.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/revive.h"
#include "game/run/save_me_manager.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/ui_slider_in_controller.h"

namespace game {
namespace {

constexpr float kTimeOutAt = -0.2f;      // The clock shows 0 for a moment before it gives up.
constexpr float kKeysLastSecond = 1;     // The key button ignores taps once less than this is left.
constexpr float kCancelLockSeconds = 1;  // The close button ignores taps this long after opening.
constexpr int kLargestCountedPrice = 1024;

struct SaveMeFlags {
    bool colliderEnable = true;
};

// Reports never carry a level below 1: a level of 0 is sent as 1.
int LevelForReports() {
    return std::max(1, PlayerInfo::Instance().amountOfLevel());
}

// The in-run screen under the popup, or an empty one with the error logged.
Ref<IngameScreen> Hud() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    const std::optional<std::string> top = screens ? screens->GetTopScreenName() : std::nullopt;
    Ref<IngameScreen> hud = top ? screens->GetScreenFromCache(*top).As<IngameScreen>() : Ref<IngameScreen>();
    if (!hud) Log::Error("IngameScreen == NULL");
    return hud;
}

void ClosePopup() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) screens->ClosePopup();
}

void StartRevive() {
    if (const Ref<Revive> revive = Revive::Instance()) revive->ReviveNow();
}

void ClearSaveMeFlags() {
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME() = false;
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME() = false;
}

// A missing screen controller counts as no network.
bool NetworkReachable() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    return screens && screens->CheckNetwork();
}

// Where the analytics place a character or board: its position in the catalogue's display order.
template <class List, class Value>
int PositionIn(const List& list, Value value) {
    // Positions count from 0, so the third entry gives 2, and a value that isn't in the list gives
    // -1.
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// The position is written even when the button is being hidden, which undoes any centring from an
// earlier opening.
void Place(const Ref<Node>& button, bool shown, Vec3 at) {
    if (!button) return;
    button->SetActive(shown);
    button->SetLocalPosition(at);
}

}  // namespace

void SaveMeAnimateClock::FillSpriteAmount(float amount) {
    if (!clockSprite) {
        Log::Error("ClockSprite == NULL");
        return;
    }
    clockSprite->fillAmount = amount;
    // The label shows whole tenths of the full time, cut off and not rounded: an amount of 0.57
    // reads 5.
    if (timeLabel) timeLabel->SetText(std::to_string(static_cast<int>(amount * 10)));
}

void SaveMePopup::Awake() {
    UIBaseScreen::Awake();
    // The authored positions are saved before LayOutButtons can centre a button, because a later
    // opening may need the side-by-side layout again.
    if (WatchVideoBtn) watchVideoOriginePos = WatchVideoBtn->LocalPosition();
    if (UseKeysBtn) useKeyOriginePos = UseKeysBtn->LocalPosition();
    if (titleLabel) titleLabel->SetText(Strings::Get(LanguageKey::SAVE_ME_POPUP_BUTTON_LABEL));
}

void SaveMePopup::OnEnable() {
    // Must be cleared before Clock starts, since its loop runs only while nothing is settled.
    settled_ = false;
    if (VeskSdk::Instance().IsRecording()) {
        AdStrategy::Instance()->StopRecord();
        if (const Ref<Game> game = Game::Instance())
            game->haveVideoRecorded = ScreenRecordResult::EditingProgress;
    }
    StartRoutine(Clock());
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME() = true;
    if (const Ref<IngameScreen> hud = Hud()) hud->SetPauseButtonVisibility(false);
    LayOutButtons();
}

// The free revive is used up by being offered.
void SaveMePopup::LayOutButtons() {
    GameStats& stats = GameStats::Instance();
    const Vec3 centred{0, 0, 0};
    if (stats.reviveCount() > 0) {
        Place(FreeBtn, true, FreeBtn ? FreeBtn->LocalPosition() : centred);
        Place(WatchVideoBtn, false, watchVideoOriginePos);
        Place(UseKeysBtn, false, useKeyOriginePos);
        stats.SetReviveCount(stats.reviveCount() - 1);
    } else if (VeskSdk::Instance().HasRewardAd() && NetworkReachable()) {
        Place(FreeBtn, false, FreeBtn ? FreeBtn->LocalPosition() : centred);
        // At a price of 2 the video stands alone in the centre; at any other price both buttons
        // are shown in their own places.
        if (SaveMeManager::GetNumberOfKeysToSaveMe() != 2) {
            Place(WatchVideoBtn, true, watchVideoOriginePos);
            Place(UseKeysBtn, true, useKeyOriginePos);
        } else {
            // Only x is centred, so a button at (-120, -80, 0) moves to (0, -80, 0) and stays on
            // its line.
            Place(WatchVideoBtn, true, {0, watchVideoOriginePos.y, watchVideoOriginePos.z});
            Place(UseKeysBtn, false, useKeyOriginePos);
        }
    } else {
        // With no ad or no network, keys are the only way left, so that button takes the centre.
        Place(FreeBtn, false, FreeBtn ? FreeBtn->LocalPosition() : centred);
        Place(WatchVideoBtn, false, watchVideoOriginePos);
        Place(UseKeysBtn, true, {0, useKeyOriginePos.y, useKeyOriginePos.z});
    }
}

// Claims the outcome of this opening: the first caller gets true, and later ones get false and
// must leave without acting. OnEnable makes it available again.
bool SaveMePopup::Settle() {
    if (settled_) return false;
    settled_ = true;
    return true;
}

// Game time: it stands still while another popup covers this one. It stops at the first outcome,
// so a revive in the last moment is not also taken for a time-out.
Routine SaveMePopup::Clock() {
    timeLeft = ANIMATION_DURATION;
    SaveMeButton::ColliderEnable() = true;
    while (!settled_) {
        // The test comes before the drawing, and the fill is clamped, so between 0 and the limit
        // the clock stays at 0 while a revive can still settle.
        if (timeLeft <= kTimeOutAt) {
            if (Settle()) SaveMeCancelButton::CloseSaveMe();
            co_return;
        }
        if (saveMeAnimateClock)
            saveMeAnimateClock->FillSpriteAmount(std::clamp(timeLeft / ANIMATION_DURATION, 0.0f, 1.0f));
        timeLeft -= Time::Delta();
        // This blocks only the key button. With 0.9 seconds left, the free and video handlers
        // still respond, as they don't read the flag.
        if (timeLeft < kKeysLastSecond) SaveMeButton::ColliderEnable() = false;
        co_await NextFrame{};
    }
}

void SaveMePopup::GainFocus() {
    UIBaseScreen::GainFocus();
    Time::SetScale(1);
}

void SaveMePopup::LooseFocus() {
    UIBaseScreen::LooseFocus();
    // Clock keeps looping at scale 0 but subtracts nothing from timeLeft. GainFocus sets the scale
    // back to 1 and the countdown goes on from where it stood.
    Time::SetScale(0);
}

// One flag for all SaveMeButton instances, so Clock can switch it without holding a reference to a
// button.
bool& SaveMeButton::ColliderEnable() {
    return Shared<SaveMeFlags>().colliderEnable;
}

void SaveMeButton::OnEnable() {
    const std::string free = Strings::Get(LanguageKey::UI_POPUP_SAVE_ME_BUTTON_FREE);
    if (watchLbl) watchLbl->SetText(free);
    if (freeLbl) freeLbl->SetText(free);
    if (adLbl) adLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_SAVE_ME_AD_REVIVE_TIP));
    if (saveMePrice) saveMePrice->SetText(std::to_string(SaveMeManager::GetNumberOfKeysToSaveMe()));
    if (cancleCollider) cancleCollider->SetEnabled(true);
    // Unsubscribing first keeps it to one subscription per button, even if the button is enabled
    // twice in a row.
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Subscribe(this, &SaveMeButton::OnFreeReward);
    const PlayerInfo& player = PlayerInfo::Instance();
    characterID = std::to_string(PositionIn(
        Characters::characterOrder(), static_cast<Characters::CharacterType>(player.currentCharacter())));
    helmetID = std::to_string(PositionIn(Helmets::helmOrder(), player.currentHelmet()));
}

void SaveMeButton::OnDisable() {
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
}

void SaveMeButton::TrackRevive(const char* method) {
    VeskSdk::Instance().TrackEvent(
        "gt_revive",
        Format("ectype_type,endless,ectype_role_id,{0},ectype_board_id,{1} ,method,{2},lev{3},ectype_id,0",
               characterID, helmetID, method, LevelForReports()));
}

void SaveMeButton::OnClick() {
    if (!ColliderEnable() || (saveMePopup && saveMePopup->settled())) return;
    if (const Ref<Game> game = Game::Instance()) game->wasButtonClicked = true;
    // The close button stays off until the next OnEnable, so a tap on it can't follow a tap on the
    // key button.
    if (cancleCollider) cancleCollider->SetEnabled(false);
    const int price = SaveMeManager::GetNumberOfKeysToSaveMe();
    PlayerInfo& player = PlayerInfo::Instance();
    // With 3 keys and a price of 4, the purchase is started and the popup isn't settled, so the
    // offer stays open. The flags mark the purchase as one begun during the run.
    if (player.amountOfKeys() < price) {
        SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME() = true;
        SaveMeManager::IS_PURCHASE_RUNNING_INGAME() = true;
        PurchaseHandler::Instance().PurchaseKeysIfNeeded(price);
        return;
    }
    // The keys are taken before the reports go out, so coin_left is the remainder: 10 keys at a
    // price of 4 report 6.
    player.SetAmountOfKeys(player.amountOfKeys() - price);
    // A price above the limit is left out of this statistic only; the keys are still spent and the
    // other events still sent.
    if (price <= kLargestCountedPrice)
        BrennApp::Instance().Statistics("", "", "spend_gems_int_game_revive", 0, price);
    TrackRevive("key");
    VeskSdk::Instance().TrackEvent(
        "gt_cost_coins", Format("coin_type,key,method,revive,coin_num,{0},coin_left,{1},lev,{2}", price,
                                player.amountOfKeys(), LevelForReports()));
    ReviveGameSuc();
}

void SaveMeButton::WatchVideoOnClick() {
    if (saveMePopup && saveMePopup->settled()) return;
    BrennApp::Instance().Statistics("", "", "click_video_saveme", 0, 0);
    VeskSdk::Instance().TrackEvent(
        "gt_ad_button_click",
        Format("ad_type,videoad,ad_position,revive,ad_reason,savemepopup,ad_reasonid,0,ad_position_type,{0},"
               "code_id,{1},lev,{2}",
               AppConfig::Instance().reviveVideoLabel, AppConfig::Instance().videoAdCodeId,
               LevelForReports()));
    if (const Ref<Game> game = Game::Instance()) {
        game->wasButtonClicked = true;
        game->closePopupOnAdEvent = false;
    }
    if (!NetworkReachable()) {
        if (const Ref<UIScreenController> screens = UIScreenController::Instance())
            screens->PushPopup("NoNetworkPopup");
        return;
    }
    VeskSdk& sdk = VeskSdk::Instance();
    // An ad that was ready when the buttons were laid out may be gone by now, so it is checked
    // again, and a banner is shown if there is none. Starting the video settles nothing;
    // OnFreeReward does that once it has finished.
    if (sdk.HasRewardAd()) {
        sdk.TrackEvent("gt_ad_request",
                       "ad_type,videoad,ad_position,revive,ad_reason,savemepopup,ad_reasonid,0");
        sdk.ShowRewardAd(SaveMePopup::kReviveRewardId);
    } else if (const Ref<UISliderInController> banners = UISliderInController::Instance()) {
        banners->OnNoFreeViewPickedUp();
    }
}

// Both the video and the key button listen while shown; the popup grants one revive per opening.
void SaveMeButton::OnFreeReward(VeskSdk::AdEventType type, int id, std::string, int) {
    // Other ad events, and rewards meant for other places, carry a different type or id and are
    // ignored here.
    if (type != VeskSdk::AdEventType::RewardAdShowFinished || id != SaveMePopup::kReviveRewardId) return;
    // The first button to get the event settles the popup through ReviveGameSuc. The second stops
    // here, before the revive is reported again.
    if (saveMePopup && saveMePopup->settled()) return;
    AdStrategy::Instance()->Revive();
    TrackRevive("freeView");
    ReviveGameSuc();
}

void SaveMeButton::OnFreeReviveClick() {
    // Unlike ReviveGameSuc, the free way reports no spent keys and doesn't raise the count of used
    // keys.
    if (saveMePopup && !saveMePopup->Settle()) return;
    if (const Ref<IngameScreen> hud = Hud()) hud->SetPauseButtonVisibility(true);
    TrackRevive("free");
    StartRevive();
    ClosePopup();
    ClearSaveMeFlags();
}

void SaveMeButton::ReviveGameSuc() {
    // Both the key and the video way end here. Settling comes first, so a call that arrives after
    // a time-out neither revives nor closes anything.
    if (saveMePopup && !saveMePopup->Settle()) return;
    if (const Ref<IngameScreen> hud = Hud()) hud->SetPauseButtonVisibility(true);
    StartRevive();
    // The price is read before the count of used keys goes up, so the task gets the price of this
    // revive whatever the new count does to it.
    TasksManager::Instance().PlayerDidThis(TaskTarget::SpendKeys, SaveMeManager::GetNumberOfKeysToSaveMe(),
                                           -1);
    SaveMeManager::IncrementNumberOfUsedKeys();
    ClosePopup();
    ClearSaveMeFlags();
}

void SaveMeButton::CenterUnit(Node& unit, float x) {
    unit.SetLocalPosition({});
    const Bounds bounds = WidgetBounds(unit, unit);
    // Shifts the unit so that the middle of its widgets, not its origin, lies at x. Bounds from 10
    // to 50 have their centre at 30, so x = 100 puts the unit at 70.
    unit.SetLocalPosition({x - bounds.Center().x, 0, 0});
}

void SaveMeCancelButton::OnClick() {
    // Taps are ignored until more than a second of the countdown has gone, so a tap meant for the
    // game doesn't throw the offer away. Without a popup reference the button does nothing.
    if (!saveMePopup ||
        saveMePopup->getAnimationTimeLeft() >= SaveMePopup::ANIMATION_DURATION - kCancelLockSeconds)
        return;
    if (!saveMePopup->Settle()) return;
    CloseSaveMe();
}

// Doesn't call Settle itself: Clock and OnClick both claim the outcome first, and any new caller
// must do the same, or a revive and a skip could both go through.
void SaveMeCancelButton::CloseSaveMe() {
    ClosePopup();
    if (const Ref<Revive> revive = Revive::Instance()) revive->SendSkipRevive();
    SaveMeManager::ResetSaveMeForNewRun();
}

}  // namespace game
