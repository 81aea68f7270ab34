// The menu's and the shop's screens and popups that offer a rewarded video, each on show with the
// stand-in SDK behind it: a finished video pays its owner once, and a video that is skipped, fails to
// load, or carries another placement's reward id pays nothing.
#include <functional>

#include "desktop/sdk/stand_in_sdk.h"
#include "game/economy/free_reward_manager.h"
#include "game/economy/in_app.h"
#include "game/economy/level_exp_manager.h"
#include "game/economy/purchase_handler.h"
#include "game/platform/restore_purchase_helper.h"
#include "game/platform/vesk_sdk.h"
#include "game/ui/collection/collection_fixture.h"
#include "game/ui/collection/helmet_popup.h"
#include "game/ui/popups/box_preview_popup.h"
#include "game/ui/popups/get_free_reward_popup.h"
#include "game/ui/popups/lottery_button_help.h"
#include "game/ui/popups/not_enough_curency_popup.h"
#include "game/ui/popups/watch_free_view_popup.h"
#include "game/ui/shop/task_list.h"
#include "game/ui/shop/upgrade_row.h"
#include "game/ui/shop/upgrade_screen.h"

namespace game {
namespace {

using desktop::StandInSdk;

// One offer under test. Once opened, its probe must rise by the given amount when a video with its
// reward id finishes, and must hold still otherwise. Where a payment makes a counter fall, the
// probe returns the negated counter, so the same addition fits each row.
struct Owner {
    const char* name;
    int rewardId;
    std::function<void(UIScreenController&)> open;
    std::function<int()> probe;  // What one payment moves...
    int once;                    // ... and by how much.
};

class RewardOwners : public CollectionTest {
protected:
    void SetUp() override {
        Open();
        standIn = std::make_shared<StandInSdk>(AppConfig{}, dataDirectory.Path());
        standIn->drawsCards = false;
        VeskSdk::Instance().SetBridge(standIn);
        VeskSdk::Instance().Init();
    }

    // The outcome is scripted before the video is asked for. The wait gives the answer time to
    // reach the owner, so callers can read the probe right after this returns.
    void Video(StandInSdk::VideoOutcome outcome, int rewardId) {
        standIn->scriptedVideo = outcome;
        VeskSdk::Instance().ShowRewardAd(rewardId);
        Wait(0.3f);
    }

    // The wait lets the popups leave before the next owner is opened.
    void CloseEverything() {
        screens->CloseAllPopups();
        Wait(0.6f);
    }

    std::shared_ptr<StandInSdk> standIn;
};

int Coins() {
    return PlayerInfo::Instance().amountOfCoins();
}
int Gems() {
    return PlayerInfo::Instance().amountOfKeys();
}
// Summed over the prop types, so that an upgrade of one tier counts as one whichever prop it goes
// to.
int Tiers() {
    int sum = 0;
    for (const PropType type : EnumValues<PropType>()) sum += PlayerInfo::Instance().GetCurrentTier(type);
    return sum;
}

TEST_F(RewardOwners, EachPaysOnceForItsOwnFinishedVideoAndNothingForAnyOther) {
    const FreeRewardManager& free = FreeRewardManager::Instance();
    // The shop's free reward may come as coins or as gems, so its probe divides each balance by
    // its own reward and adds the quotients. A payment then adds exactly one, whatever the
    // remainder: were the coin reward 50, a balance of 120 would give 2 and 170 would give 3.
    const Owner owners[] = {
        {"the shop's free reward", RestorePurchaseHelper::kRewardId,
         [](UIScreenController& screens) { screens.PushScreen("CoinsUI_shop"); },
         [&free] { return Coins() / free.freeViewCoinReward + Gems() / free.freeViewGemReward; }, 1},
        {"the gift for a shortfall", NotEnoughCurencyPopup::kRewardId,
         [](UIScreenController&) {
             // A balance of 100 lies just below the 101 handed to the popup, so there is a
             // shortfall to offer the gift for.
             PlayerInfo::Instance().SetAmountOfCoins(100);
             InAppManager::instance().SetupNativePopup(101, false, PurchaseHandler::kCoins);
         },
         Coins, 600},
        {"a free upgrade", BuyButtonIngame::kRewardId,
         [](UIScreenController& screens) { screens.PushScreen("UpgradesUI_shop"); }, Tiers, 1},
        {"a chest opened by video", BoxPreviewPopup::kRewardId,
         [](UIScreenController& screens) { screens.PushPopup("BoxPreviewPopup"); },
         [] { return PlayerInfo::Instance().openFreeViewChestCountPerDay(); }, 1},
        {"the double of a level-up reward", GetFreeRewardPopup::kDoubleRewardId,
         [](UIScreenController&) { FreeRewardManager::Instance().SetLevelupReward(5, false); }, Gems, 5},
        {"a spin of the wheel", LotteryButtonHelp::kRewardId,
         [](UIScreenController& screens) { screens.PushPopup("LotteryPopup"); },
         [] { return -PlayerInfo::Instance().lotteryWatchViewRemainCount(); }, 1},
        {"the next missions at once", TaskList::kRewardId,
         [](UIScreenController& screens) {
             // The flag and the new time are set before the popup opens, so that it finds the
             // player waiting. The payment clears the flag, which takes the probe from 0 to 1.
             PlayerInfo::Instance().SetWaitingNextTaskSet(true);
             LevelExpManager::Instance().SetNewTime();  // The next set is hours away.
             screens.PushPopup("Task_popup");
         },
         [] { return PlayerInfo::Instance().waitingNextTaskSet() ? 0 : 1; }, 1},
        {"hoverboards for a video", 12, [](UIScreenController& screens) { screens.PushPopup("HelmetPopup"); },
         [] { return PlayerInfo::Instance().GetUpgradeAmount(PropType::helmet); },
         BuyHelmetButton::kVideoBoards},
        {"the free experience box", WatchFreeViewPopup::kRewardId,
         [](UIScreenController& screens) { screens.PushPopup("WatchVideoPopup"); },
         [] { return -PlayerInfo::Instance().watchFreeVideoTime(); }, 1},
        // Last: the button stays on, and pays every later video of its id.
        {"the free gems button", FreeRewardButton::kRewardId,
         [](UIScreenController&) { Node::Create("gems").Add<FreeRewardButton>(); }, Gems,
         free.freeViewGemReward},
    };
    // The owners follow one another in the same game, and what one of them pays stays in the
    // profile for the next. That is why the probes are compared with an earlier reading and not
    // with fixed totals.
    for (const Owner& owner : owners) {
        SCOPED_TRACE(owner.name);
        owner.open(*screens);
        Wait(0.8f);
        // Read after opening, so that what opening itself changes, such as the balance set to 100,
        // is not taken for a payment.
        const int before = owner.probe();
        Video(StandInSdk::VideoOutcome::Skip, owner.rewardId);
        Video(StandInSdk::VideoOutcome::Fail, owner.rewardId);
        // Finished videos with foreign reward ids, while the offer is still on show. The owner's
        // own id is left out because it would pay.
        for (int other = 1; other <= 20; ++other) {
            if (other != owner.rewardId) Video(StandInSdk::VideoOutcome::Finish, other);
        }
        EXPECT_EQ(owner.probe(), before) << "paid for a video that was not its own";
        // The offer must have outlived the skipped, the failed and the foreign videos, and now
        // pays for its own.
        Video(StandInSdk::VideoOutcome::Finish, owner.rewardId);
        EXPECT_EQ(owner.probe(), before + owner.once);
        CloseEverything();
        // Some owners sit on a screen and not in a popup, so closing the popups is not enough.
        // Another screen on top takes them off show before the next row.
        screens->PushScreen("FrontUI");
        Wait(0.6f);
    }
}

}  // namespace
}  // namespace game
