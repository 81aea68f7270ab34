// Super shoes: higher, longer jumps for a while, and the long-range suction.
#pragma once

#include <memory>

#include "game/powerups/character_attachment.h"
#include "game/prelude.h"

namespace game {

struct ActiveProp;

class SuperShoes : public ICharacterAttachment {
public:
    static SuperShoes& Instance() { return Shared<SuperShoes>(); }

    Routine Begain() override;
    void Pause() override;
    void Reset() override;
    void Resume() override;
    bool ShouldPauseInFlypack() const override { return true; }

    // Ends the shoes at once, from the menu stage.
    void StopUse();

    bool IsActive = false;
    std::shared_ptr<ActiveProp> Powerup;
    Event<> OnSwitchToSuperShoes, SuperShoesOnStop;
};

}  // namespace game
