// The game as `--no-sdk` starts it, with no bridge to the phone at all: a run is played and its coins
// claimed, a character is bought for coins by touches, and a game killed afterwards keeps both.
#include "game/economy/characters.h"
#include "game/platform/vesk_sdk.h"
#include "game/run/game_stats.h"
#include "play/stand_in_journey.h"

namespace content {
namespace {

using game::PlayerInfo;
using CharacterType = game::Characters::CharacterType;

class WithoutTheSdk : public StandInJourney {
protected:
    WithoutTheSdk() { withSdk = false; }
};

TEST_F(WithoutTheSdk, ARunPaysItsCoinsCoinsBuyACharacterAndBothAreSaved) {
    ASSERT_FALSE(game::VeskSdk::Instance().HasBridge());
    PlayerInfo& player = PlayerInfo::Instance();
    const int price = game::Characters::Get(CharacterType::spike).Price;
    player.SetAmountOfCoins(price);
    player.SetAmountOfLevel(game::Characters::Get(CharacterType::spike).Level);
    constexpr int kRunCoins = 70;

    Do("tap start");
    Do("until SaveMePopup 60");
    EXPECT_FALSE(CanTap("videoButton")) << "no video is offered without the platform";
    game::GameStats::Instance().SetCoins(kRunCoins);
    Do("wait 1");
    Do("tap close");
    Do("until GameoverUI 5");
    for (int turn = 0; turn < 20 && !CanTap("claim"); ++turn) Do("wait 0.5");
    Do("tap claim");
    EXPECT_EQ(player.amountOfCoins(), price + kRunCoins);
    BackToTheMenu();

    Do("tap character");
    Do("wait 1");
    CentreOn("CharacterScreen", "spike");
    Do("wait 1");
    Do("tap select");
    Do("wait 1");
    PassPopupsUntil("CharacterScreen");
    EXPECT_TRUE(player.IsCollectionComplete(CharacterType::spike));
    EXPECT_EQ(player.amountOfCoins(), kRunCoins);
    EXPECT_EQ(State()["faults"], 0);

    driver.reset();
    KillAndRelaunch();
    Launch();
    EXPECT_TRUE(PlayerInfo::Instance().IsCollectionComplete(CharacterType::spike));
    EXPECT_EQ(PlayerInfo::Instance().amountOfCoins(), kRunCoins);
}

}  // namespace
}  // namespace content
