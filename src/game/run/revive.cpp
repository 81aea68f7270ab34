/*
 * Runs the revive as a coroutine spread over frames: effect and sound first, then a short wait,
 * then the change of the run's state, and the hop one frame after that. ReviveNow and
 * SendSkipRevive start a routine and return at once, so callers can't count on the runner being
 * back when they return. ReviveLoop handles the music apart from this and needs the source its
 * Awake builds before Play or Stop.
 */
#include "game/run/revive.h"

#include "engine/particles/particle_system.h"
#include "game/powerups/mine_car.h"
#include "game/presentation/audio_player.h"
#include "game/presentation/ingame_loop.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/run/run_services.h"
#include "game/world/track_controller.h"

namespace game {
namespace {

constexpr float kReviveHopHeight = 15;

}  // namespace

Ref<Revive> Revive::Instance() {
    return SceneInstance<Revive>();
}

void Revive::Start() {
    character = Character::Instance();
    game = Game::Instance();
    trackController = TrackController::Instance();
}

void Revive::ReviveNow() {
    StartRoutine(ReviveSequence());
}

void Revive::SendSkipRevive() {
    StartRoutine(game->SkipRevive());
}

Routine Revive::ReviveSequence() {
    if (reviveParticle) {
        reviveParticle->node().SetActive(true);
        reviveParticle->Play();
    }
    if (const Ref<AudioPlayer> audio = AudioPlayer::Instance())
        audio->PlaySound("mardo_deat combo", 0.5f, 0.5f, 1.5f);
    // Ends on the first frame at or past the delay: 0.144 with frames of 0.05 s goes 0.094, 0.044,
    // -0.006, so three frames.
    float timeLeft = WaitForParticlesDelay;
    while (timeLeft > 0) {
        co_await NextFrame{};
        timeLeft -= Time::Delta();
    }
    // The cleared stretch grows with speed: at a normalized speed of 1.5 it is 250 * 1.5 = 375
    // units, measured from the runner's z.
    trackController->LayEmptyPieces(character->node().Position().z,
                                    RemoveObstaclesDistance * game->NormalizedGameSpeed());
    OnRevive();
    game->Revive();
    const Ref<MineCar> mineCar = MineCar::Instance();
    // An active mine car keeps control of the runner, so the switch to running is not announced
    // then.
    if (!(mineCar && mineCar->isActive)) OnSwitchToRunning();
    co_await NextFrame{};
    character->SetIsJumping(true);
    character->SetIsFalling(false);
    const bool water = game->HitType() == CriticalHitType::FallIntoWater;
    // After a fall into water the jump speed is worked out for height 0 instead of 15.
    character->verticalSpeed = character->CalculateJumpVerticalSpeed(water ? 0 : kReviveHopHeight);
    const RunServices& services = RunServices::Instance();
    if (services.topScreenName && services.topScreenName() == "IngameUI")
        RunServices::Call(services.startCountDown);
    if (reviveParticle) reviveParticle->node().SetActive(false);
}

void ReviveLoop::Awake() {
    reviveSource = node().Add<AudioSource>();
    reviveSource->clip = reviveSound;
    reviveSource->volume = reviveVolume;
    reviveSource->playOnAwake = false;
    reviveSource->spatialBlend = 0.5f;
}

void ReviveLoop::Play() {
    reviveSource->Play();
    if (const Ref<IngameLoop> music = SceneInstance<IngameLoop>())
        music->StartRoutine(music->MusicFader(reviveFadeUpTime, revivePauseTime));
}

void ReviveLoop::Stop() {
    if (reviveSource->IsPlaying()) reviveSource->Stop();
}

}  // namespace game
