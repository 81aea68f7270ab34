// What an achievement, a free reward or a wheel prize pays.
#pragma once

#include <cstdint>

namespace game {

enum class RewardType : std::int32_t {
    notset = 0,
    coins = 1,
    keys = 2,
    headstart2000 = 3,
    scorebooster = 4,
    leeSymbol = 5,
    turtlefokSymbol = 6,
    helmet = 7,
    seb = 8,  // small, medium and large experience boxes
    meb = 9,
    leb = 10,
};

}  // namespace game
