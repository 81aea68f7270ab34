/*
 * Moves the runner by hand through a wall run, writing x, z and the track index itself. SetData
 * has to come before Begin, which reads the side, height and end z it stores. Begin leaps for
 * aheadDuration, runs until endZ and then calls EndWallWalking; a swipe can call that earlier.
 * IsActive ties these together: it is set at the start, cleared by EndWallWalking or OnReplaced,
 * and tells the routine to stop and OnReplaced whether there is something to undo.
 */
#include "game/powerups/wall_walking.h"

#include <algorithm>

#include "engine/physics/character_controller.h"
#include "game/powerups/character_attachment_collection.h"
#include "game/run/character.h"
#include "game/run/character_camera.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/world/track_controller.h"

namespace game {
namespace {

constexpr float kLaneWidth = 20;
constexpr float kLiftOffWall = 0.1f;
constexpr float kJumpOffSlide = 0.5f;
constexpr float kRollOffSlide = 0.05f;

void SetCollisions(const Ref<Character>& character, bool on) {
    if (character && character->characterController) character->characterController->detectCollisions = on;
}

}  // namespace

Ref<WallWalking> WallWalking::Instance() {
    return SceneInstance<WallWalking>();
}

void WallWalking::SetData(SwipeDir dir, float height, float end) {
    lastWallDir = dir;
    jumpHeight = height;
    endZ = end;
}

void WallWalking::Place(float trackX, float height) {
    const Ref<Character> character = Character::Instance();
    const Vec3 position = TrackController::Instance()->GetPosition(trackX, character->z) + kUp * height;
    character->node().SetPosition(position);
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance())
        camera->UpdatePosition(position, kNoRotation, Time::Delta(), false);
    Game::Instance()->UpdateMeters();
}

Routine WallWalking::Begin() {
    const Ref<Game> game = Game::Instance();
    const Ref<Character> character = Character::Instance();
    const Ref<TrackController> track = TrackController::Instance();
    if (!game || !character || !track) co_return;
    game->ResetEnemy();
    character->inAirJump = false;
    character->IsGrounded.SetValue(false);
    if (character->IsStumbling()) character->StopStumble();
    // Off for the whole wall run. EndWallWalking and OnReplaced both turn collisions on again, and
    // a new way out must do the same.
    SetCollisions(character, false);
    IsActive = true;
    game->GetAttachment().PauseInFlypackMode();
    OnStartWall(lastWallDir);

    const float startHeight = character->node().Position().y;
    const float speed = game->currentLevelSpeed;
    const float startX = character->x;
    const float sign = lastWallDir == SwipeDir::Left ? -1.0f : 1.0f;
    // For a target lane at x 20 and a wall to the left, 20 - 7.2 gives 12.8. The track index moves
    // by the same share of a lane: from 1 to 1 - 7.2 / 20 = 0.64.
    const float endX = track->GetTrackX(character->TrackIndexTarget()) + sign * deltaX;
    const float p0 = character->trackIndexPosition;
    const float p1 = p0 + sign * deltaX / kLaneWidth;
    const Ref<CharacterCamera> camera = CharacterCamera::Instance();
    if (camera) camera->SetCameraTransition(CameraFollowMode::WallUp, aheadDuration);
    OnJumpAheadStart(lastWallDir);

    for (float t = 0; t < aheadDuration; t += Time::Delta()) {
        const float u = t / aheadDuration;
        character->x = startX + (endX - startX) * u;
        character->trackIndexPosition = p0 + (p1 - p0) * u;
        character->z += speed * Time::Delta();
        Place(character->x, startHeight + jumpAC.Evaluate(u) * jumpHeight);
        co_await NextFrame{};
    }
    // The loop ends before u is evaluated at 1, and its last step depends on the frame rate, so
    // the exact end values are set here.
    character->x = endX;
    character->trackIndexPosition = p1;
    OnJumpAheadEnd(lastWallDir);

    while (endZ > character->z) {
        game->HandleControls();
        // EndWallWalking has already changed the state by now; going on would move the runner once
        // more and end the wall twice.
        if (!IsActive) co_return;  // Swiped off the wall.
        character->z += speed * Time::Delta();
        Place(endX, startHeight + jumpHeight);
        co_await NextFrame{};
    }
    EndWallWalking();
    character->ForceChangeTrack(0, 2 * aheadDuration, true);
}

void WallWalking::EndWallWalking() {
    const Ref<Character> character = Character::Instance();
    const Ref<Game> game = Game::Instance();
    SetCollisions(character, true);
    // Cleared before ChangeState, so that an OnReplaced that follows from the change returns at
    // its first line and the attachments are not resumed twice.
    IsActive = false;
    if (game) game->GetAttachment().Resume();
    OnLeaveWall(lastWallDir);
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance())
        camera->SetCameraTransition(CameraFollowMode::WallDown, aheadDuration);
    if (character) {
        character->verticalSpeed = character->CalculateJumpVerticalSpeed(0);
        if (character->characterController) character->characterController->Move(kUp * kLiftOffWall);
    }
    if (game) game->ChangeState(game->GetRunning());
    endZ = -1;
    if (character) character->WallEndWithSwipeDir(lastWallDir);
}

// Undoes the wall run when another state takes over. It leaves out the state change, the camera
// transition and the lift, since the next state is already chosen.
void WallWalking::OnReplaced() {
    if (!IsActive) return;
    IsActive = false;
    SetCollisions(Character::Instance(), true);
    if (const Ref<Game> game = Game::Instance()) game->GetAttachment().Resume();
    OnLeaveWall(lastWallDir);
    endZ = -1;
    if (const Ref<Character> character = Character::Instance()) character->WallEndWithSwipeDir(lastWallDir);
}

void WallWalking::HandleSwipe(SwipeDir swipeDir) {
    const Ref<Game> game = Game::Instance();
    const Ref<Character> character = Character::Instance();
    if (!game || !character) return;
    // At a speed of 100 and a length of 30 the change takes 0.3. The lower bound keeps a standing
    // runner from causing a division by zero.
    const float laneChange = characterChangeTrackLength / std::max(game->currentSpeed, 1e-3f);
    switch (swipeDir) {
        case SwipeDir::Up:
            // The wall ends first in these cases, because EndWallWalking writes verticalSpeed and
            // would overwrite a speed set before it.
            EndWallWalking();
            character->ForceChangeTrack(0, kJumpOffSlide, true);
            character->Jump();
            break;
        case SwipeDir::Down:
            EndWallWalking();
            character->ForceChangeTrack(0, kRollOffSlide, true);
            character->Roll();
            break;
        case SwipeDir::Left:
            // Only a swipe away from the wall counts: left works from a wall on the right, and not
            // from index 0, the leftmost lane.
            if (lastWallDir != SwipeDir::Right || character->trackIndex == 0) break;
            EndWallWalking();
            character->Jump();
            character->ChangeTrack(-1, laneChange);
            break;
        case SwipeDir::Right:
            if (lastWallDir != SwipeDir::Left || character->trackIndex == 2) break;
            EndWallWalking();
            character->Jump();
            character->ChangeTrack(1, laneChange);
            break;
        default: break;
    }
}

}  // namespace game
