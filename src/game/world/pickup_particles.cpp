// Stand-in until the collectables' feedback lands: the coin and power-up sounds only.
#include "game/world/pickup_particles.h"

#include "game/presentation/audio_player.h"
#include "game/world/coin.h"

namespace game {

void PickupParticles::PickedupCoin(Coin& pickup) {
    if (const Ref<AudioPlayer> player = AudioPlayer::Instance())
        player->PlaySound("mardo_Hr_coin", 1.0f, pickup.node().Position());
}

void PickupParticles::PickedupPowerUp() {
    if (const Ref<AudioPlayer> player = AudioPlayer::Instance()) player->PlaySound("mardo_Hr_powerUp", true);
}

}  // namespace game
