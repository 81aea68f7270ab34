// Every way the game takes or gives coins and gems, on the real game, with a ledger of everything a
// player can hold taken before and after: each path charges once and grants once, a refused one
// changes nothing, and the books are the same after a relaunch. A run is steered onto a chest, whose
// prizes the result screen opens.
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "desktop/sdk/stand_in_sdk.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/ui_root.h"
#include "game/core/player_info.h"
#include "game/economy/character_themes.h"
#include "game/economy/characters.h"
#include "game/economy/chests_data.h"
#include "game/economy/helmets.h"
#include "game/economy/purchase_handler.h"
#include "game/economy/tasks_manager.h"
#include "game/economy/trial_manager.h"
#include "game/economy/upgrades.h"
#include "game/platform/vesk_sdk.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/ui/popups/open_box_popup.h"
#include "game/ui/ui_screen_controller.h"
#include "game/world/chest_pickup.h"
#include "game/world/track_controller.h"
#include "game/world/track_piece.h"
#include "play/play_journey.h"

namespace content {
namespace {

using game::PlayerInfo;
using game::PropType;
using CharacterType = game::Characters::CharacterType;
using HelmType = game::Helmets::HelmType;
using Ledger = std::map<std::string, int>;

// Headstart2000 and scorebooster stand in both lists, so each has a tier entry and a stock entry.
// A purchase that raised the wrong one of the two shows as a difference.
constexpr PropType kTiered[] = {PropType::flypack,          PropType::supershoes,    PropType::coinmagnet,
                                PropType::doubleMultiplier, PropType::headstart2000, PropType::scorebooster};
constexpr PropType kStocked[] = {PropType::helmet, PropType::headstart2000, PropType::scorebooster};

// Everything a player can hold, by name.
Ledger Books() {
    // Amounts are entered even at zero, while things that are held or not held get an entry of 1
    // only when held. A missing entry therefore means "not held", and Change relies on reading it
    // as zero.
    const PlayerInfo& player = PlayerInfo::Instance();
    Ledger books{{"coins", player.amountOfCoins()},
                 {"gems", player.amountOfKeys()},
                 {"experience", player.amountOfExp()},
                 {"level", player.amountOfLevel()}};
    // The enum's values from 0 up to none are taken as the characters, so a new character is
    // counted only if it comes before none.
    for (int key = 0; key < static_cast<int>(CharacterType::none); ++key) {
        const auto type = static_cast<CharacterType>(key);
        const std::string name(engine::EnumName(type));
        books[name + " tokens"] = player.GetCollectedSymbols(type);
        // Outfits are counted from 1. Index 0 is the character itself, whose purchase shows in the
        // token entry instead.
        for (int outfit = 1; outfit <= 3; ++outfit)
            if (player.IsThemeUnlockedForCharacter(type, outfit))
                books[name + " outfit " + std::to_string(outfit)] = 1;
    }
    // The boards come from the game's own table, so a new row there enters the ledger without a
    // change here.
    for (const auto& [type, row] : game::Helmets::helmData())
        if (player.IsHelmetUnlocked(type)) books[std::string(engine::EnumName(type)) + " board"] = 1;
    for (const PropType type : kTiered)
        books[std::string(engine::EnumName(type)) + " tier"] = player.GetCurrentTier(type);
    for (const PropType type : kStocked)
        books[std::string(engine::EnumName(type)) + " stock"] = player.GetUpgradeAmount(type);
    if (player.hasSubscribed()) books["subscribed"] = 1;
    // Missions and achievements are read by index, 0 to 2 and 0 to 19. A payout at a higher index
    // would not enter the ledger, so these bounds have to grow with the game's lists.
    for (int mission = 0; mission < 3; ++mission)
        if (player.GetIndexTaskRewardPayedOut(mission))
            books["mission " + std::to_string(mission) + " paid"] = 1;
    for (int achievement = 0; achievement < 20; ++achievement)
        if (player.GetCurrentAchievementAward(achievement))
            books["achievement " + std::to_string(achievement) + " paid"] = 1;
    return books;
}

// What changed, entry by entry, zero entries dropped.
Ledger Change(const Ledger& before, const Ledger& after) {
    Ledger change;
    // An entry that is new in after counts from zero. With coins 500 before and 200 after, and a
    // board only after, the result is coins -300 and board 1.
    for (const auto& [name, value] : after) {
        const auto was = before.find(name);
        const int delta = value - (was == before.end() ? 0 : was->second);
        if (delta != 0) change[name] = delta;
    }
    // The first pass walks only after, so it cannot see an entry that has gone. A lost outfit or
    // board disappears instead of falling to zero, and this pass reports it as -1.
    for (const auto& [name, value] : before)
        if (!after.contains(name) && value != 0) change[name] = -value;
    return change;
}

// Ledgers are compared as text so that a failure prints what moved. The map keeps its names
// sorted, so equal ledgers give equal text, such as "coins -300; spike tokens 300; ". An expected
// ledger must hold no zero entries, since Change drops them.
std::string Text(const Ledger& ledger) {
    std::string text;
    for (const auto& [name, value] : ledger) text += name + " " + std::to_string(value) + "; ";
    return text.empty() ? "nothing" : text;
}

struct Outcome : game::IPurchaseHandler {
    int failures = 0, successes = 0;
    void PurchaseFailure() override { ++failures; }
    void PurchaseSuccessful() override { ++successes; }
};

class EconomyLedger : public PlayJourney {
protected:
    // Each test here begins at the menu with the guided start behind it, which the taps on menu
    // buttons rely on.
    void SetUp() override { StartAtTheMenuPastTheGuidedStart(); }

    // Quits and starts again: every path's grant and charge are still in the books.
    void ExpectTheBooksToOutliveARelaunch() {
        // Books asks for the player anew on each call, so the second reading comes from the new
        // launch. References a test took earlier belong to the old one, which is why the tests
        // call this last.
        const Ledger before = Books();
        driver.reset();
        Relaunch();
        Start();
        Do("wait 3");
        PassPopupsUntil("FrontUI");
        EXPECT_EQ(Text(Change(before, Books())), "nothing") << "after a relaunch";
    }

    // Carries out `path` and checks that exactly `expected` changed.
    void Check(const std::string& path, const std::function<void()>& act, const Ledger& expected) {
        // The trace puts the path's name on any failure inside act as well as on the comparison.
        // An empty expected ledger reads as "nothing", which is how a refusal is checked.
        SCOPED_TRACE(path);
        const Ledger before = Books();
        act();
        const Ledger after = Books();
        EXPECT_EQ(Text(Change(before, after)), Text(expected));
    }

    // The same for a path that pays a random prize: `cost` changes as given, and the rest only grows.
    void CheckPrize(const std::string& path, const std::function<void()>& act, const Ledger& cost) {
        SCOPED_TRACE(path);
        const Ledger before = Books();
        act();
        const Ledger after = Books();
        Ledger change = Change(before, after);
        // The cost is taken out of the change, and what is left is the prize. For a chest priced
        // at 500 coins that pays 200 coins, the change is -300, which is above -500, and -300 -
        // (-500) leaves a prize of 200. With no coins in the prize the change is exactly -500, and
        // the entry is erased.
        for (const auto& [name, delta] : cost) {
            // The prize may be paid in the currency of the price.
            if (change[name] != delta) {
                // Indexing the map enters a zero for a name that did not change, so a payout mark
                // that was expected but never set gives 0 against 1 and fails here.
                EXPECT_GT(change[name], delta) << name;
            }
            change[name] -= delta;
            if (change[name] == 0) change.erase(name);
        }
        // The payout mark of a mission or achievement is passed as part of the cost, so it has
        // been removed by now and cannot pass for the prize.
        EXPECT_FALSE(change.empty()) << "a prize was paid";
        for (const auto& [name, delta] : change)
            if (name != "level" && name != "experience") {
                EXPECT_GT(delta, 0) << name << " was taken";
            }
    }

    // A finger drawn up the middle of a list by `units` of the interface.
    void DragList(float units) {
        // List distances are given for an interface 1280 units high and scaled to the real screen.
        // At a height of 1920 a unit is 1.5 pixels, so 120 units become 180 pixels, drawn in 20
        // moves of 9.
        const float perUnit = static_cast<float>(engine::Screen::Height()) / 1280.0f;
        engine::Vec2 at{static_cast<float>(engine::Screen::Width()) / 2,
                        static_cast<float>(engine::Screen::Height()) * 0.6f};
        engine::Input::Instance().Press(at);
        Step();
        // Each move is followed by a step, so the game sees the finger travel over 20 frames and
        // not jump once.
        for (int i = 0; i < 20; ++i) {
            at.y += units * perUnit / 20;
            engine::Input::Instance().Move(at);
            Step();
        }
        engine::Input::Instance().Release(at);
        Do("wait 1");
    }

    // The lane of the nearest chest the track holds within `reach` ahead of the runner, if any.
    static std::optional<int> ChestLaneAhead(float reach) {
        const engine::Ref<game::Game> game = game::Game::Instance();
        const engine::Ref<game::TrackController> track = game::TrackController::Instance();
        // Between runs there may be no game, track or runner. That gives the same answer as a
        // track without a chest, so the caller simply plays on.
        if (!game || !track || !game->GetCharacter()) return std::nullopt;
        const game::Character& runner = *game->GetCharacter();
        // The first chest that passes the test below is the answer, so "nearest" rests on the
        // active pieces being listed in the order the runner meets them.
        for (const engine::Ref<game::TrackPiece>& piece : track->activeTrackPieces) {
            for (const engine::Ref<game::ChestPickup>& chest :
                 piece->node().GetAllInChildren<game::ChestPickup>()) {
                const engine::Vec3 at = chest->node().Position();
                // With the runner at z 1000 and a reach of 150, chests from 1000 to 1150 count.
                // Those already passed or no longer open to pickup are skipped.
                if (!chest->canPickup || at.z < runner.z || at.z > runner.z + reach) continue;
                // The lane is the one whose position at the chest's own z lies closest in x. With
                // lanes at -20, 0 and 20 and a chest at 18, the distances are 38, 18 and 2, so
                // lane 2 is chosen. A tie keeps the lower lane.
                int lane = 0;
                for (int index = 1; index < track->NumberOfTracks(); ++index) {
                    const auto off = [&](int i) {
                        return std::abs(track->GetPosition(track->GetTrackX(i), at.z).x - at.x);
                    };
                    if (off(index) < off(lane)) lane = index;
                }
                return lane;
            }
        }
        return std::nullopt;
    }

    // From the menu, a run in which the bot plays and the finger steers the runner onto each chest
    // the track lays, as a player after it would, until one is taken; then on to the crash.
    bool RunTakingAChest() {
        constexpr float kSteerReach = 150;  // inside the chest's own stretch, which holds no obstacle
        Do("tap start");
        Do("wait 3");
        // The pickup count must be zero on entry or the loop ends at once. The test calls this
        // again only after a run that took nothing. The cap of 3000 steps ends a run that meets
        // neither a chest nor a crash.
        for (int step = 0; step < 3000 && game::GameStats::Instance().chestPickups() == 0; ++step) {
            const engine::Ref<game::Game> game = game::Game::Instance();
            if (!game || game->isDead) break;
            const std::optional<int> lane = ChestLaneAhead(kSteerReach);
            // The lane the runner is heading for is compared, not where it is now, so a swipe
            // still being carried out is not repeated. A chest two lanes away takes two turns of
            // the loop, one swipe each.
            const int at = game->GetCharacter()->TrackIndexTarget();
            if (lane && *lane != at)
                Do(*lane < at ? "swipe left" : "swipe right");
            else
                Do("bot 0.1");
        }
        // The answer is taken before the bot plays on to the crash. The function returns with
        // SaveMePopup open and the result screen still to come, so the caller has to close the
        // popup.
        const bool taken = game::GameStats::Instance().chestPickups() != 0;
        Do("bot 120");
        Do("until SaveMePopup 60");
        Do("wait 1");
        return taken;
    }

    static game::PurchaseHandler& Shop() { return game::PurchaseHandler::Instance(); }
};

// Expected amounts come from the game's own price tables, so a changed price needs no change here.
// The steps share one player, and the second purchase of spike depends on the first.
TEST_F(EconomyLedger, PurchasesChargeOnceAndGrantOnce) {
    Outcome outcome;
    // A character bought outright is held as a full set of tokens. At a price of 3000, coins fall
    // by 3000 and spike's tokens rise by 3000.
    const int spike = game::Characters::Get(CharacterType::spike).Price;
    Check("a character for coins", [&] { Shop().PurchaseCharacter(CharacterType::spike, 0, false); },
          {{"coins", -spike}, {"spike tokens", spike}});
    Check("the same character again", [&] { Shop().PurchaseCharacter(CharacterType::spike, 0, false); }, {});

    // The lookup gives a pointer, checked before its price is read. The expected ledger names only
    // the outfit, so tokens granted for slick along with it would fail the check.
    const game::CharacterTheme* gems = game::CharacterThemes::GetThemeForCharacter(CharacterType::slick, 2);
    ASSERT_TRUE(gems);
    Check("an outfit for gems", [&] { Shop().PurchaseCharacter(CharacterType::slick, 2, false); },
          {{"gems", -gems->price}, {"slick outfit 2", 1}});

    const int board = game::Helmets::Get(HelmType::bouncer).price;
    Check("a board", [&] { Shop().PurchaseHelmetTheme(HelmType::bouncer, outcome); },
          {{"coins", -board}, {"bouncer board", 1}});

    // The tier is read before the purchase because the price is listed under the tier being
    // bought: going from 2 to 3 costs getPrice(3).
    const int tier = PlayerInfo::Instance().GetCurrentTier(PropType::coinmagnet);
    const int raise = game::Upgrades::Get(PropType::coinmagnet).getPrice(tier + 1);
    Check("a power-up raised a tier",
          [&] { Shop().PurchaseUpgradeTiers(PropType::coinmagnet, false, outcome); },
          {{"coins", -raise}, {"coinmagnet tier", 1}});

    // A consumable has one price, at index 0, and adds to the stock. Its tier entry must stay as
    // it was.
    const int headstart = game::Upgrades::Get(PropType::headstart2000).getPrice(0);
    Check("a consumable", [&] { Shop().PurchaseUpgrade(PropType::headstart2000, false, outcome); },
          {{"coins", -headstart}, {"headstart2000 stock", 1}});

    // Tiers count from 0, so with 6 of them the top is 5. The raises up to it happen outside Check
    // and do not count as a change.
    const int top = game::Upgrades::Get(PropType::flypack).numberOfTiers - 1;
    while (PlayerInfo::Instance().GetCurrentTier(PropType::flypack) < top)
        PlayerInfo::Instance().IncreasePowerupTier(PropType::flypack);
    Check("a power-up past its top tier",
          [&] {
              // Both ways to raise a tier, paid and free, are tried at the top, and neither may
              // charge or grant.
              Shop().PurchaseUpgradeTiers(PropType::flypack, false, outcome);
              Shop().PurchaseUpgradeFreeTiers(PropType::flypack);
          },
          {});

    // The gems are emptied and put back inside the action, so the ledger compares equal amounts.
    // Putting them back also overwrites any charge, so it is the other entries, such as valmira's
    // tokens, that would show a wrong grant.
    const int keys = PlayerInfo::Instance().amountOfKeys();
    Check("a shortfall",
          [&] {
              PlayerInfo::Instance().SetAmountOfKeys(0);
              Shop().PurchaseCharacter(CharacterType::valmira, 0, false);
              PlayerInfo::Instance().SetAmountOfKeys(keys);
          },
          {});
    EXPECT_EQ(State()["faults"], 0);
    ExpectTheBooksToOutliveARelaunch();
}

TEST_F(EconomyLedger, MissionsAchievementsChestsAndTheWheelPayOnce) {
    game::TasksManager& tasks = game::TasksManager::Instance();
    // This is a copy, so the target and aim stay as they were read. Reporting the whole aim at
    // once completes the mission, and doing so before CheckPrize leaves only the claim to be
    // measured.
    const game::TaskInfo first = tasks.GetTaskInfo(0);
    ASSERT_FALSE(first.complete);
    tasks.PlayerDidThis(first.templ.taskTarget, first.task.aim);
    CheckPrize("a mission claimed",
               [&] {
                   Do("tap missions");
                   Do("wait 1");
                   Do("tap Claim1");
                   Do("wait 4");
                   // Run is used here in place of Do because this tap is meant to fail: it answers
                   // with a text when the tap cannot be made. The button counts from 1 and the
                   // ledger from 0, so Claim1 pays mission 0.
                   EXPECT_NE(driver->Run("tap Claim1"), "") << "the claim button goes once it has paid";
                   PassPopupsUntil("FrontUI");
               },
               {{"mission 0 paid", 1}});

    // The coins are only reported to the tasks, before the first reading of the ledger, so
    // whatever the report itself changes stays out of the check.
    game::TasksManager::Instance().PlayerDidThis(game::TaskTarget::EarnCoin, 6000);
    CheckPrize("an achievement claimed",
               [&] {
                   Do("tap achievements");
                   Do("wait 1");
                   Do("tap claim000");
                   Do("wait 1");
                   EXPECT_NE(driver->Run("tap claim000"), "") << "the claim button goes once it has paid";
                   PassPopupsUntil("AchievementScreen");
                   Do("tap back");
                   PassPopupsUntil("FrontUI");
               },
               {{"achievement 0 paid", 1}});

    // Buys the chest behind the shop's button, scrolling the list to it, opens it and goes home.
    const auto buyChest = [&](const std::string& button) {
        // The name is copied into the returned function, which runs later, inside CheckPrize. The
        // list is dragged only while the button cannot be tapped, at most 8 times 120 units, or
        // 960.
        return [&, button] {
            Do("tap shop");
            Do("wait 2");
            for (int drag = 0; drag < 8 && !CanTap(button); ++drag) DragList(120);
            Do("tap " + button);
            Do("wait 2");
            Do("tap buy");
            Do("until Box_Open 5");
            PassPopupsUntil("CoinsUI_shop");
            Do("tap home");
            PassPopupsUntil("FrontUI");
        };
    };
    const int normal = game::ChestsData::GetChest(game::ChestType::Normal)->price;
    CheckPrize("a chest bought and opened", buyChest("chest_Normal"), {{"coins", -normal}});
    const int gold = game::ChestsData::GetChest(game::ChestType::Gold)->price;
    CheckPrize("a chest bought for gems and opened", buyChest("chest_Gold"), {{"gems", -gold}});

    {
        SCOPED_TRACE("the chest a run picked up, opened after it");
        bool taken = false;
        // Whether a run meets a chest is not certain, so three are allowed. A run without one is
        // walked through the result screen back to the menu, because the next starts with a tap
        // there.
        for (int run = 0; run < 3 && !taken; ++run) {
            taken = RunTakingAChest();
            if (!taken) {
                Do("tap close");
                PassPopupsUntil("GameoverUI");
                Do("wait 5");
                Do("tap claim");
                Do("wait 2");
                Do("tap menu");
                PassPopupsUntil("FrontUI");
            }
        }
        ASSERT_TRUE(taken) << "the runner reached no chest: " << State();
        // The run's coins are banked only on the result screen: till then only the chest pays.
        const Ledger before = Books();
        Do("tap close");
        // The screens between the crash and the chest vary, so continue is tapped whenever it is
        // offered, for up to 20 turns.
        for (int turn = 0; turn < 20 && State()["popup"] != "Box_Open"; ++turn) {
            if (CanTap("continue")) Do("tap continue");
            Do("wait 1");
        }
        ASSERT_EQ(State()["popup"], "Box_Open") << State();
        const auto* box = dynamic_cast<game::OpenBoxPopup*>(
            game::UIScreenController::Instance()->GetScreenFromCache("Box_Open").Get());
        ASSERT_TRUE(box);
        ASSERT_FALSE(box->gameChestIndexes().empty());
        // The indexes pick this chest's prizes out of the popup's list, and min is the amount
        // paid. Prizes of 300 coins, 200 coins and 5 gems give coins 500 and gems 5. Other kinds
        // of prize are left to the check that nothing was taken.
        Ledger paid;
        for (const int index : box->gameChestIndexes()) {
            const game::PrizeEntry& prize = box->prizes()[static_cast<std::size_t>(index)];
            if (prize.itemType == game::PrizeEntryType::Coin) paid["coins"] += prize.min;
            if (prize.itemType == game::PrizeEntryType::Key) paid["gems"] += prize.min;
        }
        Do("wait 2");
        // The first prize by a tap on the chest, the rest skipped.
        ASSERT_TRUE(box->openButton && box->openButton->Enabled()) << "the chest waits for a tap";
        // The screen position counts y from the bottom and the tap command from the top. On a
        // screen 1280 high, a chest at y 300 is tapped at 980.
        const engine::Vec2 chest =
            game::UIScreenController::Instance()->root->WorldToScreen(box->openButton->node().Position());
        Do(fmt::format("tap {} {}", chest.x, static_cast<float>(engine::Screen::Height()) - chest.y));
        Do("wait 4");
        EXPECT_EQ(box->openCount(), static_cast<int>(box->gameChestIndexes().size()) - 1) << "one prize out";
        if (box->gameChestIndexes().size() > 1) Do("tap skip");  // A chest of one prize has none to skip.
        Do("wait 1");
        PassPopupsUntil("GameoverUI");
        Ledger change = Change(before, Books());
        // Experience may bring a level, whose own reward pays on top.
        const bool levelled = change.contains("level");
        // Without a new level the currencies must match the prizes exactly. With one they may only
        // be higher. A currency missing from both maps reads as 0 on both sides, and each is
        // erased so that the last loop sees only the rest.
        for (const char* currency : {"coins", "gems"}) {
            if (levelled) {
                EXPECT_GE(change[currency], paid[currency]) << currency;
            } else {
                EXPECT_EQ(change[currency], paid[currency]) << currency;
            }
            change.erase(currency);
        }
        for (const auto& [name, delta] : change) EXPECT_GT(delta, 0) << name << " was taken";
        Do("wait 5");
        Do("tap claim");
        Do("wait 2");
        Do("tap menu");
        PassPopupsUntil("FrontUI");
    }

    // The cost is empty, so a spin that took coins or gems would leave a negative entry and fail.
    CheckPrize("the wheel's free spin",
               [&] {
                   Do("tap lottery");
                   Do("wait 1");
                   Do("tap spin");
                   Do("wait 10");
                   PassPopupsUntil("FrontUI");
               },
               {});
    EXPECT_EQ(State()["faults"], 0);
    ExpectTheBooksToOutliveARelaunch();
}

// Inside this test Outcome means the scripted result of a payment, not the purchase handler
// declared above.
TEST_F(EconomyLedger, RealMoneyPaysWhatItSellsOnlyWhenThePaymentGoesThrough) {
    using Outcome = desktop::StandInSdk::PayOutcome;
    // The game starts again with the desktop's stand-in for the phone's payments.
    const auto sdk = std::make_shared<desktop::StandInSdk>(game::AppConfig::Instance(), dataDirectory.Path());
    // The bridge is set after the relaunch, so that the new launch holds it, and before Start, so
    // that the game finds it there as it starts.
    driver.reset();
    Relaunch();
    game::VeskSdk::Instance().SetBridge(sdk);
    Start();
    Do("wait 3");
    PassPopupsUntil("FrontUI");
    // The values are captured by copy because the function runs after pay has returned. The
    // scripted result has to be in place before Pay is called.
    const auto pay = [&](int bill, Outcome outcome) {
        return [this, sdk, bill, outcome] {
            sdk->scriptedPayment = outcome;
            game::VeskSdk::Instance().Pay(bill);
            Do("wait 1");
            PassPopupsUntil("FrontUI");
        };
    };
    struct Row {
        const char* path;
        int bill;
        Outcome outcome;
        Ledger expected;
    };
    // The order of the rows matters, since all of them act on one player. Bill 5 pays 10 gems
    // before the subscription and 15 after it, so the subscription has to stand between the two.
    const Row rows[] = {
        {"the smallest coin pack", 0, Outcome::Pay, {{"coins", 7500}}},
        {"the smallest gem pack", 5, Outcome::Pay, {{"gems", 10}}},
        {"a payment cancelled", 1, Outcome::Cancel, {}},
        {"a payment refused", 6, Outcome::Fail, {}},
        {"the subscription", 13, Outcome::Pay, {{"subscribed", 1}}},
        {"a gem pack for a subscriber", 5, Outcome::Pay, {{"gems", 15}}},
    };
    for (const Row& row : rows) Check(row.path, pay(row.bill, row.outcome), row.expected);
    EXPECT_EQ(State()["faults"], 0);
    ExpectTheBooksToOutliveARelaunch();
}

TEST_F(EconomyLedger, ATrialRunWearsTheOfferAndKeepsNothingOfIt) {
    const engine::Ref<game::TrialManager> trials = game::TrialManager::Instance();
    ASSERT_TRUE(trials);
    ASSERT_TRUE(trials->currentTrialInfo) << "the shipped offers hold a trial for a new player";
    const PlayerInfo& player = PlayerInfo::Instance();
    const int character = player.currentCharacter(), outfit = player.currentThemeIndex();
    const HelmType board = player.currentHelmet();
    const Ledger before = Books();
    // The offer is copied before the trial begins, so the comparisons below do not depend on what
    // the manager holds afterwards.
    const game::TrialInfo offer = *trials->currentTrialInfo;
    trials->Begin();
    EXPECT_TRUE(trials->IsInTest());
    if (offer.type == game::TrialInfo::TrialType::Helmet) {
        EXPECT_EQ(player.currentHelmet(), offer.helmetType) << "the offered board is worn";
    } else {
        EXPECT_EQ(player.currentCharacter(), static_cast<int>(offer.characterType)) << "the offer is worn";
        EXPECT_EQ(player.currentThemeIndex(), offer.characterThemeId);
    }
    // The run is what ends the trial: after it the character, outfit and board worn before must be
    // back.
    PlayARun(10);
    EXPECT_FALSE(trials->IsInTest());
    EXPECT_EQ(player.currentCharacter(), character);
    EXPECT_EQ(player.currentThemeIndex(), outfit);
    EXPECT_EQ(player.currentHelmet(), board);
    // The run pays its coins and may finish missions; nothing of the offer is kept.
    Ledger change = Change(before, Books());
    // Gems, tokens, outfits, boards, tiers and stocks stay in the comparison, so a piece of the
    // offer left with the player fails the test. The ending " paid" covers both missions and
    // achievements.
    std::erase_if(change, [](const auto& entry) {
        return entry.first == "coins" || entry.first == "experience" || entry.first == "level" ||
               entry.first.ends_with(" paid");
    });
    EXPECT_EQ(Text(change), "nothing");
    EXPECT_EQ(State()["faults"], 0);
    ExpectTheBooksToOutliveARelaunch();
}

}  // namespace
}  // namespace content
