// The catalogue loaders on small hand-made tables: the nested formats, the lookups readers rely on,
// and the format errors that must stop start-up.
#include "engine/host/files.h"
#include "engine/host/host.h"
#include "game/economy/character_themes.h"
#include "game/economy/characters.h"
#include "game/economy/chests_data.h"
#include "game/economy/daily_landing_awards.h"
#include "game/economy/helmets.h"
#include "game/economy/level_exp_manager.h"
#include "game/economy/table_json.h"
#include "game/economy/tasks_data.h"
#include "game/economy/upgrades.h"
#include "support/app_test.h"
#include "support/temporary_directory.h"

namespace game {
namespace {

using Characters::CharacterType;
using testing::ElementsAre;
using testing::HasSubstr;
using CatalogueLoading = AppTest;

// A table whose rows are JSON text inside JSON strings, as the packed tables are.
std::string Nested(const std::vector<std::pair<std::string, std::string>>& rows) {
    // A row {"order":1} under lee becomes {"lee":"{\"order\":1}"}. Only quotes are escaped, so a
    // row must not contain backslashes of its own. Rows are written in the order given and
    // repeated keys are kept, which the "given twice" cases rely on; a map would merge them.
    std::string text = "{";
    for (const auto& [key, row] : rows) {
        // A size above 1 means a row already follows the opening brace.
        if (text.size() > 1) text += ",";
        text += "\"" + key + "\":\"" + Replace(row, "\"", "\\\"") + "\"";
    }
    return text + "}";
}

TEST_F(CatalogueLoading, CharacterOrderComesFromTheRowsNotTheFile) {
    // lee stands first in the text but has order 1, so clown with order 0 leads. Neither row has
    // an unlockType, and the default is free.
    ASSERT_TRUE(Characters::LoadFromText(Nested({{"lee", R"({"order":1})"}, {"clown", R"({"order":0})"}})));
    EXPECT_THAT(Characters::characterOrder(), ElementsAre(CharacterType::clown, CharacterType::lee));
    EXPECT_EQ(Characters::Get(CharacterType::lee).unlockType, Characters::UnlockType::free);

    // Two rows claim place 2 and none claims place 1. The later row, clown, takes place 2, and the
    // unclaimed place reads as slick.
    ASSERT_TRUE(Characters::LoadFromText(
        Nested({{"slick", R"({"order":0})"}, {"lee", R"({"order":2})"}, {"clown", R"({"order":2})"}})));
    EXPECT_THAT(Characters::characterOrder(),
                ElementsAre(CharacterType::slick, CharacterType::slick, CharacterType::clown));
    // A table without rows is no format error: the loader returns false and leaves the choice to
    // its caller.
    EXPECT_FALSE(Characters::LoadFromText("{}"));
}

TEST_F(CatalogueLoading, MalformedTablesAreFormatErrors) {
    // Each entry pairs a name for the failure message with a load whose text has one fault. The
    // loads are wrapped in lambdas so that nothing runs until the loop below, where the exception
    // is expected.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"decimal price",
         [] {
             // 120.0 has a whole value, but it is not written as an integer, and prices must be.
             Characters::LoadFromText(Nested({{"lee", R"({"Price":120.0})"}}));
         }},
        {"row as object", [] { Characters::LoadFromText(R"({"lee":{"Price":1}})"); }},
        {"order past the end",
         [] {
             // One row makes a list of one place, so 0 is the only order that fits.
             Characters::LoadFromText(Nested({{"lee", R"({"order":1})"}}));
         }},
        {"unknown character",
         [] {
             Characters::LoadFromText(Nested({{"bob", R"({"order":0})"}}));
         }},
        {"unknown unlock",
         [] { CharacterThemes::LoadFromText(R"({"lee":"[\"{\\\"unlockType\\\":\\\"gold\\\"}\"]"})"); }},
        {"speed as number",
         [] {
             // The speed is kept as text, "2.5" in quotes, so a bare number has the wrong type.
             Upgrades::LoadFromText(Nested({{"flypack", R"({"speed":2.5})"}}));
         }},
        {"price not a number",
         [] {
             // Prices are split at the hyphens and each part must be a number; here the second is
             // not.
             Upgrades::LoadFromText(Nested({{"flypack", R"({"pricesRaw":"1-x"})"}}));
         }},
        {"band number",
         [] {
             // Bands are keyed by number, written in digits.
             LevelExpManager::LoadFromText(Nested({{"one", "{}"}}));
         }},
        {"daily amount", [] { DailyLandingAwards::LoadFromText(R"(["{\"Amount\":1.5}"])"); }},
        {"short set", [] { TasksData::ParseSets(R"(["[\"{}\",\"{}\"]"])"); }},
        {"unknown kind",
         [] {
             TasksData::ParseTemplates(Nested({{"Fly", "{}"}}));
         }},
        {"two hyphens", [] { Achievements::LoadFromText(R"(["{}-{}-{}"])"); }},
        {"bad JSON", [] { ChestsData::LoadChestsFromText("{"); }},
        {"number past a double", [] { DailyLandingAwards::LoadFromText("[1E400]"); }},
        {"nested number past a double",
         [] {
             // The largest double is about 1.8E308. This number sits in the inner text, so the
             // second parse has to catch the overflow as well as the first.
             Characters::LoadFromText(Nested({{"lee", R"({"Price":1E400})"}}));
         }},
        {"character given twice",
         [] {
             // Both rows are alike, which shows that the repeated key is the error and not a
             // conflict between values.
             Characters::LoadFromText(Nested({{"lee", R"({"order":0})"}, {"lee", R"({"order":0})"}}));
         }},
        {"outfits given twice", [] { CharacterThemes::LoadFromText(R"({"lee":"[]","lee":"[]"})"); }},
        {"power-up given twice",
         [] {
             Upgrades::LoadFromText(Nested({{"flypack", "{}"}, {"flypack", "{}"}}));
         }},
        {"template given twice",
         [] {
             TasksData::ParseTemplates(Nested({{"Jump", "{}"}, {"Jump", "{}"}}));
         }},
        {"prize kind out of range",
         [] {
             // The kind is given as a number, so it has to be checked against the range of the
             // enum before it is used as one.
             ChestsData::LoadChestsFromText(
                 Nested({{"Gold", R"({"PrizeEntryses":[{"prizeEntries":[{"itemType":42}]}]})"}}));
         }},
    };
    for (const auto& [name, load] : cases) EXPECT_THROW(load(), TableFormatError) << name;
}

TEST_F(CatalogueLoading, AFormatErrorStopsStartUpNamingTheTable) {
    try {
        // ReadTable turns the loader's format error into a FatalError that carries the table's
        // path as well as the field's name. The fault here is "6" in quotes where a number
        // belongs.
        ReadTable(Upgrades::path, [] {
            Upgrades::LoadFromText(Nested({{"flypack", R"({"numberOfTiers":"6"})"}}));
        });
        // Reached only if the load went through, which would otherwise let the test pass without
        // checking anything.
        FAIL() << "no error";
    } catch (const FatalError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Text/Upgrades"));
        EXPECT_THAT(error.what(), HasSubstr("numberOfTiers"));
    }
}

TEST_F(CatalogueLoading, OutfitsAreCountedFromOne) {
    // Outfits are nested one level deeper than other rows: the value under lee is a text holding a
    // list, whose items are again texts holding objects. That gives lee two outfits with prices 5
    // and 7, found under 1 and 2, while 0 and 3 find none.
    ASSERT_TRUE(CharacterThemes::LoadFromText(
        R"({"lee":"[\"{\\\"price\\\":5}\",\"{\\\"price\\\":7,\\\"unlockType\\\":\\\"keys\\\"}\"]","clown":"{}"})"));
    EXPECT_FALSE(CharacterThemes::GetThemeForCharacter(CharacterType::lee, 0));
    ASSERT_TRUE(CharacterThemes::GetThemeForCharacter(CharacterType::lee, 2));
    EXPECT_EQ(CharacterThemes::GetThemeForCharacter(CharacterType::lee, 2)->price, 7);
    EXPECT_EQ(CharacterThemes::GetThemeForCharacter(CharacterType::lee, 1)->unlockType,
              Characters::UnlockType::free);
    EXPECT_FALSE(CharacterThemes::GetThemeForCharacter(CharacterType::lee, 3));
    // An object where a list belongs counts as an empty list, so clown is known but has no
    // outfits. zorin is not in the table at all and gets null, so callers must tell the two apart.
    EXPECT_TRUE(CharacterThemes::TryGetCustomThemesForChar(CharacterType::clown)->empty());
    EXPECT_FALSE(CharacterThemes::TryGetCustomThemesForChar(CharacterType::zorin));
}

TEST_F(CatalogueLoading, BoardsLogBadNamesAndStopAtARepeat) {
    // "Coins" is no unlock type, so it is logged and the default stays, but the rest of the row is
    // still read, as the price of 3 shows.
    const std::string rows = Nested({{"notset", "{}"}, {"normal", R"({"unlockType":"Coins","price":3})"}});
    // The order list is separate from the rows. Reading stops at the second "normal" and returns
    // false, yet the two names before it stay in the order.
    EXPECT_FALSE(Helmets::LoadFromText(rows, R"(["normal","notset","normal"])"));
    EXPECT_TRUE(Logged("Coins is not one of UnlockType!"));
    EXPECT_TRUE(Logged("normal has exist!"));
    EXPECT_EQ(Helmets::Get(Helmets::HelmType::normal).unlockType, Helmets::UnlockType::alwaysUnlocked);
    EXPECT_EQ(Helmets::Get(Helmets::HelmType::normal).price, 3);
    EXPECT_THAT(Helmets::helmOrder(), ElementsAre(Helmets::HelmType::normal, Helmets::HelmType::notset));
    EXPECT_TRUE(Helmets::LoadFromText(rows, R"(["normal"])")) << "an order may leave boards out";
}

TEST_F(CatalogueLoading, TierPricesRiseWithTheStorylineAndEndAtTheLastTier) {
    // The arguments after the tier are the storyline's progress and its cap. Tier 1 costs 200 plus
    // 50 for each step: 200 + 2 * 50 = 300, and with 9 steps capped at 5 it is 200 + 5 * 50 = 450.
    Upgrades::LoadFromText(Nested({{"flypack", R"({"pricesRaw":"100-200-400","levelPriceMultiplyer":50,)"
                                               R"("durations":"10-12.5","speed":"2.5"})"},
                                   {"gem", R"({"pricesRaw":""})"}}));
    const Upgrade& row = Upgrades::Get(PropType::flypack);
    EXPECT_EQ(row.getPrice(1, 0, 5), 200);
    EXPECT_EQ(row.getPrice(1, 2, 5), 300);
    EXPECT_EQ(row.getPrice(1, 9, 5), 450);
    // Three prices make tiers 0 to 2, so tier 3 has none and gives -1. An empty price text has no
    // tiers at all, so even tier 0 gives -1.
    EXPECT_EQ(row.getPrice(3, 0, 5), -1);
    EXPECT_EQ(Upgrades::Get(PropType::gem).getPrice(0, 0, 5), -1);
    EXPECT_THAT(*row.durations, ElementsAre(10, 12.5f));
    EXPECT_EQ(row.speed, 2.5f);
}

TEST_F(CatalogueLoading, LevelBandsPickByWeightAndFallBackByNumber) {
    LevelExpManager::LevelExpData band;
    band.prizeEntries = {{LevelExpManager::PrizeEntryType::SEB, 1, 1, 1},
                         {LevelExpManager::PrizeEntryType::MEB, 3, 1, 1}};
    // The weights 1 and 3 add up to 4. A draw of 0.25 reaches 1, which still belongs to the first
    // entry; 0.3 reaches 1.2 and falls to the second.
    EXPECT_EQ(band.Roll(0.25f).itemType, LevelExpManager::PrizeEntryType::SEB);
    EXPECT_EQ(band.Roll(0.3f).itemType, LevelExpManager::PrizeEntryType::MEB);
    band.prizeEntries[0].weight = 0;
    band.prizeEntries[1].weight = 2;
    // A draw of 0 takes the first entry even when its weight is 0, because the boundary itself
    // counts as inside.
    EXPECT_EQ(band.Roll(0).itemType, LevelExpManager::PrizeEntryType::SEB);

    LevelExpManager::LoadFromText(Nested({{"0", R"({"minLevel":1,"maxLevel":10,"expCoefficient":30})"},
                                          {"1", R"({"minLevel":10,"maxLevel":20,"expCoefficient":40})"}}));
    // Both bands touch level 10, and the upper one takes it.
    EXPECT_EQ(LevelExpManager::GetExpCoefficient(10), 40);
    // Level 25 lies in no band, so the fallback goes by band number. Two bands numbered 0 and 1
    // leave it without a match and the default applies; numbered 1 and 2, as below, it finds band
    // 2 and gives 40.
    EXPECT_EQ(LevelExpManager::GetExpCoefficient(25), LevelExpManager::kDefaultExpCoefficient);
    LevelExpManager::LoadFromText(Nested({{"1", R"({"minLevel":1,"maxLevel":10,"expCoefficient":30})"},
                                          {"2", R"({"minLevel":10,"maxLevel":20,"expCoefficient":40})"}}));
    EXPECT_EQ(LevelExpManager::GetExpCoefficient(25), 40) << "band 2 is numbered past the count";
    // Level 5 lies in the band from 1 to 10, whose coefficient is 30, so the result is 128.
    EXPECT_EQ(LevelExpManager::ExpToPass(5), 30 * 4 + 8);
}

TEST_F(CatalogueLoading, ChestsRollEachSlotAndTheFirstGameChestGivesExperience) {
    PrizeEntryPool pool{{{PrizeEntryType::Coin, 0.5f, 1, 1}, {PrizeEntryType::Key, 0.5f, 1, 1}}};
    // A draw right on the boundary between the two halves belongs to the earlier entry, and a draw
    // of 1 still lands on the last one.
    EXPECT_EQ(pool.Roll(0.5f).itemType, PrizeEntryType::Coin);
    EXPECT_EQ(pool.Roll(1).itemType, PrizeEntryType::Key);

    // The chests are shared state that outlives a load, so they are cleared before counting what
    // this table adds.
    ChestsData::chests().clear();
    ChestsData::LoadChestsFromText(Nested(
        {{"Diamond", "{}"},
         {"Game",
          R"({"type":5,"entryCount":2,"PrizeEntryses":[{"prizeEntries":[{"itemType":0,"weight":1,"min":5,"max":8}]},)"
          R"({"prizeEntries":[{"itemType":1,"weight":1,"min":5,"max":5}]}]})"}}));
    // Two rows give one chest, since the empty Diamond row adds none.
    EXPECT_EQ(ChestsData::chests().size(), 1u);
    const Chest& chest = *ChestsData::GetChest(ChestType::Game);
    // Roll takes this count by reference and changes it, so the caller has to keep it between
    // openings.
    std::int32_t opened = 0;
    const std::vector<PrizeEntry> first = chest.Roll(opened);
    EXPECT_EQ(opened, 1);
    // On the first opening experience replaces the first slot's coins; the second slot is rolled
    // as usual.
    EXPECT_EQ(first[0].itemType, PrizeEntryType::SEB);
    EXPECT_EQ(first[1].min, 5);
    for (int i = 0; i < 50; ++i) {
        const std::vector<PrizeEntry> later = chest.Roll(opened);
        ASSERT_EQ(later[0].itemType, PrizeEntryType::Coin);
        // The upper end is left out, so 5 to 8 gives 5, 6 or 7. The amount drawn is written to
        // both min and max, which is why they must be equal.
        EXPECT_TRUE(later[0].min >= 5 && later[0].min < 8 && later[0].min == later[0].max);
    }
    // Fifty more openings leave the count at 1: it marks that the first one has happened and is no
    // tally.
    EXPECT_EQ(opened, 1);
}

TEST_F(CatalogueLoading, DailyAwardsKeepDefaultsForWhatIsMissingOrMisnamed) {
    // "Gems" is no reward type, so it is logged and the type stays Coins, while the amount of 50
    // in the same row is still read. The empty second row keeps the default amount of 1.
    ASSERT_TRUE(DailyLandingAwards::LoadFromText(R"(["{\"type\":\"Gems\",\"Amount\":50}", "{}"])"));
    EXPECT_TRUE(Logged("Parse Error."));
    const DailyLandingAward* first = DailyLandingAwards::GetDailyLandingAwardByID(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, DailyLandingAward::DailyLandingRewardType::Coins);
    EXPECT_EQ(first->Amount, 50);
    EXPECT_EQ(DailyLandingAwards::GetDailyLandingAwardByID(2)->Amount, 1);
    // Awards are numbered from 1, so with two rows both 0 and 3 are out of range and give null.
    EXPECT_FALSE(DailyLandingAwards::GetDailyLandingAwardByID(0));
    EXPECT_FALSE(DailyLandingAwards::GetDailyLandingAwardByID(3));
}

TEST_F(CatalogueLoading, SetsReadThreeMissionsAndAchievementsPadToTwenty) {
    // The goal is 2^32 + 1, which leaves 1 in the low 32 bits. The set lists four missions but
    // only three are read, so the Roll at the end is dropped and the last one kept is the empty
    // third.
    const auto sets = TasksData::ParseSets(
        R"(["[\"{\\\"type\\\":\\\"Jump\\\",\\\"goal\\\":4294967297}\",\"{}\",\"{}\",\"{\\\"type\\\":\\\"Roll\\\"}\"]"])");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0][0].type, TaskType::Jump);
    EXPECT_EQ(sets[0][0].aim, 1) << "narrowed to 32 bits";
    EXPECT_EQ(sets[0][2].type, TaskType::none);

    std::string many = "[";
    // Each achievement is two objects joined by a hyphen, the task and then its reward. 25 of them
    // are more than the fixed length of 20 allows, and the surplus is left out.
    for (int i = 0; i < 25; ++i)
        many += std::string(i ? "," : "") + R"("{\"type\":\"Jump\",\"goal\":5}-{\"rewardType\":1}")";
    Achievements::LoadFromText(many + "]");
    EXPECT_EQ(Achievements::achievementArray().size(), 20u);
    Achievements::LoadFromText(
        R"(["{\"type\":\"Roll\",\"goal\":3}-{\"icon\":\"a\",\"rewardType\":2,\"rewardAmount\":4}"])");
    // A single row is padded to 20 as well, so readers can index all the places; the padding has
    // no task type and an aim of 0.
    ASSERT_EQ(Achievements::achievementArray().size(), 20u);
    EXPECT_EQ(Achievements::achievementInfo()[0].rewardType, RewardType::keys);
    EXPECT_EQ(Achievements::achievementArray()[19].type, TaskType::none);
    EXPECT_EQ(Achievements::achievementArray()[19].aim, 0);
}

// A broken install without its chest and level tables plays on the defaults, and writes them out
// where an author can start from them.
TEST_F(CatalogueLoading, MissingChestAndLevelTablesAreFilledAndWrittenOut) {
    TemporaryDirectory empty;
    // Replaces the whole list instead of adding to it, so the packaged tables cannot be found
    // either.
    engine::TheHost().resourceDirectories = {empty.Path()};
    ChestsData::LoadFile();
    EXPECT_TRUE(Logged("The chest file is not exist at /chest."));
    EXPECT_TRUE(Logged("The chestTemplate file is not exist at /chestTemplate."));
    EXPECT_TRUE(Logged("The chest file is not exist at /prizeEntryTemplate."));
    ASSERT_TRUE(ChestsData::GetChest(ChestType::Game));
    EXPECT_EQ(ChestsData::GetChest(ChestType::Game)->entryCount, 3);
    // LoadFile returns false because no table was found, but the defaults are in place by then, as
    // the coefficient below shows.
    EXPECT_FALSE(LevelExpManager::LoadFile());
    EXPECT_EQ(LevelExpManager::GetExpCoefficient(5), 29);

    const std::filesystem::path resources = dataDirectory.Path() / "Resources";
    const auto chests = engine::ReadFile(resources / "Text/Chest/chest.txt");
    ASSERT_TRUE(chests);
    // Cleared so that the six chests counted next can only come from the file just written, which
    // proves that the loader reads its own output.
    ChestsData::chests().clear();
    ChestsData::LoadChestsFromText(*chests);
    EXPECT_EQ(ChestsData::chests().size(), 6u);
    for (const char* file :
         {"Text/Chest/chestTemplate.txt", "Text/Chest/prizeEntryTemplate.txt", "Characters/levelExp.txt"})
        EXPECT_TRUE(std::filesystem::exists(resources / file)) << file;
}

}  // namespace
}  // namespace game
