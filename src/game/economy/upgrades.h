// The power-up upgrades: per power-up its texts, tiers with their durations and prices, flight
// speeds and track spawn data. The profile keeps the current tier of each.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/language_key.h"
#include "game/economy/prop_type.h"

namespace game {

struct Upgrade {
    LanguageKey name{};  // for scorebooster, a pattern whose {0} is the current bonus
    LanguageKey nameTwoLines{};
    LanguageKey description{};
    LanguageKey mysteryBoxDescription{};
    std::int32_t numberOfTiers = 0;               // tiers 0 .. numberOfTiers - 1
    std::optional<std::vector<float>> durations;  // seconds, by tier
    float speed = 0;                              // flight speed of jetpack and headstarts
    float landSpeed = 0;
    std::int32_t spawnProbability = 0;  // relative chance at a track spawn point
    std::int32_t minimumMeters = 0;     // no spawn before this distance
    std::int32_t coinmagnetRange = 0;
    std::optional<std::vector<std::int32_t>> pricesRaw;  // base coin price, by tier
    std::int32_t levelPriceMultiplyer = 0;               // coins added per storyline mission set completed
    std::string iconName;
    std::int32_t weight = 0;

    static Upgrade Parse(std::string_view json);
    static std::string ToJson(const Upgrade& row);

    // The coin price of buying `tier`, -1 when there is no such tier. The surcharge grows with the
    // mission set, clamped to the storyline.
    std::int32_t getPrice(int tier, int currentTaskSet, int taskSetStoryCount) const;
    // The same, reading the mission set from the mission engine.
    std::int32_t getPrice(int tier) const;
    // nameTwoLines when it has a text, else name.
    LanguageKey GetName() const;
};

namespace Upgrades {

inline constexpr std::string_view path = "Text/Upgrades";

std::vector<std::pair<PropType, Upgrade>>& upgrades();  // file order

const Upgrade* Find(PropType type);
const Upgrade& Get(PropType type);  // throws when the kind has no row

void LoadFile();
void LoadFromText(std::string_view text);
std::string ToText();  // The table in the format it is read in.
bool Save();           // Writes the table for authoring; a failure is logged.

}  // namespace Upgrades
}  // namespace game
