// Reading the packaged catalogue tables: their outer JSON holds rows as JSON text, and each member is
// checked for its type, so that a malformed table names its cause instead of loading half-read.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/enum_names.h"
#include "engine/base/errors.h"
#include "engine/text/json.h"

namespace game {

using engine::Json;

// A table's text does not have the shape its loader expects. The loader adds the resource name and
// stops start-up with it.
class TableFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace table {

Json Parse(std::string_view text);  // Throws TableFormatError on malformed JSON.
// The same for a table keyed by its top-level member names, where a name given twice is a format
// error: the JSON reader itself would keep one of the two rows without a word.
Json ParseKeyed(std::string_view text);
// Parses a value that must be a JSON string holding more JSON, as the outer levels of a table do.
Json ParseNested(const Json& value, std::string_view what);

// Null when the object has no such member.
const Json* Member(const Json& object, std::string_view name);

// Whole numbers only; a number with a decimal point is refused. The low 32 bits are kept.
std::int32_t Int32(const Json& value, std::string_view what);
std::int64_t Int64(const Json& value, std::string_view what);
double Number(const Json& value, std::string_view what);  // Whole or not.
bool Bool(const Json& value, std::string_view what);
std::string Text(const Json& value, std::string_view what);

[[noreturn]] void Fail(std::string_view what, std::string_view cause);

// An enumeration written by value name, exactly.
template <class E>
E EnumByName(const Json& value, std::string_view what) {
    const std::string name = Text(value, what);
    const std::optional<E> parsed = engine::ParseEnum<E>(name);
    if (!parsed) Fail(what, "\"" + name + "\" names no value");
    return *parsed;
}

// An enumeration written as its number, in the field-name form; it must be a declared value.
template <class E>
E EnumByNumber(const Json& value, std::string_view what) {
    const std::int32_t number = Int32(value, what);
    if (engine::EnumName(static_cast<E>(number)).empty())
        Fail(what, std::to_string(number) + " names no value");
    return static_cast<E>(number);
}

// Reads a member into a field when present; a missing member leaves the field as it was.
template <class Read, class Field>
void Optional(const Json& object, std::string_view name, Field& field, Read read) {
    if (const Json* value = Member(object, name)) field = read(*value, name);
}

}  // namespace table

// Loads a packaged text table, or nothing when the resource is missing or empty.
std::optional<std::string> LoadTable(std::string_view path);

// Writes a table in its packaged form to "Resources/<path>.txt" under the data folder, where an
// author can take it into the sources. False, with the cause in the log, when it cannot be written.
bool SaveTable(std::string_view path, std::string_view text);

// Runs a loader's reading, turning a format error into the fatal error that ends start-up.
template <class Body>
auto ReadTable(std::string_view path, Body body) {
    try {
        return body();
    } catch (const TableFormatError& error) {
        throw engine::FatalError(std::string(path) + ": " + error.what());
    }
}

// Reads a packaged table through its loader: false when the resource is missing or empty, or the
// loader refuses it; a format error ends start-up as ReadTable does.
bool LoadTableFile(std::string_view path, bool (*load)(std::string_view text));

}  // namespace game
