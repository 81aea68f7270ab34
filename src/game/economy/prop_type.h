// Power-ups and consumables, stored by name in the profile's power-up tables and in queued rewards.
#pragma once

#include <cstdint>

namespace game {

enum class PropType : std::int32_t {
    _notset = 0,
    helmet = 1,  // the consumable hoverboard
    headstart500 = 2,
    headstart2000 = 3,
    chest = 4,
    superchest = 5,
    flypack = 6,
    supershoes = 7,
    coinmagnet = 8,
    letters = 9,
    doubleMultiplier = 10,
    skiptask1 = 11,
    skiptask2 = 12,
    skiptask3 = 13,
    doubleCoins = 14,
    scorebooster = 15,
    easteregg = 16,
    gem = 17,
    springJump = 18,
    boundJump = 19,
    headstartLong = 20,
    headstart = 21,
    mysteryPowerup = 22,
    doubleCoinsMysteryPowerup = 23,
    plusMultiplier = 24,
    characterLetter = 25,
};

}  // namespace game
