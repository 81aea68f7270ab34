/*
 * Parses packaged tables and checks each value's type, turning every parse or type error into a
 * TableFormatError. LoadTableFile fetches the text and runs the loader inside ReadTable, which
 * makes such an error fatal. A missing or empty resource is only a false result, so callers can
 * treat it differently from a malformed one.
 */
#include "game/economy/table_json.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/scene/resources.h"

namespace game::table {

void Fail(std::string_view what, std::string_view cause) {
    throw TableFormatError(std::string(what) + ": " + std::string(cause));
}

// A number too large for a double is no parse error to the library, but is malformed all the same.
Json Parse(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw TableFormatError(error.what());
    }
}

Json ParseKeyed(std::string_view text) {
    std::set<std::string> names;
    const auto refuseRepeats = [&names](int depth, Json::parse_event_t event, Json& parsed) {
        constexpr int kTopLevel = 1;
        // The parser reports keys of the outermost object at depth 1; repeats in nested objects
        // are deeper and are not checked.
        if (depth == kTopLevel && event == Json::parse_event_t::key) {
            const std::string& name = parsed.get_ref<const std::string&>();
            // Fail's exception is not a Json::exception, so it passes the catch below with its own
            // message.
            if (!names.insert(name).second) Fail(name, "given twice");
        }
        // Returning false would drop the value from the parsed result.
        return true;
    };
    try {
        return Json::parse(text, refuseRepeats);
    } catch (const Json::exception& error) {
        throw TableFormatError(error.what());
    }
}

Json ParseNested(const Json& value, std::string_view what) {
    const std::string text = Text(value, what);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        Fail(what, error.what());
    }
}

// The pointer leads into the given object, so it must not outlive it. A value that is not an
// object answers null too.
const Json* Member(const Json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

std::int64_t Int64(const Json& value, std::string_view what) {
    if (!value.is_number_integer()) Fail(what, "expected a whole number, found " + value.dump());
    // Values above the signed range wrap: 18446744073709551615 becomes -1.
    if (value.is_number_unsigned()) return static_cast<std::int64_t>(value.get<std::uint64_t>());
    return value.get<std::int64_t>();
}

std::int32_t Int32(const Json& value, std::string_view what) {
    // Going through unsigned keeps the low bits: 4294967295 becomes -1 and 4294967296 becomes 0.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Int64(value, what)));
}

double Number(const Json& value, std::string_view what) {
    if (!value.is_number()) Fail(what, "expected a number, found " + value.dump());
    return value.get<double>();
}

bool Bool(const Json& value, std::string_view what) {
    if (!value.is_boolean()) Fail(what, "expected true or false, found " + value.dump());
    return value.get<bool>();
}

std::string Text(const Json& value, std::string_view what) {
    if (!value.is_string()) Fail(what, "expected a string, found " + value.dump());
    return value.get<std::string>();
}

}  // namespace game::table

namespace game {

std::optional<std::string> LoadTable(std::string_view path) {
    std::optional<std::string> text = engine::Resources::Instance().Text(path);
    if (!text || text->empty()) return std::nullopt;
    return text;
}

bool LoadTableFile(std::string_view path, bool (*load)(std::string_view text)) {
    const std::optional<std::string> text = LoadTable(path);
    if (!text) return false;
    return ReadTable(path, [&] { return load(*text); });
}

bool SaveTable(std::string_view path, std::string_view text) {
    const engine::Host& host = engine::TheHost();
    // With an empty folder the path below would turn relative and land in the working directory.
    if (host.dataDirectory.empty()) {
        engine::Log::Error("{} was not written: there is no data folder", path);
        return false;
    }
    return host.files->Write(host.dataDirectory / "Resources" / (std::string(path) + ".txt"), text);
}

}  // namespace game
