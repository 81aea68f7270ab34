// The coin magnet: pulls the coins near the runner in for a while.
#pragma once

#include <memory>

#include "game/powerups/character_attachment.h"
#include "game/prelude.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

struct ActiveProp;

class CoinMagnet : public ICharacterAttachment {
public:
    static CoinMagnet& Instance() { return Shared<CoinMagnet>(); }
    // Takes the pull speed from the scene's board factory, when there is one.
    CoinMagnet();

    Routine Begain() override;
    void Pause() override;
    void Reset() override;
    void Resume() override;
    bool ShouldPauseInFlypack() const override { return false; }

    // A ride in the cart has ended: a magnet still running goes back into the runner's hand.
    void CheckMagentMineCarEnd(bool isInGame);
    void CoinTriggerHit(Collider& collider);

    bool IsActive = false;
    float pullSpeed = 200;  // World units a second at the start speed.
    std::shared_ptr<ActiveProp> Powerup;
};

}  // namespace game
