/*
 * Holds the player's double score on while the registered power-up has time left and no stop is
 * asked for, then switches it off; the closing sound plays only when the time has run out.
 */
#include "game/powerups/double_score_multiplier.h"

#include "game/core/player_info.h"
#include "game/economy/prop_type.h"
#include "game/powerups/powerup_services.h"
#include "game/run/game_stats.h"

namespace game {

Routine DoubleScoreMultiplier::Begain() {
    GameStats& stats = GameStats::Instance();
    stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    Paused = false;
    Stop = StopFlag::DONT_STOP;
    Powerup = stats.RegisterPowerup(PropType::doubleMultiplier);
    PlayerInfo::Instance().SetDoubleScore(true);
    IsActive = true;

    while (Powerup->timeLeft > 0 && Stop == StopFlag::DONT_STOP) co_await NextFrame{};

    PlayerInfo::Instance().SetDoubleScore(false);
    IsActive = false;
    if (Powerup->timeLeft <= 0) PlayPowerupSound("mardo_Hr_powerDown");
}

void DoubleScoreMultiplier::Pause() {
    Paused = true;
}

void DoubleScoreMultiplier::Reset() {
    Paused = false;
    // The earlier routine is dropped before its own switch-off, so this does it; the new routine's
    // first step switches it on again.
    PlayerInfo::Instance().SetDoubleScore(false);
}

void DoubleScoreMultiplier::Resume() {
    Paused = false;
}

}  // namespace game
