// The runner's pickup feedback: the coin sound with its rising pitch and the coin particles, and the
// power-up sound and flash. Handed to every collectable the runner touches.
#pragma once

#include <array>

#include "engine/animation/curve.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Coin;
class Flypack;

class PickupParticles : public Component {
public:
    struct EffectDetails {
        Ref<Node> target;
        float duration = 0;
        Curve scaleCurve;
    };

    // The coin's one-line body lives with Coin: it hands on the coin's world position.
    void PickedupCoin(Coin& pickup);
    // Coin sound, pitched by the coin's height and the coins just before it, and coin particles.
    void PickedupCoin(Vec3 position);
    // Power-up sound and flash.
    void PickedupPowerUp();
    // The pitch of the next coin at height `y`, moving the pitch state on.
    float CoinPitch(float y);

    Ref<Node> CoinEFX, PowerUpEFX;
    Curve compressCurve;
    EffectDetails coinEffect, powerupEffect;
    static Vec3 coinEfxOffset() { return {0, 0, 1.2f}; }  // Where the run start puts CoinEFX back.
    Ref<ParticleSystem> coinPs;
    Ref<game::Flypack> flypack;
    int coinStairway = 0;
    int flyCount = 0;
    std::array<int, 17> slendro{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine Flash();
};

}  // namespace game
