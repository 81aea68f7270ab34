// A new player's first hour, played short: the tutorial run, the first outfit bought from its coins,
// the guide's free chest, runs by the bot back to back until the first set of missions is claimed
// and the next one opened, a level gained; and the profile as it was after a relaunch.
#include <vector>

#include "game/core/player_info.h"
#include "game/economy/character_themes.h"
#include "game/economy/tasks_manager.h"
#include "game/economy/upgrades.h"
#include "play/play_journey.h"

namespace content {
namespace {

using game::PlayerInfo;
using game::PropType;
using CharacterType = game::Characters::CharacterType;

// What the first hour earns and spends.
struct Profile {
    int coins, keys, exp, level, tutorialStep, taskSet, chests, outfit;
    bool operator==(const Profile&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Profile& p) {
    return out << "coins " << p.coins << ", gems " << p.keys << ", experience " << p.exp << ", level "
               << p.level << ", guide step " << p.tutorialStep << ", mission set " << p.taskSet
               << ", free chests " << p.chests << ", outfit " << p.outfit;
}

Profile Now() {
    const PlayerInfo& player = PlayerInfo::Instance();
    return {player.amountOfCoins(),      player.amountOfKeys(),
            player.amountOfExp(),        player.amountOfLevel(),
            player.tutorialStep(),       player.currentTaskSet(),
            player.openFreeChestCount(), player.IsThemeUnlockedForCharacter(CharacterType::slick, 1) ? 1 : 0};
}

class FirstHour : public PlayJourney {
protected:
    // Opens the missions from the menu and claims every one that is done, each paying once; once the
    // set is all claimed, takes the guided free way to the next set. Returns how many were claimed.
    int ClaimMissions() {
        if (!CanTap("missions")) return 0;
        Do("tap missions");
        Do("wait 1");
        int claimed = 0;
        for (const char* claim : {"Claim1", "Claim2", "Claim3"}) {
            if (!CanTap(claim)) continue;
            const int coins = PlayerInfo::Instance().amountOfCoins();
            Do(std::string("tap ") + claim);
            Do("wait 3.5");  // the coins fly to the top bar
            EXPECT_GT(PlayerInfo::Instance().amountOfCoins(), coins) << claim << " pays";
            EXPECT_FALSE(CanTap(claim)) << claim << " pays once";
            ++claimed;
        }
        if (CanTap("missionsFree")) {
            Do("tap missionsFree");
            Do("wait 1");
        }
        PassPopupsUntil("FrontUI");
        return claimed;
    }

    static std::vector<int> MissionProgress() {
        std::vector<int> progress;
        for (const game::TaskInfo& mission : game::TasksManager::Instance().GetTaskInfo())
            progress.push_back(mission.progress);
        progress.resize(game::TasksManager::kMissions);
        return progress;
    }
};

TEST_F(FirstHour, TutorialOutfitChestRunsMissionsAndALevelOutliveARelaunch) {
    Start();
    Do("wait 2");
    PlayARun(45);  // through the tutorial
    PlayerInfo& player = PlayerInfo::Instance();
    ASSERT_EQ(player.tutorialStep(), 1);
    const game::CharacterTheme* outfit = game::CharacterThemes::GetThemeForCharacter(CharacterType::slick, 1);
    ASSERT_TRUE(outfit);
    ASSERT_EQ(outfit->unlockType, game::Characters::UnlockType::coins);
    const Profile afterTutorial = Now();
    ASSERT_GE(afterTutorial.coins, outfit->price) << "the tutorial's coins buy the first outfit";

    // The guide's first purchase: the outfit its finger points at, from the tutorial's coins.
    BuyTheOutfitTheGuidePointsAt();
    Profile expected = afterTutorial;
    expected.coins -= outfit->price;
    expected.outfit = 1;
    expected.tutorialStep = 2;
    EXPECT_EQ(Now(), expected) << "charged once, in coins, for the outfit";
    PassPopupsUntil("CharacterScreen");
    Do("tap home");
    PassPopupsUntil("FrontUI");
    EXPECT_EQ(Now(), expected) << "the celebration pays nothing more";

    // The guide's chest: the free one in the shop.
    Do("tap shop");
    Do("wait 2");
    Do("tap chest_Free");
    Do("wait 2");
    Do("tap tutorialButton");
    Do("until Box_Open 5");
    PassPopupsUntil("CoinsUI_shop");
    const Profile afterChest = Now();
    EXPECT_EQ(afterChest.chests, expected.chests + 1);
    EXPECT_EQ(afterChest.tutorialStep, 3);
    EXPECT_GE(afterChest.coins, expected.coins);
    EXPECT_GE(afterChest.keys, expected.keys);
    EXPECT_NE(afterChest, (Profile{expected.coins, expected.keys, expected.exp, expected.level, 3,
                                   expected.taskSet, expected.chests + 1, 1}))
        << "the chest paid something";
    EXPECT_FALSE(Logged("Could not find ThemeAssets")) << "the shop's chests find the scene's look";
    Do("tap home");
    PassPopupsUntil("FrontUI");

    // Runs back to back, each cut short by letting the runner crash, with the missions they finish
    // claimed from the menu, until the first set of missions is all done; the day's login award
    // comes on the way. No run loses what the missions had counted before it.
    int claimed = 0;
    for (int run = 0; run < 8 && player.currentTaskSet() == 0; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const int before = player.amountOfCoins();
        const std::vector<int> counted = MissionProgress();
        PlayARun(60);
        PassPopupsUntil("FrontUI");
        EXPECT_GT(player.amountOfCoins(), before) << "the run paid its coins";
        const std::vector<int> now = MissionProgress();
        for (int k = 0; k < game::TasksManager::kMissions; ++k)
            EXPECT_GE(now[k], counted[k]) << "mission " << k << " kept its count";
        claimed += ClaimMissions();
    }
    EXPECT_EQ(claimed, game::TasksManager::kMissions) << "each of the first set's missions was claimed once";
    EXPECT_EQ(player.currentTaskSet(), 1) << "the guided free step opens the next set";
    EXPECT_GE(player.amountOfLevel(), 2) << "a mission's experience raises the first level";
    EXPECT_EQ(State()["faults"], 0);

    // Something new to buy with what the first runs earned: the next tier of a power-up.
    const int nextTier =
        game::Upgrades::Get(PropType::coinmagnet).getPrice(player.GetCurrentTier(PropType::coinmagnet) + 1);
    EXPECT_GE(player.amountOfCoins(), nextTier);

    const Profile beforeRelaunch = Now();
    driver.reset();
    Relaunch();
    Start();
    Do("until FrontUI 10");
    EXPECT_EQ(Now(), beforeRelaunch);
}

}  // namespace
}  // namespace content
