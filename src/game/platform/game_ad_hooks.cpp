// The run controller's answers to the SDK: ad analytics, the share reward, the recording outcome,
// the recording offer's unlock and the outcome of a real-money purchase.
#include <array>

#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/economy/free_reward_manager.h"
#include "game/economy/in_app.h"
#include "game/economy/task_target.h"
#include "game/economy/tasks_manager.h"
#include "game/platform/ad_strategy.h"
#include "game/platform/app_counter.h"
#include "game/platform/platform_screens.h"
#include "game/platform/vesk_sdk.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/platform/video_loading_popup.h"
#include "game/run/game.h"
#include "game/run/run_services.h"
#include "game/run/save_me_manager.h"

namespace game {
namespace {

constexpr int kFirstShareCoins = 800;
constexpr int kLaterShareCoins = 100;
constexpr int kBillOffset = 10000;  // The platform may report a bill id with this added.
constexpr int kSubscriptionBill = 13;
constexpr std::array<int, 5> kCoinPacks = {7500, 18000, 30000, 45000, 100000};  // Bills 0 to 4.
constexpr std::array<int, 4> kGemPacks = {10, 25, 80, 300};                     // Bills 5 to 8.
// Read with the same index as kGemPacks, so the two tables must keep the same length and order.
constexpr std::array<int, 4> kSubscribedGemPacks = {15, 38, 120, 450};

// The label sent as ad_position_type for the placements that have one.
std::string PositionLabel(std::string_view position) {
    if (position == "video_box") return "免费宝箱";
    if (position == "rolehelmet") return "试玩滑板";
    if (position == "doublecoin") return "双倍奖励";
    if (position == "trial") return "试玩角色";
    // Any other placement has no label, and its event goes out with nothing after
    // ad_position_type.
    return {};
}

int Level() {
    return PlayerInfo::Instance().amountOfLevel();
}

void SendAdShow(std::string_view adType, const std::string& position, const std::string& reason,
                const std::string& codeId) {
    // Names and values alternate in one comma-separated string, so a value with a comma in it
    // would shift the pairs after it.
    VeskSdk::Instance().TrackEvent(
        "gt_ad_show", Format("ad_type,{0},ad_position,{1},ad_reason,{2},ad_reasonid,0,ad_position_type,{3},"
                             "code_id,{4},lev,{5}",
                             adType, position, reason, PositionLabel(position), codeId, Level()));
}

void SendAdSend(std::string_view adType, const std::string& position, const std::string& reason) {
    VeskSdk::Instance().TrackEvent(
        "gt_ad_send",
        Format("ad_type,{0},ad_position,{1},ad_reason,{2},ad_reasonid,0", adType, position, reason));
}

// Grants a product's row of the store table: currencies, power-ups and the removal of ads.
void GrantProduct(const InAppProfile& product) {
    // Amounts are added to what the player holds, and a zero leaves that item untouched. Nothing
    // is saved here; PayResult does that once the grant is complete.
    PlayerInfo& profile = PlayerInfo::Instance();
    if (product.amountOfCoins > 0) profile.SetAmountOfCoins(profile.amountOfCoins() + product.amountOfCoins);
    if (product.amountOfKeys > 0) profile.SetAmountOfKeys(profile.amountOfKeys() + product.amountOfKeys);
    if (product.amountOfHelmets > 0) profile.IncreaseUpgradeAmount(PropType::helmet, product.amountOfHelmets);
    if (product.amountOfHeadstarts > 0)
        profile.IncreaseUpgradeAmount(PropType::headstart2000, product.amountOfHeadstarts);
    if (product.amountOfScoreboosters > 0)
        profile.IncreaseUpgradeAmount(PropType::scorebooster, product.amountOfScoreboosters);
    // Only ever switched on: a later product without the flag does not bring the ads back.
    if (product.removeAd) profile.SetHasRemoveAd(true);
}

}  // namespace

void Game::OnEnable() {
    RunServices& services = RunServices::Instance();
    // These two hooks capture nothing and look up AdStrategy when called, so they stay valid after
    // this Game is gone and OnDisable need not clear them.
    services.quit = [] { AdStrategy::Instance()->Quit(); };
    services.showGameOverFullAd = [] { AdStrategy::Instance()->ShowGameOverFullAd(); };
    // Each event is unsubscribed before it is subscribed, so that enabling again does not leave a
    // handler registered twice, which for payments would mean granting twice.
    VeskSdkListener::OnShareEvent().Unsubscribe(this, &Game::OnShareEvent);
    VeskSdkListener::OnShareEvent().Subscribe(this, &Game::OnShareEvent);
    VeskSdkListener::OnRecordEvent().Unsubscribe(this, &Game::OnRecordEvent);
    VeskSdkListener::OnRecordEvent().Subscribe(this, &Game::OnRecordEvent);
    VeskSdkListener::OnAdEvent().Unsubscribe(this, &Game::OnFreeReward);
    VeskSdkListener::OnAdEvent().Subscribe(this, &Game::OnFreeReward);
    VeskSdkListener::OnPaymentEvent().Unsubscribe(this, &Game::PayResult);
    VeskSdkListener::OnPaymentEvent().Subscribe(this, &Game::PayResult);
}

void Game::OnDisable() {
    VeskSdkListener::OnShareEvent().Unsubscribe(this, &Game::OnShareEvent);
    VeskSdkListener::OnRecordEvent().Unsubscribe(this, &Game::OnRecordEvent);
    VeskSdkListener::OnAdEvent().Unsubscribe(this, &Game::OnFreeReward);
    VeskSdkListener::OnPaymentEvent().Unsubscribe(this, &Game::PayResult);
    // Puts the player's own character and helmet back before the save below; in the other order a
    // trial item could be saved as the player's choice. The true means quitting, when the profile
    // is set directly.
    ResetTest(true);
    PlayerInfo::Instance().SaveIfDirty();
}

// Reports ad events and closes the loading popup. No reward is granted here, whatever the name
// suggests. The position and reason sent are those held by the Game when the event arrives.
void Game::OnFreeReward(AdEventType type, int /*id*/, std::string /*tag*/, int eventType) {
    const AppConfig& config = AppConfig::Instance();
    // The events after which the loading popup has nothing left to wait for: the ad is on screen,
    // has finished, or could not be loaded. A completed load is not among them, as the ad is still
    // to be shown.
    const bool beginsOrFails =
        (eventType == VeskSdk::ADTYPE_INTERTITIAL && type == AdEventType::FullAdShown) ||
        (eventType == VeskSdk::ADTYPE_VIDEO &&
         (type == AdEventType::RewardAdShown || type == AdEventType::RewardAdShowFinished ||
          type == AdEventType::RewardAdLoadFailed));
    if (eventType == VeskSdk::ADTYPE_INTERTITIAL) {
        if (type == AdEventType::FullAdShown) {
            SendAdShow("fullad", ad_position, ad_reason, config.generalAdCodeId);
            PostAppCounter(lastShowAd_);
        }
        if (type == AdEventType::FullAdLoadCompleted) SendAdSend("fullad", ad_position, ad_reason);
    } else if (eventType == VeskSdk::ADTYPE_VIDEO) {
        if (type == AdEventType::RewardAdShown || type == AdEventType::RewardAdShowFinished)
            SendAdShow("videoad", ad_position, ad_reason, config.videoAdCodeId);
        if (type == AdEventType::RewardAdLoadCompleted) SendAdSend("videoad", ad_position, ad_reason);
    }
    // Only the loading popup closes: a celebration that asked for its own video keeps its offer.
    if (beginsOrFails && closePopupOnAdEvent) PlatformScreens::Instance().Close(VideoLoadingPopup::kName);
    // Cleared by the first such event, so that a video's shown event closes the popup and its
    // finished event, coming later, closes nothing.
    if (beginsOrFails) closePopupOnAdEvent = false;
}

void Game::OnShareEvent(DouYinShareResult result) {
    if (result != DouYinShareResult::Success) return;
    PlayerInfo& profile = PlayerInfo::Instance();
    // Counted before `first` is worked out, so the first share is the one that brings the count to
    // 1: from 0 to 1 gives 800 coins, from 1 to 2 gives 100.
    profile.SetVideoRecordShareCount(profile.videoRecordShareCount() + 1);
    TasksManager::Instance().PlayerDidThis(TaskTarget::RecordShare, 1);
    const bool first = profile.videoRecordShareCount() == 1;
    FreeRewardManager::Instance().SetRewardType(RewardType::coins, "share", "get_coins_first_share",
                                                first ? kFirstShareCoins : kLaterShareCoins, nullptr);
    // Two names are reported for a share, the one for its reward and the general one, each to both
    // counters.
    for (const char* name : {first ? "share800" : "share100", "shareSuccess"}) {
        VeskSdk::Instance().TrackEvent(name, "type,video");
        PostAppCounter(name);
    }
}

void Game::OnRecordEvent(ScreenRecordResult result, std::string /*filePath*/) {
    // A result that is not listed leaves haveVideoRecorded as it was, so a new enumerator has to
    // be added here to be stored.
    switch (result) {
        case ScreenRecordResult::Fail:
        case ScreenRecordResult::Success:
        case ScreenRecordResult::EditingProgress:
        case ScreenRecordResult::AutoStopRecod: haveVideoRecorded = result; break;
    }
}

void Game::checkvideorecord() {
    const PlayerInfo& profile = PlayerInfo::Instance();
    // Calendar dates are compared, not hours, so a few minutes across midnight already make one
    // day. The install day asks for 5 runs, the next day for 2 and any other difference for none,
    // a negative one from a clock set back included. The flag is only raised here, never lowered.
    const auto days = (DateTime::UtcNow().Date() - profile.firstInstallDate().Date()).ticks / TimeSpan::kDay;
    const int runsNeeded = days == 0 ? 5 : days == 1 ? 2 : 0;
    if (profile.numberOfRunsPerDay() >= runsNeeded) firstrecordshowed = true;
}

// The store's confirmation popup waits for this answer and is closed here.
void Game::PayResult(PaymentResult result, int billId) {
    // Bill 10006, for example, becomes 6, the second gem pack. Every test below relies on the
    // plain number.
    if (billId >= kBillOffset) billId -= kBillOffset;
    const RunServices& screens = RunServices::Instance();
    const bool gemPack = billId >= 5 && billId <= 8;
    // Gems bought from the save-me popup during a run decide whether the runner is revived.
    const bool forRevive = gemPack && SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME() &&
                           screens.topScreenName && screens.topScreenName() == "IngameUI";
    // Nothing is granted on any other result. During a save-me purchase the wait for a revive also
    // has to be ended, as no gems will come.
    if (result != PaymentResult::Success) {
        if (forRevive) {
            SaveMeManager::SkipReviveIfPurchaseFailed();
            RunServices::Call(screens.closePopup);
            RunServices::Call(screens.closePopup);
        }
        return;
    }
    PlayerInfo& profile = PlayerInfo::Instance();
    VeskSdk& sdk = VeskSdk::Instance();
    // The lower bound matters as much as the upper: a negative bill would otherwise turn into a
    // huge index. Bill 1 gives 18000 coins.
    if (billId >= 0 && billId < static_cast<int>(kCoinPacks.size())) {
        const int amount = kCoinPacks[static_cast<std::size_t>(billId)];
        profile.SetAmountOfCoins(profile.amountOfCoins() + amount);
        ProfileServices::Instance().Count("get_coins_shop_buy", amount);
        // Sent after the grant, so coin_left is the new balance.
        sdk.TrackEvent("gt_get_coins", Format("coin_type,coin,method,pay,coin_num,{0},coin_left,{1},lev,{2}",
                                              amount, profile.amountOfCoins(), Level()));
    } else if (gemPack) {
        const auto pack = static_cast<std::size_t>(billId - 5);
        // Bill 6 is index 1: 25 gems, or 38 for a subscriber. Gems are kept in the profile's key
        // count.
        const int amount = profile.hasSubscribed() ? kSubscribedGemPacks[pack] : kGemPacks[pack];
        profile.SetAmountOfKeys(profile.amountOfKeys() + amount);
        ProfileServices::Instance().Count("get_gems_shop_buy", amount);
        sdk.TrackEvent("gt_get_coins", Format("coin_type,key,method,pay,coin_num,{0},coin_left,{1},lev,{2}",
                                              amount, profile.amountOfKeys(), Level()));
    } else if (billId == kSubscriptionBill) {
        // Grants no gems itself; it makes later gem packs pay from the larger table.
        profile.SetHasSubscribed(true);
    } else if (const auto row = InAppData::inAppData().find(billId); row != InAppData::inAppData().end()) {
        // Reached only by bills that no branch above takes, so a table row numbered 0 to 8 or 13
        // has no effect here. An unknown bill grants nothing but still closes the popup.
        GrantProduct(row->second);
    }
    // Money was taken: the grant is on the disk before the purchase's popup closes, and so survives a
    // crash in the next moment.
    profile.SaveIfDirtyAndWait();
    RunServices::Call(screens.closePopup);
    // Last, when the gems are in the profile and the popup has been told to close.
    if (forRevive) SaveMeManager::SendReviveIfPurchaseSucceeded();
}

}  // namespace game
