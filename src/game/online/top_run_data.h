// The player's identity on the leaderboards, kept in the profile as a JSON object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct TopRunData {
    // A new identity: "Player" and two random numbers, no country yet, no medals.
    TopRunData();

    std::string playerName;
    std::string country = "NOTSET";
    std::string weekstring = "2213_201917_week";
    std::int32_t hasGoldMedal = 0;
    std::int32_t hasSliverMedal = 0;
    std::int32_t hasBronzeMedal = 0;

    // The six fields by name, in this order.
    std::string ToJson() const;
    // Overwrites the fields that the object names and keeps the others. Throws std::invalid_argument
    // for text that is no JSON object or a field of the wrong kind.
    void Parse(std::string_view json);
};

}  // namespace game
