/*
 * Switches a pickup's collider, mesh, glow and canPickup together, so that it is either wholly
 * collectable or wholly off; Activate and Deactivate switch its node as well.
 */
#include "game/world/i_pickup.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/pickups.h"

namespace game {

void IPickup::OnActivate() {
    if (pickupCollider) pickupCollider->SetEnabled(true);
    SetVisible(true);
    canPickup = true;
}

void IPickup::OnDeactivate() {
    SetVisible(false);
    if (pickupCollider) pickupCollider->SetEnabled(false);
    canPickup = false;
}

void IPickup::SetVisible(bool visible) {
    if (MeshRenderer* renderer = meshRenderer.Get()) renderer->SetEnabled(visible);
    if (game::Glow* shine = glow.Get()) shine->SetVisible(visible);
}

void IPickup::Activate() {
    node().SetActive(true);
    if (pickupCollider) pickupCollider->SetEnabled(true);
    SetVisible(true);
    canPickup = true;
}

// OnActivate never touches the node, so a pickup switched off here needs its node activated again,
// as Activate does.
void IPickup::Deactivate() {
    SetVisible(false);
    if (pickupCollider) pickupCollider->SetEnabled(false);
    canPickup = false;
    node().SetActive(false);
}

// Leaves the node active, so the next OnActivate is enough to restore the pickup.
void IPickup::NotifyPickup(PickupParticles& /*pickupParticles*/) {
    if (pickupCollider) pickupCollider->SetEnabled(false);
    SetVisible(false);
    canPickup = false;
}

}  // namespace game
