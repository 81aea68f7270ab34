/*
 * Splits the compiler's spelling of an enumeration's candidates into a table, which then answers
 * lookups by value or name. The names are views into the signature, so its text must outlive the
 * table.
 */
#include "engine/base/enum_names.h"

#include "engine/text/text.h"

namespace engine {

EnumTable::EnumTable(std::string_view signature) {
    // "... = {(Fruit)-1, Fruit::apple, Fruit::pear, (Fruit)2}]"
    std::string_view list = signature.substr(signature.rfind(" = ") + 4);
    list.remove_suffix(2);
    for (int value = -1; !list.empty(); ++value) {
        const std::size_t comma = std::min(list.find(", "), list.size());
        const std::string_view item = list.substr(0, comma);
        // "Fruit::apple" leaves "apple" and "(Fruit)2" leaves "2", whose lack of anything but
        // digits marks it undeclared.
        const std::string_view name = item.substr(item.find_last_of(":)") + 1);
        const bool declared = name.find_first_not_of("-0123456789") != std::string_view::npos;
        // Gaps get an empty entry too, keeping each index at value + 1.
        names_.push_back(declared ? name : std::string_view());
        if (declared) values_.push_back(value);
        list.remove_prefix(std::min(comma + 2, list.size()));
    }
}

std::string_view EnumTable::Name(int value) const {
    // Values below -1 wrap to huge indices, so one comparison rejects both ends.
    const std::size_t index = static_cast<std::size_t>(value) + 1;
    return index < names_.size() ? names_[index] : std::string_view();
}

std::optional<int> EnumTable::Value(std::string_view name, bool ignoreCase) const {
    for (const int value : values_) {
        if (ignoreCase ? EqualsIgnoringCase(Name(value), name) : Name(value) == name) return value;
    }
    return std::nullopt;
}

}  // namespace engine
