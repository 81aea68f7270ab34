// The hoverboard: started by a double tap, it absorbs one crash and then cools down.
#pragma once

#include <memory>

#include "game/powerups/character_attachment.h"
#include "game/prelude.h"

namespace game {

struct ActiveProp;

class Helmet : public ICharacterAttachment {
public:
    static Helmet& Instance() { return Shared<Helmet>(); }

    Routine Begain() override;
    void Pause() override;
    void Reset() override;
    void Resume() override;
    bool ShouldPauseInFlypack() const override { return true; }

    // Ends the board at once and forgets its cooling.
    void HardReset();

    bool IsActive = false;
    // Seconds between the crash and the clearing jump; also part of the cool-down.
    float WaitForParticlesDelay = 0.5f;
    bool isAllowed = true;  // A ride cannot start while false; the tutorial zones write it.
    std::shared_ptr<ActiveProp> Powerup;
    Event<> OnJumpFromWater;
};

}  // namespace game
