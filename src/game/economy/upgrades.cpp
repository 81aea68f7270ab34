/*
 * Holds the power-up table in memory and converts it from and to JSON text. The outer object is
 * keyed by power-up name and each value is a text that is itself one row's JSON, so a load parses
 * twice: LoadFromText walks the outer object and Upgrade::Parse reads each row. ToText goes the
 * opposite way through Upgrade::ToJson. Lookups, loading and saving work on one shared row list,
 * which a load clears and refills, so a row pointer from Find must not be kept across a reload.
 */
#include "game/economy/upgrades.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/resources.h"
#include "engine/scene/shared.h"
#include "engine/text/text.h"
#include "game/core/strings.h"
#include "game/economy/table_json.h"

namespace game {
namespace {

struct UpgradeTable {
    std::vector<std::pair<PropType, Upgrade>> rows;
};

// Splits at the dashes, so "10-15-20" gives 10, 15 and 20. As the dash is the separator, an entry
// cannot carry a minus sign. An empty text gives no list at all, which is different from an empty
// list and matches what JoinDashes writes for a missing one.
template <class N, class Parse>
std::optional<std::vector<N>> DashList(const Json& value, std::string_view what, Parse parse) {
    const std::string text = table::Text(value, what);
    if (text.empty()) return std::nullopt;
    std::vector<N> list;
    for (const std::string& piece : engine::Split(text, '-')) {
        const std::optional<N> number = parse(piece);
        if (!number) table::Fail(what, "\"" + piece + "\" is not a number");
        list.push_back(*number);
    }
    return list;
}

float NumberText(const Json& value, std::string_view what) {
    const std::string text = table::Text(value, what);
    const std::optional<float> number = engine::ParseFloat(text);
    // The dereference below relies on Fail not returning.
    if (!number) table::Fail(what, "\"" + text + "\" is not a number");
    return *number;
}

// The reverse of DashList. Floats go through FloatText because std::to_string commonly pads them
// to six decimals, as in 1.500000.
template <class N>
std::string JoinDashes(const std::optional<std::vector<N>>& list) {
    if (!list) return "";
    std::vector<std::string> pieces;
    for (const N number : *list) {
        if constexpr (std::is_floating_point_v<N>)
            pieces.push_back(engine::FloatText(number));
        else
            pieces.push_back(std::to_string(number));
    }
    return engine::Join(pieces, "-");
}

}  // namespace

// Starts from a default row. A text that parses but is no object returns that row without an
// error, whereas LoadFromText fails on a top level of that kind.
Upgrade Upgrade::Parse(std::string_view json) {
    using namespace table;
    const Json object = table::Parse(json);
    Upgrade row;
    if (!object.is_object()) return row;
    Optional(object, "name", row.name, EnumByName<LanguageKey>);
    Optional(object, "nameTwoLines", row.nameTwoLines, EnumByName<LanguageKey>);
    Optional(object, "description", row.description, EnumByName<LanguageKey>);
    Optional(object, "mysteryBoxDescription", row.mysteryBoxDescription, EnumByName<LanguageKey>);
    Optional(object, "numberOfTiers", row.numberOfTiers, Int32);
    // Stored whole, since DashList returns an optional itself: an empty text clears the list.
    if (const Json* value = Member(object, "durations"))
        row.durations = DashList<float>(*value, "durations", engine::ParseFloat);
    // The two speeds are kept as text in the table, unlike the integer fields, so they need
    // NumberText.
    Optional(object, "speed", row.speed, NumberText);
    Optional(object, "landSpeed", row.landSpeed, NumberText);
    Optional(object, "spawnProbability", row.spawnProbability, Int32);
    Optional(object, "minimumMeters", row.minimumMeters, Int32);
    Optional(object, "coinmagnetRange", row.coinmagnetRange, Int32);
    if (const Json* value = Member(object, "pricesRaw"))
        row.pricesRaw = DashList<std::int32_t>(*value, "pricesRaw", engine::ParseInt);
    Optional(object, "levelPriceMultiplyer", row.levelPriceMultiplyer, Int32);
    Optional(object, "iconName", row.iconName, Text);
    Optional(object, "weight", row.weight, Int32);
    return row;
}

// Uses the keys that Parse reads. A missing list and an empty one both become "" and read back as
// missing.
std::string Upgrade::ToJson(const Upgrade& row) {
    return Json{{"name", engine::EnumName(row.name)},
                {"nameTwoLines", engine::EnumName(row.nameTwoLines)},
                {"description", engine::EnumName(row.description)},
                {"mysteryBoxDescription", engine::EnumName(row.mysteryBoxDescription)},
                {"numberOfTiers", row.numberOfTiers},
                {"durations", JoinDashes(row.durations)},
                {"speed", engine::FloatText(row.speed)},
                {"landSpeed", engine::FloatText(row.landSpeed)},
                {"spawnProbability", row.spawnProbability},
                {"minimumMeters", row.minimumMeters},
                {"coinmagnetRange", row.coinmagnetRange},
                {"pricesRaw", JoinDashes(row.pricesRaw)},
                {"levelPriceMultiplyer", row.levelPriceMultiplyer},
                {"iconName", row.iconName},
                {"weight", row.weight}}
        .dump();
}

// With prices 500-1000 and 100 coins per set, tier 1 at set 3 of 10 costs 1000 + 300 = 1300; at
// set 40 the clamp makes it 1000 + 1000 = 2000.
std::int32_t Upgrade::getPrice(int tier, int currentTaskSet, int taskSetStoryCount) const {
    if (!pricesRaw || tier < 0 || tier >= static_cast<int>(pricesRaw->size())) return -1;
    // The inner max keeps the upper bound at 0 or more, because std::clamp is undefined when its
    // bounds are reversed.
    const int sets = std::clamp(currentTaskSet, 0, std::max(taskSetStoryCount, 0));
    return (*pricesRaw)[static_cast<std::size_t>(tier)] + levelPriceMultiplyer * sets;
}

LanguageKey Upgrade::GetName() const {
    return Strings::Get(nameTwoLines).empty() ? name : nameTwoLines;
}

namespace Upgrades {

std::vector<std::pair<PropType, Upgrade>>& upgrades() {
    return engine::Shared<UpgradeTable>().rows;
}

// A linear scan that returns the first match, or null when the kind has no row.
const Upgrade* Find(PropType type) {
    for (const auto& [key, row] : upgrades())
        if (key == type) return &row;
    return nullptr;
}

const Upgrade& Get(PropType type) {
    const Upgrade* row = Find(type);
    if (!row) throw std::out_of_range("No upgrade row for " + std::string(engine::EnumName(type)));
    return *row;
}

// A missing resource throws before the rows in memory are touched.
void LoadFile() {
    const std::optional<std::string> text = engine::Resources::Instance().Text(path);
    if (!text) throw engine::FatalError(std::string(path) + ": the table is missing");
    ReadTable(path, [&] { LoadFromText(*text); });
}

void LoadFromText(std::string_view text) {
    using namespace table;
    const Json root = ParseKeyed(text);
    auto& rows = upgrades();
    // If ParseKeyed throws, the old rows are still there; a failure after this line leaves the
    // table with just the rows read before it.
    rows.clear();
    if (!root.is_object()) Fail("top level", "not an object");
    for (const auto& [name, value] : root.items()) {
        // The key is wrapped in a Json value because EnumByName reads from one.
        const PropType key = EnumByName<PropType>(Json(name), "power-up");
        try {
            rows.emplace_back(key, Upgrade::Parse(Text(value, name)));
        } catch (const TableFormatError& error) {
            // Raised again with the power-up's name, since the inner error knows the field but not
            // the row.
            Fail(name, error.what());
        }
    }
}

std::string ToText() {
    Json root = Json::object();
    // ToJson returns text, so the row is stored as a string and not as a nested object, just as
    // LoadFromText expects.
    for (const auto& [key, row] : upgrades()) root[std::string(engine::EnumName(key))] = Upgrade::ToJson(row);
    return root.dump(1);
}

bool Save() {
    return SaveTable(path, ToText());
}

}  // namespace Upgrades
}  // namespace game
