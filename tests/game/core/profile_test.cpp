/*
 * Checks the rules the player profile keeps for balances, levels, power-ups, unlocks, rewards,
 * daily offers and trials, using a small made-up catalogue. The fixture fills that catalogue and
 * points two service hooks at a shared list of reports. The tests then drive the one PlayerInfo
 * instance through its setters and compare values, events, reports and the dirty flag. Saving
 * comes before a dirty check, since it clears the flag and leaves the next call as the sole cause
 * of a change. Tests that depend on the day or on a wait move `now` by hand.
 */
#include "engine/host/preferences.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/economy/character_themes.h"
#include "game/economy/characters.h"
#include "game/economy/daily_landing_awards.h"
#include "game/economy/helmets.h"
#include "game/economy/upgrades.h"
#include "support/app_test.h"

namespace game {
namespace {

using Characters::CharacterType;
using testing::ElementsAre;

// A tracked owner for subscriptions made in a test.
struct Listener : Tracked {};

// The four characters differ in how they are unlocked: free, by 10 tokens, by 500 coins from level
// 5, and by 20 keys. Tests rely on these prices, so changing one changes the balances they need.
class Profile : public AppTest {
protected:
    Profile() {
        AddCharacter(CharacterType::slick, Characters::UnlockType::free, 0, 0);
        AddCharacter(CharacterType::clown, Characters::UnlockType::symbols, 10, 0);
        AddCharacter(CharacterType::spike, Characters::UnlockType::coins, 500, 5);
        AddCharacter(CharacterType::nijia, Characters::UnlockType::keys, 20, 0);
        CharacterTheme outfit;
        outfit.unlockType = Characters::UnlockType::coins;
        outfit.price = 300;
        // Replaces the whole map, so slick alone has outfits. Its valid indexes are 0, for no
        // outfit from this list, then 1 and 2 for the two entries.
        CharacterThemes::characterCustomThemes() = {{CharacterType::slick, {outfit, outfit}}};
        // Task reports keep their magnitude, as in "HaveCharacters 1", while the counter hook
        // below drops its number and leaves a bare name such as "level_up". Expected strings must
        // follow the hook they come through.
        ProfileServices::Instance().playerDidThis = [this](TaskTarget target, int magnitude) {
            reports.push_back(fmt::format("{} {}", EnumName(target), magnitude));
        };
        ProfileServices::Instance().countOnAppServer = [this](std::string_view counter, int) {
            reports.emplace_back(counter);
        };
    }

    void AddCharacter(CharacterType type, Characters::UnlockType unlock, int price, int level) {
        Characters::Model row;
        row.unlockType = unlock;
        row.Price = price;
        row.Level = level;
        // Read before the row is appended, so the order equals the row's own index in the list.
        row.order = static_cast<int>(Characters::characterData().size());
        Characters::characterData().emplace_back(type, row);
        Characters::characterOrder().push_back(type);
    }

    PlayerInfo& profile = PlayerInfo::Instance();
    std::vector<std::string> reports;
    Listener listener;
};

TEST_F(Profile, CoinsAndKeysClampAndReportEveryChange) {
    int coinEvents = 0;
    profile.onCoinsChanged.Subscribe(&listener, [&] { ++coinEvents; });
    profile.SaveIfDirty();
    profile.SetAmountOfCoins(-5);
    EXPECT_EQ(profile.amountOfCoins(), 0);
    profile.SaveIfDirty();
    // Setting the value already held still marks the profile dirty and raises the event, which is
    // why two events are expected although the balance stays at 0.
    profile.SetAmountOfCoins(0);
    EXPECT_TRUE(profile.Dirty());
    EXPECT_EQ(coinEvents, 2);

    profile.SaveIfDirty();
    profile.SetHighestScore(100);
    profile.SaveIfDirty();
    // Unlike coins, a lower high score is ignored altogether: 100 stays and nothing becomes due
    // for saving.
    profile.SetHighestScore(50);
    EXPECT_EQ(profile.highestScore(), 100);
    EXPECT_FALSE(profile.Dirty());

    // Player level has 3 as its upper limit. It is a separate value from the amount of level,
    // which goes up to 999.
    profile.SetPlayerLevel(7);
    EXPECT_EQ(profile.playerLevel(), 3);
    profile.SetHasSubscribed(true);
    EXPECT_TRUE(profile.hasRemoveAd());
}

TEST_F(Profile, TheLevelIsClampedAndEachGainedLevelIsReported) {
    profile.SetAmountOfLevel(0);
    EXPECT_EQ(profile.amountOfLevel(), 1);
    profile.SetAmountOfLevel(5000);
    EXPECT_EQ(profile.amountOfLevel(), 999);

    profile.SetAmountOfLevel(1);
    // Drops whatever the level setters above reported, so that the list holds just what the
    // experience gain causes.
    reports.clear();
    int levelEvents = 0;
    profile.onLevelChanged.Subscribe(&listener, [&] { ++levelEvents; });
    // Need 8 at level 1, then 29 x 1 + 8 = 37 at level 2.
    profile.SetAmountOfExp(40);
    EXPECT_EQ(profile.amountOfLevel(), 2);
    // The first level takes 8 of the 40 and leaves 32, short of the 37 needed next, so the climb
    // stops at level 2 with one event and one report.
    EXPECT_EQ(profile.amountOfExp(), 32);
    EXPECT_TRUE(profile.hadLevelup);
    EXPECT_EQ(levelEvents, 1);
    EXPECT_THAT(reports, ElementsAre("level_up"));

    profile.SetAmountOfLevel(999);
    // At the top level even a large gain must not carry the level past 999.
    profile.SetAmountOfExp(1'000'000);
    EXPECT_EQ(profile.amountOfLevel(), 999);
}

TEST_F(Profile, TheScoreMultiplierFollowsLevelBoostersAndDoubler) {
    profile.SetAmountOfLevel(12);
    profile.SetDoubleScore(true);
    // Level 12 doubled gives 24. The booster adds its 10 before the doubling, so (12 + 10) x 2
    // gives 44, not 34.
    EXPECT_EQ(profile.scoreMultiplier(), 24);
    ProfileServices::Instance().scoreBooster10Activated = [] { return true; };
    EXPECT_EQ(profile.scoreMultiplier(), 44);

    profile.InitCurrentTaskSet(4, 3, true);
    // The 0 does not stick: the sum reads 5 after the task set is initialised with 4. The raw
    // multiplier is also 5 although the booster and the doubler are still on, so neither enters
    // it.
    profile.SetTaskCompletedSum(0);
    EXPECT_EQ(profile.taskCompletedSum(), 5);
    EXPECT_EQ(profile.rawMultiplier(), 5);
}

TEST_F(Profile, StatisticsWriteOnlyNonZeroCountersAndReadAnyCase) {
    Statistics table;
    table.Set(Stat::KeysCollected, 12);
    table.Set(Stat::ChestesOpened, 3);
    EXPECT_EQ(table.ToString(), "KeysCollected=12;ChestesOpened=3");
    // Cleared by hand to show that storing an equal value leaves the table clean, so an unchanged
    // counter causes no save.
    table.dirty = false;
    table.Set(Stat::KeysCollected, 12);
    EXPECT_FALSE(table.dirty);

    // An unknown name is logged and skipped without losing the entries after it, names match in
    // any case, and negative values are kept. Reading leaves the table clean, since it holds
    // nothing new.
    const Statistics read = Statistics::Parse("Rocket=9;keyscollected=4;TopRunRank0=-2");
    EXPECT_EQ(read[Stat::KeysCollected], 4);
    EXPECT_EQ(read[Stat::TopRunRank0], -2);
    EXPECT_FALSE(read.dirty);
    EXPECT_TRUE(Logged("Unknown int stat \"Rocket\"encountered while reading statistics: "));
    EXPECT_EQ(Statistics::Parse("").ToString(), "");
    // A value that is not a number throws instead of being skipped like an unknown name, so a
    // caller has to be ready for it.
    EXPECT_THROW(Statistics::Parse("KeysCollected=x"), std::invalid_argument);
}

TEST_F(Profile, PowerUpStockAndTiers) {
    int amountEvents = 0;
    std::vector<PropType> raised;
    profile.onPowerupAmountChanged.Subscribe(&listener, [&] { ++amountEvents; });
    profile.onPowerupTireChanged.Subscribe(&listener, [&](PropType type) { raised.push_back(type); });

    profile.IncreaseUpgradeAmount(PropType::helmet, 3);
    // A new profile already holds 3 helmets, hence 6 after adding 3.
    EXPECT_EQ(profile.GetUpgradeAmount(PropType::helmet), 6);
    EXPECT_EQ(amountEvents, 1);
    profile.IncreaseUpgradeAmount(PropType::flypack, 1);
    EXPECT_TRUE(Logged("Trying to increase upgrade amount for a non-consumable"));
    // Using a power-up does not stop at zero: three uses from an empty stock leave -3.
    for (int i = 0; i < 3; ++i) profile.UseUpgrade(PropType::chest);
    EXPECT_EQ(profile.GetUpgradeAmount(PropType::chest), -3);

    profile.IncreasePowerupTier(PropType::coinmagnet);
    profile.IncreasePowerupTier(PropType::helmet);
    EXPECT_TRUE(Logged("Trying to increase tier for a non-tiered upgrade"));
    // Helmets have no tiers, so that call only logs, and the event fires for the magnet alone.
    EXPECT_THAT(raised, ElementsAre(PropType::coinmagnet));

    // Durations by tier; a tier past the catalogue's list reads the last one.
    Upgrade magnet;
    magnet.durations = std::vector<float>{10, 12};
    Upgrades::upgrades() = {{PropType::coinmagnet, magnet}, {PropType::headstart2000, magnet}};
    // One raise put the magnet at tier 1, which reads the second duration. The next raise goes
    // past the two entries and still gives 12.
    EXPECT_EQ(profile.GetPowerupDuration(PropType::coinmagnet), 12);
    profile.IncreasePowerupTier(PropType::coinmagnet);
    EXPECT_EQ(profile.GetPowerupDuration(PropType::coinmagnet), 12);
    // This prize stands for headstart2000, still at tier 0, and so lasts 10; the magnet would give
    // 12. A coin prize matches no power-up and lasts 0.
    EXPECT_EQ(profile.GetPowerupDuration(PrizeEntryType::Headspirnt), 10);
    EXPECT_EQ(profile.GetPowerupDuration(PrizeEntryType::Coin), 0);
}

TEST_F(Profile, ThreeFreeUpgradesADayTwoMinutesApart) {
    now = now.AddDays(1);
    EXPECT_TRUE(profile.CheckIfFreeUpgrade());
    profile.UseFreeUpgrade();
    EXPECT_FALSE(profile.CheckIfFreeUpgrade());
    // The wait ends at exactly 120 seconds, not one second later.
    now = now.AddSeconds(120);
    EXPECT_TRUE(profile.CheckIfFreeUpgrade());
    profile.UseFreeUpgrade();
    now = now.AddSeconds(120);
    profile.UseFreeUpgrade();
    // The wait is long over here, so only the daily limit of three can refuse. The next day lifts
    // it.
    now = now.AddSeconds(600);
    EXPECT_FALSE(profile.CheckIfFreeUpgrade());
    now = now.AddDays(1);
    EXPECT_TRUE(profile.CheckIfFreeUpgrade());
}

// The upgrade badge: a free upgrade while some power-up is still at a low tier, otherwise a next tier
// that costs less than the coins held.
TEST_F(Profile, TheUpgradeBadgeShowsAFreeUpgradeOrANextTierTheCoinsBuy) {
    now = now.AddDays(1);
    EXPECT_TRUE(profile.CanIncreasePowerup());
    for (int i = 0; i < 3; ++i) {
        profile.UseFreeUpgrade();
        // Gets each wait out of the way, the last one included, so that the daily limit alone
        // hides the badge below.
        now = now.AddSeconds(120);
    }
    EXPECT_FALSE(profile.CanIncreasePowerup());  // None free is left today, and nothing has a price.

    for (int i = 0; i < 3; ++i) {
        // Lifts every tiered power-up above the tiers a free upgrade applies to. Types without
        // tiers are in the loop as well and are only logged.
        for (const PropType type : EnumValues<PropType>()) profile.IncreasePowerupTier(type);
    }
    Upgrade magnet;
    magnet.pricesRaw = std::vector<std::int32_t>{100, 200, 300, 400, 500, 600, 700, 800};
    Upgrades::upgrades() = {{PropType::coinmagnet, magnet}};
    // Looks up the price of the tier after the current one: at tier 3 this is index 4, a price of
    // 500. Then 500 coins hide the badge and 501 show it. The list must reach one entry past the
    // current tier.
    const int price =
        (*magnet.pricesRaw)[static_cast<std::size_t>(profile.GetCurrentTier(PropType::coinmagnet) + 1)];
    now = now.AddDays(1);  // A free upgrade again, but every tier is past the free ones.
    ASSERT_TRUE(profile.CheckIfFreeUpgrade());
    const std::vector<std::pair<int, bool>> balances = {{0, false}, {price, false}, {price + 1, true}};
    for (const auto& [coins, shown] : balances) {
        profile.SetAmountOfCoins(coins);
        EXPECT_EQ(profile.CanIncreasePowerup(), shown) << coins << " coins";
    }
}

TEST_F(Profile, TokensSaturateAndReportOwnershipOnce) {
    profile.CollectSymbol(CharacterType::clown, 9);
    // The tenth token completes clown and sends the report. The five after it bring the count to
    // 15 without a second one.
    profile.CollectSymbol(CharacterType::clown, 1);
    profile.CollectSymbol(CharacterType::clown, 5);
    EXPECT_THAT(reports, ElementsAre("HaveCharacters 1"));
    // 15 plus the largest int would overflow, so the count stops at that largest value and the
    // collection stays complete.
    profile.CollectSymbol(CharacterType::clown, std::numeric_limits<int>::max());
    EXPECT_EQ(profile.GetCollectedSymbols(CharacterType::clown), std::numeric_limits<int>::max());
    EXPECT_TRUE(profile.IsCollectionComplete(CharacterType::clown));
}

TEST_F(Profile, OutfitsAreGrantedOnceAndTheLastOneIsRemembered) {
    int unlocks = 0;
    profile.OnCharacterOutfitUnlocked.Subscribe(&listener, [&](CharacterType) { ++unlocks; });
    profile.UnlockTheme(CharacterType::slick, 1);
    profile.SaveIfDirty();
    // Granting an owned outfit again raises no event and leaves the profile clean, so repeated
    // grants are harmless to callers that count unlocks.
    profile.UnlockTheme(CharacterType::slick, 1);
    EXPECT_EQ(unlocks, 1);
    EXPECT_FALSE(profile.Dirty());

    // Outfit 2 was never unlocked here, so the setter goes by the range of indexes and not by
    // ownership.
    profile.SetLastSelectedTheme(CharacterType::slick, 2);
    EXPECT_EQ(profile.currentThemeIndex(), 2);
    profile.SetLastSelectedTheme(CharacterType::slick, 0);
    EXPECT_EQ(profile.GetIndexForLastSelectedTheme(CharacterType::slick), 0);
    profile.SetLastSelectedTheme(CharacterType::slick, 3);  // More than slick has.
    EXPECT_EQ(profile.GetIndexForLastSelectedTheme(CharacterType::slick), 0);
}

TEST_F(Profile, CanUnlockAnswersFollowOwnershipLevelAndBalances) {
    profile.SetAmountOfCoins(1000);
    profile.SetAmountOfKeys(100);
    EXPECT_FALSE(profile.CanUnlockCharacter(CharacterType::spike));  // Level 5 needed.
    profile.SetAmountOfLevel(5);
    EXPECT_TRUE(profile.CanUnlockCharacter(CharacterType::spike));
    EXPECT_FALSE(profile.CanUnlockCharacter(CharacterType::clown));  // Only by tokens.
    EXPECT_TRUE(profile.CanUnlockCharacter(CharacterType::nijia));
    // Coins, keys and level stay as they were, so the version alone turns the answer for the
    // character priced in keys.
    profile.SetVersion(1);
    EXPECT_FALSE(profile.CanUnlockCharacter(CharacterType::nijia));

    EXPECT_TRUE(profile.CanUnlockCharacterTheme(CharacterType::slick, 1));
    // Slick is free and already owned, so this answer comes from its outfits and turns false once
    // both are unlocked.
    EXPECT_TRUE(profile.CanUnlockCharacterOrTheme(CharacterType::slick));
    profile.UnlockTheme(CharacterType::slick, 1);
    profile.UnlockTheme(CharacterType::slick, 2);
    EXPECT_FALSE(profile.CanUnlockCharacterOrTheme(CharacterType::slick));
    EXPECT_TRUE(profile.CanUnlockCharacterOrCTheme());  // Spike is affordable.
    profile.SetAmountOfCoins(0);
    profile.SetAmountOfKeys(0);
    EXPECT_FALSE(profile.CanUnlockCharacterOrCTheme());
}

TEST_F(Profile, TheCelebrationQueueKeepsTheHighScoreLast) {
    const auto reward = [](std::int64_t uid, CelebrationRewardOrigin origin) {
        CelebrationReward r;
        r.Uid = uid;
        r.CelebrationRewardOrigin = origin;
        return r;
    };
    const auto uids = [&] {
        std::vector<std::int64_t> list;
        for (const CelebrationReward& r : profile.pendingRewards()) list.push_back(r.Uid);
        return list;
    };
    profile.AddPendingReward(reward(1, CelebrationRewardOrigin::NewHighScore));
    profile.AddPendingReward(reward(2, CelebrationRewardOrigin::Chest));
    profile.AddPendingReward(reward(2, CelebrationRewardOrigin::Chest));
    // A new high score replaces the queued one, and a reward with a Uid already queued is not
    // added twice. Four calls therefore leave 2 and 3, with the high score behind the chest.
    profile.AddPendingReward(reward(3, CelebrationRewardOrigin::NewHighScore));
    EXPECT_THAT(uids(), ElementsAre(2, 3));
    EXPECT_EQ(profile.lastAddedReward->Uid, 3);

    // No reward 99 is queued, yet the call takes out 2, which has the same origin. An equal Uid is
    // therefore not required for a removal.
    profile.RemovePendingReward(reward(99, CelebrationRewardOrigin::Chest));
    EXPECT_THAT(uids(), ElementsAre(3));
    profile.RemovePendingReward(reward(3, CelebrationRewardOrigin::NewHighScore));
    EXPECT_TRUE(profile.pendingRewards().empty());
    EXPECT_FALSE(profile.lastAddedReward);
}

TEST_F(Profile, TheLoginStreakSurvivesTheTurnOfTheYearButNotASkippedDay) {
    DailyLandingAward coins;
    coins.Amount = 100;
    DailyLandingAwards::awards() = std::vector<DailyLandingAward>(7, coins);
    std::vector<int> paid;
    // Stands in for the payout and records the amount, ignoring the completion callback; the tests
    // can thus pass nullptr for it.
    ProfileServices::Instance().setDailyLandingAward = [&](const DailyLandingAward& award, std::string_view,
                                                           std::function<void()>) {
        paid.push_back(award.Amount);
    };
    bool today = false;
    // Starting at noon keeps each whole-day step at noon, so only the date matters. The run
    // crosses from 31 December to 1 January, where a comparison of day numbers within the year
    // would break.
    now = DateTime::Of(2026, 12, 30, 12);
    EXPECT_EQ(profile.GetDailyLandingDaysInRow(today), 0);
    profile.ReceiveDailyLandingPayout(1, nullptr);
    now = now.AddDays(1);
    EXPECT_EQ(profile.GetDailyLandingDaysInRow(today), 1);
    // The first argument multiplies the award: 100 becomes 200. The catalogue entry must keep its
    // 100, as checked at the end, or later payouts would grow.
    profile.ReceiveDailyLandingPayout(2, nullptr);
    // Today's payout counts at once, and the out parameter tells that it has been received.
    EXPECT_EQ(profile.GetDailyLandingDaysInRow(today), 2);
    EXPECT_TRUE(today);
    now = now.AddDays(1);  // 1 January.
    EXPECT_EQ(profile.GetDailyLandingDaysInRow(today), 2);
    profile.ReceiveDailyLandingPayout(1, nullptr);
    // Skips 2 January, so the streak of days falls back to 0.
    now = now.AddDays(2);
    EXPECT_EQ(profile.GetDailyLandingDaysInRow(today), 0);
    EXPECT_THAT(paid, ElementsAre(100, 200, 100));
    EXPECT_EQ(DailyLandingAwards::awards()[1].Amount, 100);
    EXPECT_THAT(reports, testing::Contains("DailyQuestInRow 1"));
}

TEST_F(Profile, TheLotteryAndTheGameOverOffersCountDown) {
    EXPECT_TRUE(profile.CheckIfLotteryCanFree());
    now = now.AddSeconds(1);
    // Asking does not spend the free draw; only using it starts the four-hour wait.
    EXPECT_TRUE(profile.CheckIfLotteryCanFree());
    profile.UseLotteryFree();
    EXPECT_FALSE(profile.CheckIfLotteryCanFree());
    EXPECT_EQ(profile.LotteryFreeTimeSpan(), "04:00:00");
    now = now.AddSeconds(3600 + 55);
    // 3655 seconds are 1:00:55, and 4:00:00 less that leaves 2:59:05.
    EXPECT_EQ(profile.LotteryFreeTimeSpan(), "02:59:05");

    // The rows sit on the limits: after two skips 500 coins already get the lower factor, while
    // after three skips 500 still gets 10 and 1500 still gets 5.
    const std::vector<std::tuple<int, int, int>> rates = {
        // no-click count, coins, factor
        {0, 0, 2}, {1, 100, 3}, {2, 499, 5}, {2, 500, 3}, {3, 500, 10}, {3, 1500, 5}, {3, 1501, 3}};
    for (const auto& [skipped, coins, factor] : rates) {
        SCOPED_TRACE(testing::Message() << skipped << " " << coins);
        // A new day starts both counts again.
        now = now.AddDays(1);
        // A factor of 2 before any skip shows that the skips of the previous row are gone.
        EXPECT_EQ(profile.CheckGameOverDoubleCoinViewRate(coins), 2);
        for (int i = 0; i < skipped; ++i) profile.DonotClickDoubleCoinView();
        EXPECT_EQ(profile.CheckGameOverDoubleCoinViewRate(coins), factor);
    }
    profile.ResetGameOverDoubleCoinViewRate();
    profile.ResetGameOverDoubleCoinViewRate();
    EXPECT_EQ(profile.CheckGameOverDoubleCoinViewRate(0), 2);  // Two videos watched today.
}

TEST_F(Profile, TrialsFillBarsAndFinishOnce) {
    std::optional<ProfileTrial> trial = ProfileTrial{};
    trial->type = ProfileTrial::Type::Character;
    trial->characterType = CharacterType::clown;
    trial->aim = 2;
    trial->taskAim = 2;
    ProfileServices& services = ProfileServices::Instance();
    services.currentTrialIndex = [] { return 1; };
    // Returns a copy of the trial as it stands at the call, so the profile gets an empty optional
    // once the trial is cleared.
    services.currentTrialInfo = [&] { return trial; };
    services.clearCurrentTrialInfo = [&] { trial.reset(); };

    profile.IncreaseTrialProgress(1500);
    EXPECT_EQ(profile.CurrentTrialInfoProgress(), 1500);
    // A task aim of 2 makes a bar of 2000, so 1500 + 500 fills it exactly.
    profile.IncreaseTrialProgress(500);  // A full bar: level 1, progress 0.
    EXPECT_EQ(profile.CurrentTrialInfoProgress(), 0);
    EXPECT_EQ(profile.CurrentTrialInfoLevel(), 1);
    // The second full bar reaches the aim of 2. That clears the trial through the hook, completes
    // clown's tokens, sends the ownership report once and saves.
    profile.IncreaseTrialProgress(2000);
    EXPECT_FALSE(trial);
    EXPECT_TRUE(profile.IsCollectionComplete(CharacterType::clown));
    EXPECT_EQ(std::ranges::count(reports, "HaveCharacters 1"), 1);
    EXPECT_THAT(reports, testing::Contains("get_roles2nd"));
    EXPECT_FALSE(profile.Dirty());  // Finishing saves.

    profile.IncreaseTrialProgress(5000);  // No trial in play: nothing happens.
    EXPECT_EQ(profile.CurrentTrialInfoLevel(), 2);
    profile.SetCurrentTrialIndex(2);
    EXPECT_EQ(profile.NextTrial(), 0);
}

TEST_F(Profile, RunsDecideTheOutfitPromptEveryFifthRun) {
    for (int run = 0; run < 5; ++run) profile.RunCompleted();
    EXPECT_EQ(profile.numberOfRuns(), 5);
    EXPECT_TRUE(profile.shouldShowPlayerMenuPopup());

    EXPECT_TRUE(profile.IsCanshowRate());
    // With five runs the rating prompt is allowed, and this stored value alone turns it off.
    Preferences::SetInt("LIKEOURGAME", -1);
    EXPECT_FALSE(profile.IsCanshowRate());

    // Each pass is checked before it is counted, so the tutorial is allowed ten times and refused
    // on the eleventh.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(profile.CheckWallWalkingTutorial("Mine"));
        profile.AddWallWalkingTutorial("Mine");
    }
    EXPECT_FALSE(profile.CheckWallWalkingTutorial("Mine"));
}

}  // namespace
}  // namespace game
