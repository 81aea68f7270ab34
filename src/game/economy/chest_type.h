// Chest kinds, how a chest is paid for and the kinds of prize it rolls. The chest tables are keyed
// by the value names of ChestType and PrizeEntryType, and store them inside rows as numbers.
#pragma once

#include <cstdint>

namespace game {

enum class ChestType : std::int32_t {
    Normal = 0,
    Sliver = 1,
    Gold = 2,
    View = 3,  // opened by watching a video
    Free = 4,
    Game = 5,  // found in a run
    None = 6,
};

// How a chest is paid for; not to be confused with the character and board unlock rules.
enum class UnlockType : std::int32_t {
    coin = 0,
    key = 1,
    view = 2,  // a rewarded video
    free = 3,
};

enum class PrizeEntryType : std::int32_t {
    Coin = 0,
    Key = 1,  // gems
    TurtlefokSymbol = 2,
    LeeSymbol = 3,
    Headspirnt = 4,  // headstart
    Scorebooster = 5,
    Helmet = 6,  // the consumable hoverboard
    SEB = 7,     // small, medium and large experience boxes
    MEB = 8,
    LEB = 9,
    None = 10,
};

}  // namespace game
