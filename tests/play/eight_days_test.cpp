// A returning player across eight days: each day the game starts again on the next day's calendar,
// the daily login award and the first online-time reward are collected by touches, and every balance
// is checked against the award table, again after a second launch the same day, which pays neither
// again, and after the next day's.
#include <algorithm>

#include "engine/host/preferences.h"
#include "game/core/player_info.h"
#include "game/economy/characters.h"
#include "game/economy/daily_landing_awards.h"
#include "game/economy/online_reward_manager.h"
#include "play/play_journey.h"

namespace content {
namespace {

using game::PlayerInfo;
using CharacterType = game::Characters::CharacterType;
using AwardType = game::DailyLandingAward::DailyLandingRewardType;

// What the daily and online rewards can pay.
struct Balances {
    int coins, keys, nijiaTokens;
    bool nijiaOutfit;
    int headstarts;
    bool operator==(const Balances&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Balances& b) {
    return out << "coins " << b.coins << ", gems " << b.keys << ", nijia tokens " << b.nijiaTokens
               << ", outfit " << b.nijiaOutfit << ", headstarts " << b.headstarts;
}

Balances Now() {
    const PlayerInfo& player = PlayerInfo::Instance();
    return {player.amountOfCoins(), player.amountOfKeys(), player.GetCollectedSymbols(CharacterType::nijia),
            player.IsThemeUnlockedForCharacter(CharacterType::nijia, 1),
            player.GetUpgradeAmount(game::PropType::headstart2000)};
}

using EightDays = PlayJourney;

TEST_F(EightDays, DailyAndOnlineRewardsEveryDayAndTheFirstWeeksCharacterAndOutfit) {
    Start();
    PlayerInfo::Instance().SetTutorialStep(13);  // a player past the guided start
    PlayerInfo::Instance().SetTutorialCompleted(true);
    ASSERT_EQ(game::DailyLandingAwards::awards().size(), 7u);
    const int nijiaPrice = game::Characters::Get(CharacterType::nijia).Price;

    // Day 1 is the day of the install; the award is taken from the menu's entry.
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        const Balances yesterday = Now();
        RelaunchAfterDays(day == 1 ? 0 : 1);
        EXPECT_EQ(Now(), yesterday) << "what was collected is still there after the relaunch";

        // From the second day, the award comes over the menu on its own.
        Do("wait 3");
        if (day > 1) {
            EXPECT_EQ(State()["popup"], "DailyRewardsPopup");
        }
        CollectTheDailyAward();
        const game::DailyLandingAward award =
            game::DailyLandingAwards::awards()[static_cast<std::size_t>((day - 1) % 7)];
        const PlayerInfo& player = PlayerInfo::Instance();  // this launch's
        Balances expected = yesterday;
        if (day == 4) {
            expected.nijiaTokens = nijiaPrice;  // the first week's character, in place of its coins
        } else if (day == 7) {
            expected.nijiaOutfit = true;  // and its outfit, in place of its gems
        } else if (award.type == AwardType::Coins) {
            expected.coins += award.Amount;
        } else {
            ASSERT_EQ(award.type, AwardType::Keys);
            expected.keys += award.Amount;
        }
        EXPECT_EQ(Now(), expected) << "the daily award pays once, and only what its row says";
        EXPECT_FALSE(player.DailyLandingPayOut()) << "today's award is taken";
        Do("tap daily");  // opened again by hand, it pays nothing more
        Do("wait 1");
        PassPopupsUntil("FrontUI");
        EXPECT_EQ(Now(), expected);

        // Five minutes in the game today: the first online reward, 200 coins.
        now = now.AddSeconds(5 * 60 + 1);
        Do("wait 2");
        Do("tap online");
        Do("wait 1");
        Do("tap collect");
        Do("wait 2");
        // The next reward is not due: the button takes no touch until it is.
        const nlohmann::json due = State();
        EXPECT_EQ(std::ranges::find(due["buttons"], nlohmann::json("collect")), due["buttons"].end());
        Do("tap close");
        PassPopupsUntil("FrontUI");
        expected.coins += 200;
        EXPECT_EQ(Now(), expected) << "the first online reward of the day";
        EXPECT_TRUE(player.GetOnlineZonePayedOut(0));
        EXPECT_FALSE(player.GetOnlineZonePayedOut(1));

        // Back later the same day: neither of today's rewards comes again.
        RelaunchAfterDays(0);
        Do("wait 3");
        EXPECT_NE(State()["popup"], "DailyRewardsPopup") << "today's award came again";
        PassPopupsUntil("FrontUI");
        EXPECT_EQ(Now(), expected) << "the same day's relaunch paid something again";
        EXPECT_FALSE(PlayerInfo::Instance().DailyLandingPayOut());
        EXPECT_TRUE(PlayerInfo::Instance().GetOnlineZonePayedOut(0));
        Do("tap online");
        Do("wait 1");
        EXPECT_FALSE(CanTap("collect")) << "the first online reward is offered again";
        Do("tap close");
        PassPopupsUntil("FrontUI");
    }
    EXPECT_FALSE(PlayerInfo::Instance().DailyLandingTrigger()) << "the first week's quest is over";
}

// The menu brings the day's popups once at a launch: the login award, the reward it pays, and the
// tip on the character it leads to, each only once, however the menu was reached at the launch.
TEST_F(EightDays, TheDaysPopupsComeOnceAtALaunch) {
    Start();
    PlayerInfo::Instance().SetTutorialStep(13);
    PlayerInfo::Instance().SetTutorialCompleted(true);
    RelaunchAfterDays(1);
    Do("wait 3");
    std::vector<std::string> seen;
    for (int turn = 0; turn < 20; ++turn) {
        const nlohmann::json state = State();
        const std::string popup = state["popup"];
        if (seen.empty() || seen.back() != popup) seen.push_back(popup);
        if (popup.empty()) break;
        const auto& buttons = state["buttons"];
        for (const char* name : {"get", "know", "close"}) {
            if (std::ranges::find(buttons, nlohmann::json(name)) != buttons.end()) {
                Do(std::string("tap ") + name);
                break;
            }
        }
        Do("wait 1");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"DailyRewardsPopup", "GetFreeRewardPopup", "DailyRewardsPopup",
                                              "GetFreeRolePopup", ""}));
}

// A launch opens the menu once: on the day of the install the first visit of a launch with the
// award still open counts one visit, so the award waits at the menu's entry instead of coming over it.
TEST_F(EightDays, ALaunchIsOneVisitOfTheMenu) {
    Start();
    PlayerInfo::Instance().SetTutorialStep(13);
    PlayerInfo::Instance().SetTutorialCompleted(true);
    engine::Preferences::DeleteKey("NewPlayBackMainTimes");
    RelaunchAfterDays(0);
    Do("wait 3");
    EXPECT_EQ(State()["screen"], "FrontUI");
    EXPECT_NE(State()["popup"], "DailyRewardsPopup");
    EXPECT_EQ(engine::Preferences::GetInt("NewPlayBackMainTimes"), 1);
}

}  // namespace
}  // namespace content
