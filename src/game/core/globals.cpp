/*
 * Turns the profile's lists and maps into comma-separated text and back, and answers what a
 * rewarded-video button can offer at this moment. The map readers all go through Pairs, which cuts
 * the text into key and value pieces, so the two halves of an entry must stay next to each other.
 * The list readers reject a bad element with an exception, while the map readers pass over what
 * they cannot use.
 */
#include "game/core/globals.h"

#include <stdexcept>

#include "engine/host/host.h"
#include "game/core/profile_services.h"
#include "game/platform/vesk_sdk.h"

namespace game {
namespace {

// With no hasNetwork check installed the device counts as connected, so the SDK's own answer
// decides.
bool HasNetwork() {
    const ProfileServices& services = ProfileServices::Instance();
    return !services.hasNetwork || services.hasNetwork();
}

}  // namespace

std::filesystem::path Globals::GetUserDataPath() {
    return TheHost().dataDirectory;
}

Globals::RewardVideoState Globals::GetVideoState() {
    if (!HasNetwork()) return RewardVideoState::NoNetWork;
    return VeskSdk::Instance().HasRewardAd() ? RewardVideoState::Hasvideo : RewardVideoState::Loading;
}

// A rewarded video wins over the full-screen placement, which is asked about only when no video is
// ready. Being offline and having neither to show end in the same state.
Globals::RewardVideoState Globals::GetVideoStateEnd(std::string_view tag) {
    if (!HasNetwork()) return RewardVideoState::CheckVideoAndADNO;
    VeskSdk& sdk = VeskSdk::Instance();
    if (sdk.HasRewardAd()) return RewardVideoState::Hasvideo;
    if (sdk.HasInterstitial(tag)) return RewardVideoState::HasFullAD;
    return RewardVideoState::CheckVideoAndADNO;
}

std::string Globals::convertAllIntToString(const std::vector<int>& values) {
    std::vector<std::string> pieces;
    for (const int value : values) pieces.push_back(std::to_string(value));
    return Join(pieces, ",");
}

std::string Globals::convertAllBoolToString(const std::vector<bool>& values) {
    std::vector<std::string> pieces;
    for (const bool value : values) pieces.push_back(BoolText(value));
    return Join(pieces, ",");
}

std::vector<int> Globals::convertAllStringToInt(std::string_view text) {
    std::vector<int> values;
    for (const std::string& piece : Split(text, ',')) {
        const std::optional<int> value = ParseInt(piece);
        if (!value) throw std::invalid_argument("not an integer: " + piece);
        values.push_back(*value);
    }
    return values;
}

std::vector<bool> Globals::convertAllStringToBool(std::string_view text) {
    std::vector<bool> values;
    for (const std::string& piece : Split(text, ',')) {
        const std::optional<bool> value = ParseBool(piece);
        if (!value) throw std::invalid_argument("not a boolean: " + piece);
        values.push_back(*value);
    }
    return values;
}

// Nothing is escaped, so keys and values must be free of commas to read back as the same pairs.
std::string Globals::convertStringStringDictionaryToString(const OrderedMap<std::string, std::string>& map) {
    std::vector<std::string> pieces;
    for (const auto& [key, value] : map) {
        pieces.push_back(key);
        pieces.push_back(value);
    }
    return Join(pieces, ",");
}

std::string Globals::convertStringIntDictionaryToString(const OrderedMap<std::string, int>& map) {
    std::vector<std::string> pieces;
    for (const auto& [key, value] : map) {
        pieces.push_back(key);
        pieces.push_back(std::to_string(value));
    }
    return Join(pieces, ",");
}

OrderedMap<std::string, std::string> Globals::convertStringToStringStringDictionary(std::string_view text) {
    OrderedMap<std::string, std::string> map;
    for (auto& [key, value] : Pairs(text)) map[key] = value;
    return map;
}

OrderedMap<std::string, int> Globals::convertStringToStringIntDictionary(std::string_view text) {
    OrderedMap<std::string, int> map;
    for (auto& [key, value] : Pairs(text)) {
        // A number that does not parse leaves the map untouched: "a,1,a,x" keeps a at 1, while
        // "a,1,a,2" ends with 2.
        if (const std::optional<int> number = ParseInt(value)) map[key] = *number;
    }
    return map;
}

std::vector<std::pair<std::string, std::string>> Globals::Pairs(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (text.empty()) return pairs;
    const std::vector<std::string> pieces = Split(text, ',');
    // Testing i + 1 rather than size() - 1 avoids unsigned wrap-around. "a,1,b" gives the pair (a,
    // 1), then stops at i = 2 because 3 < 3 fails.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) pairs.emplace_back(pieces[i], pieces[i + 1]);
    return pairs;
}

}  // namespace game
