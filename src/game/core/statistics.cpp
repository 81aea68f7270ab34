/*
 * Turns the counters into text keyed by name and back, so a save still reads after Stat is
 * reordered. Counters at 0 are left out on writing and stay 0 on reading, so no value is lost.
 */
#include "game/core/statistics.h"

#include <stdexcept>

namespace game {

void Statistics::Set(Stat stat, int value) {
    // at() checks the index before the unchecked write below.
    if (values_.at(Index(stat)) == value) return;
    values_[Index(stat)] = value;
    dirty = true;
}

std::string Statistics::ToString() const {
    std::vector<std::string> entries;
    for (const Stat stat : EnumValues<Stat>()) {
        if (const int value = (*this)[stat]; value != 0)
            entries.push_back(fmt::format("{}={}", EnumName(stat), value));
    }
    return Join(entries, ";");
}

Statistics Statistics::Parse(std::string_view text) {
    Statistics table;
    if (text.empty()) return table;
    for (const std::string& entry : Split(text, ';')) {
        const std::size_t equals = entry.find('=');
        const std::string name = entry.substr(0, equals);
        const std::optional<Stat> stat = ParseEnum<Stat>(name, true);
        if (!stat) {
            Log::Warning("Unknown int stat \"{}\"encountered while reading statistics: ", name);
            continue;
        }
        // "Diamond" without an equals sign is all name and no number, so it throws;
        // "Diamond=5;Diamond=7" leaves 7.
        const std::optional<int> value =
            equals == std::string::npos ? std::nullopt : ParseInt(std::string_view(entry).substr(equals + 1));
        if (!value) throw std::invalid_argument("Statistics value is no integer: " + entry);
        table.values_[Index(*stat)] = *value;
    }
    return table;
}

}  // namespace game
