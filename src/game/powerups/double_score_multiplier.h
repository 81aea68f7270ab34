// The score doubler: doubles the score multiplier for a while.
#pragma once

#include <memory>

#include "game/powerups/character_attachment.h"
#include "game/prelude.h"

namespace game {

struct ActiveProp;

class DoubleScoreMultiplier : public ICharacterAttachment {
public:
    static DoubleScoreMultiplier& Instance() { return Shared<DoubleScoreMultiplier>(); }

    Routine Begain() override;
    void Pause() override;
    void Reset() override;
    void Resume() override;
    bool ShouldPauseInFlypack() const override { return false; }

    bool IsActive = false;
    std::shared_ptr<ActiveProp> Powerup;
};

}  // namespace game
