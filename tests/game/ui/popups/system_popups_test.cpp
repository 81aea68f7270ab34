// The no-network toast and the new-version popup on the real interface.
#include "game/ui/popups/system_popups.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "game/economy/online_reward_manager.h"
#include "game/ui/collection/collection_fixture.h"

namespace game {
namespace {

class SystemPopupsTest : public CollectionTest {};

// The toast is pushed first and SettingsPopup goes over it half a second later. By 2.1 seconds the
// toast must have left the queue with SettingsPopup still current, so its timer has to remove the
// toast by identity and not whatever popup is on top.
TEST_F(SystemPopupsTest, TheToastClosesItselfAndNotWhatCameOnTop) {
    Open();
    screens->PushPopup("NoNetworkPopup");
    Wait(0.5f);
    screens->PushPopup("SettingsPopup");
    Wait(1.6f);
    EXPECT_EQ(screens->GetCurrentPopupName(), "SettingsPopup");
    EXPECT_FALSE(screens->IsPopupAlreadyQueued("NoNetworkPopup"));
    // This time the toast is the one on top, so its closing must uncover SettingsPopup again.
    screens->PushPopup("NoNetworkPopup");
    Wait(2.5f);
    EXPECT_FALSE(screens->IsPopupAlreadyQueued("NoNetworkPopup"));
    EXPECT_EQ(screens->GetCurrentPopupName(), "SettingsPopup");
}

TEST_F(SystemPopupsTest, TheUpdateRewardsComeInPairsAndMoveOnByOne) {
    Open();
    UpdateRewardManager& rewards = Node::Create("updates").Add<UpdateRewardManager>();
    ASSERT_EQ(rewards.updateRewards.size(), 4u);
    PlayerInfo& player = PlayerInfo::Instance();
    // Index 3 is the last of the four rewards, so the pair on offer wraps round: entry 3 first,
    // then entry 0.
    player.SetUpdateRewardIndex(3);
    player.SetAmountOfCoins(0);
    // Symbols are not reset as the coins are, so the payout is checked as a difference from this
    // count.
    const int tokens = player.GetCollectedSymbols(Characters::CharacterType::lee);

    NewUpdatePopup::ShowUpdate() = true;
    screens->PushPopup("NewUpdatePopup");
    Wait(0.6f);
    auto* popup = dynamic_cast<NewUpdatePopup*>(screens->GetScreenFromCache("NewUpdatePopup").Get());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->updateGo->ActiveSelf());
    EXPECT_FALSE(popup->getRewardGo->ActiveSelf()) << "only the update is offered";
    ASSERT_TRUE(popup->closeGo);
    EXPECT_TRUE(popup->closeGo->ActiveSelf()) << "the invitation may be turned down";
    EXPECT_EQ(popup->uiReward1->reward, &rewards.updateRewards[3]);
    EXPECT_EQ(popup->uiReward2->reward, &rewards.updateRewards[0]);
    EXPECT_EQ(popup->uiReward2->Number->text(), "X 1000");
    screens->CloseAllPopups();
    Wait(0.6f);

    NewUpdatePopup::ShowUpdate() = false;
    // The pointer from the first opening is used again below, which relies on the screen cache
    // keeping the same popup instance.
    screens->PushPopup("NewUpdatePopup");
    Wait(0.6f);
    EXPECT_TRUE(popup->getRewardGo->ActiveSelf());
    EXPECT_FALSE(popup->closeGo->ActiveSelf()) << "the reward is collected, not turned down";
    // One call pays both rewards of the pair, yet the index moves by one: from 3 it wraps to 0,
    // where a step of two would give 1.
    popup->GetReward();
    EXPECT_EQ(player.amountOfCoins(), 1000);
    EXPECT_EQ(player.GetCollectedSymbols(Characters::CharacterType::lee), tokens + 5);
    EXPECT_EQ(player.updateRewardIndex(), 0);
    Wait(0.6f);
    EXPECT_FALSE(screens->IsPopupAlreadyQueued("NewUpdatePopup"));
}

}  // namespace
}  // namespace game
