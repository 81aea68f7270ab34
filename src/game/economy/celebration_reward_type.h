// Why a celebrated reward exists and what it celebrates; stored by value name in the profile's
// pending rewards.
#pragma once

#include <cstdint>

namespace game {

enum class CelebrationRewardOrigin : std::int32_t {
    Notset = 0,
    Chest = 1,
    SuperChest = 2,
    CharacterUnlock = 3,
    HelmetUnlock = 4,
    NewHighScore = 5,
    ChestMini = 6,
};

enum class CelebrationRewardType : std::int32_t {
    _notset = 0,
    coins = 1,
    powerup = 2,
    symbol = 3,
    trophy = 4,
    medal = 5,
    keys = 6,
    specialHelm = 7,
    character = 8,
    highscore = 9,
    topRun = 10,
};

}  // namespace game
