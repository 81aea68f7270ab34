// The playable characters and how each is obtained. Catalogues and saves store them by name, and
// the chosen character by its number: both are file format, so a new one goes last, before `none`.
#pragma once

#include <cstdint>

namespace game::Characters {

enum class CharacterType : std::int32_t {
    slick = 0,
    clown = 1,
    strong = 2,
    spike = 3,
    zorin = 4,
    frank = 5,
    lee = 6,
    turtlefok = 7,
    nijia = 8,
    darcy = 9,
    venice = 10,
    explorer = 11,
    valmira = 12,
    none = 13,
};

// Also how an outfit is obtained.
enum class UnlockType : std::int32_t {
    free = 0,     // owned from the start
    symbols = 1,  // owned once enough of the character's tokens are collected
    coins = 2,
    keys = 3,          // gems; the premium currency is called keys throughout the data
    subscription = 4,  // charged in coins by the purchase flow
};

}  // namespace game::Characters
