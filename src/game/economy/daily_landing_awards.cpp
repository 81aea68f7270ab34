/*
 * Keeps the login awards in one shared vector, filled from JSON text and written back in the same
 * form. The text is an array of strings, each holding one award's JSON object, so reading and
 * writing both work in two layers. Lookups by day read that vector, so they find nothing until a
 * load has filled it.
 */
#include "game/economy/daily_landing_awards.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/scene/shared.h"
#include "game/economy/table_json.h"

namespace game {
namespace {

struct DailyTable {
    std::vector<DailyLandingAward> awards;
};

// An absent member leaves `field` as it was. One that is not a string, or names no enumerator,
// does the same but also logs the whole award text.
template <class E>
void ReadLenient(const Json& object, std::string_view name, E& field, std::string_view whole) {
    const Json* value = table::Member(object, name);
    if (!value) return;
    const std::optional<E> parsed =
        value->is_string() ? engine::ParseEnum<E>(value->get<std::string>()) : std::nullopt;
    if (parsed)
        field = *parsed;
    else
        engine::Log::Error("{}Parse Error.", whole);
}

}  // namespace

DailyLandingAward& DailyLandingAward::Parse(std::string_view json) {
    const Json award = table::Parse(json);
    if (!award.is_object()) table::Fail("award", "not an object");
    ReadLenient(award, "type", type, json);
    table::Optional(award, "Amount", Amount, table::Int32);
    ReadLenient(award, "chestType", chestType, json);
    ReadLenient(award, "characterType", characterType, json);
    table::Optional(award, "characterThemeIndex", characterThemeIndex, table::Int32);
    return *this;
}

std::string DailyLandingAward::ToJson() const {
    return Json{{"type", engine::EnumName(type)},
                {"Amount", Amount},
                {"chestType", engine::EnumName(chestType)},
                {"characterType", engine::EnumName(characterType)},
                {"characterThemeIndex", characterThemeIndex}}
        .dump();
}

namespace DailyLandingAwards {

std::vector<DailyLandingAward>& awards() {
    return engine::Shared<DailyTable>().awards;
}

bool LoadFile() {
    return LoadTableFile(path, LoadFromText);
}

bool LoadFromText(std::string_view text) {
    const Json root = table::Parse(text);
    // Returns before the shared table is touched, so rows from an earlier load survive an empty or
    // non-array root.
    if (!root.is_array() || root.empty()) return false;
    std::vector<DailyLandingAward>& table = awards();
    // Each row restarts from defaults, so a member missing in the new text cannot keep its value
    // from an earlier load.
    table.assign(root.size(), DailyLandingAward{});
    for (std::size_t i = 0; i < root.size(); ++i) {
        const std::string what = "day " + std::to_string(i + 1);
        try {
            table[i].Parse(table::Text(root[i], what));
        } catch (const TableFormatError& error) {
            table::Fail(what, error.what());
        }
    }
    return true;
}

const DailyLandingAward* GetDailyLandingAwardByID(int dayId) {
    const std::vector<DailyLandingAward>& table = awards();
    // With 7 rows, day 1 reads element 0, day 7 element 6, and days 0 and 8 give null. The pointer
    // leads into the shared vector, so a reload can invalidate it.
    if (dayId < 1 || dayId > static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(dayId - 1)];
}

std::string ToText() {
    Json list = Json::array();
    for (const DailyLandingAward& award : awards()) list.push_back(award.ToJson());
    return list.dump(1);
}

bool SaveFile() {
    if (awards().empty()) return false;
    return SaveTable(path, ToText());
}

}  // namespace DailyLandingAwards
}  // namespace game
