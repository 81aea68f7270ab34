// The free experience box popup and the free gems button, paid only by their own videos.
#include "engine/widgets/label.h"
#include "game/economy/free_reward_manager.h"
#include "game/platform/vesk_sdk.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/ui/collection/collection_fixture.h"
#include "game/ui/popups/watch_free_view_popup.h"

namespace game {
namespace {

class VideoOffersTest : public CollectionTest {
protected:
    // Reports a finished reward video through the shared ad event. Only the id varies, so whoever
    // listens has to tell its own videos by that.
    static void Finish(int rewardId) {
        VeskSdkListener::OnAdEvent()(AdEventType::RewardAdShowFinished, rewardId, "", VeskSdk::ADTYPE_VIDEO);
    }
};

TEST(WatchFreeViewPrize, PaysFromMinToBelowMax) {
    LevelExpManager::PrizeEntry prize;
    prize.min = 20;
    prize.max = 21;
    EXPECT_EQ(WatchFreeViewPopup::BoxOf(LevelExpManager::PrizeEntryType::MEB), RewardType::meb);
    // An entry without a prize type maps to the unset reward, not to some default box.
    EXPECT_EQ(WatchFreeViewPopup::BoxOf(LevelExpManager::PrizeEntryType::None), RewardType::notset);
    // With both bounds at 20 no amount lies below the maximum, and the minimum is what gets paid.
    prize.max = 20;
    EXPECT_EQ(WatchFreeViewPopup::AmountOf(prize), 20);
}

TEST_F(VideoOffersTest, TheLastVideoOfTheDayUsesUpTheButton) {
    Open();
    PlayerInfo& player = PlayerInfo::Instance();
    // One view is left, so a single video of its own takes the count to 0 and hides the button.
    player.SetWatchFreeVideoTime(1);
    screens->PushPopup("WatchVideoPopup");
    Wait(0.6f);
    auto* popup = dynamic_cast<WatchFreeViewPopup*>(screens->GetScreenFromCache("WatchVideoPopup").Get());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->btn->ActiveSelf());
    EXPECT_EQ(popup->remainTimeLbl->text(), "1");
    Finish(FreeRewardButton::kRewardId);
    EXPECT_EQ(player.watchFreeVideoTime(), 1) << "the gems button's video";
    Finish(WatchFreeViewPopup::kRewardId);
    EXPECT_EQ(player.watchFreeVideoTime(), 0);
    EXPECT_FALSE(popup->btn->ActiveSelf());
}

TEST_F(VideoOffersTest, TheGemsButtonPaysEachOfItsVideos) {
    Open();
    PlayerInfo& player = PlayerInfo::Instance();
    // Starting from zero keys lets the total be compared directly with the sum of the rewards.
    player.SetAmountOfKeys(0);
    FreeRewardButton& button = Node::Create("gems").Add<FreeRewardButton>();
    Step();
    (void)button;
    Finish(FreeRewardButton::kRewardId);
    Finish(FreeRewardButton::kRewardId);
    // Two videos pay two rewards, so the button stays ready after the first. The expected amount
    // is read from the manager and follows its setting.
    EXPECT_EQ(player.amountOfKeys(), 2 * FreeRewardManager::Instance().freeViewGemReward);
    // The popup's id must leave the total unchanged, the reverse of the check in the test above.
    Finish(WatchFreeViewPopup::kRewardId);
    EXPECT_EQ(player.amountOfKeys(), 2 * FreeRewardManager::Instance().freeViewGemReward);
}

}  // namespace
}  // namespace game
