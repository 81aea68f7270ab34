// Packs the catalogue tables that designers edit (readable JSON under data/tables) into the nested
// text the game's loaders read: rows as JSON text inside JSON strings, and, in the tables written in
// field-name form, enumerations as their numbers.
//
//     undertube-pack data/tables build/packed
//
// A name that is no value of its enumeration stops the build with the file and the row.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/language_key.h"
#include "game/economy/character_type.h"
#include "game/economy/chest_type.h"
#include "game/economy/level_exp_manager.h"
#include "game/economy/prop_type.h"
#include "game/economy/reward_type.h"

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;
using game::LevelExpManager;

// Signals a table that can't be packed. The row packers throw it naming only the row, the step
// helper in Pack puts the source file in front, and main prints the result and ends with 1.
struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A member named twice in one object would lose one of its two values without a word from the JSON
// reader, so it stops the build instead.
Json Read(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw PackError(file.string() + ": cannot be read");
    // Works as a stack whose last set belongs to the innermost open object. The same name may
    // therefore appear in two different objects, such as "type" in every row, but not twice in
    // one.
    std::vector<std::set<std::string>> names;  // one set for each object being read
    const auto refuseRepeats = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) names.emplace_back();
        if (event == Json::parse_event_t::object_end) names.pop_back();
        if (event == Json::parse_event_t::key && !names.back().insert(parsed.get<std::string>()).second)
            throw PackError(file.string() + ": \"" + parsed.get<std::string>() + "\" is given twice");
        // Returning true keeps the value just parsed; false would drop it from the result.
        return true;
    };
    // Only the reader's own errors are caught here. A PackError thrown by the callback passes
    // straight through, as it already carries the file name.
    try {
        return Json::parse(in, refuseRepeats);
    } catch (const Json::parse_error& error) {
        throw PackError(file.string() + ": " + error.what());
    }
}

void Write(const fs::path& file, const Json& value) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file);
    // Indents one tab a level. Nested rows are strings by now, so each stays on a single line with
    // its quotes escaped. A failed open also leaves the stream failed, so the one check below
    // covers both opening and writing.
    out << value.dump(1, '\t');
    if (!out) throw PackError(file.string() + ": cannot be written");
}

// Rewrites a member given by value name as its number; a member that is already a number stays.
template <class E>
void ToNumber(Json& object, const char* member, const std::string& where) {
    // An absent member is passed over without an error, so callers can name members that only some
    // rows have.
    if (!object.is_object() || !object.contains(member) || !object[member].is_string()) return;
    const std::string name = object[member].get<std::string>();
    const std::optional<E> value = engine::ParseEnum<E>(name);
    if (!value) throw PackError(where + ": " + member + " \"" + name + "\" names no value");
    object[member] = static_cast<int>(*value);
}

// The returned text becomes a JSON string, not an object: {"a": 1} turns into "{\"a\":1}", which
// the reader must parse a second time.
Json Nest(const Json& row) {
    return row.dump();
}

// {"key": {row}} -> {"key": "row text"}
Json NestMembers(const Json& rows) {
    // Starting from an explicit object makes an empty table come out as {} and not as null.
    Json packed = Json::object();
    for (const auto& [key, row] : rows.items()) packed[key] = Nest(row);
    return packed;
}

Json NestElements(const Json& rows) {
    Json packed = Json::array();
    for (const Json& row : rows) packed.push_back(Nest(row));
    return packed;
}

// Joins a list into one text, so [3, 5, 8] gives "3-5-8". A value already written as text is
// returned as it stands, and an empty list gives empty text.
std::string Dashes(const Json& list) {
    if (list.is_string()) return list.get<std::string>();
    std::string text;
    for (const Json& item : list) {
        if (!text.empty()) text += "-";
        text += item.is_string() ? item.get<std::string>() : item.dump();
    }
    return text;
}

Json PackThemes(const Json& source) {
    Json packed = Json::object();
    // Nests twice: each outfit becomes text, then the whole list of those texts becomes text again
    // under its character.
    for (const auto& [character, outfits] : source.items()) packed[character] = NestElements(outfits).dump();
    return packed;
}

// Takes its table by value because the rows are rewritten in place before nesting; the caller's
// copy stays as read.
Json PackUpgrades(Json source) {
    for (auto& [type, row] : source.items()) {
        for (const char* list : {"durations", "pricesRaw"})
            if (row.contains(list)) row[list] = Dashes(row[list]);
        // Numeric speeds become text, so 1.5 is stored as "1.5"; speeds already given as text are
        // left alone.
        for (const char* number : {"speed", "landSpeed"})
            if (row.contains(number) && row[number].is_number()) row[number] = row[number].dump();
    }
    return NestMembers(source);
}

Json PackBands(Json source) {
    for (auto& [number, band] : source.items()) {
        const std::string where = "band " + number;
        // Accepts a short form, {"X": 5}, and expands it to [{"levelAwardType": "X", "awardNum":
        // 5}]. This must come before the loop below, which turns the type names of both forms into
        // numbers.
        if (band.contains("levelAwards") && band["levelAwards"].is_object()) {
            Json awards = Json::array();
            for (const auto& [type, amount] : band["levelAwards"].items())
                awards.push_back({{"levelAwardType", type}, {"awardNum", amount}});
            band["levelAwards"] = awards;
        }
        if (band.contains("levelAwards")) {
            for (Json& award : band["levelAwards"])
                ToNumber<LevelExpManager::LevelAwardType>(award, "levelAwardType", where);
            // Counts the award rows and does not add up their amounts: two awards of 5 each give
            // 2. A value given in the source is overwritten.
            band["levelAwardAmount"] = band["levelAwards"].size();
        }
        if (band.contains("prizeEntries"))
            for (Json& prize : band["prizeEntries"])
                ToNumber<LevelExpManager::PrizeEntryType>(prize, "itemType", where);
    }
    return NestMembers(source);
}

Json PackChests(Json source) {
    for (auto& [type, chest] : source.items()) {
        // The member's key doubles as the chest's type. The key keeps the name, while the copy
        // inside the row becomes a number on the next line.
        chest["type"] = type;
        ToNumber<game::ChestType>(chest, "type", type);
        ToNumber<game::UnlockType>(chest, "unlockType", type);
        Json pools = Json::array();
        // Names are converted before the slot is copied into its pool, since later changes to the
        // slot would not reach the copy. A chest with no slots gets an empty list of pools.
        for (Json& slot : chest["slots"]) {
            for (Json& entry : slot) ToNumber<game::PrizeEntryType>(entry, "itemType", type);
            pools.push_back({{"prizeEntries", slot}});
        }
        chest.erase("slots");
        chest["PrizeEntryses"] = pools;
    }
    return NestMembers(source);
}

Json PackChestTemplates(Json source) {
    for (auto& [type, preview] : source.items()) {
        ToNumber<game::LanguageKey>(preview, "description", type);
        for (Json& feature : preview["features"]) {
            // Features are bare values in a list, whereas ToNumber rewrites a named member, so
            // each one is placed in a temporary object and taken out again.
            Json holder = {{"feature", feature}};
            ToNumber<game::PrizeEntryType>(holder, "feature", type);
            feature = holder["feature"];
        }
    }
    return NestMembers(source);
}

Json PackPrizeTemplates(Json source) {
    for (auto& [type, prize] : source.items()) {
        ToNumber<game::LanguageKey>(prize, "description", type);
        ToNumber<game::Characters::CharacterType>(prize, "characterType", type);
        ToNumber<game::PropType>(prize, "propType", type);
    }
    return NestMembers(source);
}

// Each set ends up as one string holding a list of row strings, so reading a row takes three
// parses: the file, the set and the row.
Json PackSets(const Json& sets) {
    Json packed = Json::array();
    for (const Json& set : sets) packed.push_back(NestElements(set).dump());
    return packed;
}

// Each achievement is its goal and its reward joined by a hyphen, the reward in field-name form.
Json PackAchievements(const Json& source) {
    Json packed = Json::array();
    for (std::size_t i = 0; i < source.size(); ++i) {
        // Works on a copy because looking up a missing member with [] adds it as null, which a
        // constant row does not allow.
        Json row = source[i];
        const Json task = {{"type", row["type"]}, {"goal", row["goal"]}};
        Json info = {
            {"icon", row["icon"]}, {"rewardType", row["rewardType"]}, {"rewardAmount", row["rewardAmount"]}};
        ToNumber<game::RewardType>(info, "rewardType", "achievement " + std::to_string(i));
        const std::string text = task.dump() + "-" + info.dump();
        // The joining hyphen must be the only one in the text. This also refuses negative numbers:
        // a goal of -1 would make the count 2.
        if (std::count(text.begin(), text.end(), '-') != 1)
            throw PackError("achievement " + std::to_string(i) + ": a hyphen inside the row would split it");
        packed.push_back(text);
    }
    return packed;
}

void Pack(const fs::path& in, const fs::path& out) {
    const auto from = [&](const char* name) {
        const fs::path file = in / name;
        return std::pair{file, Read(file)};
    };
    // Reading happens outside the try block, as Read's errors already name the file. Tables are
    // packed in order, so when one fails, those before it have already been written.
    const auto step = [&](const char* name, auto body) {
        auto [file, source] = from(name);
        try {
            body(source);
        } catch (const PackError& error) {
            throw PackError(file.string() + ": " + error.what());
        } catch (const Json::exception& error) {
            // Reached, for example, when at() finds no member such as "boards" or "chests" in the
            // table.
            throw PackError(file.string() + ": " + error.what());
        }
    };
    step("characters.json", [&](const Json& s) { Write(out / "Characters/data.txt", NestMembers(s)); });
    step("character_themes.json",
         [&](const Json& s) { Write(out / "Text/CharacterThemes.txt", PackThemes(s)); });
    step("helms.json", [&](const Json& s) {
        Write(out / "Text/Helm.txt", NestMembers(s.at("boards")));
        // The order is written as plain JSON, without nesting.
        Write(out / "Text/HelmOrder.txt", s.at("order"));
    });
    step("upgrades.json", [&](const Json& s) { Write(out / "Text/Upgrades.txt", PackUpgrades(s)); });
    step("level_bands.json", [&](const Json& s) { Write(out / "Characters/levelExp.txt", PackBands(s)); });
    step("chests.json", [&](const Json& s) {
        Write(out / "Text/Chest/chest.txt", PackChests(s.at("chests")));
        Write(out / "Text/Chest/chestTemplate.txt", PackChestTemplates(s.at("chestTemplates")));
        Write(out / "Text/Chest/prizeEntryTemplate.txt", PackPrizeTemplates(s.at("prizeEntryTemplates")));
    });
    step("daily_landing.json", [&](const Json& s) { Write(out / "Text/dailyLanding.txt", NestElements(s)); });
    step("missions.json", [&](const Json& s) {
        Write(out / "Text/Task/taskTemplates.txt", NestMembers(s.at("templates")));
        Write(out / "Text/Task/storylineTasks.txt", PackSets(s.at("storyline")));
        Write(out / "Text/Task/repeatableTasks.txt", PackSets(s.at("repeatable")));
    });
    step("achievements.json",
         [&](const Json& s) { Write(out / "Text/Task/Achievements.txt", PackAchievements(s)); });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: undertube-pack SOURCE_FOLDER PACKED_FOLDER\n";
        return 2;
    }
    try {
        // Failures other than PackError, such as a folder that cannot be created, also end in the
        // handler below, with the library's own message.
        Pack(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
