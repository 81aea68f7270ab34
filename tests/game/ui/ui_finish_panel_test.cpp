#include "game/ui/ui_finish_panel.h"
#include "game/core/player_info.h"
#include "game/platform/vesk_sdk_listener.h"
#include "support/app_test.h"

namespace game {
namespace {

TEST(ChestPanel, CardsSpreadOverTheAnchorsByTheirCount) {
    EXPECT_EQ(UIFinishPanel::AnchorFor(0, 1), 2);
    EXPECT_EQ(UIFinishPanel::AnchorFor(0, 2), 1);
    EXPECT_EQ(UIFinishPanel::AnchorFor(1, 2), 3);
    std::vector<int> five;
    for (int i = 0; i < 5; ++i) five.push_back(UIFinishPanel::AnchorFor(i, 5));
    EXPECT_EQ(five, (std::vector<int>{0, 2, 4, 5, 6}));
}

TEST(ChestPanel, TheDoubleIsForRunAndFreeChestsOfModestPrizes) {
    using E = PrizeEntry;
    const E coins{PrizeEntryType::Coin, 1, 49999, 49999}, tooManyCoins{PrizeEntryType::Coin, 1, 50000, 50000};
    const E keys{PrizeEntryType::Key, 1, 19, 19}, tooManyKeys{PrizeEntryType::Key, 1, 20, 20};
    struct Case {
        ChestType type;
        std::vector<E> entries;
        bool offered;
    };
    const Case cases[] = {{ChestType::Free, {coins}, false},
                          {ChestType::Game, {coins, keys}, true},
                          {ChestType::Game, {tooManyCoins, keys}, false},
                          {ChestType::Free, {coins, tooManyKeys}, false},
                          {ChestType::Gold, {coins, keys}, false},
                          {ChestType::Normal, {coins, keys}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(UIFinishPanel::OffersDouble(c.type, c.entries), c.offered) << static_cast<int>(c.type);
}

class ChestDouble : public AppTest {};

// Coins come twice over, gems once more; a second grant pays nothing.
TEST_F(ChestDouble, PaysEveryPrizeOnceMoreOnlyOnce) {
    UIFinishPanel& panel = Node::Create("finish").Add<UIFinishPanel>();
    Step();
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfCoins(100);
    player.SetAmountOfKeys(2);
    panel.InitUIChestRewards(ChestType::Free,
                             {{PrizeEntryType::Coin, 1, 100, 100}, {PrizeEntryType::Key, 1, 2, 2}});
    VeskSdkListener::OnAdEvent()(VeskSdk::AdEventType::RewardAdShowFinished, 3, "", 2);  // Another reward's.
    EXPECT_EQ(player.amountOfCoins(), 100);
    VeskSdkListener::OnAdEvent()(VeskSdk::AdEventType::FullAdClosed, 1, "", 1);  // No pending click.
    EXPECT_EQ(player.amountOfCoins(), 100);
    for (int i = 0; i < 2; ++i)
        VeskSdkListener::OnAdEvent()(VeskSdk::AdEventType::RewardAdShowFinished,
                                     UIFinishPanel::kDoubleRewardId, "", 2);
    EXPECT_EQ(player.amountOfCoins(), 300);
    EXPECT_EQ(player.amountOfKeys(), 4);
}

}  // namespace
}  // namespace game
