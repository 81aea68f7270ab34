// The prices a new player meets in the first hour: the guide's outfit paid from the tutorial's own
// coins, and, buying everything in order of price, the next thing never more than a few runs away.
#include <algorithm>
#include <regex>

#include "engine/scene/resources.h"
#include "game/economy/catalogues.h"
#include "game/economy/character_themes.h"
#include "game/economy/characters.h"
#include "game/economy/helmets.h"
#include "game/economy/upgrades.h"
#include "support/app_test.h"

namespace game {
namespace {

using Characters::CharacterType;
using Unlock = Characters::UnlockType;

// What a run of about a minute pays early on: the bot picks up about 110 coins a minute of running,
// and a mission claim pays 150 coins of the first band about once a run. The daily, online and chest
// rewards of the hour come on top and are left out.
constexpr int kCoinsPerRun = 250;
constexpr int kFewRuns = 8;
// About forty such runs, with the menus between them, make the hour.
constexpr int kFirstHourCoins = 40 * kCoinsPerRun;
constexpr int kFirstHourLevel = 5;

class FirstHourPrices : public AppTest {
protected:
    FirstHourPrices() { LoadCatalogues(); }
};

// The coins the tutorial's layout lays, row by row.
int TutorialCoins() {
    const std::optional<std::string> layout = engine::Resources::Instance().Text("Tracks/NewYork/tutorial");
    if (!layout) return 0;
    int coins = 0;
    const std::regex row(R"(^\s*coins\b.*)"), count(R"(\bcount\s+(\d+))");
    std::istringstream lines(*layout);
    for (std::string line; std::getline(lines, line);) {
        if (!std::regex_match(line, row)) continue;
        std::smatch match;
        coins += std::regex_search(line, match, count) ? std::stoi(match[1]) : 5;
    }
    return coins;
}

TEST_F(FirstHourPrices, TheGuidesOutfitCostsNoMoreThanTheTutorialLays) {
    const int laid = TutorialCoins();
    ASSERT_GT(laid, 0) << "the tutorial's layout was not found";
    const CharacterTheme* first = CharacterThemes::GetThemeForCharacter(CharacterType::slick, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->unlockType, Unlock::coins);
    EXPECT_LE(first->price, laid);
}

TEST_F(FirstHourPrices, SomethingNewToBuyEveryFewRuns) {
    struct Item {
        int price;
        std::string what;
    };
    std::vector<Item> items;
    for (const auto& [type, row] : Characters::characterData()) {
        if (row.Level > kFirstHourLevel) continue;
        const std::string name(engine::EnumName(type));
        if (row.unlockType == Unlock::coins) items.push_back({row.Price, name});
        if (const auto* outfits = CharacterThemes::TryGetCustomThemesForChar(type)) {
            for (std::size_t i = 0; i < outfits->size(); ++i)
                if ((*outfits)[i].unlockType == Unlock::coins)
                    items.push_back({(*outfits)[i].price, name + " outfit " + std::to_string(i + 1)});
        }
    }
    for (const auto& [type, row] : Helmets::helmData())
        if (row.unlockType == Helmets::UnlockType::coins && row.level <= kFirstHourLevel)
            items.push_back({row.price, std::string(engine::EnumName(type))});
    for (const PropType type :
         {PropType::flypack, PropType::supershoes, PropType::coinmagnet, PropType::doubleMultiplier,
          PropType::headstart2000, PropType::scorebooster}) {
        const Upgrade& row = Upgrades::Get(type);
        for (int tier = 1; tier < row.numberOfTiers; ++tier)
            items.push_back(
                {row.getPrice(tier), std::string(engine::EnumName(type)) + " tier " + std::to_string(tier)});
    }
    std::ranges::sort(items, {}, &Item::price);

    int spent = 0, bought = 0;
    for (const Item& item : items) {
        if (spent + item.price > kFirstHourCoins) break;
        EXPECT_LE(item.price, kFewRuns * kCoinsPerRun) << item.what << " is too far from the one before";
        spent += item.price;
        ++bought;
    }
    EXPECT_GE(bought, kFirstHourCoins / (kFewRuns * kCoinsPerRun)) << "the hour buys a few things";
    EXPECT_LT(bought, static_cast<int>(items.size())) << "and leaves goals for later";
}

}  // namespace
}  // namespace game
