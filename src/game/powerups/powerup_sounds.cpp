/*
 * Plays and stops sounds by name through the scene's audio player; without a player both calls do
 * nothing.
 */
#include "game/powerups/powerup_services.h"
#include "game/presentation/audio_player.h"

namespace game {

void PlayPowerupSound(std::string_view name) {
    if (const Ref<AudioPlayer> player = AudioPlayer::Instance()) player->PlaySound(name, true);
}

void StopPowerupSound(std::string_view name) {
    if (const Ref<AudioPlayer> player = AudioPlayer::Instance()) player->StopSound(name);
}

}  // namespace game
