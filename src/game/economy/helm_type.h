// The hoverboards (helms throughout the data) and how each is obtained; stored by value name.
#pragma once

#include <cstdint>

namespace game::Helmets {

enum class HelmType : std::int32_t {
    notset = 0,
    normal = 1,
    bouncer = 2,
    snowhelm = 3,
    miami = 4,
    monster = 5,
    rome = 6,
    star = 7,
};

enum class UnlockType : std::int32_t {
    alwaysUnlocked = 0,  // every player owns it, whatever the profile says
    free = 1,            // not sold for a currency
    coins = 2,
    hiddenUntillUnlocked = 3,  // left out of the board list until owned
    keys = 4,
};

}  // namespace game::Helmets
