#include "engine/particles/particle_system.h"
#include "game/economy/chests_data.h"
#include "game/economy/in_app.h"
#include "game/run/game_stats.h"
#include "game/ui/collection/collection_fixture.h"
#include "game/ui/popups/chest_reward_card.h"
#include "game/ui/popups/open_box_popup.h"
#include "game/ui/ui_finish_panel.h"

namespace game {
namespace {

class ChestPopups : public CollectionTest {
protected:
    OpenBoxPopup* OpenChest(ChestType type) {
        ShopManager::Instance().chestType = type;
        screens->PushPopup(OpenBoxPopup::kName);
        Wait(0.6f);
        return dynamic_cast<OpenBoxPopup*>(screens->GetScreenFromCache(OpenBoxPopup::kName).Get());
    }

    // One prize out: the press and release on the chest, then the reveal.
    void Reveal(OpenBoxPopup& popup) {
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
    EXPECT_EQ(player.amountOfCoins(), coinsBefore + coins);
    EXPECT_EQ(player.amountOfKeys(), keysBefore + keys);
    EXPECT_EQ(popup->openCount(), 5);
    EXPECT_EQ(popup->currentEntry().itemType, popup->prizes()[0].itemType);
    Reveal(*popup);
    EXPECT_EQ(popup->openCount(), 4);
    popup->Skip();
    Wait(0.5f);
    EXPECT_EQ(popup->openCount(), 0);
    EXPECT_EQ(player.amountOfCoins(), coinsBefore + coins);
    EXPECT_EQ(player.amountOfKeys(), keysBefore + keys);
    EXPECT_FALSE(popup->chestBox());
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
    stats.SetChestPickups(0b10);
    popup = OpenChest(ChestType::Game);
    EXPECT_EQ(popup->gameChestIndexes(), (std::vector<int>{1}));
    EXPECT_EQ(popup->openCount(), 1);
    EXPECT_EQ(popup->currentEntry().itemType, popup->prizes()[1].itemType);
}

TEST_F(ChestPopups, TheLastRevealShowsTheResultPanel) {
    Open();
    OpenBoxPopup* popup = OpenChest(ChestType::Free);
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < 3; ++i) Reveal(*popup);
    Wait(0.5f);
    EXPECT_EQ(popup->openCount(), 0);
    EXPECT_EQ(popup->finishPanel->node().LocalPosition(), Vec3{});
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
    for (int i = 0; i < 8; ++i) {
        Wait(0.06f);
        Shot(std::string("box_open_burst_") + GetParam() + "_" + std::to_string(i));
    }
    Wait(1);
    Shot(std::string("box_open_card_") + GetParam());
    popup->Skip();
    Wait(0.6f);
    Shot(std::string("box_open_result_") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, ChestPictures, testing::Values("english", "japanese"));

}  // namespace
}  // namespace game

#include "game/ui/popups/lottery_button_help.h"
#include "game/ui/popups/wheel_motion.h"
#include "game/ui/popups/wheel_surf_popup.h"

namespace game {
namespace {

TEST(WheelDraw, EachSlotWinsForItsShareOfTheValues) {
    const std::vector<float> weights{10, 20, 70};
    std::vector<int> wins(3);
    for (int r = 0; r <= 100; ++r) ++wins[static_cast<std::size_t>(wheel::WeightedChoice(weights, r))];
    EXPECT_EQ(wins, (std::vector<int>{11, 20, 70}));
    EXPECT_EQ(wheel::WeightedChoice({0.5f, 0.5f}, 0), 0);
    EXPECT_EQ(wheel::WeightedChoice({0.5f, 0.5f}, 1), 1);
    EXPECT_EQ(wheel::WeightedChoice({0.2f, 0.3f}, 0), 0);  // a total under 1 still draws slot 0
}

// Whatever the start angle and the landing spot, a clockwise spin stops with that spot under the
// pointer, within a fraction of a degree.
TEST(WheelSpin, StopsOnTheLandingPositionFromAnyStart) {
    const std::vector<int> weights{20, 8, 10, 12, 10, 14, 10, 16};
    const int total = 100;
    for (const float start : {0.0f, 37.5f, 359.0f})
        for (const int id : {0, 1, 4, 7}) {
            const int s = wheel::SlotStart(weights, id);
            for (const int a : {s + 2, s + weights[static_cast<std::size_t>(id)] - 3}) {
                const float travel = wheel::Travel(2160, true, a, weights[0], total);
                wheel::Spin spin(travel + start, 720, 900, 360);
                float z = start;
                int frames = 0;
                while (!spin.finished() && frames < 2000) {
                    z -= spin.Step(1.0f / 60);
                    ++frames;
                }
                const float stop = std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
                float off = std::abs(stop - wheel::StopAngle(static_cast<float>(a), weights[0], total));
                off = std::min(off, 360 - off);
                EXPECT_LT(off, 0.5f) << "start " << start << " slot " << id << " at " << a;
                EXPECT_LT(frames, 6 * 60) << "a spin is over in a few seconds";
            }
        }
}

TEST(WheelPointer, SwingsUpAndBackOncePerPeg) {
    const float h = 180.0f / 16;
    EXPECT_FLOAT_EQ(wheel::Tooth(0, h, 16), 0);
    EXPECT_FLOAT_EQ(wheel::Tooth(h / 2, h, 16), h / 2);
    EXPECT_FLOAT_EQ(wheel::Tooth(h, h, 16), h);
    EXPECT_FLOAT_EQ(wheel::Tooth(1.5f * h, h, 16), h / 2);
    EXPECT_FLOAT_EQ(wheel::Tooth(-h / 2, h, 16), h / 2);
    EXPECT_FLOAT_EQ(wheel::Tooth(10, h, 0), 0);
}

class WheelPopupTest : public CollectionTest {
protected:
    WheelSurfPopup* OpenWheel(WheelSurfPopup::ScreenUI mode) {
        WheelSurfPopup::screenUI() = mode;
        screens->PushPopup(WheelSurfPopup::kName);
        Wait(0.5f);
        return dynamic_cast<WheelSurfPopup*>(screens->GetScreenFromCache(WheelSurfPopup::kName).Get());
    }
};

// The menu's free spin pays its prize once, before the wheel turns, and the reward popup that
// follows pays nothing more.
TEST_F(WheelPopupTest, AFreeSpinPaysItsPrizeOnceAndStopsOnIt) {
    Open();
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfCoins(0);
    WheelSurfPopup* popup = OpenWheel(WheelSurfPopup::ScreenUI::FrontUI);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->buttonHelp->type(), LotteryButtonHelp::Free);
    const int coins = player.amountOfCoins(), keys = player.amountOfKeys();
    popup->buttonHelp->OnClick();
    ASSERT_TRUE(popup->spinning());
    const WheelReward prize = popup->rewardItems_Selected()[static_cast<std::size_t>(popup->currentId())];
    const int paidCoins = prize.type == WheelReward::WheelRewardType::Coin ? prize.count : 0;
    const int paidKeys = prize.type == WheelReward::WheelRewardType::Key ? prize.count : 0;
    EXPECT_EQ(player.amountOfCoins(), coins + paidCoins);
    EXPECT_EQ(player.amountOfKeys(), keys + paidKeys);
    Wait(6);
    EXPECT_FALSE(popup->spinning());
    const std::vector<int>& weights = popup->rewardDisplayWeights;
    const int s = wheel::SlotStart(weights, popup->currentId());
    const float from = wheel::StopAngle(static_cast<float>(s), weights[0], 100);
    const float width =
        360.0f * static_cast<float>(weights[static_cast<std::size_t>(popup->currentId())]) / 100;
    const float into = std::fmod(popup->wheelAngle() - from + 720, 360.0f);
    EXPECT_GT(into, 0);
    EXPECT_LT(into, width);
    EXPECT_EQ(player.amountOfCoins(), coins + paidCoins);
    EXPECT_EQ(player.amountOfKeys(), keys + paidKeys);
    // The free spin is used: the next one is four hours away.
    EXPECT_FALSE(player.CheckIfLotteryCanFree());
}

TEST_F(WheelPopupTest, APaidSpinWithTooFewCoinsDoesNotSpin) {
    Open();
    PlayerInfo& player = PlayerInfo::Instance();
    player.UseLotteryFree();
    player.SetLotteryWatchViewRemainCount(0);
    player.SetAmountOfCoins(10);
    WheelSurfPopup* popup = OpenWheel(WheelSurfPopup::ScreenUI::FrontUI);
    if (popup->buttonHelp->type() != LotteryButtonHelp::Coins) GTEST_SKIP() << "video spins left today";
    popup->buttonHelp->OnClick();
    EXPECT_FALSE(popup->spinning());
    EXPECT_EQ(player.amountOfCoins(), 10);
}

class WheelPictures : public WheelPopupTest, public testing::WithParamInterface<const char*> {};

TEST_P(WheelPictures, TheWheelSlowsToItsPrize) {
    Open(GetParam());
    PlayerInfo::Instance().SetAmountOfCoins(1500);
    WheelSurfPopup* popup = OpenWheel(WheelSurfPopup::ScreenUI::FrontUI);
    ASSERT_NE(popup, nullptr);
    Shot(std::string("wheel_") + GetParam());
    popup->buttonHelp->OnClick();
    for (int i = 0; i < 10; ++i) {
        Wait(0.45f);
        Shot(std::string("wheel_spin_") + GetParam() + "_" + std::to_string(i));
    }
    Wait(1);
    Shot(std::string("wheel_after_") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, WheelPictures, testing::Values("english", "japanese"));

}  // namespace
}  // namespace game
