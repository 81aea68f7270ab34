// The daily login awards, one per day of the login cycle. The profile keeps the streak and pays the
// award of the streak's day once a calendar day.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/character_type.h"
#include "game/economy/chest_type.h"

namespace game {

struct DailyLandingAward {
    enum class DailyLandingRewardType : std::int32_t { Coins = 0, Chest = 1, Keys = 2, Character = 3 };

    DailyLandingRewardType type = DailyLandingRewardType::Coins;
    std::int32_t Amount = 1;  // coins or gems
    ChestType chestType = ChestType::Normal;
    Characters::CharacterType characterType = Characters::CharacterType::none;
    // During the first week, days 4 and 7 give this outfit of `characterType`; 0 gives the character.
    std::int32_t characterThemeIndex = 0;

    // Overwrites the members present. A value naming no enumerator keeps its default, with a log line.
    DailyLandingAward& Parse(std::string_view json);
    std::string ToJson() const;
};

namespace DailyLandingAwards {

inline constexpr std::string_view path = "Text/dailyLanding";

std::vector<DailyLandingAward>& awards();  // element d - 1 is login day d

bool LoadFile();
bool LoadFromText(std::string_view text);
std::string ToText();  // The table in the format it is read in.
bool SaveFile();       // Writes the table for authoring; false when it is empty.
// Null for a day before 1 or beyond the table.
const DailyLandingAward* GetDailyLandingAwardByID(int dayId);

}  // namespace DailyLandingAwards
}  // namespace game
