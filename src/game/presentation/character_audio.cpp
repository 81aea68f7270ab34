#include "game/presentation/character_audio.h"

#include "game/presentation/audio_player.h"

namespace game {

void CharacterAudio::Start() {
    stumbleClips = {
        {"Normal", "mardo_Hr_stumble"},
        {"Bush", "mardo_Hr_stumble_bush"},
        {"Side", "mardo_Hr_stumble_side"},
    };
}

void CharacterAudio::Play(std::string_view name) {
    if (const Ref<AudioPlayer> player = AudioPlayer::Instance()) player->PlaySound(name, true);
}

void CharacterAudio::ChangedTrack(Vec3 runnerPosition) {
    if (const Ref<AudioPlayer> player = AudioPlayer::Instance())
        player->PlaySound("mardo_Hr_run_dodge", runnerPosition);
}

void CharacterAudio::Jumped(bool hasSuperShoes) {
    Play(hasSuperShoes ? "mardo_Hr_superTrainers_jump" : "mardo_Hr_run_jump");
}

void CharacterAudio::Rolled() {
    Play("mardo_Hr_run_roll");
}

void CharacterAudio::Landed(bool isRolling, bool helmetActive, bool isAboveGround) {
    if (isRolling) return;
    Play(helmetActive && isAboveGround ? "mardo_Hr_H_land" : "mardo_Hr_landing");
}

void CharacterAudio::Stumbled(std::string_view stumbleType) {
    const auto found = stumbleClips.find(stumbleType);
    Play(found != stumbleClips.end() ? found->second : "mardo_Hr_stumble");
}

void CharacterAudio::TurboHeadstartInput() {
    Play("mardo_Hr_turboheadstart");
}

void CharacterAudio::ScoreBoostActivated() {
    Play("mardo_Hr_powerUp");
}

}  // namespace game
