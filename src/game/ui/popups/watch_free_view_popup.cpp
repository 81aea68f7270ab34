/*
 * Pays out for finished reward videos in two places, the experience box popup and the free gems
 * button. Both listen to the same ad event while enabled and tell their own videos apart by reward
 * id. The popup leaves showing, requesting and checking the video to shared helpers driven by one
 * VideoPlacement, then uses up one of the player's views and draws a box by level. The button does
 * its own network and readiness checks and pays a fixed kind of reward. Both hand the reward to
 * FreeRewardManager.
 */
#include "game/ui/popups/watch_free_view_popup.h"

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/free_reward_manager.h"
#include "game/platform/app_counter.h"
#include "game/platform/check_reward_video.h"
#include "game/platform/vesk_sdk.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/platform/video_loading_popup.h"
#include "game/ui/collection/collection_video.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/ui_slider_in_controller.h"
#include "game/ui/widget_setters.h"

namespace game {

// Built once and shared by the display report, the refresh, the request and the payout check, so
// these agree on the reward id and event names.
const VideoPlacement& WatchFreeViewPopup::Placement() {
    static const VideoPlacement placement{kRewardId,   "click_video_menu_box", "show_video_menu_box",
                                          "video_box", "watchfreeviewpopup",   "主界面免费经验宝箱"};
    return placement;
}

RewardType WatchFreeViewPopup::BoxOf(LevelExpManager::PrizeEntryType kind) {
    using Kind = LevelExpManager::PrizeEntryType;
    switch (kind) {
        case Kind::SEB: return RewardType::seb;
        case Kind::MEB: return RewardType::meb;
        case Kind::LEB: return RewardType::leb;
        case Kind::None: break;
    }
    // None and unlisted kinds end here; OnFreeReward takes notset to mean there is nothing to
    // give.
    return RewardType::notset;
}

int WatchFreeViewPopup::AmountOf(const LevelExpManager::PrizeEntry& prize) {
    // Equal bounds are handled apart because the range leaves its maximum out: 2 to 2 would be
    // empty but gives 2, while 1 to 4 gives 1, 2 or 3.
    return prize.min == prize.max ? prize.min : Random::Range(prize.min, prize.max);
}

void WatchFreeViewPopup::OnEnable() {
    if (m_checkrewardvideo) m_checkrewardvideo->SetclickVideoBtn(false);
    // Unsubscribing first keeps a repeated enable from leaving two subscriptions, which would
    // handle one finished video twice.
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Subscribe(this, &WatchFreeViewPopup::OnFreeReward);
}

void WatchFreeViewPopup::OnDisable() {
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    if (m_checkrewardvideo) {
        m_checkrewardvideo->SetclickVideoBtn(false);
        m_checkrewardvideo->ClickClose();
    }
}

void WatchFreeViewPopup::Show() {
    ReportVideoButtonShown(m_checkrewardvideo, Placement());
    UIBaseScreen::Show();
    RefreshLabel();
}

void WatchFreeViewPopup::RefreshLabel() {
    SetText(titleLbl, Strings::Get(LanguageKey::UI_POPUP_WATCH_VIDEO_TITLE));
    SetText(contentLbl, Strings::Get(LanguageKey::UI_POPUP_WATCH_VIDEO_REWARD));
    SetText(freeRewardLbl, Strings::Get(LanguageKey::UI_POPUP_WATCH_VIDEO_BUTTON_VIDEO));
    const int left = PlayerInfo::Instance().watchFreeVideoTime();
    // With no views left the video button goes away and the method returns early, so the remaining
    // count keeps its last text.
    if (left <= 0) {
        SetActive(btn, false);
        return;
    }
    SetActive(remainGo, true);
    SetText(remainTimeLbl, std::to_string(left));
    SetActive(btn, true);
    RefreshVideoButton(m_checkrewardvideo, Placement());
}

void WatchFreeViewPopup::OnFreeViewClick() {
    RequestRewardVideo(m_checkrewardvideo, Placement());
}

// A prize of no kind still uses up the video.
void WatchFreeViewPopup::OnFreeReward(AdEventType type, int rewardId, std::string, int) {
    if (!PaysPlacement(m_checkrewardvideo, Placement(), type, rewardId)) return;
    PlayerInfo& player = PlayerInfo::Instance();
    // The view is used up before the prize is drawn, and RefreshLabel below then shows the lowered
    // count, or hides the button, even when the draw gives nothing.
    player.SetWatchFreeVideoTime(player.watchFreeVideoTime() - 1);
    const LevelExpManager::PrizeEntry prize = LevelExpManager::GetLevelFreeViewBox(player.amountOfLevel());
    const RewardType box = BoxOf(prize.itemType);
    RefreshLabel();
    if (box == RewardType::notset) return;
    // The callback carries the popup's name instead of a pointer, so it can run after the popup is
    // gone; the controller closes the popup by that name.
    const std::string name = screenName;
    FreeRewardManager::Instance().SetRewardType(
        box, "video_box", "get_exp_menu_video_box", AmountOf(prize), [name] {
            if (const Ref<UIScreenController> screens = UIScreenController::Instance())
                screens->CloseOwnPopup(name);
        });
}

// The click is connected once, while the ad event follows enabling and disabling.
void FreeRewardButton::Start() {
    if (child)
        if (const Ref<Button> button = child->Get<Button>())
            button->onClick.Subscribe(this, &FreeRewardButton::OnClick);
}

void FreeRewardButton::OnEnable() {
    SetText(tipLbl, Strings::Get(LanguageKey::UI_SCREEN_SHOP_FREE_GEMS));
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Subscribe(this, &FreeRewardButton::OnFreeReward);
    RefreshUI();
}

void FreeRewardButton::OnDisable() {
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
}

void FreeRewardButton::RefreshUI() {
    const bool ready = VeskSdk::Instance().HasRewardAd();
    SetActive(child, ready);
    // Counted at each refresh that finds a video ready, so both enabling the button and finishing
    // a video can add one.
    if (ready) PostAppCounter("show_video_role_free_gems");
}

// The click is counted and tracked before any check, so taps that end without a video are
// included. After that, a missing network comes first, then a missing video, and only then is one
// requested.
void FreeRewardButton::OnClick() {
    PostAppCounter("click_video_role_free_gems");
    VeskSdk& sdk = VeskSdk::Instance();
    sdk.TrackEvent(
        "gt_ad_button_click",
        Format("ad_type,videoad,ad_position,rolehelmet,ad_reason,screen,ad_reasonid,0,ad_position_type,"
               "免费礼品,code_id,{0},lev,{1}",
               AppConfig::Instance().generalAdCodeId, PlayerInfo::Instance().amountOfLevel()));
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (screens && !screens->CheckNetwork()) {
        screens->PushPopup("NoNetworkPopup");
    } else if (!sdk.HasRewardAd()) {
        if (const Ref<UISliderInController> slider = UISliderInController::Instance())
            slider->OnNoFreeViewPickedUp();
    } else {
        VideoLoadingPopup::Request(2, kRewardId, "rolehelmet", "screen");
    }
}

void FreeRewardButton::OnFreeReward(AdEventType type, int rewardId, std::string, int) {
    // The event reaches other listeners too, so both the finished type and this button's own id
    // have to match.
    if (type != AdEventType::RewardAdShowFinished || rewardId != kRewardId) return;
    FreeRewardManager::Instance().SetFreeViewReward(RewardType::keys, "restore", "get_gems_role_free_gems",
                                                    {});
    // Asks for readiness again, since the video just watched may have been the only one loaded.
    RefreshUI();
}

}  // namespace game
