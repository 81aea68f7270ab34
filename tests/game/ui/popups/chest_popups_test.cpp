/*
 * Drives the chest opening popup from payment to result panel. Prizes are paid when the popup
 * shows, and after that each press and release only reveals one, lowering openCount until the
 * finish panel comes in. Two plain tests check the static helpers on their own; the others share a
 * fixture that sets the chest type and pushes the popup. Game chests also read their pickups from
 * GameStats, which must be set before the push.
 */
#include "engine/particles/particle_system.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"
#include "game/economy/chests_data.h"
#include "game/economy/in_app.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/run/game_stats.h"
#include "game/ui/collection/collection_fixture.h"
#include "game/ui/popups/chest_reward_card.h"
#include "game/ui/popups/open_box_popup.h"
#include "game/ui/ui_finish_panel.h"

namespace game {
namespace {

class ChestPopups : public CollectionTest {
protected:
    // The type is set before the push because the popup takes its chest from ShopManager. The
    // result is null if the cache holds no such popup.
    OpenBoxPopup* OpenChest(ChestType type) {
        ShopManager::Instance().chestType = type;
        screens->PushPopup(OpenBoxPopup::kName);
        Wait(0.6f);
        return dynamic_cast<OpenBoxPopup*>(screens->GetScreenFromCache(OpenBoxPopup::kName).Get());
    }

    // One prize out: the press and release on the chest, then the reveal.
    void Reveal(OpenBoxPopup& popup) {
        // Calls the button's handlers directly, so it works without a pointer position; the wait
        // covers the whole reveal, after which the next prize can be opened.
        popup.OnPressed();
        popup.OnReleased();
        Wait(1.2f);
    }
};

TEST(GameChestIndexes, AreTheSetBitsBelowTheChestsSlots) {
    struct Case {
        int pickups, entryCount;
        std::vector<int> expected;
    };
    // Each set bit gives its own index: 5 is binary 101, so slots 0 and 2. In -1 every bit is set,
    // and the slot count alone limits the result to five.
    const Case cases[] = {{5, 5, {0, 2}},
                          {0, 5, {}},
                          {0b11111, 5, {0, 1, 2, 3, 4}},
                          {0b1100001, 5, {0}},  // bits 5 and 6 have no slot
                          {-1, 5, {0, 1, 2, 3, 4}}};
    for (const Case& c : cases)
        EXPECT_EQ(OpenBoxPopup::GameChestIndexes(c.pickups, c.entryCount), c.expected) << c.pickups;
}

TEST(ChestCountUp, TakesLongerForMoreUpToThreeSeconds) {
    EXPECT_FLOAT_EQ(OpenBoxPopup::CountUpSeconds(0), 1.5f);
    // The time grows evenly from 1.5 seconds at nothing to 3 at 1000: 1.5 + 1.5 * 500 / 1000 =
    // 2.25. Larger amounts stay at 3.
    EXPECT_FLOAT_EQ(OpenBoxPopup::CountUpSeconds(500), 2.25f);
    EXPECT_FLOAT_EQ(OpenBoxPopup::CountUpSeconds(1000), 3);
    EXPECT_FLOAT_EQ(OpenBoxPopup::CountUpSeconds(5000), 3);
}

// Each prize is paid once, when the popup shows; revealing and skipping pay nothing more.
TEST_F(ChestPopups, AGoldChestPaysEveryPrizeOnceAsItShows) {
    Open();
    PlayerInfo& player = PlayerInfo::Instance();
    const int coinsBefore = player.amountOfCoins(), keysBefore = player.amountOfKeys();
    OpenBoxPopup* popup = OpenChest(ChestType::Gold);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->prizes().size(), 5u);
    int coins = 0, keys = 0;
    for (const PrizeEntry& prize : popup->prizes()) {
        if (prize.itemType == PrizeEntryType::Coin) coins += prize.min;
        if (prize.itemType == PrizeEntryType::Key) keys += prize.min;
    }
    // Nothing has been revealed yet, so the full sum must already be in the balance.
    EXPECT_EQ(player.amountOfCoins(), coinsBefore + coins);
    EXPECT_EQ(player.amountOfKeys(), keysBefore + keys);
    EXPECT_EQ(popup->openCount(), 5);
    EXPECT_EQ(popup->currentEntry().itemType, popup->prizes()[0].itemType);
    Reveal(*popup);
    EXPECT_EQ(popup->openCount(), 4);
    popup->Skip();
    Wait(0.5f);
    EXPECT_EQ(popup->openCount(), 0);
    // Same totals as before the reveal and the skip, which shows that neither paid again.
    EXPECT_EQ(player.amountOfCoins(), coinsBefore + coins);
    EXPECT_EQ(player.amountOfKeys(), keysBefore + keys);
    EXPECT_FALSE(popup->chestBox());
}

// The tap hint under the chest is drawn as a button, so a tap anywhere on it opens the next prize:
// its lower corners as well as its middle.
TEST_F(ChestPopups, ATapOnTheHintsButtonOpensThePrize) {
    Open();
    OpenBoxPopup* popup = OpenChest(ChestType::Gold);
    ASSERT_NE(popup, nullptr);
    Wait(1.5f);
    ASSERT_TRUE(popup->tapToCollectLabel);
    const Ref<Node> lip = popup->tapToCollectLabel->node().Find("lip");
    ASSERT_TRUE(lip);
    const Vec2 size = lip->Get<Sprite>()->size;
    // The middle and both lower corners, moved in by 12 and up by 4 to stay inside the sprite. For
    // a size of 200 by 80 the left spot is (-88, -36).
    const Vec3 spots[] = {
        {0, 0, 0}, {-size.x / 2 + 12, -size.y / 2 + 4, 0}, {size.x / 2 - 12, -size.y / 2 + 4, 0}};
    int left = popup->openCount();
    for (const Vec3& spot : spots) {
        ASSERT_TRUE(popup->openButton->Enabled()) << "the chest waits for a tap";
        // Worked out anew for each tap, from the hint's local space through world space to screen
        // pixels.
        const Vec2 at = screens->root->WorldToScreen(lip->TransformPoint(spot));
        Input::Instance().Press(at);
        Step();
        Input::Instance().Release(at);
        Wait(1.5f);
        EXPECT_EQ(popup->openCount(), --left) << "a tap at " << spot.x << " " << spot.y << " of the hint";
        // Taken from the popup again, so that one missed tap does not fail the later ones as well.
        left = popup->openCount();
    }
}

// A second game chest opens only its own pickups, not those of the first as well.
TEST_F(ChestPopups, EachGameChestOpensOnlyItsOwnPickups) {
    Open();
    GameStats& stats = GameStats::Instance();
    stats.SetChestPickups(0b101);
    OpenBoxPopup* popup = OpenChest(ChestType::Game);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameChestIndexes(), (std::vector<int>{0, 2}));
    EXPECT_EQ(popup->openCount(), 2);
    screens->ClosePopup();
    Wait(0.6f);
    // Replaces the first chest's pickups. Were the two sets joined, 101 and 010 would give 111 and
    // three prizes to open.
    stats.SetChestPickups(0b10);
    popup = OpenChest(ChestType::Game);
    EXPECT_EQ(popup->gameChestIndexes(), (std::vector<int>{1}));
    EXPECT_EQ(popup->openCount(), 1);
    // prizes() keeps an entry for each slot, so the pickup in slot 1 is found at index 1, not at
    // 0.
    EXPECT_EQ(popup->currentEntry().itemType, popup->prizes()[1].itemType);
}

TEST_F(ChestPopups, TheLastRevealShowsTheResultPanel) {
    Open();
    OpenBoxPopup* popup = OpenChest(ChestType::Free);
    ASSERT_NE(popup, nullptr);
    // The free chest holds three prizes, so the third reveal is the last.
    for (int i = 0; i < 3; ++i) Reveal(*popup);
    Wait(0.5f);
    EXPECT_EQ(popup->openCount(), 0);
    // The panel rests at the origin once it has come into view.
    EXPECT_EQ(popup->finishPanel->node().LocalPosition(), Vec3{});
}

// A doubled prize's card bursts once and is clear again, so that the new amount can be read.
TEST_F(ChestPopups, ADoubledCardBurstsOnceAndClears) {
    Open();
    OpenBoxPopup* popup = OpenChest(ChestType::Free);
    ASSERT_NE(popup, nullptr);
    popup->Skip();
    Wait(0.6f);
    // Raises the event of a finished reward ad directly; the panel doubles its prizes when the id
    // is its own.
    VeskSdkListener::OnAdEvent()(VeskSdk::AdEventType::RewardAdShowFinished, UIFinishPanel::kDoubleRewardId,
                                 "", 2);
    ASSERT_TRUE(popup->finishPanel->doubled());
    std::vector<Ref<ParticleSystem>> bursts;
    // Cards beyond the prizes are inactive, and a card without a "doubled" child has no burst to
    // follow.
    for (const Ref<Node>& card : popup->finishPanel->uiChestRewards)
        if (card && card->ActiveSelf())
            if (const Ref<Node> doubled = card->Find("doubled"))
                bursts.push_back(doubled->Get<ParticleSystem>());
    // With no bursts found, the loops below would pass without checking anything.
    ASSERT_FALSE(bursts.empty());
    Wait(0.1f);
    for (const Ref<ParticleSystem>& burst : bursts) EXPECT_GT(burst->ParticleCount(), 0);
    Wait(2);
    for (const Ref<ParticleSystem>& burst : bursts) EXPECT_FALSE(burst->IsAlive()) << burst->node().Path();
}

class ChestPictures : public ChestPopups, public testing::WithParamInterface<const char*> {};

TEST_P(ChestPictures, ChestOpening) {
    Open(GetParam());
    PlayerInfo::Instance().SetAmountOfCoins(1200);
    OpenBoxPopup* popup = OpenChest(ChestType::Gold);
    ASSERT_NE(popup, nullptr);
    Wait(0.6f);
    Shot(std::string("box_open_waiting_") + GetParam());
    popup->OnPressed();
    Wait(0.05f);
    popup->OnReleased();
    // Eight pictures, 0.06 seconds apart, cover about the first half second after the release.
    for (int i = 0; i < 8; ++i) {
        Wait(0.06f);
        Shot(std::string("box_open_burst_") + GetParam() + "_" + std::to_string(i));
    }
    Wait(1);
    Shot(std::string("box_open_card_") + GetParam());
    popup->Skip();
    Wait(0.6f);
    Shot(std::string("box_open_result_") + GetParam());
    screens->ClosePopup();
    Wait(0.6f);
    // Fetched again for the second chest, since the gold chest's popup has been closed.
    popup = OpenChest(ChestType::Free);
    Wait(0.6f);
    popup->Skip();
    Wait(0.6f);
    Shot(std::string("box_open_result_free_") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, ChestPictures, testing::Values("english", "japanese"));

}  // namespace
}  // namespace game
