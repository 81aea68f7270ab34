// A chest on the track. Each chest piece holds one; the chest's index in the run's chest schedule
// is the bit it sets in the run's chest count.
#pragma once

#include "game/prelude.h"
#include "game/world/base_o.h"

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine

namespace game {

class PickupParticles;

class ChestPickup : public BaseO {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void NotifyPickup(PickupParticles& pickupParticles);

    Ref<Collider> pickupCollider;
    Ref<MeshRenderer> meshRenderer;
    Ref<Node> lightCurtain;  // The beam over the chest.
    bool canPickup = false;
    // Its place in the run's chest schedule, set as its piece is laid; -1: no place, no bit.
    int chestIndex = -1;
};

}  // namespace game
