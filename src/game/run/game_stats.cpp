// Stand-in bodies until the run statistics land: only what the track's pickups call.
#include "game/run/game_stats.h"

namespace game {

GameStats::GameStats() = default;

void GameStats::SetChestPickups(int value) {
    _chestPickups = value;
}

void GameStats::SetSaveMeSymbolPickup(int value) {
    _saveMeSymbolPickup = value;
}

void GameStats::AddScoreForPickup(PropType /*type*/) {}

}  // namespace game
