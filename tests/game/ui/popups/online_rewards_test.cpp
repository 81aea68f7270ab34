// The online-time rewards: the clock, the bar across the zones, the bursts, one zone paid per
// collect in the order of the zones, and the collect button's look following what is due.
#include "engine/widgets/button.h"
#include "engine/widgets/sprite.h"
#include "game/economy/online_reward_manager.h"
#include "game/ui/collection/collection_fixture.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/popups/online_rewards_popup.h"

namespace game {
namespace {

using Kind = OnlineReward::OnlineRewardType;

TEST(OnlineRewardsClock, ShowsMinutesUpToAnHourThenHours) {
    EXPECT_EQ(OnlineRewardsPopup::ClockText(3599), "59:59");
    EXPECT_EQ(OnlineRewardsPopup::ClockText(3600), "60:00");
    EXPECT_EQ(OnlineRewardsPopup::ClockText(3601), "01:00:01");
    EXPECT_EQ(OnlineRewardsPopup::ClockText(0), "00:00");
}

TEST(OnlineRewardsBar, GivesEachZoneAnEqualShare) {
    const std::vector<int> zones = {300, 900, 1800, 3600};
    EXPECT_NEAR(OnlineRewardsPopup::SliderValue(zones, 1200), 2.0 / 4 + 1.0 / 4 * 300 / 900, 1e-4);
    EXPECT_NEAR(OnlineRewardsPopup::SliderValue(zones, 150), 0.125, 1e-4);
    EXPECT_FLOAT_EQ(OnlineRewardsPopup::SliderValue(zones, 5000), 1);
    EXPECT_FLOAT_EQ(OnlineRewardsPopup::SliderValue({}, 5000), 0);
}

TEST(OnlineRewardsBurst, CountsOneCoinParticlePerTwentyFiveUpToFifty) {
    EXPECT_EQ(OnlineRewardsPopup::ParticlesFor(Kind::Coins, 2000), 50);
    EXPECT_EQ(OnlineRewardsPopup::ParticlesFor(Kind::Coins, 1275), 50);
    EXPECT_EQ(OnlineRewardsPopup::ParticlesFor(Kind::Coins, 100), 4);
    EXPECT_EQ(OnlineRewardsPopup::ParticlesFor(Kind::Keys, 3), 3);
    EXPECT_EQ(OnlineRewardsPopup::ParticlesFor(Kind::Notset, 9), 0);
}

class OnlineRewardsTest : public CollectionTest {};

TEST_F(OnlineRewardsTest, EachCollectPaysTheEarliestReachedZone) {
    Open();
    OnlineRewardManager& manager = Node::Create("online").Add<OnlineRewardManager>();
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetTutorialStep(13);
    player.SetAmountOfCoins(0);
    player.SetAmountOfKeys(0);
    player.GetOnlineTime();
    now = now.AddSeconds(20 * 60);  // zones 1 and 2 reached
    manager.PayedOut = 2;
    screens->PushPopup("OnlineRewardsPopup");
    Wait(0.6f);
    auto* popup = dynamic_cast<OnlineRewardsPopup*>(screens->GetScreenFromCache("OnlineRewardsPopup").Get());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->rewardLines[0]->rewardsParent->ActiveSelf()) << "the first unpaid zone is open";
    EXPECT_FALSE(popup->rewardLines[1]->rewardsParent->ActiveSelf());

    popup->OnGetClick();
    EXPECT_EQ(player.amountOfCoins(), 200);
    EXPECT_TRUE(player.GetOnlineZonePayedOut(0));
    EXPECT_FALSE(player.GetOnlineZonePayedOut(1));
    EXPECT_TRUE(popup->rewardLines[0]->signSpr->node().ActiveSelf());
    popup->OnGetClick();
    EXPECT_EQ(player.GetUpgradeAmount(PropType::headstart2000), 1);
    EXPECT_TRUE(player.GetOnlineZonePayedOut(1));
    popup->OnGetClick();
    EXPECT_FALSE(player.GetOnlineZonePayedOut(2)) << "not reached yet";
    EXPECT_EQ(player.amountOfCoins(), 200);
}

// The menu's button counts a reached zone in its own update: the open popup's collect button turns
// from grey to its colour whenever that count comes, and back once the zone is paid.
TEST_F(OnlineRewardsTest, TheCollectButtonIsGreyWhileNothingIsDue) {
    Open();
    OnlineRewardManager& manager = Node::Create("online").Add<OnlineRewardManager>();
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetTutorialStep(13);
    player.GetOnlineTime();
    manager.PayedOut = 0;
    screens->PushPopup("OnlineRewardsPopup");
    Wait(0.6f);
    auto* popup = dynamic_cast<OnlineRewardsPopup*>(screens->GetScreenFromCache("OnlineRewardsPopup").Get());
    ASSERT_NE(popup, nullptr);
    const Ref<FatButton> look = popup->getGo->Get<FatButton>();
    ASSERT_TRUE(look);
    EXPECT_EQ(look->face->spriteName, "btn_face_grey");
    EXPECT_FALSE(look->button->isEnabled()) << "a grey button takes no touch";

    now = now.AddSeconds(6 * 60);
    Wait(0.1f);
    manager.PayedOut = 1;  // as the menu's button counts it, after the popup's own look at the clock
    Wait(0.1f);
    EXPECT_EQ(look->face->spriteName, "btn_face_green");
    EXPECT_TRUE(look->button->isEnabled());
    popup->OnGetClick();
    EXPECT_TRUE(player.GetOnlineZonePayedOut(0));
    EXPECT_EQ(look->face->spriteName, "btn_face_grey");
}

// The menu's button: at each showing it counts the zones reached and unpaid, moves the guided start
// on to the gifts, then counts one more zone a frame as they are reached, and leaves once all are paid.
TEST_F(OnlineRewardsTest, TheMenuButtonCountsReachedGiftsAndLeavesOnceAllArePaid) {
    Open();
    OnlineRewardManager& manager = Node::Create("online").Add<OnlineRewardManager>();
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetTutorialStep(3);
    player.SetHasTaskCompleted(false);
    player.GetOnlineTime();
    now = now.AddSeconds(20 * 60);  // zones 0 and 1 reached
    player.SetOnlineZonePayedOut(0, true);

    Node& node = Node::Create("onlineButton");
    Node& badge = node.AddChild("tip");
    node.SetActive(false);
    OnlineButton& button = node.Add<OnlineButton>();
    button.tip = Ref<Node>(badge);
    node.SetActive(true);
    EXPECT_EQ(button.lastIndex, 2);
    EXPECT_EQ(manager.PayedOut, 1) << "zone 0 is paid already";
    EXPECT_EQ(player.tutorialStep(), 8);
    Step();
    EXPECT_TRUE(badge.ActiveSelf());

    now = now.AddSeconds(40 * 60);  // zones 2 and 3 too, counted one a frame
    Step();
    EXPECT_EQ(manager.PayedOut, 2);
    Step();
    EXPECT_EQ(manager.PayedOut, 3);
    EXPECT_EQ(button.lastIndex, 4);

    for (int zone = 0; zone < 4; ++zone) player.SetOnlineZonePayedOut(zone, true);
    Step();
    EXPECT_FALSE(node.ActiveSelf());
}

}  // namespace
}  // namespace game
