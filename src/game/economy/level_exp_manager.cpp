/*
 * Reads the level bands from a table and answers per-level questions from them: experience
 * coefficient, gems, mission set awards and a weighted random prize. The bands live in one shared
 * list, separate from the LevelExpManager instance, so the lookups are static. LoadFile fills the
 * list through LoadFromText and LevelExpData::Parse, or with defaults when there is no table. The
 * lookups go through FindBand and have their own answer for a level without a band, so they also
 * work before a load.
 */
#include "game/economy/level_exp_manager.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/shared.h"
#include "engine/text/text.h"
#include "game/economy/table_json.h"

namespace game {
namespace {

constexpr std::string_view kPath = "Characters/levelExp";

struct LevelBands {
    std::vector<std::pair<std::int32_t, LevelExpManager::LevelExpData>> bands;
};

template <class Entry>
const Entry& WeightedPick(const std::vector<Entry>& entries, float r) {
    float sum = 0;
    for (const Entry& entry : entries) sum += entry.weight;
    const float threshold = sum * r;
    float total = 0;
    for (const Entry& entry : entries) {
        total += entry.weight;
        if (threshold <= total) return entry;
    }
    return entries.front();
}

}  // namespace

std::vector<std::pair<std::int32_t, LevelExpManager::LevelExpData>>& LevelExpManager::levelExpDatas() {
    return engine::Shared<LevelBands>().bands;
}

LevelExpManager::LevelExpData& LevelExpManager::LevelExpData::Parse(std::string_view json) {
    using namespace table;
    const Json band = table::Parse(json);
    if (!band.is_object()) Fail("band", "not an object");
    Optional(band, "minLevel", minLevel, Int32);
    Optional(band, "maxLevel", maxLevel, Int32);
    Optional(band, "expCoefficient", expCoefficient, Int32);
    Optional(band, "levelupReward", levelupReward, Int32);
    Optional(band, "levelAwardAmount", levelAwardAmount, Int32);
    if (const Json* awards = Member(band, "levelAwards")) {
        if (!awards->is_array()) Fail("levelAwards", "not an array");
        // A list that is present replaces the old one whole; without the clear, parsing twice into
        // the same band would append.
        levelAwards.clear();
        for (const Json& item : *awards) {
            LevelAwardStruct award;
            Optional(item, "levelAwardType", award.levelAwardType, EnumByNumber<LevelAwardType>);
            Optional(item, "awardNum", award.awardNum, Int32);
            levelAwards.push_back(award);
        }
    }
    if (const Json* prizes = Member(band, "prizeEntries")) {
        if (!prizes->is_array()) Fail("prizeEntries", "not an array");
        prizeEntries.clear();
        for (const Json& item : *prizes) {
            PrizeEntry prize;
            Optional(item, "itemType", prize.itemType, EnumByNumber<PrizeEntryType>);
            if (const Json* weight = Member(item, "weight")) prize.weight = float(Number(*weight, "weight"));
            Optional(item, "min", prize.min, Int32);
            Optional(item, "max", prize.max, Int32);
            prizeEntries.push_back(prize);
        }
    }
    return *this;
}

std::string LevelExpManager::LevelExpData::ToJson() const {
    Json band = {{"minLevel", minLevel},
                 {"maxLevel", maxLevel},
                 {"expCoefficient", expCoefficient},
                 {"levelupReward", levelupReward},
                 {"levelAwardAmount", levelAwardAmount},
                 {"levelAwards", Json::array()},
                 {"prizeEntries", Json::array()}};
    // Enums go out as numbers because Parse reads them back with EnumByNumber.
    for (const LevelAwardStruct& award : levelAwards)
        band["levelAwards"].push_back(
            {{"levelAwardType", int(award.levelAwardType)}, {"awardNum", award.awardNum}});
    for (const PrizeEntry& prize : prizeEntries)
        band["prizeEntries"].push_back({{"itemType", int(prize.itemType)},
                                        {"weight", prize.weight},
                                        {"min", prize.min},
                                        {"max", prize.max}});
    return band.dump();
}

const LevelExpManager::PrizeEntry& LevelExpManager::LevelExpData::Roll(float r) const {
    return WeightedPick(prizeEntries, r);
}

const LevelExpManager::PrizeEntry& LevelExpManager::LevelExpData::Roll() const {
    return Roll(engine::Random::Value());
}

LevelExpManager& LevelExpManager::Instance() {
    return engine::Shared<LevelExpManager>();
}

// Appends without clearing, so it expects an empty table. The first match wins and maxLevel is
// exclusive: levels 1 to 9 use coefficient 29, and 10 to 19 use 39. All three prizes have weight
// 0, so Roll gives the first.
void LevelExpManager::FillDefaults() {
    const auto band = [](int min, int max, int coefficient) {
        LevelExpData data;
        data.minLevel = min;
        data.maxLevel = max;
        data.expCoefficient = coefficient;
        data.levelupReward = kDefaultLevelupReward;
        data.levelAwardAmount = 2;
        data.levelAwards.assign(2, LevelAwardStruct{});
        data.prizeEntries.assign(3, PrizeEntry{});
        return data;
    };
    levelExpDatas().emplace_back(0, band(1, 10, 29));
    levelExpDatas().emplace_back(1, band(2, 20, 39));
}

std::string LevelExpManager::ToText() {
    Json root = Json::object();
    for (const auto& [number, band] : levelExpDatas()) root[std::to_string(number)] = band.ToJson();
    return root.dump(1);
}

bool LevelExpManager::SaveFile() {
    // An empty table is not written, since LoadFromText would refuse it.
    if (levelExpDatas().empty()) return false;
    return SaveTable(kPath, ToText());
}

bool LevelExpManager::LoadFile() {
    const std::optional<std::string> text = LoadTable(kPath);
    if (!text) {
        // The shipped table always exists; the defaults only keep a broken install playable.
        FillDefaults();
        SaveFile();
        engine::Log::Error("The level band file {} is missing.", kPath);
        return false;
    }
    return ReadTable(kPath, [&] { return LoadFromText(*text); });
}

bool LevelExpManager::LoadFromText(std::string_view text) {
    using namespace table;
    const Json root = ParseKeyed(text);
    if (!root.is_object() || root.empty()) return false;
    auto& bands = levelExpDatas();
    // Cleared only once the root is known to be usable, so unusable text leaves the old bands in
    // place.
    bands.clear();
    for (const auto& [name, value] : root.items()) {
        const std::optional<int> number = engine::ParseInt(name);
        // The character check refuses forms that a number parser might accept, such as a leading
        // plus or space.
        if (!number || name.empty() || name.find_first_not_of("-0123456789") != std::string::npos)
            Fail(name, "a band number must be a decimal integer");
        for (const auto& [existing, band] : bands)
            if (existing == *number) Fail(name, "band number given twice");
        LevelExpData band;
        try {
            band.Parse(Text(value, name));
        } catch (const TableFormatError& error) {
            Fail("band " + name, error.what());
        }
        bands.emplace_back(*number, std::move(band));
    }
    return true;
}

// The first band that contains the level wins, so overlapping bands depend on table order. With
// bands numbered 1, 2 and 3 the count is 3, so a level above them all ends at band 3, whatever its
// range. The number is tested during the walk, so a band numbered that high hides the ones after
// it. Null means no band qualified; a reload invalidates the pointer.
const LevelExpManager::LevelExpData* LevelExpManager::FindBand(int level) {
    const auto& bands = levelExpDatas();
    for (const auto& [number, band] : bands) {
        if (band.Contains(level)) return &band;
        if (number >= static_cast<int>(bands.size())) return &band;
    }
    return nullptr;
}

// ExpToPass builds on this: with the default 29, level 3 needs 29 * 2 + 8 = 66.
int LevelExpManager::GetExpCoefficient(int level) {
    const LevelExpData* band = FindBand(level);
    return band ? band->expCoefficient : kDefaultExpCoefficient;
}

// Amounts are assigned, not added: two Coin entries of 100 and 50 give 50. Without a band the map
// is empty.
std::map<LevelExpManager::LevelAwardType, int> LevelExpManager::GetTaskLevelRewards(int level) {
    std::map<LevelAwardType, int> rewards;
    if (const LevelExpData* band = FindBand(level))
        for (const LevelAwardStruct& award : band->levelAwards)
            rewards[award.levelAwardType] = award.awardNum;
    return rewards;
}

LevelExpManager::PrizeEntry LevelExpManager::GetLevelFreeViewBox(int level) {
    const LevelExpData* band = FindBand(level);
    // Roll needs at least one entry. Without one the caller gets an SEB entry whose min and max
    // are 0.
    if (!band || band->prizeEntries.empty()) return PrizeEntry{};
    return band->Roll();
}

int LevelExpManager::GetLevelupReward(int level) {
    const LevelExpData* band = FindBand(level);
    return band ? band->levelupReward : kDefaultLevelupReward;
}

}  // namespace game
