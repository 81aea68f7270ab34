/*
 * Runs one ride on the hoverboard as a routine. Begain spends the upgrade, mounts the board, makes
 * the runner immune to a critical hit and switches on the extras the chosen board has, then waits
 * until the time is up or a stop is asked for. End takes the immunity and the extras away and
 * starts the cooldown. The stop flag then picks the ending: an expiry, a crash that clears the
 * track ahead, or a quiet removal. HardReset works outside the routine and also lifts the
 * cooldown.
 */
#include "game/powerups/helmet.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/economy/helmets.h"
#include "game/economy/prop_type.h"
#include "game/economy/task_target.h"
#include "game/platform/vesk_sdk.h"
#include "game/powerups/coin_magnet.h"
#include "game/powerups/magnet_pull.h"
#include "game/powerups/powerup_services.h"
#include "game/presentation/model_factories.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/world/pickup_particles.h"
#include "game/world/track_controller.h"

namespace game {
namespace {

constexpr float kCrashThrowHeight = 10;

Ref<Character> Runner() {
    return Character::Instance();
}

}  // namespace

Helmet::Helmet() {
    if (const Ref<HelmetModelPreviewFactory> factory = HelmetModelPreviewFactory::Instance()) {
        slowMotionDistance = factory->slowMotionDistance;
        WaitForParticlesDelay = factory->WaitForParticlesDelay;
        RemoveObstaclesDistance = factory->RemoveObstaclesDistance;
    }
}

void Helmet::ShowMount(bool shown) {
    PowerupServices::Call(PowerupServices::Instance().showPart, ModelPart::BoardMount, shown);
}

// The handle is emptied as well, so a destroyed board is not used again and a second call does
// nothing.
void Helmet::DestroyBoard() {
    if (helm) helm->Destroy();
    helm = {};
}

Routine Helmet::Begain() {
    // Refused before anything is spent or counted; the routine finishes in its first step, and the
    // collection then drops the attachment.
    if (!isAllowed || isInCooldown) co_return;
    PlayerInfo& player = PlayerInfo::Instance();
    VeskSdk::Instance().TrackEvent(
        "gt_cost_item", Format("item_type,powerup,item_name,helmet,method,ingame,item_num,1,lev,{0}",
                               player.amountOfLevel()));
    player.UseUpgrade(PropType::helmet);
    ProfileServices::Instance().PlayerDidThis(TaskTarget::Helmet, 1);
    Powerup = GameStats::Instance().RegisterPowerup(PropType::helmet);
    // These record what this ride switches on, so that End and HardReset undo only that.
    useMagnet = useMutiplier = false;
    Paused = false;
    const Ref<Character> character = Runner();
    if (character && character->IsStumbling()) character->StopStumble();

    IsActive = true;
    ShowMount(true);
    // On a restart the earlier routine was dropped before its ending, so its board may still be
    // there.
    DestroyBoard();
    const PowerupServices& services = PowerupServices::Instance();
    if (services.addHelmetModel) helm = services.addHelmetModel();
    // Without a model from the service a plain child node is used, so that the listeners still get
    // a node to work with.
    if (!helm && character) helm = character->node().AddChild("hoverboard");
    OnSwitchToHelmet(helm);
    OnStartHelmet();
    if (character && character->CharacterPickupParticleSystem)
        character->CharacterPickupParticleSystem->PickedupPowerUp();
    if (character) character->immuneToCriticalHit = true;

    if (const Helmets::Helm* board = Helmets::Find(player.currentHelmet())) {
        if (board->useMagent) {
            useMagnet = true;
            // A coin magnet that already runs keeps the trigger and its own look. useMagnet is set
            // all the same, and it keeps the pull on if that magnet runs out during the ride.
            if (!CoinMagnet::Instance().IsActive && character) {
                PlayPowerupSound("bmx_magnet_on");
                magnet::ShowHeldMagnet(true);
                magnet::TakeTrigger(*character, this, &Helmet::CoinTriggerHit);
            }
        }
        if (board->useMutiplier) {
            useMutiplier = true;
            GameStats::Instance().SetScoreBooster10Activated(true);
        }
    }
    Stop = StopFlag::DONT_STOP;

    while (Powerup->timeLeft > 0 && Stop == StopFlag::DONT_STOP) {
        if (useMagnet && character) magnet::MoveCoinEffect(*character, ModelPart::HeldMagnet);
        co_await NextFrame{};
    }

    // End comes before the endings, so the immunity and the extras are already gone while the
    // crash waits through its frames.
    if (character) End(*character);
    // The flag is still clear only when the time ran out; a stop that arrives together with the
    // expiry takes its own ending.
    if (Stop == StopFlag::DONT_STOP) {
        ProfileServices::Instance().PlayerDidThis(TaskTarget::HelmetExpire, 1);
        PlayPowerupSound("mardo_Hr_powerDown");
        const Ref<Game> game = Game::Instance();
        const bool waterHit = game && game->HitType() == CriticalHitType::FallIntoWater;
        // A runner on the ground goes back to running; in the air the event depends on whether the
        // last hit was a fall into water.
        if (character && !character->IsFalling() && !character->IsJumping()) {
            OnRun();
        } else if (waterHit) {
            OnJumpFromWater();
        } else {
            OnJump();
        }
        DestroyBoard();
    } else if (Stop == StopFlag::STOP) {
        if (character && character->helmetCrashParticleSystem) {
            character->helmetCrashParticleSystem->SetActive(true);
            if (const Ref<ParticleSystem> crash = character->helmetCrashParticleSystem->Get<ParticleSystem>())
                crash->Play();
        }
        PlayPowerupSound("mardo_Hr_H_crash");
        const Ref<Game> game = Game::Instance();
        if (game && game->HitType() == CriticalHitType::FallIntoWater) {
            OnJumpFromWater();
        } else {
            OnJump();
        }
        DestroyBoard();
        float waited = 0;
        // Waits at least one frame, even with a delay of 0.
        do {
            co_await NextFrame{};
            waited += Time::Delta();
        } while (waited < WaitForParticlesDelay);
        const float normalized = game ? game->NormalizedGameSpeed() : 1;
        // The cleared stretch grows with the speed: a distance of 300 at normalised speed 1.5
        // clears 450.
        if (const Ref<TrackController> track = TrackController::Instance(); track && character)
            track->LayEmptyPieces(character->z, RemoveObstaclesDistance * normalized);
        // Throws the runner up from the crash; one who is already jumping keeps that jump and its
        // speed.
        if (character && !character->IsJumping()) {
            character->SetIsJumping(true);
            character->inAirJump = false;
            character->SetIsFalling(false);
            character->verticalSpeed = character->CalculateJumpVerticalSpeed(kCrashThrowHeight);
        }
        // Counted from this frame on: a distance shorter than one frame's run ends the crash here.
        float left = slowMotionDistance * normalized;
        while (true) {
            // The speed is read again on each pass. With 98 to go at speed 200 and 0.02 seconds a
            // frame, each pass takes off 4, and the 25th ends the wait.
            left -= (game ? game->currentLevelSpeed : 0) * Time::Delta();
            if (left <= 0) break;
            co_await NextFrame{};
        }
        if (character && character->helmetCrashParticleSystem)
            character->helmetCrashParticleSystem->SetActive(false);
        // The crash leaves here, so the closing lines below, with OnHardReset, serve only the
        // other two endings.
        co_return;
    } else {
        // A quiet stop leaves no board behind under the runner.
        DestroyBoard();
    }
    Paused = false;
    IsActive = false;
    isAllowed = true;
    OnHardReset();
}

void Helmet::End(Character& character) {
    IsActive = false;
    character.immuneToCriticalHit = false;
    isInCooldown = true;
    if (useMagnet) {
        useMagnet = false;
        // A coin magnet still running needs the pull, so it stays on, and that magnet's own ending
        // switches it off.
        if (!CoinMagnet::Instance().IsActive) magnet::SwitchOff(character);
    }
    if (useMutiplier) {
        useMutiplier = false;
        GameStats::Instance().SetScoreBooster10Activated(false);
    }
    OnEndHelmet();
}

// Undoes the board's extras at once, without a step of the routine, and clears the cooldown so
// that the next Begain is let through.
void Helmet::HardReset() {
    const Ref<Character> character = Runner();
    if (useMagnet) {
        useMagnet = false;
        if (character) magnet::SwitchOff(*character);
    }
    if (useMutiplier) {
        useMutiplier = false;
        GameStats::Instance().SetScoreBooster10Activated(false);
    }
    OnHardReset();
    Paused = false;
    IsActive = false;
    isInCooldown = false;
    isAllowed = true;
}

void Helmet::Pause() {
    Paused = true;
    ShowMount(false);
}

void Helmet::Resume() {
    Paused = false;
    ShowMount(true);
}

// Prepares the runner for a new ride over an unfinished one: the dropped routine can no longer
// hide its crash effect, so that is done here, and the controller, the collider and the normal
// time scale are put back.
void Helmet::Reset() {
    const Ref<Character> character = Runner();
    if (character) {
        character->immuneToCriticalHit = true;
        if (character->characterController) character->characterController->SetEnabled(true);
        if (character->characterCollider) character->characterCollider->SetEnabled(true);
        if (character->helmetCrashParticleSystem) character->helmetCrashParticleSystem->SetActive(false);
    }
    ShowMount(true);
    Time::SetScale(1);
}

void Helmet::CoinTriggerHit(Collider& collider) {
    if (const Ref<Character> character = Runner()) magnet::Capture(*character, collider, pullSpeed, true);
}

}  // namespace game
