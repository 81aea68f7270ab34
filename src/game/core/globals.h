// Process-wide helpers: the data directory, the text forms of the profile's lists and maps, and what
// a rewarded-video button can offer right now.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/ordered_map.h"
#include "game/prelude.h"

namespace game {

struct Globals {
    enum class RewardVideoState { None, Hasvideo, NoNetWork, Loading, HasFullAD, CheckVideoAndADNO };

    static std::filesystem::path GetUserDataPath();

    // What a button shows when it refreshes, and what it finds when pressed (`tag` is the full-screen
    // placement to offer instead of a video). Both ask the SDK anew.
    static RewardVideoState GetVideoState();
    static RewardVideoState GetVideoStateEnd(std::string_view tag);

    // Lists joined by ",". Reading throws std::invalid_argument for an element that does not read.
    static std::string convertAllIntToString(const std::vector<int>& values);
    static std::string convertAllBoolToString(const std::vector<bool>& values);
    static std::vector<int> convertAllStringToInt(std::string_view text);
    static std::vector<bool> convertAllStringToBool(std::string_view text);

    // Maps as "key,value,key,value"; the enum-int-array map as "key-1,2;key-3". Readers skip pairs
    // that do not read, as the save file's older forms may hold them.
    template <class E>
    static std::string convertEnumBoolDictionaryToString(const OrderedMap<E, bool>& map);
    template <class E>
    static std::string convertEnumIntDictionaryToString(const OrderedMap<E, int>& map);
    template <class E>
    static std::string convertEnumIntArrayDictionaryToString(const OrderedMap<E, std::vector<int>>& map);
    static std::string convertStringStringDictionaryToString(const OrderedMap<std::string, std::string>& map);
    static std::string convertStringIntDictionaryToString(const OrderedMap<std::string, int>& map);

    template <class E>
    static OrderedMap<E, bool> convertStringToEnumBoolDictionary(std::string_view text);
    template <class E>
    static OrderedMap<E, int> convertStringToEnumIntDictionary(std::string_view text);
    template <class E>
    static OrderedMap<E, std::vector<int>> convertStringToEnumIntArrayDictionary(std::string_view text);
    static OrderedMap<std::string, std::string> convertStringToStringStringDictionary(std::string_view text);
    static OrderedMap<std::string, int> convertStringToStringIntDictionary(std::string_view text);

    // The stored name of a map key; throws std::invalid_argument for a value the enumeration does not
    // declare, so that a save never writes a key that cannot be read back.
    template <class E>
    static std::string_view KeyName(E value) {
        const std::string_view name = EnumName(value);
        if (name.empty()) throw std::invalid_argument("Key is not enum constant");
        return name;
    }

private:
    // Pairs of pieces from the start; an odd last piece is dropped. Nothing for an empty text.
    static std::vector<std::pair<std::string, std::string>> Pairs(std::string_view text);
};

template <class E>
std::string Globals::convertEnumBoolDictionaryToString(const OrderedMap<E, bool>& map) {
    std::vector<std::string> pieces;
    for (const auto& [key, value] : map) {
        pieces.emplace_back(KeyName(key));
        pieces.push_back(BoolText(value));
    }
    return Join(pieces, ",");
}

template <class E>
std::string Globals::convertEnumIntDictionaryToString(const OrderedMap<E, int>& map) {
    std::vector<std::string> pieces;
    for (const auto& [key, value] : map) {
        pieces.emplace_back(KeyName(key));
        pieces.push_back(std::to_string(value));
    }
    return Join(pieces, ",");
}

template <class E>
std::string Globals::convertEnumIntArrayDictionaryToString(const OrderedMap<E, std::vector<int>>& map) {
    std::vector<std::string> entries;
    for (const auto& [key, values] : map)
        entries.push_back(std::string(KeyName(key)) + "-" + convertAllIntToString(values));
    return Join(entries, ";");
}

template <class E>
OrderedMap<E, bool> Globals::convertStringToEnumBoolDictionary(std::string_view text) {
    OrderedMap<E, bool> map;
    for (const auto& [name, value] : Pairs(text)) {
        const std::optional<E> key = ParseEnum<E>(name);
        const std::optional<bool> flag = ParseBool(value);
        if (key && flag) map[*key] = *flag;
    }
    return map;
}

template <class E>
OrderedMap<E, int> Globals::convertStringToEnumIntDictionary(std::string_view text) {
    OrderedMap<E, int> map;
    for (const auto& [name, value] : Pairs(text)) {
        const std::optional<E> key = ParseEnum<E>(name);
        if (!key) continue;
        const std::optional<int> number = ParseInt(value);
        if (!number) {
            Log::Error("Source string could not parse int");
            continue;
        }
        map[*key] = *number;
    }
    return map;
}

template <class E>
OrderedMap<E, std::vector<int>> Globals::convertStringToEnumIntArrayDictionary(std::string_view text) {
    OrderedMap<E, std::vector<int>> map;
    if (text.empty()) return map;
    for (const std::string& entry : Split(text, ';')) {
        if (entry.empty()) continue;
        const std::vector<std::string> parts = Split(entry, '-');
        if (parts.size() != 2) continue;
        const std::optional<E> key = ParseEnum<E>(parts[0]);
        if (!key) continue;
        std::vector<int> values;
        for (const std::string& element : Split(parts[1], ','))
            values.push_back(ParseInt(element).value_or(0));
        map[*key] = std::move(values);
    }
    return map;
}

}  // namespace game
