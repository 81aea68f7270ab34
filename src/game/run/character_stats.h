// Counts the runner's jumps, rolls, lane changes, dodges, crashes and bumps into the run statistics
// and the missions.
#pragma once

#include <string>

#include "game/prelude.h"
#include "game/run/character_types.h"

namespace game {

class Character;
class GameStats;

class CharacterStats : public Component {
public:
    Ref<game::Character> character;
    GameStats* stats = nullptr;

protected:
    void Start() override;

private:
    void OnChangeTrack(OnChangeTrackDirection direction);
    void OnJump();
    void OnRoll();
    void OnPassedObstacle(ObstacleType type);
    void OnCriticalHit(CriticalHitType type);
    void OnStumble(StumbleType type, StumbleHorizontalHit horizontalHit, StumbleVerticalHit verticalHit,
                   const std::string& colliderName);
};

}  // namespace game
