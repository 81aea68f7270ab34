/*
 * Keeps the character rows in file order, together with a second list that maps a display position
 * to its character. LoadFromText builds both in two passes: it first collects every row, then
 * places each character at the position its row names. Find scans the rows and Get turns a missing
 * one into an exception. Both hand out access to rows inside the shared table, which loading again
 * invalidates.
 */
#include "game/economy/characters.h"

#include <nlohmann/json.hpp>

#include "engine/scene/shared.h"
#include "game/economy/table_json.h"

namespace game::Characters {
namespace {

// The two vectors belong together: after a successful load they have the same length, and each
// entry of order is meant to name a key in data.
struct CharacterTable {
    std::vector<std::pair<CharacterType, Model>> data;
    std::vector<CharacterType> order;
};

}  // namespace

std::optional<Model> Model::Parse(std::string_view json) {
    using namespace table;
    if (json.empty()) return std::nullopt;
    const Json object = table::Parse(json);
    // An empty object counts as no row at all, so a character cannot be created from defaults
    // alone; LoadFromText reports it as an error.
    if (!object.is_object() || object.empty()) return std::nullopt;
    Model row;
    Optional(object, "name", row.name, EnumByName<LanguageKey>);
    Optional(object, "modelName", row.modelName, Text);
    Optional(object, "Price", row.Price, Int32);
    Optional(object, "unlockType", row.unlockType, EnumByName<UnlockType>);
    Optional(object, "Level", row.Level, Int32);
    Optional(object, "symbolName", row.symbolName, EnumByName<LanguageKey>);
    Optional(object, "symbolSprite2dName", row.symbolSprite2dName, Text);
    Optional(object, "taskTargetKey", row.taskTargetKey, EnumByName<TaskTarget>);
    Optional(object, "buttonBgSpriteName", row.buttonBgSpriteName, Text);
    Optional(object, "buttonIconSpriteName", row.buttonIconSpriteName, Text);
    Optional(object, "freeReviveCount", row.freeReviveCount, Int32);
    Optional(object, "order", row.order, Int32);
    return row;
}

// Writes enumerations by value name, as Parse reads them, and returns text because the table
// stores each row as a string.
std::string Model::ToJson(const Model& row) {
    return Json{{"name", engine::EnumName(row.name)},
                {"modelName", row.modelName},
                {"Price", row.Price},
                {"unlockType", engine::EnumName(row.unlockType)},
                {"Level", row.Level},
                {"symbolName", engine::EnumName(row.symbolName)},
                {"symbolSprite2dName", row.symbolSprite2dName},
                {"taskTargetKey", engine::EnumName(row.taskTargetKey)},
                {"buttonBgSpriteName", row.buttonBgSpriteName},
                {"buttonIconSpriteName", row.buttonIconSpriteName},
                {"freeReviveCount", row.freeReviveCount},
                {"order", row.order}}
        .dump();
}

std::vector<std::pair<CharacterType, Model>>& characterData() {
    return engine::Shared<CharacterTable>().data;
}
std::vector<CharacterType>& characterOrder() {
    return engine::Shared<CharacterTable>().order;
}

const Model* Find(CharacterType type) {
    for (const auto& [key, row] : characterData())
        if (key == type) return &row;
    return nullptr;
}

const Model& Get(CharacterType type) {
    const Model* row = Find(type);
    // The message carries the character's value name, so the gap in the table can be found from
    // the error alone.
    if (!row) throw std::out_of_range("No character row for " + std::string(engine::EnumName(type)));
    return *row;
}

bool LoadFile() {
    return LoadTableFile(path, LoadFromText);
}

bool LoadFromText(std::string_view text) {
    using namespace table;
    const Json root = ParseKeyed(text);
    // Returns before anything is cleared, so text without rows leaves an already loaded table as
    // it was.
    if (!root.is_object() || root.empty()) return false;
    auto& data = characterData();
    auto& order = characterOrder();
    data.clear();
    order.clear();
    for (const auto& [name, value] : root.items()) {
        const CharacterType key = EnumByName<CharacterType>(Json(name), "character");
        std::optional<Model> row;
        try {
            // Each value is a string that itself holds JSON, so it is taken as text first and
            // parsed a second time.
            row = Model::Parse(Text(value, name));
        } catch (const TableFormatError& error) {
            // Puts the character's name in front of the inner error, which knows only the member.
            Fail(name, error.what());
        }
        if (!row) Fail(name, "not a character object");
        data.emplace_back(key, *row);
        // Only makes room: order grows by one placeholder per row, and the second pass writes the
        // real characters over them.
        order.push_back(CharacterType::slick);
    }
    // Needs a pass of its own, because the permitted range depends on the number of rows. With 13
    // rows, orders 0 to 12 pass and 13 fails. The orders must also differ from one another, so
    // that every placeholder is replaced.
    for (const auto& [key, row] : data) {
        if (row.order < 0 || row.order >= static_cast<int>(order.size()))
            Fail(engine::EnumName(key),
                 "order " + std::to_string(row.order) + " is outside 0.." + std::to_string(order.size() - 1));
        order[static_cast<std::size_t>(row.order)] = key;
    }
    return true;
}

std::string ToText() {
    Json root = Json::object();
    for (const auto& [key, row] : characterData())
        root[std::string(engine::EnumName(key))] = Model::ToJson(row);
    return characterData().empty() ? std::string() : root.dump(1);
}

// Checks before writing, so a refused save never touches the file through SaveTable.
bool SaveFile() {
    if (characterData().empty() || Find(CharacterType::none)) return false;
    return SaveTable(path, ToText());
}

}  // namespace game::Characters
