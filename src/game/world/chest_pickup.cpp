#include "game/world/chest_pickup.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/economy/prop_type.h"
#include "game/run/game_stats.h"
#include "game/world/pickup_particles.h"

namespace game {

namespace {

constexpr int kChestBits = 5;  // One a place in the chest schedule.

}  // namespace

void ChestPickup::OnActivate() {
    if (meshRenderer) meshRenderer->SetEnabled(true);
    if (pickupCollider) pickupCollider->SetEnabled(true);
    if (lightCurtain) lightCurtain->SetActive(true);
    canPickup = true;
}

void ChestPickup::OnDeactivate() {
    if (meshRenderer) meshRenderer->SetEnabled(false);
    if (pickupCollider) pickupCollider->SetEnabled(false);
    if (lightCurtain) lightCurtain->SetActive(false);
    canPickup = false;
}

void ChestPickup::NotifyPickup(PickupParticles& pickupParticles) {
    if (!canPickup) return;
    // The bit is ORed in, not added: two chests can never carry into a third's bit.
    if (chestIndex >= 0 && chestIndex < kChestBits) {
        GameStats& stats = GameStats::Instance();
        stats.SetChestPickups(stats.chestPickups() | (1 << chestIndex));
    }
    pickupParticles.PickedupPowerUp();
    GameStats::Instance().AddScoreForPickup(PropType::chest);
    OnDeactivate();
}

}  // namespace game
