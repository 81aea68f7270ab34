// The hoverboards: texts, model, price, unlock rule, the level that may buy them and their two ride
// abilities, with the order they are shown in. The profile stores ownership by HelmType name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/language_key.h"
#include "game/economy/helm_type.h"

namespace game::Helmets {

struct Helm {
    LanguageKey name{};
    std::string helmModelName;
    std::int32_t price = 0;
    UnlockType unlockType = UnlockType::alwaysUnlocked;
    std::int32_t level = 0;  // the lowest player level that may buy it
    LanguageKey description{};
    bool useMagent = false;     // pulls coins in during a ride
    bool useMutiplier = false;  // switches the score booster on during a ride

    // A text key or unlock type that names no value is logged and left at its zero value.
    static Helm Parse(std::string_view json);
    static std::string ToJson(const Helm& row);
};

inline constexpr std::string_view path = "Text/Helm";
inline constexpr std::string_view orderPath = "Text/HelmOrder";

std::vector<std::pair<HelmType, Helm>>& helmData();  // file order
std::vector<HelmType>& helmOrder();                  // display order

const Helm* Find(HelmType type);
// A copy of the row; throws when the board has no row.
Helm Get(HelmType type);

// True only when both the rows and the order loaded completely.
bool Load();
bool LoadFromText(std::string_view rows, std::string_view order);
// The rows and the order in the formats they are read in.
std::string RowsText();
std::string OrderText();
bool Save();  // Writes both for authoring.

}  // namespace game::Helmets
