// The chest tables: what each kind of chest costs and which prize slots it rolls, how its preview is
// shown, and for each kind of prize how it is shown and paid.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/language_key.h"
#include "game/economy/character_type.h"
#include "game/economy/chest_type.h"
#include "game/economy/prop_type.h"

namespace game {

struct PrizeEntry {
    PrizeEntryType itemType = PrizeEntryType::Coin;
    float weight = 0;  // relative chance within its pool
    std::int32_t min = 0;
    std::int32_t max = 0;  // exclusive; after a roll both hold the amount drawn
};

struct PrizeEntryPool {
    std::vector<PrizeEntry> prizeEntries;

    // One weighted pick; `r` is in [0, 1]. The first entry when none reaches the threshold.
    const PrizeEntry& Roll(float r) const;
    const PrizeEntry& Roll() const;
};

struct Chest {
    ChestType type = ChestType::Normal;
    UnlockType unlockType = UnlockType::coin;
    std::int32_t price = 0;
    std::int32_t entryCount = 0;                // prize slots rolled
    std::vector<PrizeEntryPool> PrizeEntryses;  // one pool per slot

    Chest& Parse(std::string_view json);
    std::string ToJson() const;

    // One prize per slot. The first game chest a profile ever opens (counted in `gameChestsOpened`)
    // always gives one small experience box in its first slot.
    std::vector<PrizeEntry> Roll(std::int32_t& gameChestsOpened) const;
    // The same, counting in the profile.
    std::vector<PrizeEntry> Roll() const;
};

// A headline prize of a chest preview: its icon and the range "min-max".
struct XY {
    std::string icon;
    std::int32_t min = 0;
    std::int32_t max = 0;
};

struct ChestTemplate {
    LanguageKey description{};
    XY one;
    XY two;
    std::vector<PrizeEntryType> features;  // prize kinds shown as feature cards

    ChestTemplate& Parse(std::string_view json);
    std::string ToJson() const;
};

struct PrizeEntryTemplate {
    LanguageKey description{};
    std::string bg_small;
    std::string bg_large;
    std::string icon;
    bool isSymbol = false;  // tokens of characterType
    Characters::CharacterType characterType = Characters::CharacterType::slick;
    bool isProp = false;  // a stock of propType
    PropType propType = PropType::_notset;
    bool isExp = false;  // ExpPoint experience per unit
    std::int32_t ExpPoint = 0;

    PrizeEntryTemplate& Parse(std::string_view json);
    std::string ToJson() const;

    bool UseSlider() const { return isSymbol; }
    std::int32_t Total() const;  // the character's Price for a token prize, else -1
    std::int32_t Have() const;   // tokens collected so far for a token prize, else -1
    // Pays `amount` units by the first flag set; nothing when none is.
    void PayoutReward(ChestType chestType, int amount) const;
};

namespace ChestsData {

inline constexpr std::string_view chestPath = "Text/Chest/chest";
inline constexpr std::string_view chestTemplatePath = "Text/Chest/chestTemplate";
inline constexpr std::string_view prizeEntryTemplatePath = "Text/Chest/prizeEntryTemplate";

std::map<ChestType, Chest>& chests();
std::map<ChestType, ChestTemplate>& chestTemplates();
std::map<PrizeEntryType, PrizeEntryTemplate>& prizeEntryTemplates();

// Chests, chest templates, prize templates. A missing table gets default rows and a log line.
void LoadFile();
void LoadChestsFromText(std::string_view text);
void LoadChestTemplatesFromText(std::string_view text);
void LoadPrizeEntryTemplatesFromText(std::string_view text);

// The three tables in the format they are read in, and their writing for authoring.
std::string ChestsText();
std::string ChestTemplatesText();
std::string PrizeEntryTemplatesText();
bool SaveChestFile();
bool SaveChestTemplateFile();
bool SavePrizeEntryTemplateFile();

const Chest* GetChest(ChestType type);
const ChestTemplate* GetChestTemplate(ChestType type);
const PrizeEntryTemplate* GetPrizeEntryTemplate(PrizeEntryType type);

}  // namespace ChestsData
}  // namespace game
