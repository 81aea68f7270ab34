#include <cmath>

#include "engine/host/preferences.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "game/economy/in_app.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/run/game_stats.h"
#include "game/ui/collection/collection_fixture.h"
#include "game/ui/popups/box_helper.h"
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
    screens->CloseAllPopups();
    Wait(0.6f);
    GameStats::Instance().SetGameOverPlayLotteryCount(1);
    OpenWheel(WheelSurfPopup::ScreenUI::GameOverUI);
    Shot(std::string("wheel_game_over_") + GetParam());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The menu's wheel entry carries the free-spin dot, and the chest shortcut sits below it.
TEST_P(WheelPictures, TheMenuEntries) {
    Open(GetParam());
    PlayerInfo::Instance().SetTutorialStep(14);
    ShopManager::Instance().ForceCoolingDownOver();
    Push("FrontUI");
    Wait(1);
    Shot(std::string("front_entries_") + GetParam());
    TapButton("lottery");
    Wait(0.6f);
    EXPECT_EQ(screens->GetCurrentPopupName(), WheelSurfPopup::kName);
    Shot(std::string("front_lottery_") + GetParam());
}

}  // namespace
}  // namespace game

namespace game {
namespace {
INSTANTIATE_TEST_SUITE_P(Languages, WheelPictures, testing::Values("english", "japanese"));
}  // namespace
}  // namespace game

namespace game {
namespace {

// What the wheel's template must hold for every spin to land inside its slot and stop on it.
TEST_F(WheelPopupTest, TheTemplateKeepsTheWheelsRules) {
    Open();
    WheelSurfPopup* popup = OpenWheel(WheelSurfPopup::ScreenUI::FrontUI);
    ASSERT_NE(popup, nullptr);
    const std::size_t slots = popup->rewardDisplayWeights.size();
    EXPECT_EQ(popup->rewardItems_FrontUI.size(), slots);
    EXPECT_EQ(popup->rewardItems_GameOverUI.size(), slots);
    EXPECT_EQ(popup->rewardUIs.size(), slots);
    for (const int w : popup->rewardDisplayWeights) EXPECT_GE(w, 5);
    EXPECT_TRUE(popup->isClockWise);
    EXPECT_EQ(popup->targetAngel % 360, 0);
    const float rampUp = popup->targetVelocity * popup->targetVelocity / (2 * popup->acc);
    const float rampDown = popup->targetVelocity * popup->targetVelocity / (2 * popup->dec);
    // The travel is the whole turns less up to one more turn; the cruise must never go negative.
    EXPECT_GT(static_cast<float>(popup->targetAngel) - 360, rampUp + rampDown + 360);
    ASSERT_FALSE(popup->bestGameoverRewards.empty());
    EXPECT_GE(popup->bestGameoverRewards[0], 0);
    EXPECT_LT(popup->bestGameoverRewards[0], static_cast<int>(slots));
}

// The first result-screen spin of an installation wins the fixed prize, and only that one.
TEST_F(WheelPopupTest, TheFirstGameOverSpinWinsTheFixedPrize) {
    Open();
    Preferences::DeleteKey(WheelSurfPopup::kFirstGameOverSpinKey);
    GameStats::Instance().SetGameOverPlayLotteryCount(0);
    WheelSurfPopup* popup = OpenWheel(WheelSurfPopup::ScreenUI::GameOverUI);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->buttonHelp->type(), LotteryButtonHelp::Video);
    popup->OnStartRoll();
    EXPECT_EQ(popup->currentId(), popup->bestGameoverRewards[0]);
    EXPECT_TRUE(Preferences::HasKey(WheelSurfPopup::kFirstGameOverSpinKey));
    EXPECT_EQ(GameStats::Instance().gameOverPlayLotteryCount(), 1);
}

TEST_F(WheelPopupTest, TheMenusChestShortcutGlowsForAFreeChestAndLeadsToTheChestTab) {
    Open();
    PlayerInfo::Instance().SetTutorialStep(14);
    ShopManager::Instance().ForceCoolingDownOver();
    ShopManager::Instance().barIndex = 0;
    Push("FrontUI");
    Wait(0.5f);
    const Ref<Node> shortcut = Scene::Current().Top().FindDeep("chests");
    ASSERT_TRUE(shortcut);
    const Ref<BoxHelper> helper = shortcut->Get<BoxHelper>();
    ASSERT_TRUE(helper);
    // It glows; its first frame clears the flag the tap reads, as the rule has it.
    EXPECT_TRUE(helper->tipGo->ActiveSelf());
    TapButton("chests");
    EXPECT_EQ(ShopManager::Instance().barIndex, BoxHelper::kChestTab);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The menu's spin button on its own: free, then two video spins, then coins with the countdown,
// and free again the frame the wait is over, without the wheel being opened anew.
TEST_F(WheelPopupTest, TheMenuButtonGoesFromFreeToVideosToCoinsAndBackWhenTheWaitIsOver) {
    Open();
    WheelSurfPopup* popup = OpenWheel(WheelSurfPopup::ScreenUI::FrontUI);
    ASSERT_NE(popup, nullptr);
    LotteryButtonHelp& button = *popup->buttonHelp;
    int spins = 0;
    button.OnButtonClick = [&spins] { ++spins; };
    ASSERT_EQ(button.type(), LotteryButtonHelp::Free);
    button.OnClick();
    EXPECT_EQ(spins, 1);
    const auto videoFinished = [](int id) {
        VeskSdkListener::OnAdEvent()(VeskSdk::AdEventType::RewardAdShowFinished, id, "", 2);
    };
    for (int video = 0; video < 2; ++video) {
        button.Reload(false);
        ASSERT_EQ(button.type(), LotteryButtonHelp::Video) << "video spin " << video + 1;
        videoFinished(LotteryButtonHelp::kRewardId + 1);  // another placement's video
        EXPECT_EQ(spins, 1 + video);
        videoFinished(LotteryButtonHelp::kRewardId);
        EXPECT_EQ(spins, 2 + video);
    }
    button.Reload(false);
    ASSERT_EQ(button.type(), LotteryButtonHelp::Coins);
    Step();
    ASSERT_TRUE(button.nextFreeTimeGo);
    EXPECT_TRUE(button.nextFreeTimeGo->ActiveSelf());
    EXPECT_EQ(button.timeLbl->text().substr(0, 5), "03:59");

    now = now.AddSeconds(4 * 3600);
    Step();
    EXPECT_EQ(button.type(), LotteryButtonHelp::Free);
    button.OnClick();
    EXPECT_EQ(spins, 4);
    // The two video spins of the day are spent until a whole day after they were given.
    button.Reload(false);
    EXPECT_EQ(button.type(), LotteryButtonHelp::Coins);
    now = now.AddSeconds(20 * 3600);
    button.Reload(false);
    ASSERT_EQ(button.type(), LotteryButtonHelp::Free);
    button.OnClick();
    button.Reload(false);
    EXPECT_EQ(button.type(), LotteryButtonHelp::Video);
}

// On the result screen two spins are by video; the second's label says it is one more, and after
// it the button has nothing left to give.
TEST_F(WheelPopupTest, TheResultScreensButtonGivesTwoVideoSpins) {
    Open();
    GameStats::Instance().SetGameOverPlayLotteryCount(0);
    WheelSurfPopup* popup = OpenWheel(WheelSurfPopup::ScreenUI::GameOverUI);
    ASSERT_NE(popup, nullptr);
    LotteryButtonHelp& button = *popup->buttonHelp;
    int spins = 0;
    button.OnButtonClick = [&spins] {
        ++spins;
        GameStats::Instance().SetGameOverPlayLotteryCount(GameStats::Instance().gameOverPlayLotteryCount() +
                                                          1);
    };
    button.Reload(true);
    ASSERT_EQ(button.type(), LotteryButtonHelp::Video);
    VeskSdkListener::OnAdEvent()(VeskSdk::AdEventType::RewardAdShowFinished, LotteryButtonHelp::kRewardId, "",
                                 2);
    button.Reload(true);
    EXPECT_EQ(button.type(), LotteryButtonHelp::Video);
    EXPECT_EQ(button.freeVideoLabel->text(),
              Strings::Get(LanguageKey::UI_POPUP_LOTTERY_BUTTON_SPIN_FREE_AGAIN));
    VeskSdkListener::OnAdEvent()(VeskSdk::AdEventType::RewardAdShowFinished, LotteryButtonHelp::kRewardId, "",
                                 2);
    button.Reload(true);
    EXPECT_EQ(spins, 2);
    EXPECT_EQ(button.type(), LotteryButtonHelp::None);
    button.OnClick();
    EXPECT_EQ(spins, 2);
}

// The menu's free-spin dot, looked at again every frame with no interval.
TEST_F(WheelPopupTest, TheBadgeFollowsTheFreeSpin) {
    Open();
    PlayerInfo& player = PlayerInfo::Instance();
    Node& holder = Node::Create("badge");
    Sprite& tip = holder.AddChild("tip").Add<Sprite>();
    holder.SetActive(false);
    LotteryHelper& badge = holder.Add<LotteryHelper>();
    badge.tip = Ref<Sprite>(tip);
    badge.interval = 0;
    holder.SetActive(true);
    EXPECT_TRUE(tip.Enabled());
    player.UseLotteryFree();
    Step();
    EXPECT_FALSE(tip.Enabled());
    now = now.AddSeconds(4 * 3600 + 1);
    Step();
    EXPECT_TRUE(tip.Enabled());
}

}  // namespace
}  // namespace game
