// The runner's vertical motion, its forward motion along the track, lane changes, checkpoints and walls.
#include <cmath>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/core/my_tween.h"
#include "game/economy/tasks_manager.h"
#include "game/run/character.h"
#include "game/run/character_camera.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/world/track_controller.h"
#include "game/world/wall.h"

namespace game {
namespace {

// Moves the runner frame by frame and carries out the player's gestures. Jump and Roll only set
// verticalSpeed or a superShoesJump curve, and ChangeTrackRoutine slides x sideways; MoveForward
// turns these into one displacement of the character controller. ApplyGravity has to come before
// MoveForward in a frame, since it lowers verticalSpeed and leaves gravityHalfStep for MoveForward
// to use up. It also handles landing, where the jump-overs are settled. The checkpoint methods set
// x and z directly instead.
constexpr int kGround = static_cast<int>(Running::RunPositions::ground);
constexpr int kAir = static_cast<int>(Running::RunPositions::air);
constexpr float kStairGravityFactor = 1.5f;
constexpr float kStairDescent = 100;             // A frame's move down on a stair; the steps stop it.
constexpr float kRollSlamAfterTransition = 250;  // Speed of a roll swiped during a height transition.
constexpr float kWaterJumpHeight = 60;

bool TagIs(const RaycastHit& hit, std::string_view a, std::string_view b) {
    return hit.tag() == a || hit.tag() == b;
}

// 0 at both ends of a lane change, 1 at its middle.
float Bell(float t) {
    // At t = 0.25 the argument is 1 - 2 * 0.25 = 0.5, halfway up the rise; t = 0.75 gives the same
    // value on the way down.
    return SmoothStep(0, 1, 1 - 2 * std::abs(t - 0.5f));
}

}  // namespace

void Character::ApplyGravity() {
    const float dt = Time::Delta();
    const bool grounded = characterController->isGrounded();
    if (verticalSpeed < 0 && grounded) {
        // A jump-over counts only if the jump both began and ended on the ground. The three flags
        // are cleared by the next ground jump, not here.
        if (startedJumpFromGround && RunsOn(kGround)) {
            if (trainJump) OnJumpOverTrain();
            if (busJump) OnJumpOverBus();
            if (carJump) OnJumpOverCar();
        }
        if (!RunsOn(kAir)) startedJumpFromGround = false;
        // Gravity is subtracted again further down, so a standing runner ends the frame slightly
        // below zero and enters this branch again on the next one.
        verticalSpeed = 0;
        IsGrounded.SetValue(true);
        if (isJumping || isFalling) {
            isJumping = isFalling = isJumpingWithSuperShoes = false;
            IsGrounded.SetValue(true);
            OnLanding(node());
            if (!HelmetActive() && isRolling && RunsOn(kGround)) OnJumpRoll();
        }
    } else if (startedJumpFromGround && trainJumpSampleZ < z) {
        // What lies below a ground jump decides the jump-over counts at landing.
        if (const auto hit = Physics::Raycast(node().Position(), -kUp)) {
            if (TagIs(*hit, "HitMovingTrain", "HitTrain")) {
                trainJump = true;
                // With a sample length of 10 and a jump at z = 100, the first ray is cast once z
                // passes 110, and a train found there puts the next one past 120. Other results
                // leave the mark alone, so the ray is cast again next frame.
                trainJumpSampleZ += trainJumpSampleLength;
            } else if (TagIs(*hit, "HitMovingBus", "HitBus")) {
                busJump = true;
            } else if (TagIs(*hit, "HitMovingCar", "HitCar")) {
                carJump = true;
            }
        }
    }
    const float lost = dt * gravity * (isStairing() ? kStairGravityFactor : 1);
    verticalSpeed -= lost;
    // MoveForward adds this back to get the mean speed of the frame. From speed 0 with 4 lost,
    // verticalSpeed is -4 and the move uses -4 + 2 = -2, which keeps the arc independent of the
    // frame rate.
    gravityHalfStep = lost / 2;
    // Setting isFalling makes OnHangtime fire once per fall; landing or a new jump clears it.
    if (!grounded && !isFalling && verticalSpeed < verticalFallSpeedLimit && !isRolling && !isStairing()) {
        isFalling = true;
        OnHangtime();
        IsGrounded.SetValue(false);
    }
}

void Character::MoveForward() {
    const Vec3 p = node().Position();
    const float dt = Time::Delta();
    const float newZ = z + game->currentSpeed * dt;
    Vec3 vertical = kUp * ((verticalSpeed + gravityHalfStep) * dt);
    gravityHalfStep = 0;
    if (superShoesJump) {
        if (superShoesJump->travelled >= superShoesJump->z_length) {
            superShoesJump.reset();
            // Gravity may have built up speed while the curve set the height, so the descent after
            // the curve starts from rest.
            verticalSpeed = 0;
            vertical = {};
        } else {
            JumpCurveData& jump = *superShoesJump;
            jump.travelled += newZ - z;
            const float h = superTrainersJumpCurve.Evaluate(jump.travelled / jump.z_length);
            // The curve gives an absolute height above y_start. Subtracting the current height
            // yields this frame's move, so errors of earlier frames are corrected instead of
            // adding up.
            vertical = kUp * (jump.y_start + h * jumpHeightSuperShoes - p.y);
        }
    }
    if (isStairing() && !isJumping) vertical = -kStairDescent * kUp;
    const Vec3 horizontal = trackController->GetPosition(x, newZ) - Vec3(p.x, 0, p.z);
    if (characterController->Enabled()) {
        characterController->Move(vertical + horizontal);
    } else {
        // Without the controller the vertical part is dropped, and nothing here stops the runner
        // at obstacles.
        node().SetPosition(node().Position() + horizontal);
    }
    // Read back from the node, because the controller may have been stopped short of newZ.
    z = node().Position().z;
    if (characterController->isGrounded()) lastGroundedY = p.y;
}

void Character::CheckInAirJump() {
    if (characterController->isGrounded() && inAirJump) {
        Jump();
        // Cleared even if Jump refused, as it does inside an underpass, so a remembered swipe is
        // tried once and then forgotten.
        inAirJump = false;
    }
}

void Character::MoveWithGravity() {
    if (!characterController->Enabled()) return;
    const float dt = Time::Delta();
    // The clamp removes any upward speed at once, so a runner stopped in mid-jump starts to drop
    // immediately.
    verticalSpeed = std::min(0.0f, verticalSpeed - gravity * dt);
    characterController->Move(kUp * (dt * verticalSpeed));
}

void Character::Jump() {
    if (isInsideUnderpass) return;
    // Grants a jump just after running off an edge: not yet jumping, and falling no faster than
    // the negative tolerance. A height transition withdraws this grace.
    const bool mayJumpInAir = !isJumping && verticalSpeed <= 0 && verticalSpeed > verticalSpeed_jumpTolerance;
    const bool heightTransition = running && running->transitionFromHeight;
    if (!characterController->isGrounded() && (!mayJumpInAir || heightTransition)) {
        // A swipe made while falling is kept for CheckInAirJump to use on touching down; one made
        // while still rising is lost.
        if (verticalSpeed < 0) inAirJump = true;
        return;
    }
    isFalling = false;
    isJumping = true;
    IsGrounded.SetValue(false);
    if (!isJumpingHigher) {
        verticalSpeed = CalculateJumpVerticalSpeed(jumpHeight);
        OnJump();
    } else {
        isJumpingWithSuperShoes = true;
        // Flight time 2 * v / gravity times forward speed, scaled by the apex ratio. With speed
        // 100, v = 200, gravity 400 and ratio 0.5 the curve spans 50 units. The length is fixed at
        // take-off, so a later change of speed alters its duration, not its distance.
        const float length = 2 * game->currentSpeed * CalculateJumpVerticalSpeed(jumpHeightSuperShoes) /
                             gravity * superShoesJumpApexRatio;
        superShoesJump = JumpCurveData{z, length, z + length, node().Position().y};
        verticalSpeed = 0;
    }
    if (RunsOn(kGround)) {
        startedJumpFromGround = true;
        trainJump = busJump = carJump = false;
        trainJumpSampleZ = z + trainJumpSampleLength;
    }
}

// Takes off without Jump's checks, so it works with no ground underfoot, and it leaves the
// jump-over tracking untouched.
void Character::OnJumpFromWater() {
    isFalling = false;
    isJumping = true;
    verticalSpeed = CalculateJumpVerticalSpeed(kWaterJumpHeight);
}

void Character::Roll() {
    if (isRolling) return;
    // Dropping the curve hands the height back to verticalSpeed; otherwise MoveForward would go on
    // following the curve and ignore the downward speed set below.
    superShoesJump.reset();
    squeezeCollider.Add(this);
    const bool heightTransition = running && running->transitionFromHeight;
    verticalSpeed = heightTransition ? -kRollSlamAfterTransition : -CalculateJumpVerticalSpeed(jumpHeight);
    isRolling = true;
    OnRoll();
}

void Character::EndRoll() {
    squeezeCollider.Remove(this);
    isRolling = false;
}

void Character::ChangeTrack(int movement, float duration) {
    TasksManager& tasks = TasksManager::Instance();
    tasks.PlayerDidThis(TaskTarget::StayInOneLane, static_cast<int>(Time::Now() - sameLaneTimeStamp), -1);
    // Progress is reported first and wiped afterwards, so the time spent in the lane still counts
    // before the next stay starts from nothing.
    tasks.RemoveProgressForThis(TaskTarget::StayInOneLane);
    sameLaneTimeStamp = Time::Now();
    // A swipe in the direction already stored starts no second routine; ChangeTrackRoutine picks
    // it up when its slide ends. A swipe the other way interrupts the slide.
    if (trackMovement == movement) {
        trackMovementNext = movement;
        return;
    }
    ForceChangeTrack(movement, duration, false);
}

void Character::ForceChangeTrack(int movement, float duration, bool force) {
    // The old slide must stop first, or two tweens would write x and the rotation in the same
    // frame.
    StopAllRoutines();
    StartRoutine(ChangeTrackRoutine(movement, duration, force));
}

Routine Character::ChangeTrackRoutine(int movement, float duration, bool force) {
    // A one-way lane permits no change. Being off its index still causes a stumble on the matching
    // side; on it, the swipe is simply ignored.
    if (isInOneway) {
        if (trackIndexTarget > onewayId)
            HandleStumble(StumbleType::Side, StumbleHorizontalHit::Right, StumbleVerticalHit::Middle, "side");
        if (trackIndexTarget < onewayId)
            HandleStumble(StumbleType::Side, StumbleHorizontalHit::Left, StumbleVerticalHit::Middle, "side");
        co_return;
    }
    trackMovement = movement;
    trackMovementNext = 0;
    const int target = trackIndexTarget + movement;
    // Measured from the present position, so a reversal takes only its share of the time: at 1.4
    // on the way from 1 to 2, a left swipe targets 1 and lasts 0.4 * duration.
    const float lanes = std::abs(static_cast<float>(target) - trackIndexPosition);
    const float startPosition = trackIndexPosition, startX = x, startRotation = characterRotation;
    const float endX = trackController->GetTrackX(target);
    const float dir = target > trackIndexTarget ? 1.0f : target < trackIndexTarget ? -1.0f : 0.0f;
    if (target < 0) {
        HandleStumble(StumbleType::Side, StumbleHorizontalHit::Left, StumbleVerticalHit::Middle, "side");
        co_return;
    }
    if (target >= trackController->NumberOfTracks()) {
        HandleStumble(StumbleType::Side, StumbleHorizontalHit::Right, StumbleVerticalHit::Middle, "side");
        co_return;
    }
    // The force flag silences only this event; the lane limits above hold either way.
    if (!force) OnChangeTrack(movement < 0 ? OnChangeTrackDirection::Left : OnChangeTrackDirection::Right);
    trackIndexTarget = target;
    OnHandleWaterBoard(target);

    const auto step = [this, startPosition, target, startX, endX, startRotation, dir](float t) {
        trackIndexPosition = LerpUnclamped(startPosition, static_cast<float>(target), t);
        x = LerpUnclamped(startX, endX, t);
        // The leftover angle fades to zero while the bell adds a turn towards the new lane, so an
        // interrupted change continues from its current angle without a snap.
        characterRotation = LerpUnclamped(startRotation, 0.0f, t) + Bell(t) * dir * characterAngle;
        if (characterRoot) characterRoot->SetLocalRotation(AngleAxis(characterRotation, kUp));
    };
    co_await myTween::To(lanes * duration, step);

    // trackIndex follows only once the slide is complete, whereas trackIndexTarget was moved at
    // its start. In between, the two differ.
    trackIndex = target;
    trackMovement = 0;
    if (trackMovementNext != 0) StartRoutine(ChangeTrackRoutine(trackMovementNext, duration, force));
}

void Character::SetBackToCheckPoint(float zoomTime) {
    const float checkpointZ = trackController->GetLastCheckPoint(z);
    ResetLane();
    StartRoutine(
        MoveCharacterToPosition(trackController->GetTrackX(initialTrackIndex), checkpointZ, zoomTime));
}

Routine Character::MoveCharacterToPosition(float newX, float newZ, float time) {
    const float startX = x, startZ = z;
    const Vec3 position = node().Position();
    // The height is set up front because MoveForward applies no vertical motion while the
    // controller is off.
    node().SetPosition({position.x, lastGroundedY, position.z});
    immuneToCriticalHit = true;
    stopColliding = true;
    characterController->SetEnabled(false);
    OnTutorialMoveBackToCheckPoint(time);

    const auto slide = [this, startX, newX, startZ, newZ](float t) {
        x = SmoothStep(startX, newX, t);
        z = SmoothStep(startZ, newZ, t);
    };
    co_await myTween::To(time, slide);

    immuneToCriticalHit = false;
    characterController->SetEnabled(true);
    OnTutorialStartFromCheckPoint();
    // Cleared after the controller is back on and the start event has gone out, so both happen
    // with stopColliding still set.
    stopColliding = false;
    ResetWalls();
}

void Character::SetFrontToCheckPoint() {
    const auto checkpoint = trackController->GetNextCheckPoint(z);
    // With no checkpoint ahead, lane, position and camera all stay as they are.
    if (!checkpoint) return;
    ResetLane();
    x = trackController->GetTrackX(initialTrackIndex);
    z = checkpoint->Z;
    const Vec3 position = trackController->GetPosition(x, z) + kUp * checkpoint->y;
    node().SetPosition(position);
    Physics::Teleported(node());
    if (characterCamera) characterCamera->Reset(position, kNoRotation, true);
}

Ref<Wall> Character::CanWallWithSwipeDir(SwipeDir dir) const {
    if (!characterController->isGrounded()) return {};
    // Any direction other than Left reads the second slot.
    const Ref<Wall>& wall = walls[dir == SwipeDir::Left ? 0 : 1];
    if (wall && wall->bounds.Contains(node().Position())) return wall;
    return {};
}

void Character::WallEndWithSwipeDir(SwipeDir dir) {
    if (dir == SwipeDir::Left) walls[0] = {};
    walls[1] = {};
}

void Character::ResetWalls() {
    for (Ref<Wall>& wall : walls) {
        // The collider is enabled before the reference is dropped, since afterwards this array no
        // longer leads to it.
        if (wall && wall->Collider()) wall->Collider()->SetEnabled(true);
        wall = {};
    }
}

// Clears underpass and speed-up contacts too, each list together with its flag. With
// isInsideUnderpass false, Jump is no longer refused.
void Character::ResetOneway() {
    onewayColliders.clear();
    isInOneway = forceToOneway = false;
    underpassColliders.clear();
    isInsideUnderpass = false;
    speedupColliders.clear();
    isInspeedup = false;
}

void Character::ForceLeaveUndertube() {
    undertubeColliders.clear();
    isInsideUndertube = false;
}

}  // namespace game
