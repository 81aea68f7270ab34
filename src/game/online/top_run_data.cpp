/*
 * Draws a random identity for a new player and carries it to and from JSON text, reporting both
 * malformed text and a field of the wrong kind as std::invalid_argument, so a caller has one
 * exception type to handle.
 */
#include "game/online/top_run_data.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/text/json.h"
#include "game/prelude.h"

namespace game {
namespace {

constexpr int kNameNumberMin = 1000, kNameNumberEnd = 9999;
constexpr int kSuffixMin = 10, kSuffixEnd = 99;

}  // namespace

TopRunData::TopRunData() {
    // Seeded from the clock's millisecond, so two new identities rarely share a name.
    RandomSource random(static_cast<std::uint64_t>(DateTime::UtcNow().ticks / 10'000 % 1000));
    playerName = fmt::format("Player{}{}", random.Range(kNameNumberMin, kNameNumberEnd),
                             random.Range(kSuffixMin, kSuffixEnd));
}

std::string TopRunData::ToJson() const {
    Json json;
    json["playerName"] = playerName;
    json["country"] = country;
    json["weekstring"] = weekstring;
    json["hasGoldMedal"] = hasGoldMedal;
    json["hasSliverMedal"] = hasSliverMedal;
    json["hasBronzeMedal"] = hasBronzeMedal;
    return json.dump();
}

void TopRunData::Parse(std::string_view text) {
    try {
        const Json json = Json::parse(text);
        // Not a Json::exception, so it passes the catch below unchanged.
        if (!json.is_object()) throw std::invalid_argument("the leaderboard identity is no JSON object");
        // A missing name leaves its field alone, but a name that is present with null or the wrong
        // kind throws. Fields are assigned one by one: a bad "weekstring" leaves playerName and
        // country already replaced.
        auto read = [&json]<class T>(const char* name, T& field) {
            if (json.contains(name)) field = json.at(name).get<T>();
        };
        read("playerName", playerName);
        read("country", country);
        read("weekstring", weekstring);
        read("hasGoldMedal", hasGoldMedal);
        read("hasSliverMedal", hasSliverMedal);
        read("hasBronzeMedal", hasBronzeMedal);
    } catch (const Json::exception& error) {
        throw std::invalid_argument(error.what());
    }
}

}  // namespace game
