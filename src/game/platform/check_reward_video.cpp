/*
 * Puts a video button into one of its looks and turns a click into a request for a video or an
 * interstitial. CurRewardVideoState links the two halves: RefreshvideoBtn sets it to Hasvideo,
 * ClickClose puts it back to None, and ClickCheckVideoState reads it to tell the owner what may be
 * requested. The owner then makes the request with ShowVideoByloading or ShowADbyNOVideo. Labels,
 * click area, tween and fill sprite may be unset and are then skipped.
 */
#include "game/platform/check_reward_video.h"

#include "engine/widgets/widgets.h"
#include "game/core/strings.h"
#include "game/platform/app_counter.h"
#include "game/platform/platform_screens.h"
#include "game/platform/vesk_sdk.h"
#include "game/platform/video_loading_popup.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

using State = Globals::RewardVideoState;

constexpr Color kUsableFill{1, 1, 1, 1};
constexpr Color kUnusableFill{0, 1, 1, 1};  // Cyan: the disabled look.
// This and the next template take the same five arguments in the same order: position, reason,
// position type, code id, level.
constexpr const char* kButtonTemplate =
    "ad_type,videoad,ad_position,{0},ad_reason,{1},ad_reasonid,0,ad_position_type,{2},code_id,{3},lev,{4}";
constexpr const char* kShowEndTemplate =
    "ad_type,videoad,ad_position,{0},ad_reason,{1},ad_reasonid,0,ad_position_type,{2},result,true,code_id,{3}"
    ","
    "lev,{4}";

}  // namespace

void CheckRewardVideo::SetVideoBtnBoxCollider(bool useble) {
    if (btn_collider) btn_collider->SetEnabled(useble);
}

void CheckRewardVideo::SetFillColor(bool useable) {
    if (fillSpr) fillSpr->color = useable ? kUsableFill : kUnusableFill;
    // A button of the style kit shows it by its grey face as well, which the tint alone would not.
    if (const Ref<FatButton> look = node().Get<FatButton>()) look->SetGreyed(!useable);
}

// The look is the usable one even when the collider is off. It also hides remainGo, so callers
// that want it visible must show it afterwards.
void CheckRewardVideo::UsableLook(bool collider) {
    SetActive(videobtn_loading, false);
    SetActive(videobtn_nonetworking, false);
    SetActive(videobtn_normal, true);
    SetFillColor(true);
    SetVideoBtnBoxCollider(collider);
    if (btn_tween) btn_tween->SetEnabled(true);
    SetActive(remainGo, false);
}

void CheckRewardVideo::SetLabels() {
    if (videobtn_loading_Lbl) videobtn_loading_Lbl->SetText(Strings::Get("TIP_VIDEO_BUTTON_LOADING"));
    if (videobtn_nonetworking_Lbl)
        videobtn_nonetworking_Lbl->SetText(Strings::Get("TIP_VIDEO_BUTTON_NO_NETWORK"));
}

void CheckRewardVideo::Show(bool collider, std::string_view ap_pos, std::string_view ad_reason,
                            std::string_view pos_name, std::string_view code_id, int lev) {
    UsableLook(collider);
    VeskSdk::Instance().TrackEvent("gt_ad_button_show",
                                   Format(kButtonTemplate, ap_pos, ad_reason, pos_name, code_id, lev));
}

// Sends no analytics, unlike Show, so restoring the look does not count as another showing.
void CheckRewardVideo::ShowNormal() {
    UsableLook(true);
}

void CheckRewardVideo::ShowSpecail() {
    // Sets a full usable look and reports a showing with empty names; the steps below then correct
    // it for the network, so they must come after it.
    Show(false, "", "", "", "0", 0);
    const bool reachable = PlatformScreens::Instance().NetworkReachable();
    SetActive(videobtn_normal, reachable);
    SetVideoBtnBoxCollider(reachable);
    if (btn_tween) btn_tween->SetEnabled(reachable);
    SetActive(remainGo, reachable);
    SetActive(videobtn_nonetworking, !reachable);
    SetActive(videobtn_loading, false);
    SetLabels();
    SetFillColor(reachable);
}

void CheckRewardVideo::RefreshvideoBtn(std::string_view statistivs_val) {
    // An empty name keeps the previous one, at first the default, and the counter below is posted
    // under it.
    if (!statistivs_val.empty()) showStatistics = statistivs_val;
    CurRewardVideoState = State::Hasvideo;
    UsableLook(true);
    SetActive(remainGo, true);
    SetLabels();
    PostAppCounter(showStatistics);
    if (btn_tween) btn_tween->PlayForward();
}

Globals::RewardVideoState CheckRewardVideo::ClickCheckVideoState() {
    // A known video is answered at once. The two states that break out are looked up again,
    // because what is on offer may have changed since. A button that was never refreshed is still
    // None and answers None.
    switch (CurRewardVideoState) {
        case State::Hasvideo: return State::Hasvideo;
        case State::None:
        case State::NoNetWork:
        case State::Loading: return State::None;
        case State::HasFullAD:
        case State::CheckVideoAndADNO: break;
    }
    // The fresh state is stored and decides the next click as well: after Hasvideo that click
    // needs no lookup, after Loading or NoNetWork it gets None until the state is set anew.
    CurRewardVideoState = Globals::GetVideoStateEnd(VeskSdk::M_PASSLEVEL);
    switch (CurRewardVideoState) {
        case State::Hasvideo: return State::Hasvideo;
        // The one place that sets the mark; SetclickVideoBtn clears it, whatever it is passed.
        case State::HasFullAD: clickVideoBtn = true; return State::HasFullAD;
        // Nothing can be shown, so the player is told here and the owner only sees None.
        case State::CheckVideoAndADNO: PlatformScreens::Instance().NoFreeView(); return State::None;
        default: return State::None;
    }
}

void CheckRewardVideo::ShowVideoByloading(int adtype, int rewarid, std::string_view ap_pos,
                                          std::string_view ad_reason, std::string_view pos_name,
                                          std::string_view code_id, int lev) {
    VeskSdk& sdk = VeskSdk::Instance();
    sdk.TrackEvent("gt_ad_button_click", Format(kButtonTemplate, ap_pos, ad_reason, pos_name, code_id, lev));
    sdk.TrackEvent("gt_ad_show_end", Format(kShowEndTemplate, ap_pos, ad_reason, pos_name, code_id, lev));
    VideoLoadingPopup::Request(adtype, rewarid, ap_pos, ad_reason);
}

void CheckRewardVideo::ShowADbyNOVideo() {
    // Reward id, position and reason are fixed, so this request looks the same from every button.
    VideoLoadingPopup::Request(VeskSdk::ADTYPE_INTERTITIAL, 1, "video_box", "watchfreeviewpopup");
}

}  // namespace game
