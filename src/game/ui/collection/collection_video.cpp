#include "game/ui/collection/collection_video.h"

#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/platform/app_counter.h"
#include "game/platform/vesk_sdk.h"

namespace game {
namespace {

std::string Fields(const VideoPlacement& placement) {
    return Format(
        "ad_type,videoad,ad_position,{0},ad_reason,{1},ad_reasonid,0,ad_position_type,{2},code_id,{3},lev,{"
        "4}",
        placement.position, placement.reason, placement.label, AppConfig::Instance().videoAdCodeId,
        PlayerInfo::Instance().amountOfLevel());
}

}  // namespace

void ReportVideoButtonShown(const VideoPlacement& placement) {
    VeskSdk::Instance().TrackEvent("gt_ad_button_show", Fields(placement));
}

void RequestRewardVideo(const VideoPlacement& placement) {
    PostAppCounter(placement.clickCounter);
    VeskSdk& sdk = VeskSdk::Instance();
    sdk.TrackEvent("gt_ad_button_click", Fields(placement));
    sdk.TrackEvent("gt_ad_show_end", Fields(placement));
    sdk.ShowRewardAd(placement.rewardId);
}

bool PaysPlacement(const VideoPlacement& placement, AdEventType type, int rewardId) {
    return type == AdEventType::RewardAdShowFinished && rewardId == placement.rewardId;
}

}  // namespace game
