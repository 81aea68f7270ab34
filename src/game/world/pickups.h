// Spins a pickup while its piece is laid. Every spinner turns at the same speed, with a phase that
// advances along the track, so a row of coins ripples; the coin pool steps them all once a frame.
#pragma once

#include <vector>

#include "game/prelude.h"
#include "game/world/base_o.h"

namespace engine {
class ClipPlayer;
class MeshRenderer;
}  // namespace engine

namespace game {

class PickupRotate : public BaseO {
public:
    static std::vector<Ref<PickupRotate>>& ActiveRotators();

    void OnActivate() override;
    void OnDeactivate() override;
    // Sets the target's turn from the game clock and the place where the pickup was laid.
    void PhasedRotate();
    float Z() const { return z_; }

    Ref<Node> target;
    float speed = 180;         // Degrees a second.
    float rotatePhase = 0.9f;  // Degrees a unit of z.

protected:
    void Awake() override;

private:
    float z_ = 0;
};

// The soft light under a pickup. Coins drop theirs on the weakest devices.
class Glow : public Component {
public:
    void SetVisible(bool visible);

    Ref<MeshRenderer> meshRenderer;
    Ref<ClipPlayer> anim;

protected:
    void Awake() override;
};

}  // namespace game
