#include "game/world/chest_pickup.h"

namespace game {

void ChestPickup::OnActivate() {}

void ChestPickup::OnDeactivate() {}

void ChestPickup::NotifyPickup(PickupParticles& /*pickupParticles*/) {}

}  // namespace game
