// Stand-in bodies for the track calls the flights and the city change make, and the pickup flash the
// power-up pickups show, while the track layer and the pickup feedback are still being written. Each is weak, so the real definition replaces it when it lands; delete each
// one then. A flight then flies its full length over whatever lies below, and a portal changes
// nothing but the runner's state.
#include "game/world/pickup_particles.h"
#include "game/world/track_controller.h"

#define STAND_IN __attribute__((weak))

namespace game {

STAND_IN float TrackController::LayJetpackPieces(float /*characterZ*/, float flyLength) {
    return flyLength;
}
STAND_IN void TrackController::ChangeToNextCity(bool /*isContinue*/) {}
STAND_IN void TrackController::SetCharacterPosition(Character& /*character*/) {}
STAND_IN void PickupParticles::PickedupPowerUp() {}
STAND_IN const City* TrackController::GetCity(int /*order*/) const {
    return nullptr;
}

}  // namespace game
