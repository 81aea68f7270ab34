// The profile's lifetime counters, one integer per Stat, kept in the save file as one text.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

// Stored by name.
enum class Stat {
    NotSet,
    Diamond,
    Goldbar,
    GoldChainClock,
    GoldChainDollar,
    GoldSkull,
    Headphones,
    LpBlack,
    TapeBlack,
    CoinsFriends,
    AllCoinsJetpack,
    OwnCharacters,
    TaskSetCompleted,
    TaskCompleted,
    TopRunRank1,
    TopRunRank2,
    TopRunRank3,
    TopRunRank4,
    TopRunRank5,
    TopRunRank6,
    TopRunRank7,
    TopRunRank8,
    TopRunRank9,
    TopRunRank10,
    TopRunRank5orBetter,
    PickupPowerup,
    PokeFriend,
    KeysCollected,
    TopRunRank0,
    ChestesOpened,
    TopRunFriendsBeaten,
    WordyWeekendChallengesCompleted,
};

// Names for counters of a single run; the table keeps no values for them.
enum class TempStat {
    CurrentCoinsJetpack,
    CurrentTaskSetOneRun,
    CurrentTimeActiveSnickers,
    CurrentScoreNoCoins
};

class Statistics {
public:
    static constexpr std::size_t kCount = 32;

    int operator[](Stat stat) const { return values_[Index(stat)]; }
    // Marks the table dirty only when the value changes.
    void Set(Stat stat, int value);

    // "Name=value" for each counter that is not 0, in Stat order, joined by ";".
    std::string ToString() const;
    // Names are matched in any letter case; an unknown name is skipped with a warning. Throws
    // std::invalid_argument for a value that is no integer. The new table is not dirty.
    static Statistics Parse(std::string_view text);

    bool dirty = false;

private:
    static std::size_t Index(Stat stat) { return static_cast<std::size_t>(stat); }

    std::array<int, kCount> values_{};
};

}  // namespace game
