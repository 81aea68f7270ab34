/*
 * Loads, looks up and writes back the board rows and their display order, both held in one shared
 * HelmTable. Load and LoadFromText clear the rows, fill them through ReadRows and Helm::Parse, and
 * go on to the order only when the rows succeeded. Each row is JSON text stored as a string inside
 * the outer object, so it is parsed in a second step, and RowsText encodes it the same way. Find
 * gives a pointer into the shared vector, which a reload or an added row can leave dangling.
 */
#include "game/economy/helmets.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/scene/shared.h"
#include "game/economy/table_json.h"

namespace game::Helmets {
namespace {

struct HelmTable {
    std::vector<std::pair<HelmType, Helm>> data;
    std::vector<HelmType> order;
};

// An absent member leaves the field as it was, without a log line. A name that matches no enum
// value is logged and also leaves the field, so an unknown text key does not reject the board.
template <class E>
void ReadLogged(const Json& object, std::string_view member, E& field, std::string_view enumName) {
    const Json* value = table::Member(object, member);
    if (!value) return;
    const std::string text = table::Text(*value, member);
    if (const std::optional<E> parsed = engine::ParseEnum<E>(text))
        field = *parsed;
    else
        engine::Log::Error("{} is not one of {}!", text, enumName);
}

// Appends to the table and clears nothing, so callers empty it first. An empty object counts as
// failure, and a duplicate returns false with the rows before it still in place.
bool ReadRows(std::string_view text) {
    using namespace table;
    const Json root = table::Parse(text);
    if (!root.is_object() || root.empty()) return false;
    for (const auto& [name, value] : root.items()) {
        const HelmType key = EnumByName<HelmType>(Json(name), "board");
        Helm row;
        try {
            row = Helm::Parse(Text(value, name));
        } catch (const TableFormatError& error) {
            // Passes the message on under the board's name, which Parse is not given.
            Fail(name, error.what());
        }
        if (Find(key)) {
            engine::Log::Error("{} has exist!", name);
            return false;
        }
        helmData().emplace_back(key, row);
    }
    return true;
}

// Entries are checked against each other but not against the rows: a listed type may have no row,
// and Find then returns null.
bool ReadOrder(std::string_view text) {
    using namespace table;
    const Json root = table::Parse(text);
    if (!root.is_array() || root.empty()) return false;
    for (const Json& element : root) {
        const HelmType key = EnumByName<HelmType>(element, "board");
        for (const HelmType listed : helmOrder()) {
            if (listed == key) {
                engine::Log::Error("{} has exist!", element.get<std::string>());
                return false;
            }
        }
        helmOrder().push_back(key);
    }
    return true;
}

}  // namespace

Helm Helm::Parse(std::string_view json) {
    using namespace table;
    const Json object = table::Parse(json);
    if (!object.is_object()) Fail("board", "not an object");
    // Starts from the defaults, so a row without an unlockType is alwaysUnlocked and one without a
    // price costs 0.
    Helm row;
    ReadLogged(object, "name", row.name, "StringID");
    Optional(object, "helmModelName", row.helmModelName, Text);
    Optional(object, "price", row.price, Int32);
    ReadLogged(object, "unlockType", row.unlockType, "UnlockType");
    Optional(object, "level", row.level, Int32);
    ReadLogged(object, "description", row.description, "StringID");
    Optional(object, "useMagent", row.useMagent, Bool);
    Optional(object, "useMutiplier", row.useMutiplier, Bool);
    return row;
}

std::string Helm::ToJson(const Helm& row) {
    return Json{{"name", engine::EnumName(row.name)},
                {"helmModelName", row.helmModelName},
                {"price", row.price},
                {"unlockType", engine::EnumName(row.unlockType)},
                {"level", row.level},
                {"description", engine::EnumName(row.description)},
                {"useMagent", row.useMagent},
                {"useMutiplier", row.useMutiplier}}
        .dump();
}

std::vector<std::pair<HelmType, Helm>>& helmData() {
    return engine::Shared<HelmTable>().data;
}
std::vector<HelmType>& helmOrder() {
    return engine::Shared<HelmTable>().order;
}

const Helm* Find(HelmType type) {
    for (const auto& [key, row] : helmData())
        if (key == type) return &row;
    return nullptr;
}

Helm Get(HelmType type) {
    const Helm* row = Find(type);
    if (!row) throw std::out_of_range("No board row for " + std::string(engine::EnumName(type)));
    return *row;
}

bool Load() {
    helmData().clear();
    const std::optional<std::string> rows = LoadTable(path);
    if (!rows || !ReadTable(path, [&] { return ReadRows(*rows); })) return false;
    helmOrder().clear();
    const std::optional<std::string> order = LoadTable(orderPath);
    return order && ReadTable(orderPath, [&] { return ReadOrder(*order); });
}

bool LoadFromText(std::string_view rows, std::string_view order) {
    helmData().clear();
    if (!ReadRows(rows)) return false;
    helmOrder().clear();
    return ReadOrder(order);
}

std::string RowsText() {
    Json root = Json::object();
    for (const auto& [key, row] : helmData()) root[std::string(engine::EnumName(key))] = Helm::ToJson(row);
    return root.dump(1);
}

std::string OrderText() {
    Json list = Json::array();
    for (const HelmType type : helmOrder()) list.push_back(engine::EnumName(type));
    return list.dump();
}

bool Save() {
    const bool rows = SaveTable(path, RowsText());
    // SaveTable stands before `rows` in the condition so that a failed first write does not skip
    // the second.
    return SaveTable(orderPath, OrderText()) && rows;
}

}  // namespace game::Helmets
