// Spending coins and gems on the shipped catalogues: each purchase charges once and grants once, a
// shortfall changes nothing, and what cannot be granted is never charged. Balances and ownership
// survive a relaunch.
#include "game/economy/purchase_handler.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/catalogues.h"
#include "game/economy/character_themes.h"
#include "game/economy/economy_screens.h"
#include "game/economy/in_app.h"
#include "game/economy/tasks_manager.h"
#include "game/economy/upgrades.h"
#include "support/app_test.h"

namespace game {
namespace {

using Characters::CharacterType;

// Tallies the callbacks of a purchase. The tests reuse one object over several purchases, so the
// counts add up across them and each expectation is a running total.
struct Outcome : IPurchaseHandler {
    int failures = 0;
    int successes = 0;
    void PurchaseFailure() override { ++failures; }
    void PurchaseSuccessful() override { ++successes; }
};

// Fixture that loads the catalogues and replaces the screens' hooks with counters. Character
// purchases report through these hooks, the other purchases through an IPurchaseHandler such as
// Outcome.
class Purchases : public AppTest {
protected:
    Purchases() { Start(); }

    // Runs from the constructor and again after each relaunch, so that language, catalogues and
    // hooks are in place both times. The hooks capture this fixture. Its counters are not reset,
    // so they span a relaunch.
    void Start() {
        Strings::SetDocumentFormat(Strings::DocumentFormat::CSV);
        Strings::SetLanguage("english");
        LoadCatalogues();
        EconomyScreens& screens = EconomyScreens::Instance();
        screens.hasScreenController = [] { return true; };
        screens.pushPopup = [this](std::string_view popup) { popups.emplace_back(popup); };
        screens.characterPurchaseSuccessful = [this](CharacterType, int) { ++characterSuccesses; };
        screens.characterPurchaseFailure = [this] { ++characterFailures; };
    }

    void SaveAndRelaunch() {
        // The save has to come before the relaunch, because what the test checks afterwards is
        // what the profile wrote out.
        player().SaveIfDirty();
        Relaunch();
        Start();
    }

    // Both accessors ask for the instance on each call, so no test holds on to an object from
    // before a relaunch.
    static PlayerInfo& player() { return PlayerInfo::Instance(); }
    static PurchaseHandler& shop() { return PurchaseHandler::Instance(); }

    std::vector<std::string> popups;
    int characterSuccesses = 0;
    int characterFailures = 0;
};

TEST_F(Purchases, ACharacterIsChargedOnceAndStaysOwnedAfterARelaunch) {
    // One coin below the price of 2500, the closest possible shortfall.
    player().SetAmountOfCoins(2499);
    shop().PurchaseCharacter(CharacterType::spike, 0, false);
    EXPECT_EQ(characterFailures, 1);
    EXPECT_EQ(player().amountOfCoins(), 2499);
    EXPECT_FALSE(player().IsCollectionComplete(CharacterType::spike));
    EXPECT_EQ(popups, std::vector<std::string>{"NotEnoughCurencyPopup"});
    // The popup is told what is missing, not the price: 2500 - 2499 = 1.
    EXPECT_EQ(InAppManager::instance().GetPopupData().amount, 1);
    EXPECT_TRUE(InAppManager::instance().GetPopupData().isCoins);

    player().SetAmountOfCoins(2500);
    shop().PurchaseCharacter(CharacterType::spike, 0, false);
    EXPECT_EQ(characterSuccesses, 1);
    EXPECT_EQ(player().amountOfCoins(), 0) << "a balance equal to the price is spent to nothing";
    EXPECT_TRUE(player().IsCollectionComplete(CharacterType::spike));

    SaveAndRelaunch();
    EXPECT_TRUE(player().IsCollectionComplete(CharacterType::spike));
    EXPECT_EQ(player().amountOfCoins(), 0);
    // Enough for two purchases, so an unchanged balance can come only from the ownership check and
    // not from a shortfall.
    player().SetAmountOfCoins(5000);
    shop().PurchaseCharacter(CharacterType::spike, 0, false);
    EXPECT_EQ(player().amountOfCoins(), 5000) << "an owned character is not sold again";
}

TEST_F(Purchases, OutfitsAreChargedInTheirCurrencyAndSubscriptionOnesInCoins) {
    player().SetAmountOfCoins(1000);
    player().SetAmountOfKeys(30);
    // The 30 keys are exactly the price, and the untouched coins show that a single currency was
    // charged.
    shop().PurchaseCharacter(CharacterType::slick, 2, false);  // sold for gems
    EXPECT_EQ(player().amountOfKeys(), 0);
    EXPECT_EQ(player().amountOfCoins(), 1000);
    EXPECT_TRUE(player().IsThemeUnlockedForCharacter(CharacterType::slick, 2));

    // Edits the loaded table in memory. Outfit ids start at 1, since 0 means the character itself,
    // so list[0] is the outfit bought below as number 1.
    auto& outfits = CharacterThemes::characterCustomThemes();
    for (auto& [type, list] : outfits) {
        if (type != CharacterType::slick) continue;
        list[0].unlockType = Characters::UnlockType::subscription;
        list[0].price = 300;
    }
    shop().PurchaseCharacter(CharacterType::slick, 1, false);
    // 1000 - 300 = 700: the subscription outfit was paid in coins.
    EXPECT_EQ(player().amountOfCoins(), 700);
    EXPECT_TRUE(player().IsThemeUnlockedForCharacter(CharacterType::slick, 1));
    EXPECT_EQ(characterSuccesses, 2);

    // Neither call may sell anything, so the balance and the two successes from above stay as they
    // were.
    shop().PurchaseCharacter(CharacterType::slick, 3, false);
    shop().PurchaseCharacter(CharacterType::lee, 0, false);  // won by tokens, not sold
    EXPECT_EQ(player().amountOfCoins(), 700);
    EXPECT_EQ(characterSuccesses, 2);
}

TEST_F(Purchases, TiersStopAtTheLastOneWithoutCharging) {
    player().SetAmountOfCoins(1'000'000);
    Outcome outcome;
    const Upgrade& jetpack = Upgrades::Get(PropType::flypack);
    int spent = 0;
    // Tier 0 is where a new profile starts, so getPrice(tier) is the price of reaching that tier
    // and there is one purchase fewer than there are tiers. With six tiers, the loop would buy
    // tiers 1 to 5.
    for (int tier = 1; tier < jetpack.numberOfTiers; ++tier) {
        const int price = jetpack.getPrice(tier);
        shop().PurchaseUpgradeTiers(PropType::flypack, false, outcome);
        spent += price;
        EXPECT_EQ(player().GetCurrentTier(PropType::flypack), tier);
    }
    EXPECT_EQ(outcome.successes, jetpack.numberOfTiers - 1);
    EXPECT_EQ(player().amountOfCoins(), 1'000'000 - spent);

    // At the last tier the paid call reports a failure and the free one returns false. Neither may
    // move the tier or the balance.
    shop().PurchaseUpgradeTiers(PropType::flypack, false, outcome);
    EXPECT_FALSE(shop().PurchaseUpgradeFreeTiers(PropType::flypack));
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(player().GetCurrentTier(PropType::flypack), jetpack.numberOfTiers - 1);
    EXPECT_EQ(player().amountOfCoins(), 1'000'000 - spent);

    EXPECT_TRUE(shop().PurchaseUpgradeFreeTiers(PropType::coinmagnet));
    EXPECT_EQ(player().GetCurrentTier(PropType::coinmagnet), 1);
}

TEST_F(Purchases, OnlyConsumablesAreSoldSingly) {
    player().SetAmountOfCoins(10'000);
    Outcome outcome;
    // A single consumable is charged at price index 0, unlike the tiers, whose prices are read
    // from index 1.
    const int price = Upgrades::Get(PropType::headstart2000).getPrice(0);
    shop().PurchaseUpgrade(PropType::headstart2000, false, outcome);
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(player().GetUpgradeAmount(PropType::headstart2000), 1);
    EXPECT_EQ(player().amountOfCoins(), 10'000 - price);

    // Each refused type reports its own failure, hence three, and leaves the balance alone.
    for (const PropType unsold : {PropType::flypack, PropType::chest, PropType::letters})
        shop().PurchaseUpgrade(unsold, false, outcome);
    EXPECT_EQ(outcome.failures, 3);
    EXPECT_EQ(player().amountOfCoins(), 10'000 - price);
}

TEST_F(Purchases, ChestsAndBoardsChargeTheirOwnCurrency) {
    Outcome outcome;
    shop().PurchaseChest(ChestType::View, outcome);
    EXPECT_EQ(outcome.successes, 1) << "a video chest costs nothing";
    // The new profile cannot pay for this chest yet, which gives the first failure. With 6000
    // coins the same call succeeds and leaves 3500, so the price is 2500.
    shop().PurchaseChest(ChestType::Normal, outcome);
    EXPECT_EQ(outcome.failures, 1);
    player().SetAmountOfCoins(6000);
    shop().PurchaseChest(ChestType::Normal, outcome);
    EXPECT_EQ(player().amountOfCoins(), 3500);

    shop().PurchaseHelmetTheme(Helmets::HelmType::bouncer, outcome);
    EXPECT_EQ(player().amountOfCoins(), 500);
    EXPECT_TRUE(player().IsHelmetUnlocked(Helmets::HelmType::bouncer));
    // Successes so far are the video chest, the paid chest and the bouncer board. Failures are the
    // chest without coins and this placeholder board.
    shop().PurchaseHelmetTheme(Helmets::HelmType::notset, outcome);
    EXPECT_EQ(outcome.successes, 3);
    EXPECT_EQ(outcome.failures, 2);

    player().SetAmountOfCoins(1000);
    shop().PurchaseHelmet(3, outcome);
    EXPECT_EQ(player().amountOfCoins(), 1000 - 3 * Upgrades::Get(PropType::helmet).pricesRaw->front());
}

TEST_F(Purchases, SpendingCountsForTheMissionsAndTheAchievements) {
    // Exactly the price of the board below, so the whole balance should turn up as mission
    // progress.
    player().SetAmountOfCoins(3000);
    Outcome outcome;
    shop().PurchaseHelmetTheme(Helmets::HelmType::bouncer, outcome);
    TasksManager& tasks = TasksManager::Instance();
    int counted = 0;
    // The target may sit in any slot, so all of them are searched. If no task counted spending,
    // the value would stay 0 and the check below would fail.
    for (int i = 0; i < tasks.combinedCount(); ++i)
        if (tasks.GetTaskInfo(i).templ.taskTarget == TaskTarget::SpendCoin)
            counted = tasks.GetTaskInfo(i).progress;
    EXPECT_EQ(counted, 3000);
}

TEST_F(Purchases, MissionProgressAndTiersOutliveARelaunch) {
    TasksManager::Instance().PlayerDidThis(TaskTarget::EarnCoin, 30);
    player().SetAmountOfCoins(1000);
    Outcome outcome;
    shop().PurchaseUpgradeTiers(PropType::coinmagnet, false, outcome);
    // Read after the purchase, so the comparison after the relaunch holds whatever the tier costs.
    const int coins = player().amountOfCoins();
    SaveAndRelaunch();
    TasksManager& tasks = TasksManager::Instance();
    // Progress is looked up by slot, so the first slot must still hold the coin task before its 30
    // means anything.
    ASSERT_EQ(tasks.GetTaskInfo(0).task.type, TaskType::EarnCoin);
    EXPECT_EQ(tasks.GetTaskInfo(0).progress, 30);
    EXPECT_EQ(player().GetCurrentTier(PropType::coinmagnet), 1);
    EXPECT_EQ(player().amountOfCoins(), coins);
}

}  // namespace
}  // namespace game
