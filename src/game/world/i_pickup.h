// The base of everything the runner collects on the track. Its piece being laid switches the collider,
// mesh and glow on; being taken back or collected switches them off. `canPickup` guards every
// reward, so a collected pickup gives nothing more until its piece is laid again.
#pragma once

#include "game/prelude.h"
#include "game/world/base_o.h"

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine

namespace game {

class Glow;
class PickupParticles;

class IPickup : public BaseO {
public:
    void OnActivate() override;
    void OnDeactivate() override;

    // Missing parts are skipped.
    virtual void SetVisible(bool visible);
    // Switch the node itself on or off too.
    virtual void Activate();
    virtual void Deactivate();
    // Collected. Each pickup grants its reward, then calls this base, which switches it off.
    virtual void NotifyPickup(PickupParticles& pickupParticles);

    Ref<Collider> pickupCollider;
    Ref<MeshRenderer> meshRenderer;
    Ref<game::Glow> glow;
    bool canPickup = false;
};

}  // namespace game
