/*
 * Drives the runner through a burst in two phases, full extra speed and then an ease-off along a
 * curve, after which Game goes back to running. Begin owns the timing and calls Frame once per
 * frame to move the runner, camera and track. isActive tells OnReplaced whether a burst was cut
 * short and still needs its clean-up.
 */
#include "game/powerups/speed_up.h"
#include "game/powerups/lane_swipe.h"

#include <algorithm>

#include "game/powerups/powerup_services.h"
#include "game/run/character.h"
#include "game/run/character_camera.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/world/track_controller.h"

namespace game {

Ref<SpeedUp> SpeedUp::Instance() {
    return SceneInstance<SpeedUp>();
}

// The run controller is added after the states, so it is found once everything has woken.
void SpeedUp::Start() {
    if (const Ref<Game> game = Game::Instance())
        game->OnStageMenuSequence.Subscribe(this, &SpeedUp::HandleOnStageMenuSequence);
}

void SpeedUp::HandleOnStageMenuSequence() {
    OnStop();
}

void SpeedUp::OnReplaced() {
    if (!isActive) return;
    isActive = false;
    extraSpeed = 0;
    OnStop();
}

void SpeedUp::HandleSwipe(SwipeDir swipeDir) {
    const Ref<Character> character = Character::Instance();
    if (character && !character->forceToOneway) ChangeLaneBySwipe(swipeDir, characterChangeTrackLength);
}

// Relies on Begin having found Game, Character and the track. Controls are handled before the
// position is worked out from x and z; a speed of 220 over a 0.02 s frame moves the runner 4.4.
void SpeedUp::Frame(float speed) {
    const Ref<Game> game = Game::Instance();
    const Ref<Character> character = Character::Instance();
    game->HandleControls();
    character->z += speed * Time::Delta();
    const Vec3 position = TrackController::Instance()->GetPosition(character->x, character->z);
    character->node().SetPosition(position);
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance())
        camera->UpdatePosition(position, kNoRotation, Time::Delta(), false);
    game->UpdateMeters();
    game->LayTrackChunks();
}

Routine SpeedUp::Begin() {
    const Ref<Game> game = Game::Instance();
    const Ref<Character> character = Character::Instance();
    if (!game || !character || !TrackController::Instance()) co_return;
    isActive = true;
    PowerupServices::Call(PowerupServices::Instance().showPart, ModelPart::BlobShadow, false);
    character->inAirJump = false;
    character->IsGrounded.SetValue(false);
    if (character->IsStumbling()) character->StopStumble();
    OnStart();
    extraSpeed = maxSpeed;
    const Ref<CharacterCamera> camera = CharacterCamera::Instance();
    if (camera) camera->SetCameraTransition(CameraFollowMode::SpeedUp, speedupAheadDuration);
    float elapsed = 0;
    // Lasts at least speedupAheadDuration, and longer while IsInspeedup holds; elapsed keeps
    // counting, so once it reaches totalDuration the ease-off below is skipped.
    while (character->IsInspeedup() || elapsed < speedupAheadDuration) {
        Frame(game->currentSpeed + extraSpeed);
        elapsed += Time::Delta();
        co_await NextFrame{};
    }
    if (camera)
        camera->SetCameraTransition(CameraFollowMode::SpeedDown, totalDuration - speedupAheadDuration);
    while (elapsed < totalDuration) {
        // The curve is read over the whole duration, so after 0.6 of 1.6 s the ease-off starts at
        // 0.375, not at 0.
        extraSpeed = speedCurve.Evaluate(elapsed / totalDuration) * maxSpeed;
        Frame(game->currentSpeed + extraSpeed);
        elapsed += Time::Delta();
        co_await NextFrame{};
    }
    // Cleared before ChangeState, so an OnReplaced call during it returns early and OnStop is not
    // fired twice.
    isActive = false;
    extraSpeed = 0;
    OnStop();
    game->ChangeState(game->GetRunning());
}

}  // namespace game
