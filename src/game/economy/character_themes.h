// The outfits of each character. Index 0 is the character's base look, which has no row and is
// always owned; index k >= 1 is the k-th outfit in file order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/language_key.h"
#include "game/economy/character_type.h"

namespace game {

struct CharacterTheme {
    std::int32_t price = 0;
    // coins and keys are sold; subscription outfits are charged in coins; free and symbols never are.
    Characters::UnlockType unlockType = Characters::UnlockType::free;
    std::string buttonBgSpriteName;
    std::string buttonIconSpriteName;
    LanguageKey unlockDescription{};
    LanguageKey title{};  // shown in place of the character's name wherever the outfit is
    std::string description;
    std::int32_t uiPriority = 0;

    static CharacterTheme Parse(std::string_view json);
    static std::string ToJson(const CharacterTheme& theme);
};

// Rows kept with the outfits for a levelled outfit system the game does not use.
struct ThemeLevelData {
    std::int32_t level = 1;
    std::int32_t needsymbol = 0;
    std::vector<std::int32_t> skillid;
};

struct CharacterThemeData {
    std::string key = "0#0";  // the character's value name followed by the outfit index, as lee1
    std::vector<ThemeLevelData> themeleveldata;
};

namespace CharacterThemes {

inline constexpr std::string_view path = "Text/CharacterThemes";

std::vector<std::pair<Characters::CharacterType, std::vector<CharacterTheme>>>& characterCustomThemes();

bool LoadFile();
bool LoadFromText(std::string_view text);
std::string ToText();  // The table in the format it is read in.
bool SaveFile();       // Writes the table for authoring.

// Null when the character has no entry.
const std::vector<CharacterTheme>* TryGetCustomThemesForChar(Characters::CharacterType type);
// Null for index 0, for a character without outfits and past the last outfit.
const CharacterTheme* GetThemeForCharacter(Characters::CharacterType type, int index);

}  // namespace CharacterThemes
}  // namespace game
