// The collectables of this world beyond coins and power-ups: keys and super chests; the spin and
// the glow that pickups share.
#pragma once

#include <vector>

#include "game/prelude.h"
#include "game/world/base_o.h"
#include "game/world/i_pickup.h"

namespace engine {
class ClipPlayer;
class MeshRenderer;
}  // namespace engine

namespace game {

// One key.
class GemPickup : public IPickup {
public:
    void NotifyPickup(PickupParticles& pickupParticles) override;
};

// One super chest counted in the run.
class PickupSuperChest : public IPickup {
public:
    void NotifyPickup(PickupParticles& pickupParticles) override;
};

// A super chest given as a reward at once; it stays shown, with its collider on, after it is taken.
class SuperChestPickup : public IPickup {
public:
    void NotifyPickup(PickupParticles& pickupParticles) override;
};

// Spins a pickup about the up axis, with a phase that advances along the track so a row of pickups
// turns like a wave. The coin pool steps every active one once a frame.
class PickupRotate : public BaseO {
public:
    void OnActivate() override;
    void OnDeactivate() override;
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

// The glow under a pickup. Coins lose theirs on the slowest devices.
class Glow : public Component {
public:
    void SetVisible(bool visible);

    Ref<MeshRenderer> meshRenderer;
    Ref<ClipPlayer> anim;

protected:
    void Awake() override;
};

}  // namespace game
