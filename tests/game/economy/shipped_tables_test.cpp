// Holds the packaged catalogues to what the rest of the game relies on. Each check names a way the
// data could break play: a guided step that never ends, a prize that pays nothing, a mission that can
// never complete.
#include <set>

#include "engine/base/enum_names.h"
#include "engine/host/files.h"
#include "game/core/strings.h"
#include "game/economy/catalogues.h"
#include "game/economy/character_themes.h"
#include "game/economy/characters.h"
#include "game/economy/chests_data.h"
#include "game/economy/daily_landing_awards.h"
#include "game/economy/free_reward_manager.h"
#include "game/economy/helmets.h"
#include "game/economy/level_exp_manager.h"
#include "game/economy/online_reward_manager.h"
#include "game/economy/tasks_data.h"
#include "game/economy/trial_manager.h"
#include "game/economy/upgrades.h"
#include "support/app_test.h"

namespace game {
namespace {

using Characters::CharacterType;
using CharUnlock = Characters::UnlockType;
using Helmets::HelmType;

// Loads the real packaged tables for every test below. A failure here therefore usually points to
// an edited data row, and the message on the check says what that row would break.
class ShippedTables : public AppTest {
protected:
    ShippedTables() { LoadCatalogues(); }
};

TEST_F(ShippedTables, CharactersCoverEveryKeyInDisplayOrder) {
    const auto& rows = Characters::characterData();
    // The enum includes `none`, which must have no row, so one is taken off.
    const int playable = static_cast<int>(engine::EnumValues<CharacterType>().size()) - 1;  // Not `none`.
    ASSERT_EQ(static_cast<int>(rows.size()), playable);
    // The places are gathered in a set, where duplicates collapse. As the number of rows is
    // already known, equality with 0 to playable - 1 further down means that each place is used
    // exactly once, with no gap.
    std::set<int> orders;
    for (const auto& [type, row] : rows) {
        SCOPED_TRACE(engine::EnumName(type));
        EXPECT_NE(type, CharacterType::none);
        orders.insert(row.order);
        EXPECT_EQ(row.taskTargetKey, TaskTarget::none) << "buying would count HaveCharacters twice";
        EXPECT_NE(row.name, LanguageKey{});
        EXPECT_FALSE(row.modelName.empty());
        EXPECT_FALSE(row.buttonBgSpriteName.empty());
        EXPECT_FALSE(row.buttonIconSpriteName.empty());
        // Characters unlocked by tokens need a prize that hands those tokens out, and these two
        // are the ones that have it. A new token character needs a prize entry and a change here.
        const bool hasTokenSource = type == CharacterType::lee || type == CharacterType::turtlefok;
        if (row.unlockType == CharUnlock::symbols) {
            EXPECT_TRUE(hasTokenSource) << "no prize gives this character's tokens";
            EXPECT_FALSE(row.symbolSprite2dName.empty());
        }
        if (row.unlockType != CharUnlock::free) {
            EXPECT_GT(row.Price, 0) << "would be owned at once";
        }
    }
    std::set<int> everyPlace;
    for (int place = 0; place < playable; ++place) everyPlace.insert(place);
    EXPECT_EQ(orders, everyPlace);
    // The keys must run from 0 without a gap, because other code, like this loop, may turn a plain
    // number into a character.
    for (int key = 0; key < playable; ++key) EXPECT_TRUE(Characters::Find(static_cast<CharacterType>(key)));
    // A new profile starts with this character, so it must be free and open at level 1.
    const Characters::Model& first = Characters::Get(CharacterType::slick);
    EXPECT_EQ(first.unlockType, CharUnlock::free);
    EXPECT_LE(first.Level, 1);
}

TEST_F(ShippedTables, OutfitsAreSoldAndTheFirstGuidedPurchaseIsAffordable) {
    int outfits = 0;
    // Walks the characters by number. The list is asserted before it is used, as a missing one
    // would be a null pointer; a character without outfits still needs an empty list.
    for (int key = 0; key < 13; ++key) {
        const auto type = static_cast<CharacterType>(key);
        SCOPED_TRACE(engine::EnumName(type));
        const auto* list = CharacterThemes::TryGetCustomThemesForChar(type);
        ASSERT_TRUE(list) << "the badge check looks up every character's outfits";
        // Starts at the lowest int so that the first outfit passes with nearly any priority. After
        // that each priority must be strictly higher, so 10, 20, 20 fails just as 20, 10 does.
        int previousPriority = std::numeric_limits<int>::min();
        for (const CharacterTheme& theme : *list) {
            ++outfits;
            EXPECT_TRUE(theme.unlockType == CharUnlock::coins || theme.unlockType == CharUnlock::keys)
                << "free outfits select unowned characters; subscription ones are shown and charged "
                   "differently";
            EXPECT_GT(theme.price, 0);
            EXPECT_NE(theme.title, LanguageKey{});
            EXPECT_GT(theme.uiPriority, previousPriority) << "file order must be display order";
            previousPriority = theme.uiPriority;
        }
    }
    // A fixed total, so adding or removing an outfit in the data means changing this number as
    // well.
    EXPECT_EQ(outfits, 17);
    // Outfit ids are counted from 1, so this is the first entry of the list and not the second.
    const CharacterTheme* first = CharacterThemes::GetThemeForCharacter(CharacterType::slick, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->unlockType, CharUnlock::coins);
    EXPECT_LE(first->price, 300) << "a new profile buys it from its first run's coins";
    EXPECT_EQ(CharacterThemes::TryGetCustomThemesForChar(CharacterType::nijia)->size(), 1u);
}

TEST_F(ShippedTables, BoardsIncludeTheHiddenPlaceholderAndShowTheRestInOrder) {
    // Eight rows, but seven places in the display order: the `notset` placeholder can be looked up
    // and is never shown.
    ASSERT_EQ(Helmets::helmData().size(), 8u);
    for (int key = 0; key < 8; ++key) ASSERT_TRUE(Helmets::Find(static_cast<HelmType>(key)));
    EXPECT_EQ(Helmets::Get(HelmType::notset).unlockType, Helmets::UnlockType::hiddenUntillUnlocked);
    EXPECT_EQ(Helmets::Get(HelmType::normal).unlockType, Helmets::UnlockType::alwaysUnlocked);
    const auto& order = Helmets::helmOrder();
    ASSERT_EQ(order.size(), 7u);
    EXPECT_EQ(order.front(), HelmType::normal);
    EXPECT_EQ(std::count(order.begin(), order.end(), HelmType::notset), 0);
    // Collected over all the rows: some board must carry each ability, though it need not be the
    // same board.
    bool magnet = false, multiplier = false;
    for (const auto& [type, row] : Helmets::helmData()) {
        magnet |= row.useMagent;
        multiplier |= row.useMutiplier;
        // A price matters only for boards that are sold. The hidden one and the one always
        // unlocked may have none.
        if (row.unlockType == Helmets::UnlockType::coins || row.unlockType == Helmets::UnlockType::keys) {
            EXPECT_GT(row.price, 0) << engine::EnumName(type);
        }
    }
    EXPECT_TRUE(magnet && multiplier);
}

// Checks the upgrades bought tier by tier, then the consumables, then a few single values that the
// flight and the boards depend on.
TEST_F(ShippedTables, UpgradesHaveATierListEachAndConsumablesAPrice) {
    for (const PropType type :
         {PropType::flypack, PropType::supershoes, PropType::coinmagnet, PropType::doubleMultiplier,
          PropType::headstart2000, PropType::scorebooster}) {
        SCOPED_TRACE(engine::EnumName(type));
        const Upgrade* row = Upgrades::Find(type);
        ASSERT_TRUE(row);
        EXPECT_GE(row->numberOfTiers, 5);
        // Both lists are optional, so they are asserted before the lines below dereference them.
        ASSERT_TRUE(row->durations && row->pricesRaw);
        EXPECT_EQ(row->durations->size(), std::size_t(row->numberOfTiers));
        EXPECT_EQ(row->pricesRaw->size(), std::size_t(row->numberOfTiers));
        // Starts at 1 because tier 0 is owned from the beginning and is never bought as a tier. A
        // price of 0 further up would give a tier away.
        for (int tier = 1; tier < row->numberOfTiers; ++tier) EXPECT_GT(row->getPrice(tier, 0, 1), 0);
        // A higher tier must never last a shorter time than the one below; equal durations pass.
        EXPECT_TRUE(std::ranges::is_sorted(*row->durations));
    }
    // Single purchases are charged from the first price. Using at() makes an empty list fail the
    // test with an exception instead of reading past its end.
    for (const PropType type : {PropType::helmet, PropType::headstart2000, PropType::scorebooster})
        EXPECT_GT(Upgrades::Get(type).pricesRaw->at(0), 0) << engine::EnumName(type);
    const Upgrade& headstart = Upgrades::Get(PropType::headstart2000);
    EXPECT_GT(headstart.speed, 0);
    EXPECT_GT(headstart.durations->front(), 1.5f) << "the flight must outlast its climb";
    EXPECT_GT(headstart.landSpeed, 0);
    EXPECT_LT(headstart.landSpeed, 1) << "a part of the speed ramp, or every landing is at top speed";
    const Upgrade& board = Upgrades::Get(PropType::helmet);
    EXPECT_GT(board.durations->at(0), 0);
    EXPECT_FALSE(board.iconName.empty());
    // With no level multiplier the price of a board does not grow with the player's level.
    EXPECT_EQ(board.levelPriceMultiplyer, 0);
    EXPECT_GT(Upgrades::Get(PropType::gem).spawnProbability, 0);
}

// Walks the bands in order and carries the end of one over as the required start of the next, so a
// gap or an overlap between two bands fails at the band where it begins.
TEST_F(ShippedTables, LevelBandsCoverEveryLevelWithAwardsAndBoxes) {
    const auto& bands = LevelExpManager::levelExpDatas();
    ASSERT_FALSE(bands.empty());
    int expectedStart = 1;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const auto& [number, band] = bands[i];
        SCOPED_TRACE(number);
        // Bands are numbered from 1 while the vector index starts at 0.
        EXPECT_EQ(number, int(i) + 1);
        EXPECT_EQ(band.minLevel, expectedStart);
        EXPECT_GT(band.maxLevel, band.minLevel);
        // The next band starts at the very number where this one ends, not one above. Bands 1 to
        // 10 and 10 to 20 would pass; 1 to 10 and 11 to 20 would not.
        expectedStart = band.maxLevel;
        EXPECT_GT(band.levelupReward, 0);
        // The count is stored next to the list it describes, so editing one without the other is
        // caught here.
        EXPECT_EQ(band.levelAwardAmount, int(band.levelAwards.size()));
        // A multiset keeps duplicates, so the comparison below demands exactly one coin award and
        // one experience award. Two coin awards beside one of experience would fail, where a plain
        // set would let them pass.
        std::multiset<LevelExpManager::LevelAwardType> kinds;
        for (const auto& award : band.levelAwards) {
            kinds.insert(award.levelAwardType);
            EXPECT_GT(award.awardNum, 0);
        }
        EXPECT_EQ(kinds, (std::multiset{LevelExpManager::LevelAwardType::Coin,
                                        LevelExpManager::LevelAwardType::Exp}));
        ASSERT_FALSE(band.prizeEntries.empty());
        for (const auto& prize : band.prizeEntries) {
            EXPECT_NE(prize.itemType, LevelExpManager::PrizeEntryType::None);
            EXPECT_GT(prize.weight, 0);
            // The range must hold at least one value, with max left out: 5 to 6 gives 5, while 5
            // to 5 gives nothing.
            EXPECT_LT(prize.min, prize.max);
        }
    }
    // After the loop this holds the end of the last band, so the table reaches at least level
    // 1000.
    EXPECT_GE(expectedStart, 1000);
    // Four steps above level 1, each worth the coefficient, on top of a base of 8. With a
    // coefficient of 3, level 5 would take 3 * 4 + 8 = 20 points.
    EXPECT_EQ(LevelExpManager::ExpToPass(5), bands.front().second.expCoefficient * 4 + 8);
}

// The first loop checks what each chest rolls and how it is previewed; the second checks that
// every prize a chest can roll has a template that pays.
TEST_F(ShippedTables, ChestsRollFullSlotsAndEveryPrizePays) {
    // Relies on Game being the last chest kind. A kind added after it would not be visited until
    // this bound is changed.
    for (int kind = 0; kind <= int(ChestType::Game); ++kind) {
        const auto type = static_cast<ChestType>(kind);
        SCOPED_TRACE(engine::EnumName(type));
        const Chest* chest = ChestsData::GetChest(type);
        ASSERT_TRUE(chest);
        // Guards against a row that is found under one kind but describes another.
        EXPECT_EQ(chest->type, type);
        EXPECT_GT(chest->price, 0) << "the shop divides by it";
        // Each slot of a chest draws from a pool of its own, so there must be at least as many
        // pools as slots. The assert also stops the test before it looks at a table that is too
        // short.
        ASSERT_GE(chest->PrizeEntryses.size(), std::size_t(chest->entryCount));
        for (const PrizeEntryPool& pool : chest->PrizeEntryses) {
            ASSERT_FALSE(pool.prizeEntries.empty());
            for (const PrizeEntry& entry : pool.prizeEntries) {
                // An entry with weight 0 could never be drawn, so it would be a dead row in the
                // table.
                EXPECT_GT(entry.weight, 0);
                EXPECT_LT(entry.min, entry.max) << "max is exclusive";
                EXPECT_GT(entry.min, 0);
                EXPECT_NE(entry.itemType, PrizeEntryType::None);
            }
        }
        const ChestTemplate* preview = ChestsData::GetChestTemplate(type);
        ASSERT_TRUE(preview);
        EXPECT_NE(preview->description, LanguageKey{});
        EXPECT_FALSE(preview->features.empty());
    }
    EXPECT_GE(ChestsData::GetChest(ChestType::Game)->entryCount, 5) << "a run has five chest slots";
    const Chest* normal = ChestsData::GetChest(ChestType::Normal);
    EXPECT_EQ(normal->unlockType, UnlockType::coin);
    EXPECT_LE(normal->price, 3000);
    EXPECT_EQ(ChestsData::GetChest(ChestType::Free)->unlockType, UnlockType::free);
    EXPECT_EQ(ChestsData::GetChest(ChestType::View)->unlockType, UnlockType::view);

    // LEB is taken as the last prize kind, so a prize added after it would need a new bound.
    for (int kind = 0; kind <= int(PrizeEntryType::LEB); ++kind) {
        const auto type = static_cast<PrizeEntryType>(kind);
        SCOPED_TRACE(engine::EnumName(type));
        const PrizeEntryTemplate* prize = ChestsData::GetPrizeEntryTemplate(type);
        ASSERT_TRUE(prize);
        EXPECT_NE(prize->description, LanguageKey{});
        EXPECT_FALSE(prize->bg_small.empty() || prize->bg_large.empty() || prize->icon.empty());
        // Coins and keys need none of the flags tested below, so only the other prizes have to
        // carry at least one.
        if (type == PrizeEntryType::Coin || type == PrizeEntryType::Key) continue;
        EXPECT_TRUE(prize->isSymbol || prize->isProp || prize->isExp) << "would pay nothing";
        if (prize->isExp) {
            EXPECT_GT(prize->ExpPoint, 0);
        }
    }
}

TEST_F(ShippedTables, DailyAwardsPayInEveryWeekAndServeTheFirstWeekQuest) {
    const auto& awards = DailyLandingAwards::awards();
    // One award for each day of the week. Asserted, because fixed days are read by index further
    // down.
    ASSERT_EQ(awards.size(), 7u);
    for (const DailyLandingAward& award : awards) {
        EXPECT_TRUE(award.type == DailyLandingAward::DailyLandingRewardType::Coins ||
                    award.type == DailyLandingAward::DailyLandingRewardType::Keys)
            << "chest and character days pay nothing after the first week";
        EXPECT_GT(award.Amount, 0);
    }
    // Index 3 is the fourth day and brings the character itself, theme 0; index 6 is the seventh
    // and brings the first outfit. The outfit has to exist, or the last day would point at
    // nothing.
    EXPECT_EQ(awards[3].characterType, CharacterType::nijia);
    EXPECT_EQ(awards[3].characterThemeIndex, 0);
    EXPECT_EQ(awards[6].characterType, CharacterType::nijia);
    EXPECT_EQ(awards[6].characterThemeIndex, 1);
    EXPECT_TRUE(CharacterThemes::GetThemeForCharacter(CharacterType::nijia, 1));
}

// Kinds that can never complete as a mission, or have no texts to show.
const std::set<TaskType> kNotAMission = {TaskType::BuyMysterybox,      TaskType::Symbols,
                                         TaskType::TimeDeath,          TaskType::HaveCharacters,
                                         TaskType::GuardJump,          TaskType::HaveUpgrades,
                                         TaskType::HaveHeadStartLarge, TaskType::ReachTaskSet,
                                         TaskType::TaskSetSingleRun,   TaskType::DoubleMultiplier,
                                         TaskType::BumpTrainSingleRun, TaskType::RecordShare,
                                         TaskType::LotteryDrawCount,   TaskType::DailyQuests,
                                         TaskType::DailyQuestInRow,    TaskType::none};

// Checks the missions first and the templates behind them afterwards. Both matter: a mission
// completes through its template's target and flags, and its texts are shown from there.
TEST_F(ShippedTables, EveryMissionCanCompleteAndHasItsTemplate) {
    EXPECT_GE(TasksData::singleuseTasks().size(), 29u);
    EXPECT_GE(TasksData::repeatableTasks().size(), 6u);
    // A copy, so that the repeatable sets can be appended without changing the shared list. The
    // set number in a failure runs on across both: with 29 single-use sets, set 29 is the first
    // repeatable one.
    std::vector<TaskSet> sets = TasksData::singleuseTasks();
    sets.insert(sets.end(), TasksData::repeatableTasks().begin(), TasksData::repeatableTasks().end());
    for (std::size_t s = 0; s < sets.size(); ++s) {
        std::set<TaskType> kinds;
        for (const Task& task : sets[s]) {
            SCOPED_TRACE(std::to_string(s) + " " + std::string(engine::EnumName(task.type)));
            kinds.insert(task.type);
            EXPECT_FALSE(kNotAMission.contains(task.type));
            EXPECT_GT(task.aim, 0);
            // Asserted because each mission's template is looked up by its kind, and a kind
            // without a row has neither a target to count nor a text to show.
            const TaskTemplate* row = TasksData::FindTemplate(task.type);
            ASSERT_TRUE(row) << "the engine has no fallback";
            // This mission counts different powerups, so the aim is tied to how many there are and
            // cannot be chosen freely.
            if (task.type == TaskType::OneOfEachPowerup) {
                EXPECT_EQ(task.aim, 4);
            }
        }
        // A set must hold three different kinds. A repeated kind collapses in the set and leaves
        // fewer than three.
        EXPECT_EQ(kinds.size(), 3u) << "set " << s << " repeats a kind";
    }
    for (const auto& [type, row] : *TasksData::taskTemplates()) {
        SCOPED_TRACE(engine::EnumName(type));
        EXPECT_FALSE(row.completeIfLess) << "completes on the first report";
        EXPECT_NE(row.description, LanguageKey{});
        EXPECT_NE(row.ultraShortDescription, LanguageKey{});
        EXPECT_NE(row.taskTarget, TaskTarget::none);
        EXPECT_FALSE(Strings::Get(row.description).empty());
        EXPECT_THAT(Strings::Get(row.ultraShortDescription), testing::HasSubstr("{0}")) << "the goal goes in";
        if (type == TaskType::GetExactlyAmountOfCoins || type == TaskType::BeatOwnHighscore) {
            EXPECT_FALSE(row.singleRun) << "reported after the run record closes";
        }
        if (type == TaskType::OneOfEachPowerup) {
            EXPECT_TRUE(row.singleRun);
        }
        // Checks both directions: the exact-coins mission must have the flag and no other may,
        // since any other goal would be missed by stepping over it.
        EXPECT_EQ(row.completeIfEqual, type == TaskType::GetExactlyAmountOfCoins);
    }
    const TaskSet& first = TasksData::singleuseTasks().front();
    for (const Task& task : first) EXPECT_LE(task.aim, 100) << "the guided start waits on the first set";
}

TEST_F(ShippedTables, TwentyAchievementsPayCoinsOrGems) {
    ASSERT_EQ(Achievements::achievementArray().size(), 20u);
    for (std::size_t i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        // The goal and its reward sit in two parallel arrays, so entry i of one belongs to entry i
        // of the other. Reordering one alone would pay the wrong reward without failing here.
        const Task& goal = Achievements::achievementArray()[i];
        const AchievementInfo& info = Achievements::achievementInfo()[i];
        EXPECT_NE(goal.type, TaskType::none) << "padding shows as complete";
        EXPECT_GT(goal.aim, 0);
        EXPECT_TRUE(TasksData::FindTemplate(goal.type));
        EXPECT_TRUE(info.rewardType == RewardType::coins || info.rewardType == RewardType::keys);
        EXPECT_GT(info.rewardAmount, 0);
        EXPECT_FALSE(info.icon.empty());
    }
}

TEST_F(ShippedTables, SceneRewardTablesAndTrialOffersCanBeWon) {
    const std::vector<TrialInfo> offers = TrialManager::DefaultInfos();
    ASSERT_EQ(offers.size(), std::size_t(TrialManager::NUMBER_OF_TRIALS));
    // Sorted in a copy, so any starting order passes as long as each of the three offers appears
    // once.
    std::vector<int> orders = TrialManager{}.orders;
    std::ranges::sort(orders);
    EXPECT_EQ(orders, (std::vector<int>{0, 1, 2}));
    for (const TrialInfo& offer : offers) {
        EXPECT_GE(offer.days, 1) << "no days would rotate for ever";
        EXPECT_TRUE(offer.aim >= 1 && offer.aim <= 3) << "the bar has three slots";
        EXPECT_GT(offer.taskAim, 0);
        EXPECT_FALSE(offer.icon.empty() || offer.idel.empty() || offer.alert.empty());
        // What may be offered depends on its kind, because after the trial the player is asked to
        // buy it. A board must therefore be sold for coins or keys.
        if (offer.type == TrialInfo::TrialType::Helmet) {
            const auto unlock = Helmets::Get(offer.helmetType).unlockType;
            EXPECT_TRUE(unlock == Helmets::UnlockType::coins || unlock == Helmets::UnlockType::keys);
        } else if (offer.characterThemeId > 0) {
            // An outfit can be worn only on its character, so the character has to be one that
            // everybody owns from the start.
            EXPECT_EQ(Characters::Get(offer.characterType).unlockType, CharUnlock::free)
                << "buying the outfit would select a character not owned";
            EXPECT_TRUE(CharacterThemes::GetThemeForCharacter(offer.characterType, offer.characterThemeId));
        } else {
            // Theme 0 means the character itself is on offer, so it must be one that is sold and
            // not one won by tokens or given for free.
            const auto unlock = Characters::Get(offer.characterType).unlockType;
            EXPECT_TRUE(unlock == CharUnlock::coins || unlock == CharUnlock::keys);
        }
    }

    const auto zones = OnlineRewardManager::DefaultZones();
    ASSERT_EQ(zones.size(), std::size_t(OnlineRewardManager::NUMBER_OF_ONLINEZONE));
    for (std::size_t i = 0; i < zones.size(); ++i) {
        EXPECT_EQ(zones[i].rewards.size(), 1u);
        // Each zone must end later than the one before; the first has no predecessor to compare
        // with.
        if (i > 0) {
            EXPECT_LT(zones[i - 1].deadline, zones[i].deadline);
        }
    }
    const auto updates = UpdateRewardManager::DefaultUpdateRewards();
    ASSERT_FALSE(updates.empty());
    // The list is used round and round, so one unwanted entry would come back on every pass. Chest
    // rewards must stay out of the shipped list, though the manager can pay them.
    for (const UpdateReward& reward : updates)
        EXPECT_NE(reward.rewardType, UpdateReward::UpdateRewardType::Chest);

    const auto shown = DefaultWheelDisplayRewards();
    // The shown prizes mirror the ones actually drawn, entry for entry, so both lists must have
    // the same length.
    EXPECT_EQ(shown.size(), DefaultWheelRewards().size());
    for (const WheelReward& prize : shown) EXPECT_GE(prize.probability, 5);
}

// Counts characters and boards together in one map keyed by level. A character and a board that
// both open at level 4 would count 2 there and fail, even though each table is fine by itself.
TEST_F(ShippedTables, EachLevelUnlocksAtMostOneCharacterOrBoard) {
    // The level-up popup shows at most two new things, and a city may be one of them.
    std::map<int, int> unlocks;
    // Rows of level 1 or less are skipped: they are there from the start, no level-up announces
    // them, and many may share that level.
    for (const auto& [type, row] : Characters::characterData())
        if (row.Level > 1) ++unlocks[row.Level];
    for (const auto& [type, row] : Helmets::helmData())
        if (row.level > 1) ++unlocks[row.level];
    for (const auto& [level, count] : unlocks) EXPECT_EQ(count, 1) << "level " << level;
}

// The authoring tools write each table in the form it is packed in: read back, it is the same table.
TEST_F(ShippedTables, TablesWrittenForAuthoringReadBackUnchanged) {
    // Reads back what a save has just written to the test's own data directory. It uses EXPECT and
    // an empty string on failure, since a GoogleTest ASSERT cannot be used in a lambda that
    // returns a value; the load that follows then fails.
    const auto written = [&](std::string_view path) {
        const auto text = engine::ReadFile(dataDirectory.Path() / "Resources" / (std::string(path) + ".txt"));
        EXPECT_TRUE(text) << path;
        return text.value_or("");
    };
    // The text is taken before saving and compared after loading, so any field lost or changed on
    // the way shows up. The tables below follow the same pattern.
    const std::string characters = Characters::ToText();
    ASSERT_TRUE(Characters::SaveFile());
    ASSERT_TRUE(Characters::LoadFromText(written(Characters::path)));
    EXPECT_EQ(Characters::ToText(), characters);
    // Loading must rebuild the order and not append to it; otherwise a second load would leave it
    // twice as long as the table.
    EXPECT_EQ(Characters::characterOrder().size(), Characters::characterData().size());

    const std::string outfits = CharacterThemes::ToText();
    ASSERT_TRUE(CharacterThemes::SaveFile());
    ASSERT_TRUE(CharacterThemes::LoadFromText(written(CharacterThemes::path)));
    EXPECT_EQ(CharacterThemes::ToText(), outfits);

    // Boards are kept in two files, the rows and their display order, and both must be written
    // before they are loaded together.
    const std::string boards = Helmets::RowsText(), order = Helmets::OrderText();
    ASSERT_TRUE(Helmets::Save());
    ASSERT_TRUE(Helmets::LoadFromText(written(Helmets::path), written(Helmets::orderPath)));
    EXPECT_EQ(Helmets::RowsText(), boards);
    EXPECT_EQ(Helmets::OrderText(), order);

    const std::string upgrades = Upgrades::ToText();
    ASSERT_TRUE(Upgrades::Save());
    // The result of this load is not checked, so the text comparison after it has to catch a bad
    // read.
    Upgrades::LoadFromText(written(Upgrades::path));
    EXPECT_EQ(Upgrades::ToText(), upgrades);

    const std::string daily = DailyLandingAwards::ToText();
    ASSERT_TRUE(DailyLandingAwards::SaveFile());
    ASSERT_TRUE(DailyLandingAwards::LoadFromText(written(DailyLandingAwards::path)));
    EXPECT_EQ(DailyLandingAwards::ToText(), daily);

    const std::string bands = LevelExpManager::ToText();
    ASSERT_TRUE(LevelExpManager::SaveFile());
    ASSERT_TRUE(LevelExpManager::LoadFromText(written("Characters/levelExp")));
    EXPECT_EQ(LevelExpManager::ToText(), bands);

    const std::string chests = ChestsData::ChestsText(), previews = ChestsData::ChestTemplatesText(),
                      prizes = ChestsData::PrizeEntryTemplatesText();
    ASSERT_TRUE(ChestsData::SaveChestFile() && ChestsData::SaveChestTemplateFile() &&
                ChestsData::SavePrizeEntryTemplateFile());
    // Emptied first, so that the comparison below sees only what the files hold. Otherwise rows
    // left from the first load could hide a load that did nothing.
    ChestsData::chests().clear();
    ChestsData::chestTemplates().clear();
    ChestsData::prizeEntryTemplates().clear();
    ChestsData::LoadChestsFromText(written(ChestsData::chestPath));
    ChestsData::LoadChestTemplatesFromText(written(ChestsData::chestTemplatePath));
    ChestsData::LoadPrizeEntryTemplatesFromText(written(ChestsData::prizeEntryTemplatePath));
    EXPECT_EQ(ChestsData::ChestsText(), chests);
    EXPECT_EQ(ChestsData::ChestTemplatesText(), previews);
    EXPECT_EQ(ChestsData::PrizeEntryTemplatesText(), prizes);

    // A table that could not be read back is refused.
    Characters::characterData().emplace_back(CharacterType::none, Characters::Model{});
    // The added `none` row makes the table unfit to save, as do the empty tables below. These
    // cases spoil the loaded data, so they have to stay at the end of the test.
    EXPECT_FALSE(Characters::SaveFile());
    DailyLandingAwards::awards().clear();
    EXPECT_FALSE(DailyLandingAwards::SaveFile());
    LevelExpManager::levelExpDatas().clear();
    EXPECT_FALSE(LevelExpManager::SaveFile());
}

}  // namespace
}  // namespace game
