/*
 * Pays the shop's free reward through two routes that meet in Pay(). A click asks CheckRewardVideo
 * which advert is available and starts it; payment follows later, from the SDK listener's ad
 * events. A finished reward video is matched by its reward id, a closed full-screen advert by the
 * clickVideoBtn flag. The subscription lasts from OnEnable to OnDisable.
 */
#include "game/platform/restore_purchase_helper.h"

#include "engine/widgets/widgets.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/free_reward_manager.h"
#include "game/platform/app_counter.h"
#include "game/platform/check_reward_video.h"
#include "game/platform/vesk_sdk.h"
#include "game/platform/vesk_sdk_listener.h"

namespace game {
namespace {

constexpr const char* kPosition = "restore";
constexpr const char* kReason = "shopscreen";
// Values below 1 are raised to 1, so an amountOfLevel of 0 is reported as level 1.
int Level() {
    return std::max(1, PlayerInfo::Instance().amountOfLevel());
}

}  // namespace

void RestorePurchaseHelper::Awake() {
    if (collectLbl) collectLblOriginColor = collectLbl->color;
    if (btnGo) btnGo->onClick.Subscribe(this, &RestorePurchaseHelper::OnFreeRewardClick);
}

void RestorePurchaseHelper::OnEnable() {
    // A click left from an earlier showing must not count, or the next full advert to close would
    // pay.
    if (m_checkrewardvideo) m_checkrewardvideo->SetclickVideoBtn(false);
    if (titleLbl) titleLbl->SetText(Strings::Get("UI_SCREEN_SHOP__FREE_COINS_GEMS"));
    if (freeLbl) freeLbl->SetText(Strings::Get("SHOP_BOX_LABEL_FERR"));
    if (collectLbl) collectLbl->SetText(Strings::Get("UI_SCREEN_SHOP_FREE_GEMS_GET"));
    // Unsubscribing first keeps a repeated enable from adding a second subscription, which would
    // pay twice for one video.
    VeskSdkListener::OnAdEvent().Unsubscribe(this, &RestorePurchaseHelper::OnFreeReward);
    VeskSdkListener::OnAdEvent().Subscribe(this, &RestorePurchaseHelper::OnFreeReward);
    if (m_checkrewardvideo)
        m_checkrewardvideo->Show(false, kPosition, kReason, AppConfig::Instance().shopFreeVideoLabel,
                                 AppConfig::Instance().videoAdCodeId, Level());
    RefreshUI();
}

void RestorePurchaseHelper::OnDisable() {
    if (m_checkrewardvideo) m_checkrewardvideo->SetclickVideoBtn(false);
    VeskSdkListener::OnAdEvent().Unsubscribe(this, &RestorePurchaseHelper::OnFreeReward);
}

void RestorePurchaseHelper::RefreshUI() {
    if (m_checkrewardvideo) m_checkrewardvideo->RefreshvideoBtn("show_video_shop_gem");
}

void RestorePurchaseHelper::OnFreeRewardClick() {
    if (!m_checkrewardvideo) return;
    const AppConfig& config = AppConfig::Instance();
    switch (m_checkrewardvideo->ClickCheckVideoState()) {
        case Globals::RewardVideoState::Hasvideo:
            PostAppCounter("click_video_shop_gem");
            m_checkrewardvideo->ShowVideoByloading(VeskSdk::ADTYPE_VIDEO, kRewardId, kPosition, kReason,
                                                   config.shopFreeVideoLabel, config.videoAdCodeId, Level());
            break;
        case Globals::RewardVideoState::HasFullAD:
            PostAppCounter("click_video_shop_gem");
            // The parameters form one comma-separated string of alternating keys and values; level
            // 3 makes it end in "lev,3". This route reports generalAdCodeId, while the video route
            // passes videoAdCodeId.
            VeskSdk::Instance().TrackEvent(
                "gt_ad_button_click", Format("ad_type,videoad,ad_position,restore,ad_reason,shopscreen,"
                                             "ad_reasonid,0,ad_position_type,{0},"
                                             "code_id,{1},lev,{2}",
                                             config.shopFreeVideoLabel, config.generalAdCodeId, Level()));
            m_checkrewardvideo->ShowADbyNOVideo();
            break;
        default: break;
    }
}

void RestorePurchaseHelper::OnFreeReward(AdEventType type, int rewardId, std::string /*tag*/,
                                         int /*eventType*/) {
    switch (type) {
        case AdEventType::FullAdClosed:
            // The reward id is not looked at for this event, so the flag ties the closed advert to
            // a click. Clearing it before Pay() stops a repeated close event from paying again.
            if (m_checkrewardvideo && m_checkrewardvideo->clickVideoBtn) {
                m_checkrewardvideo->clickVideoBtn = false;
                Pay();
            }
            break;
        case AdEventType::RewardAdShowFailed: RefreshUI(); break;
        case AdEventType::RewardAdShowFinished:
            if (rewardId == kRewardId) Pay();
            break;
        default: break;
    }
}

void RestorePurchaseHelper::Pay() {
    // A draw of 0.2 gives coins; 0.5 gives keys, the type whose reason text says gems.
    const bool coins = Random::Value() < 0.5f;
    FreeRewardManager::Instance().SetFreeViewReward(coins ? RewardType::coins : RewardType::keys, kPosition,
                                                    coins ? "get_coins_shop_free" : "get_gems_shop_free",
                                                    nullptr);
    RefreshUI();
}

}  // namespace game
