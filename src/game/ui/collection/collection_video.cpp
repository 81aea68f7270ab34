/*
 * Ties a button's CheckRewardVideo to its placement, from being shown through the tap to the
 * payout. RequestRewardVideo starts a video or an interstitial, and the caller then passes each ad
 * event to PaysPlacement to learn whether to pay. The functions keep no state of their own; a
 * pending interstitial is marked by clickVideoBtn on the video object.
 */
#include "game/ui/collection/collection_video.h"

#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/platform/app_counter.h"
#include "game/platform/check_reward_video.h"
#include "game/platform/vesk_sdk.h"

namespace game {
namespace {

constexpr int kRewardedVideo = 2;

int Level() {
    return PlayerInfo::Instance().amountOfLevel();
}

}  // namespace

void ReportVideoButtonShown(const Ref<CheckRewardVideo>& video, const VideoPlacement& placement) {
    if (video)
        video->Show(false, placement.position, placement.reason, placement.label,
                    AppConfig::Instance().videoAdCodeId, Level());
}

void RefreshVideoButton(const Ref<CheckRewardVideo>& video, const VideoPlacement& placement) {
    if (video) video->RefreshvideoBtn(placement.showCounter);
}

void RequestRewardVideo(const Ref<CheckRewardVideo>& video, const VideoPlacement& placement) {
    if (!video) return;
    const Globals::RewardVideoState state = video->ClickCheckVideoState();
    // The tap is counted only in the two states where something can be shown; in any other state
    // it has no effect.
    if (state == Globals::RewardVideoState::Hasvideo) {
        PostAppCounter(placement.clickCounter);
        video->ShowVideoByloading(kRewardedVideo, placement.rewardId, placement.position, placement.reason,
                                  placement.label, AppConfig::Instance().videoAdCodeId, Level());
    } else if (state == Globals::RewardVideoState::HasFullAD) {
        PostAppCounter(placement.clickCounter);
        VeskSdk::Instance().TrackEvent("gt_ad_button_click",
                                       Format("ad_type,videoad,ad_position,{0},ad_reason,{1},ad_reasonid,0,"
                                              "ad_position_type,{2},code_id,{3},lev,{4}",
                                              placement.position, placement.reason, placement.label,
                                              AppConfig::Instance().generalAdCodeId, Level()));
        video->ShowADbyNOVideo();
    }
}

// A finished video is matched by reward id, so buttons with different ids can hear the same event.
// A closed interstitial is matched by the button's own mark.
bool PaysPlacement(const Ref<CheckRewardVideo>& video, const VideoPlacement& placement, AdEventType type,
                   int rewardId) {
    if (type == AdEventType::FullAdClosed && video && video->clickVideoBtn) {
        // Cleared before paying, so a second close event finds no mark and returns false.
        video->clickVideoBtn = false;
        return true;
    }
    return type == AdEventType::RewardAdShowFinished && rewardId == placement.rewardId;
}

void ResetVideoButton(const Ref<CheckRewardVideo>& video) {
    if (!video) return;
    video->ClickClose();
    // Without this, an interstitial closing later could still pay.
    video->SetclickVideoBtn(false);
}

}  // namespace game
