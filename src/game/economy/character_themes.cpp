/*
 * Keeps each character's outfits in one shared table and converts them to and from nested JSON.
 * The file maps a character name to a list stored as text, and each list element is again text
 * holding one outfit object, so loading unwraps three levels and ToText wraps them again. Lookups
 * return pointers into the table, which stay good only until it is loaded again or edited.
 */
#include "game/economy/character_themes.h"

#include <nlohmann/json.hpp>

#include "engine/scene/shared.h"
#include "game/economy/table_json.h"

namespace game {
namespace {

// A vector of pairs rather than a map, so the entries keep the order in which they were appended.
struct ThemeTable {
    std::vector<std::pair<Characters::CharacterType, std::vector<CharacterTheme>>> themes;
};

}  // namespace

// Starts from a default theme and reads the members into it one by one. Enumerations are read by
// value name, which is how ToJson writes them, so renaming an enumerator changes the file format.
CharacterTheme CharacterTheme::Parse(std::string_view json) {
    using namespace table;
    const Json object = table::Parse(json);
    if (!object.is_object()) Fail("outfit", "not an object");
    CharacterTheme theme;
    Optional(object, "price", theme.price, Int32);
    Optional(object, "unlockType", theme.unlockType, EnumByName<Characters::UnlockType>);
    Optional(object, "buttonBgSpriteName", theme.buttonBgSpriteName, Text);
    Optional(object, "buttonIconSpriteName", theme.buttonIconSpriteName, Text);
    Optional(object, "unlockDescription", theme.unlockDescription, EnumByName<LanguageKey>);
    Optional(object, "title", theme.title, EnumByName<LanguageKey>);
    Optional(object, "description", theme.description, Text);
    Optional(object, "uiPriority", theme.uiPriority, Int32);
    return theme;
}

std::string CharacterTheme::ToJson(const CharacterTheme& theme) {
    return Json{{"price", theme.price},
                {"unlockType", engine::EnumName(theme.unlockType)},
                {"buttonBgSpriteName", theme.buttonBgSpriteName},
                {"buttonIconSpriteName", theme.buttonIconSpriteName},
                {"unlockDescription", engine::EnumName(theme.unlockDescription)},
                {"title", engine::EnumName(theme.title)},
                {"description", theme.description},
                {"uiPriority", theme.uiPriority}}
        .dump();
}

namespace CharacterThemes {

std::vector<std::pair<Characters::CharacterType, std::vector<CharacterTheme>>>& characterCustomThemes() {
    return engine::Shared<ThemeTable>().themes;
}

bool LoadFile() {
    return LoadTableFile(path, LoadFromText);
}

bool LoadFromText(std::string_view text) {
    using namespace table;
    const Json root = ParseKeyed(text);
    if (!root.is_object()) return false;
    auto& themes = characterCustomThemes();
    // Cleared only once the top level has proved to be an object; a false return above leaves the
    // earlier table in place.
    themes.clear();
    for (const auto& [name, value] : root.items()) {
        const auto key = EnumByName<Characters::CharacterType>(Json(name), "character");
        const Json list = ParseNested(value, name);
        std::vector<CharacterTheme> outfits;
        // A nested value that is not an array still gives the character an entry, with no outfits
        // in it.
        if (list.is_array()) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                // Counted from 1 to agree with the outfit index used in the game: list[0] of lee
                // is reported as "lee outfit 1" and is fetched with index 1.
                const std::string what = name + " outfit " + std::to_string(i + 1);
                try {
                    outfits.push_back(CharacterTheme::Parse(Text(list[i], what)));
                } catch (const TableFormatError& error) {
                    // Raised again with the outfit's name in front, since the inner error knows
                    // only the member that failed.
                    Fail(what, error.what());
                }
            }
        }
        themes.emplace_back(key, std::move(outfits));
    }
    return true;
}

const std::vector<CharacterTheme>* TryGetCustomThemesForChar(Characters::CharacterType type) {
    for (const auto& [key, outfits] : characterCustomThemes())
        if (key == type) return &outfits;
    return nullptr;
}

const CharacterTheme* GetThemeForCharacter(Characters::CharacterType type, int index) {
    const std::vector<CharacterTheme>* outfits = TryGetCustomThemesForChar(type);
    // With three outfits, index 3 gives the element at 2, while 0 and 4 give null. The test for 0
    // and below also keeps the subtraction in the next line from wrapping when it is cast to an
    // unsigned size.
    if (index <= 0 || !outfits || index > static_cast<int>(outfits->size())) return nullptr;
    return &(*outfits)[static_cast<std::size_t>(index - 1)];
}

std::string ToText() {
    Json root = Json::object();
    for (const auto& [key, outfits] : characterCustomThemes()) {
        Json list = Json::array();
        for (const CharacterTheme& theme : outfits) list.push_back(CharacterTheme::ToJson(theme));
        // Stored as a string, not as a nested array, because LoadFromText expects the list to be
        // text.
        root[std::string(engine::EnumName(key))] = list.dump();
    }
    return root.dump(1);
}

bool SaveFile() {
    return SaveTable(path, ToText());
}

}  // namespace CharacterThemes
}  // namespace game
