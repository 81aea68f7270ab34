/*
 * Turns the runner's events into named sounds. Start subscribes the handlers; those for jumps,
 * landings and stumbles read the state of the run and pass it as plain values to a second layer,
 * which picks the name. Most sounds then go through Play, which restarts the named sound, while a
 * change of track plays a copy at the runner's position.
 */
#include "game/presentation/character_audio.h"

#include "game/powerups/helmet.h"
#include "game/presentation/audio_player.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/ui/powerup_hud.h"

namespace game {

void CharacterAudio::Start() {
    helmet = &Helmet::Instance();
    character = node().Get<Character>();
    // Without a runner, only the headstart and score boost sounds are connected.
    if (character) {
        character->OnChangeTrack.Subscribe(this, &CharacterAudio::OnChangeTrack);
        character->OnJump.Subscribe(this, &CharacterAudio::OnJump);
        character->OnRoll.Subscribe(this, &CharacterAudio::Rolled);
        character->OnLanding.Subscribe(this, &CharacterAudio::OnLanding);
        character->OnStumble.Subscribe(this, &CharacterAudio::OnStumble);
    }
    stumbleClips = {
        {"Normal", "mardo_Hr_stumble"},
        {"Bush", "mardo_Hr_stumble_bush"},
        {"Side", "mardo_Hr_stumble_side"},
    };
    game = Game::Instance();
    if (game) game->OnTurboHeadstartInput.Subscribe(this, &CharacterAudio::TurboHeadstartInput);
    SlideinPowerupHelper::OnScoreBoostActivated().Subscribe(this, &CharacterAudio::ScoreBoostActivated);
}

void CharacterAudio::OnChangeTrack(OnChangeTrackDirection) {
    // The runner needs no null check here, as this handler is subscribed only when one was found.
    ChangedTrack(character->node().Position());
}

void CharacterAudio::OnJump() {
    // With no game the ordinary jump is heard.
    Jumped(game && game->HasSuperShoes());
}

void CharacterAudio::OnLanding(Node&) {
    Landed(character->isRolling, helmet && helmet->IsActive, character->IsAboveGround());
}

void CharacterAudio::OnStumble(StumbleType type, StumbleHorizontalHit, StumbleVerticalHit,
                               const std::string&) {
    switch (type) {
        case StumbleType::Bush: return Stumbled("Bush");
        case StumbleType::Side: return Stumbled("Side");
        case StumbleType::Normal: break;
    }
    Stumbled("Normal");
}

void CharacterAudio::Play(std::string_view name) {
    // With no audio player the sound is silently dropped.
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
    // Tested first, so a landing in a roll makes no sound, helmet or not.
    if (isRolling) return;
    // The helmet's landing needs both conditions: an active helmet with the runner not above
    // ground still gives the ordinary one.
    Play(helmetActive && isAboveGround ? "mardo_Hr_H_land" : "mardo_Hr_landing");
}

void CharacterAudio::Stumbled(std::string_view stumbleType) {
    const auto found = stumbleClips.find(stumbleType);
    // A type missing from the table falls back to the normal stumble.
    Play(found != stumbleClips.end() ? found->second : "mardo_Hr_stumble");
}

void CharacterAudio::TurboHeadstartInput() {
    Play("mardo_Hr_turboheadstart");
}

void CharacterAudio::ScoreBoostActivated() {
    Play("mardo_Hr_powerUp");
}

}  // namespace game
