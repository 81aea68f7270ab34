// The runner's pickup feedback: the coin sound with its rising pitch and the coin particles, and the
// power-up sound and flash. Handed to every collectable the runner touches.
#pragma once

#include <array>

#include "engine/animation/curve.h"
#include "game/prelude.h"

namespace game {

class Coin;

class PickupParticles : public Component {
public:
    struct EffectDetails {
        Ref<Node> target;
        float duration = 0;
        Curve scaleCurve;
    };

    void PickedupCoin(Coin& pickup);
    void PickedupPowerUp();

    Ref<Node> CoinEFX, PowerUpEFX;
    Curve compressCurve;
    EffectDetails coinEffect, powerupEffect;
    static Vec3 coinEfxOffset() { return {0, 0, 1.2f}; }  // Where the run start puts CoinEFX back.
    int coinStairway = 0;
    int flyCount = 0;
    std::array<int, 17> slendro{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
};

}  // namespace game
