/*
 * Flies the runner as one routine in three phases: a smoothed climb, a level flight along the air
 * coins, and a hand-over to the running state, which does the landing. Begin fixes the speed, has
 * the track lay the pieces and derives the flight time from the length it gets back, then moves
 * the runner itself each frame. Collision detection is off for the whole flight, the runner's
 * collider only for the climb. OnReplaced puts things back when the flight is cut short. Three
 * reusable groups of landing pickups, one for each lane, are built once and shown or hidden as
 * needed.
 */
#include "game/powerups/flypack.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/core/init_assets.h"
#include "game/core/player_info.h"
#include "game/economy/prop_type.h"
#include "game/powerups/character_attachment_collection.h"
#include "game/powerups/lane_swipe.h"
#include "game/powerups/powerup_services.h"
#include "game/powerups/spring_jump.h"
#include "game/run/character.h"
#include "game/run/character_camera.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/world/i_pickup.h"
#include "game/world/track_controller.h"

namespace game {
namespace {

constexpr float kLaneWidth = 20;
constexpr float kPickupBelowFlight = 5;
constexpr float kPickupBeforeLanding = 30;

// Eases from 0 to 1 with no slope at either end: 0.25 gives 0.15625 and 0.5 gives 0.5. Outside 0
// to 1 the curve turns back, so the caller clamps first.
float SmoothStep(float t) {
    return t * t * (3 - 2 * t);
}

void SetCollisions(Character& character, bool on) {
    if (character.characterController) character.characterController->detectCollisions = on;
}

}  // namespace

Ref<Flypack> Flypack::Instance() {
    return SceneInstance<Flypack>();
}

// The run controller is added after the states, so it is found once everything has woken.
void Flypack::Start() {
    if (const Ref<Game> game = Game::Instance())
        game->OnStageMenuSequence.Subscribe(this, &Flypack::HandleOnStageMenuSequence);
}

void Flypack::Awake() {
    // Without a template the copies stay null, and the methods that use them skip them.
    if (!HeadstartPickupTemplate) return;
    for (std::size_t i = 0; i < HeadstartPickups.size(); ++i) {
        Node& copy = Node::Instantiate(HeadstartPickupTemplate, "HeadstartPickups");
        HeadstartPickups[i] = copy;
        // Inactive pickups are collected too, so a pickup's index does not depend on what the
        // template happens to show.
        pickupLists[i] = copy.GetAllInChildren<IPickup>(Search::IncludeInactive);
        copy.SetActive(false);
    }
}

void Flypack::HandleOnStageMenuSequence() {
    ResetPickups();
}

void Flypack::ResetPickups() {
    for (const Ref<Node>& copy : HeadstartPickups)
        if (copy) copy->SetActive(false);
}

void Flypack::PlacePickups(float z) {
    if (!headStart) return;
    std::array<int, 3> drawn{-1, -1, -1};
    for (std::size_t i = 0; i < HeadstartPickups.size(); ++i) {
        const Ref<Node> copy = HeadstartPickups[i];
        if (!copy) continue;
        copy->SetActive(true);
        // The three copies stand at x -20, 0 and 20; at a flight height of 95 they hang at 90, and
        // 30 before z.
        copy->SetPosition({kLaneWidth * static_cast<float>(i) - kLaneWidth, flyHeight - kPickupBelowFlight,
                           z - kPickupBeforeLanding});
        int d = 0;
        // Draws again while d is among the first i entries, so no two copies offer the pickup of
        // the same index.
        do {
            d = Random::Range(0, 3);
        } while (std::find(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(i), d) !=
                 drawn.begin() + static_cast<std::ptrdiff_t>(i));
        drawn[i] = d;
        std::vector<Ref<IPickup>>& pickups = pickupLists[i];
        // A copy is used again in later flights and may still have an earlier choice active, so
        // the others are switched off first.
        for (std::size_t p = 0; p < pickups.size(); ++p)
            if (pickups[p] && static_cast<int>(p) != d) pickups[p]->Deactivate();
        if (d < static_cast<int>(pickups.size()) && pickups[static_cast<std::size_t>(d)])
            pickups[static_cast<std::size_t>(d)]->Activate();
    }
}

void Flypack::HandleSwipe(SwipeDir swipeDir) {
    ChangeLaneBySwipe(swipeDir, characterChangeTrackLength);
}

// Called once the runner has been moved, so the camera, the meters and the track laying work from
// this frame's position. Begin calls it only after it has found a Game.
void Flypack::FrameTail(Vec3 position) {
    const Ref<Game> game = Game::Instance();
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance())
        camera->UpdatePosition(position, kNoRotation, Time::Delta(), false);
    game->UpdateMeters();
    game->LayTrackChunks();
}

void Flypack::RestoreRunner() {
    const Ref<Character> character = Character::Instance();
    if (character) {
        SetCollisions(*character, true);
        // The flight can be replaced during the climb, when the collider is still off.
        if (character->characterCollider) character->characterCollider->SetEnabled(true);
    }
    ReleaseAirCoins();
    if (const Ref<Game> game = Game::Instance()) game->GetAttachment().Resume();
}

void Flypack::OnReplaced() {
    if (!isActive) return;
    isActive = false;
    OnStop();
    RestoreRunner();
}

Routine Flypack::Begin() {
    const Ref<Game> game = Game::Instance();
    const Ref<Character> character = Character::Instance();
    const Ref<TrackController> track = TrackController::Instance();
    // Ends before anything has been changed, so there is nothing to put back.
    if (!game || !character || !track) co_return;
    GameStats& stats = GameStats::Instance();

    isActive = true;
    ceilingBroken = false;
    character->IsGrounded.SetValue(false);
    character->ResetOneway();
    if (powerType != PropType::headstart2000) stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    Powerup = stats.RegisterPowerup(powerType);
    game->GetAttachment().PauseInFlypackMode();
    if (character->IsStumbling()) character->StopStumble();
    if (const Ref<SpringJump> pogo = SpringJump::Instance(); pogo && pogo->isActive) pogo->Stop();
    OnStart(headStart);
    ClearTopLevelLines();
    SetCollisions(*character, false);
    if (character->characterCollider) character->characterCollider->SetEnabled(false);

    // The climb starts from the runner's present height, which need not be the ground.
    const float startY = character->node().Position().y;
    float flyingDuration = 0;
    if (headStart) {
        // A headstart's duration includes the climb, so the climb is taken off here; a jetpack's
        // time all goes to the main flight, with the climb on top.
        flyingDuration = PlayerInfo::Instance().GetPowerupDuration(powerType) - flyAheadDuration;
        headStartSpeed = PlayerInfo::Instance().GetPowerupSpeed(powerType);
        flypackSpeed = headStartSpeed;
    } else {
        flyingDuration = Powerup->timeLeft;
        flypackSpeed = game->currentLevelSpeed * speedup;
    }
    flyAheadDistance = flypackSpeed * flyAheadDuration;
    flypackDistance = flyAheadDistance + flypackSpeed * flyingDuration;
    // The length the track returns replaces the one asked for, and the flight time follows from
    // it. At speed 400 with a 1.5 second climb and 10 seconds of flight, 600 + 4000 = 4600 is
    // asked for; if 4700 comes back at normalised speed 1, the flight is 4650 long and the main
    // part lasts 4650 / 400 - 1.5 = 10.125 seconds.
    flypackDistance = track->LayJetpackPieces(character->z, flypackDistance) -
                      stopBeforeLandingChunkDistance * game->NormalizedGameSpeed();
    extendedFlyDuration = flypackDistance / flypackSpeed - flyAheadDuration;
    const float coinsStart = character->z + flyAheadDistance + coinOffset;
    // The offset comes off the length as well, so the coins end where the main flight does: in the
    // example above, 600 + 200 + 3850 = 4650.
    SpawnAirCoins(coinsStart, extendedFlyDuration * flypackSpeed - coinOffset, flyHeight);
    game->currentSpeed = flypackSpeed;
    OnFlyAheadStart();
    startTime = Time::Now();
    const Ref<CharacterCamera> camera = CharacterCamera::Instance();
    if (camera) camera->SetCameraTransition(CameraFollowMode::FlyUp, flyAheadDuration);

    // The climb.
    float ratio = 0;
    while (ratio < 1) {
        ratio = (Time::Now() - startTime) / flyAheadDuration;
        game->HandleControls();
        character->z += flypackSpeed * Time::Delta();
        // The last frame usually overshoots 1; the clamp makes the climb end exactly at flyHeight.
        const float s = SmoothStep(Clamp01(ratio));
        const Vec3 position =
            track->GetPosition(character->x, character->z) + kUp * (startY + (flyHeight - startY) * s);
        character->node().SetPosition(position);
        OnFlyAheadUpdate(ratio);
        // The flag lets the ceiling break once in a flight, though the condition can hold for many
        // frames.
        if (!ceilingBroken && position.y > hitCeilingZPosition && character->IsInsideUndertube()) {
            ceilingBroken = true;
            if (ceilingBrickExpolsion) {
                ceilingBrickExpolsion->node().SetActive(true);
                ceilingBrickExpolsion->Play();
            }
            character->ForceLeaveUndertube();
            if (const Ref<InitAssets> assets = SceneInstance<InitAssets>()) assets->ApplyThemeBlend(1);
        }
        if (camera) camera->SetUndertubeExitCameraProgress(ratio);
        FrameTail(position);
        co_await NextFrame{};
    }
    OnFlyAheadEnd();
    if (character->characterCollider) character->characterCollider->SetEnabled(true);
    startTime = Time::Now();

    // The main flight along the coin rows.
    ratio = 0;
    while (ratio < 1) {
        // With no time left for a main flight the ratio is 1 at once, which avoids the division
        // and ends the phase after one frame.
        ratio = extendedFlyDuration > 0 ? (Time::Now() - startTime) / extendedFlyDuration : 1;
        // Raised on each frame of the last fifth, so a handler has to bear repeated calls.
        if (ratio > 0.8f) OnHidTurboHeadstartButtons();
        game->HandleControls();
        character->z += flypackSpeed * Time::Delta();
        const Vec3 position = track->GetPosition(character->x, character->z) + kUp * flyHeight;
        character->node().SetPosition(position);
        FrameTail(position);
        co_await NextFrame{};
    }

    // The landing: the on-foot state's gravity brings the runner down onto the landing piece.
    if (camera) camera->SetCameraTransition(CameraFollowMode::FlyDown, flyAfterDuration);
    // Cleared before the change of state, so that OnReplaced returns at once and OnStop is not
    // raised a second time.
    isActive = false;
    OnStop();
    SetCollisions(*character, true);
    ReleaseAirCoins();
    if (headStart)
        game->ChangeCurrentSpeed(game->speed.rampUpDuration *
                                 PlayerInfo::Instance().GetPowerupLandSpeed(PropType::headstart2000));
    game->ChangeState(game->GetRunning());
    game->GetAttachment().Resume();
}

}  // namespace game
