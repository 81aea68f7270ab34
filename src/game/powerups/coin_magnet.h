// The coin magnet: pulls the coins near the runner in for a while.
#pragma once

#include <memory>

#include "game/powerups/character_attachment.h"
#include "game/prelude.h"

namespace game {

struct ActiveProp;

class CoinMagnet : public ICharacterAttachment {
public:
    static CoinMagnet& Instance() { return Shared<CoinMagnet>(); }

    Routine Begain() override;
    void Pause() override;
    void Reset() override;
    void Resume() override;
    bool ShouldPauseInFlypack() const override { return false; }

    bool IsActive = false;
    std::shared_ptr<ActiveProp> Powerup;
};

}  // namespace game
