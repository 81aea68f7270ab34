/*
 * Carries the character along a height curve over the track, then hands it back to running in a
 * fall. BoundJump and MineBoundJump store their data with SetBoundJumpData and then start through
 * Begin; both run the loop in BoundArc::Jump. Height follows the distance covered, not the time,
 * and the same ratio drives the camera. isActive tells a jump that ended by itself from one cut
 * short, which OnReplaced tidies up.
 */
#include "game/powerups/bound_jump.h"

#include <algorithm>
#include <cmath>

#include "game/powerups/character_attachment_collection.h"
#include "game/powerups/lane_swipe.h"
#include "game/powerups/mine_bound_jump.h"
#include "game/powerups/mine_car.h"
#include "game/powerups/oblique_motion.h"
#include "game/powerups/powerup_services.h"
#include "game/powerups/speed_stripes.h"
#include "game/run/character.h"
#include "game/run/character_camera.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/world/track_controller.h"

namespace game {

// Downward speeds are negative, so min picks the faster fall: a computed 30 with a limit of -10
// gives -31, a computed 5 gives -11.
float BoundArc::LandingSpeed() const {
    const Ref<Character> character = Character::Instance();
    if (!character) return 0;
    const float e = yOffset + ObliqueMotion::CalcHeight(totalDistance / jumpDistance) * jumpHeight;
    // Past the far root the arc's end lies below the start: no root to take, so it falls from rest.
    if (e < 0) return character->verticalFallSpeedLimit - 1;
    return std::min(-character->CalculateJumpVerticalSpeed(e), character->verticalFallSpeedLimit) - 1;
}

void BoundArc::OnReplaced() {
    // Jump clears isActive before it changes state, so a jump that has ended does not resume the
    // attachment twice.
    if (!isActive) return;
    isActive = false;
    if (const Ref<Game> game = Game::Instance()) game->GetAttachment().Resume();
}

// The events are held by reference across frames and must outlive the routine. A landing node
// replaces totalDistance as the end, and a fixedSpeed above 0 replaces the game's speed; both are
// read once.
Routine BoundArc::Jump(Event<>& started, Event<>& stopped, Ref<Node> landing, float fixedSpeed) {
    const Ref<Game> game = Game::Instance();
    const Ref<Character> character = Character::Instance();
    const Ref<TrackController> track = TrackController::Instance();
    if (!game || !character || !track) co_return;
    isActive = true;
    GameStats& stats = GameStats::Instance();
    stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    PowerupServices& services = PowerupServices::Instance();
    ToggleLines(true);
    PowerupServices::Call(services.showPart, ModelPart::BlobShadow, false);
    game->ResetEnemy();
    character->inAirJump = false;
    character->IsGrounded.SetValue(false);
    game->GetAttachment().PauseInFlypackMode();
    if (character->IsStumbling()) character->StopStumble();
    TransitionDownFirstUpdate = true;
    started();

    const float t0 = ObliqueMotion::CalcTB((character->node().Position().y - startPosition.y) / jumpHeight);
    // Moves the curve's start so that n begins at t0, matching the character's present height: at
    // z 500 with distance 100 and t0 0.1 the start is 490.
    startPosition.z = character->z - jumpDistance * t0;
    const float endZ = landing ? landing->Position().z : startPosition.z + totalDistance;
    const float speed = fixedSpeed > 0 ? fixedSpeed : game->currentSpeed;
    const Ref<CharacterCamera> camera = CharacterCamera::Instance();
    if (camera) {
        camera->SetStartPositionY(camera->node().Position().y);
        camera->SetCameraTransition(CameraFollowMode::SpringUp, 1);
    }

    while (character->z < endZ) {
        game->HandleControls();
        character->z += speed * Time::Delta();
        const float n = (character->z - startPosition.z) / jumpDistance;
        Vec3 pivot = track->GetPosition(character->x, character->z) +
                     kUp * (ObliqueMotion::CalcHeight(n) * jumpHeight + startPosition.y + yOffset);
        // Blends in from the start height: with fadeInPosition 0.2 and n 0.1, half the rise is
        // applied.
        if (n <= fadeInPosition) {
            const float from = startPosition.y + yOffset;
            pivot.y = from + (pivot.y - from) * (n / fadeInPosition);
        }
        character->node().SetPosition(pivot);
        float progress = 2 * n;
        // Past the middle, progress restarts and reaches 1 at the end: with distance 100 and total
        // 150, n 1 gives 50 / 100 = 0.5. The flag is cleared below, so the first frame past the
        // middle still uses 2n.
        if (n > 0.5f && !TransitionDownFirstUpdate) {
            const float u = jumpDistance / 2;
            progress = Clamp01((2 * n - 1) * u / (totalDistance - u));
        }
        if (n > 0.5f && TransitionDownFirstUpdate) TransitionDownFirstUpdate = false;
        if (camera) {
            camera->SetCurrentSpringProgress(progress);
            camera->UpdatePosition(pivot, kNoRotation, Time::Delta(), false);
        }
        game->UpdateMeters();
        game->LayTrackChunks();
        co_await NextFrame{};
    }

    isActive = false;
    stopped();
    game->ChangeState(game->GetRunning());
    // Set after ChangeState, so the state change cannot overwrite the landing speed.
    character->verticalSpeed = LandingSpeed();
    character->SetIsFalling(true);
    game->GetAttachment().Resume();
}

Ref<BoundJump> BoundJump::Instance() {
    return SceneInstance<BoundJump>();
}

// Needed before each Begin. Only the height of position counts, as Jump recalculates its z.
void BoundJump::SetBoundJumpData(float height, float distance, float total, Vec3 position) {
    jumpHeight = height;
    jumpDistance = distance;
    totalDistance = total;
    startPosition = position;
}

Routine BoundJump::Begin() {
    return Jump(OnStart, OnStop, {}, 0);
}

void BoundJump::HandleSwipe(SwipeDir swipeDir) {
    ChangeLaneBySwipe(swipeDir, characterChangeTrackLength);
}

Ref<MineBoundJump> MineBoundJump::Instance() {
    return SceneInstance<MineBoundJump>();
}

void MineBoundJump::SetBoundJumpData(float height, float distance, float total, Vec3 position, bool isoutCtl,
                                     float curspeed, Ref<Node> endpos) {
    jumpHeight = height;
    jumpDistance = distance;
    totalDistance = total;
    startPosition = position;
    IsOutCtl = isoutCtl;
    jumpSpeedCur = curspeed;
    EndTrans = endpos;
}

// Swipes are ignored, so the lane is kept.
void MineBoundJump::HandleSwipe(SwipeDir /*swipeDir*/) {}

Routine MineBoundJump::Begin() {
    if (const Ref<SpeedStripes> stripes = SpeedStripes::Instance()) stripes->MineStopSpeedUp();
    if (const Ref<MineCar> car = MineCar::Instance()) car->IntoNewCar = false;
    // A speed of 0 or less falls back to the game's current speed.
    co_await Jump(OnMineBoundStart, OnMineBoundStop, EndTrans, jumpSpeedCur);
}

}  // namespace game
