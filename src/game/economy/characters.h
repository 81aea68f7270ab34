// The playable characters: texts, model, price and unlock rule, token presentation, free revives
// and display position. Loaded once at start-up, read-only afterwards. Ownership is the profile's:
// a character is owned when it is free or its collected tokens reach its Price.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/language_key.h"
#include "game/economy/character_type.h"
#include "game/economy/task_target.h"

namespace game::Characters {

struct Model {
    LanguageKey name{};
    std::string modelName;
    // coins and keys: the price in that currency; symbols: the tokens that complete the character.
    std::int32_t Price = 0;
    UnlockType unlockType = UnlockType::free;
    std::int32_t Level = 0;  // player level the character requires
    LanguageKey symbolName{};
    std::string symbolSprite2dName;
    TaskTarget taskTargetKey = TaskTarget::none;  // reported when bought with coins
    std::string buttonBgSpriteName;
    std::string buttonIconSpriteName;
    std::int32_t freeReviveCount = 0;  // free revives in every run
    std::int32_t order = 0;            // display position, and the index of per-character run counters

    // Nothing for empty text, a non-object or an empty object; a malformed member is a format error.
    static std::optional<Model> Parse(std::string_view json);
    static std::string ToJson(const Model& row);
};

inline constexpr std::string_view path = "Characters/data";

// File order.
std::vector<std::pair<CharacterType, Model>>& characterData();
// Entry i is the character whose order is i.
std::vector<CharacterType>& characterOrder();

// Null when the character has no row.
const Model* Find(CharacterType type);
// Throws when the character has no row, as readers rely on every character having one.
const Model& Get(CharacterType type);

bool LoadFile();
bool LoadFromText(std::string_view text);
// The table in the format it is read in; empty when there is nothing to write.
std::string ToText();
// Writes the table for authoring; false when it is empty or holds the key `none`.
bool SaveFile();

}  // namespace game::Characters
