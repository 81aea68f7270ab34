// The names of an enumeration's values, taken by the compiler from its declaration.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Values from -1 up to, but not including, this limit have names. Specialise it for a larger enumeration.
template <class E>
inline constexpr int kEnumLimit = 160;

class EnumTable {
public:
    // `signature` spells out the candidates -1, 0, 1... as the compiler prints template arguments.
    explicit EnumTable(std::string_view signature);

    std::string_view Name(int value) const;
    std::optional<int> Value(std::string_view name, bool ignoreCase) const;
    const std::vector<int>& Values() const { return values_; }

private:
    std::vector<std::string_view> names_;  // By value + 1; empty where there is no enumerator.
    std::vector<int> values_;
};

namespace detail {

template <auto... Candidates>
const char* Spell() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Index>
const char* SpellCandidates(std::integer_sequence<int, Index...>) {
    return Spell<static_cast<E>(Index - 1)...>();
}

template <class E>
const EnumTable& TableOf() {
    static const EnumTable table(SpellCandidates<E>(std::make_integer_sequence<int, kEnumLimit<E> + 1>()));
    return table;
}

}  // namespace detail

// Empty for a value that has no enumerator.
template <class E>
std::string_view EnumName(E value) {
    return detail::TableOf<E>().Name(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = detail::TableOf<E>().Value(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every declared value, ascending.
template <class E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> all;
        for (const int value : detail::TableOf<E>().Values()) all.push_back(static_cast<E>(value));
        return all;
    }();
    return values;
}

}  // namespace engine
