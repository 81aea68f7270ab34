/*
 * Drives the on-foot run from one endless coroutine, Begin, which once a frame moves the runner,
 * picks the height the camera follows and adds to the meters. Swipes, landings and passage
 * triggers arrive through the other methods and leave their results in shared fields, such as
 * inStair, tunnelStartPos and currentRunPosition, for later frames and swipes to read. While the
 * intro flag is set, input, gravity, forward motion and meters are held back; IntroEnd clears it
 * and starts the game.
 */
#include "game/run/running.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/economy/prop_type.h"
#include "game/powerups/character_attachment_collection.h"
#include "game/powerups/helmet.h"
#include "game/presentation/character_rendering.h"
#include "game/run/camera_shake_controller.h"
#include "game/run/character.h"
#include "game/run/character_camera.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/run_services.h"

namespace game {
namespace {

// Heights between which the state starts with a camera transition: coming down from the jetpack.
constexpr float kFlypackLow = 70, kFlypackHigh = 125;
constexpr float kPogoRollBelow = 160;  // After the pogo stick, below this the transition ends in a roll.
constexpr float kSettleDrop = 2;
constexpr float kStairTransitionTime = 1;

using RunPositions = Running::RunPositions;

// The height the camera follows this frame, for a runner at height `y`.
float FollowHeight(const Character& runner, float y, bool grounded, bool wasGrounded, bool goingBack,
                   bool fromHeight) {
    // The order of these tests matters, as the first match wins. On the way back to a checkpoint
    // the camera holds the last ground height whatever the runner does.
    if (goingBack) return runner.lastGroundedY;
    if (runner.isStairing() && !grounded) return y;
    // Follows half of a super-shoes jump: last ground 10 and runner at 50 give 30.
    if (runner.InSuperShoesJump() && !fromHeight) return (runner.lastGroundedY + y) / 2;
    // The landing frame uses the real height; later grounded frames use lastGroundedY, which this
    // function reads but does not update.
    if (grounded && !wasGrounded) return y;
    if (grounded) return runner.lastGroundedY;
    // The camera follows falls below the last ground, not jumps above it.
    return std::min(y, runner.lastGroundedY);
}

}  // namespace

Ref<Running> Running::Instance() {
    return SceneInstance<Running>();
}

void Running::Start() {
    game = Game::Instance();
    character = Character::Instance();
    characterCamera = CharacterCamera::Instance();
    characterController = Game::Charactercontroller();
    characterRendering = CharacterRendering::Instance();
    if (character) {
        characterTransform = Ref<Node>(character->node());
        character->OnStumble.Subscribe(
            this, [this](StumbleType, StumbleHorizontalHit, StumbleVerticalHit, const std::string&) {
                if (characterCamera && characterCamera->CameraShakeController)
                    characterCamera->CameraShakeController->Shake();
            });
        // Each landing looks up the surface again, which is what takes currentRunPosition out of
        // air.
        character->OnLanding.Subscribe(this, &Running::UpdateGroundTag);
    }
    if (game) game->OnIntroRun.Subscribe(this, &Running::OnIntroRun);
}

// The intro can end in two ways: the path callback set here, or the check in Begin's loop.
// Whichever comes first clears the flag.
void Running::OnIntroRun() {
    intro = true;
    RunServices::Call(RunServices::Instance().onPlayerPathStop,
                      std::function<void()>([self = Ref<Running>(*this)] {
                          // The loop may have ended the intro already; without the flag test
                          // GameStart would run a second time.
                          if (self && self->intro) self->IntroEnd();
                      }));
}

void Running::IntroEnd() {
    intro = false;
    if (character->IsStumbling()) character->StopStumble();
    game->GameStart();
}

// The loop has no exit of its own, so the state lasts until its routine is stopped from outside.
// Everything before the loop runs once per stay.
Routine Running::Begin() {
    // Per stay: the camera's height transition after a flight or the pogo stick.
    inStair = false;
    transitionFromHeight = false;
    bool transitionWithRoll = false;
    bool fastTransition = false;
    float transitionLength = 0;
    const float startHeight = characterTransform->Position().y;
    // Both bounds are exclusive: a start at 100 gets the flight transition, a start at exactly 70
    // or 125 does not.
    if (startHeight > kFlypackLow && startHeight < kFlypackHigh) {
        transitionLength = transitionTimeFlypack;
        transitionFromHeight = true;
    }
    // Comes second so that it overrides the flight values: a pogo start at 100 takes 1.2 s instead
    // of 1 s and, being below 160, also rolls.
    if (transitionFromPogostick) {
        transitionLength = transitionTimeMax;
        transitionFromHeight = true;
        if (startHeight < kPogoRollBelow) transitionWithRoll = true;
    }
    if (character->characterCollider) character->characterCollider->SetEnabled(true);
    characterCamera->SetEnabled(true);
    float transitionTime = 0;
    character->lastGroundedY = startHeight;
    lastOnGrounded = characterController->isGrounded();
    // Presses the runner down onto ground close below. The grounded flag was read before this
    // move, so the first pass can still see a landing.
    characterController->Move({0, -kSettleDrop, 0});
    tunnelStartPos = {};

    for (;; co_await NextFrame{}) {
        // The continue still passes through the loop's co_await, so a paused state waits a frame
        // at a time instead of spinning.
        if (pause_) continue;
        const float frame = Time::Delta();
        // With no choreography there is no runner path to wait for: the intro ends as play begins.
        const bool noPath = !RunServices::Instance().onPlayerPathStop;
        if (intro && (noPath || characterTransform->Position().z > 0)) IntroEnd();
        if (!intro) {
            // Taken over again on every pass, so lane changes and meters work with the level's
            // present speed.
            game->currentSpeed = game->currentLevelSpeed;
            // On the way back to a checkpoint no track is laid and input and gravity are off, but
            // MoveForward still runs.
            if (!game->GoingBackToCheckpoint()) {
                game->LayTrackChunks();
                game->HandleControls();
                character->ApplyGravity();
            }
            character->MoveForward();
        }
        const bool grounded = characterController->isGrounded();
        const Vec3 position = characterTransform->Position();
        // Touching ground shortens the transition. This happens at most once, because the same
        // pass clears transitionFromHeight further down: with a 0.02 s frame, 1.2 s becomes 1.2 -
        // 0.02 * 6 = 1.08 s.
        if (grounded && transitionFromHeight)
            transitionLength -=
                frame * (transitionWithRoll ? speedupTransitionTimeLow : speedupTransitionTime);

        const float followY = FollowHeight(*character, position.y, grounded, lastOnGrounded,
                                           game->GoingBackToCheckpoint(), transitionFromHeight);
        // Must follow FollowHeight, which needs the previous frame's value to tell a landing from
        // standing.
        lastOnGrounded = grounded;

        // Share of the passage covered, not clamped here: 100 units into a length of 300 gives
        // 0.33, and beyond the end it passes 1. The length must not be 0.
        const float progress = (position.z - tunnelStartPos.z) / tunnelTotalDistance;
        characterCamera->SetCurrentTunnelProgress(progress);
        characterCamera->SetUndertubeExitCameraProgress(progress);
        characterCamera->SetUndertubeEnterCameraProgress(progress);
        if (character->IsInsideUndertube()) characterCamera->SetMaxCameraHeight(character->undertubeMaxY);

        Vec3 follow{position.x, followY, position.z};
        if (transitionFromHeight) {
            transitionTime += frame;
            characterCamera->SetCurrentSpringProgress(Clamp01(transitionTime / transitionLength));
            // Starts the spring-down camera once, on the first pass, then drops the flag so that
            // later passes don't restart it.
            if (transitionWithRoll) {
                transitionWithRoll = false;
                characterCamera->SetCameraTransition(CameraFollowMode::SpringDown, 1);
            } else {
                transitionFromPogostick = false;
            }
            // Landing ends the height transition and hands what is left of it to the fast branch
            // below. The camera takes the real height on this frame.
            if (grounded || (character->inAirJump && characterController->isGrounded())) {
                transitionFromHeight = transitionFromPogostick = transitionWithRoll = false;
                fastTransition = true;
                follow.y = position.y;
                character->ForceLeaveUndertube();
            }
            characterCamera->SetCurrentSpringProgress(Clamp01(transitionTime / transitionLength));
            characterCamera->UpdatePosition(follow, kNoRotation, frame, false);
        } else if (fastTransition) {
            // Time counts double here, so a transition with 0.6 s left finishes in 0.3 s.
            transitionTime += 2 * frame;
            characterCamera->SetCurrentSpringProgress(Clamp01(transitionTime / transitionLength));
            characterCamera->UpdatePosition(follow, kNoRotation, frame, false);
            if (transitionTime >= transitionLength) fastTransition = false;
        } else {
            characterCamera->UpdatePosition(follow, kNoRotation, frame, true);
        }

        if (!intro) {
            character->CheckInAirJump();
            game->UpdateMeters();
            // Has to come before the meters, so that a frame off the ground counts as flight and
            // not as the last surface.
            UpdateInAirRunPosition();
            UpdateRunStateMeters();
        }
    }
}

void Running::HandleCriticalHit(bool isShake) {
    if (isShake && characterCamera && characterCamera->CameraShakeController)
        characterCamera->CameraShakeController->Shake();
    game->WillDie();
}

void Running::HandleDoubleTap() {
    if (intro) return;
    PlayerInfo& player = PlayerInfo::Instance();
    // The helmet stays out of reach until the tutorial step is above 0, and needs at least one in
    // stock.
    if (player.tutorialStep() <= 0 || player.GetUpgradeAmount(PropType::helmet) <= 0) return;
    CharacterAttachmentCollection& attachments = game->GetAttachment();
    Helmet& helmet = Helmet::Instance();
    if (attachments.IsActive(helmet)) return;
    attachments.Add(helmet);
}

void Running::HandleSwipe(SwipeDir swipeDir) {
    if (intro) return;
    switch (swipeDir) {
        case SwipeDir::Up:
            // Jumps are ignored on stairs, while rolls and side swipes still work there.
            if (!inStair) character->Jump();
            break;
        case SwipeDir::Down: character->Roll(); break;
        case SwipeDir::Left:
        case SwipeDir::Right: {
            if (character->forceToOneway) break;
            // A wall in the swipe's direction comes before a lane change; ChangeTrack is not
            // called then.
            if (const Ref<Wall> wall = character->CanWallWithSwipeDir(swipeDir)) {
                game->OnStartWall(swipeDir, wall);
                break;
            }
            const int movement = swipeDir == SwipeDir::Left ? -1 : 1;
            // The duration shrinks as speed grows, keeping the ground covered at 30 units: 0.5 s
            // at speed 60, 0.25 s at 120.
            character->ChangeTrack(movement, characterChangeTrackLength / game->currentSpeed);
            break;
        }
        case SwipeDir::None: break;
    }
}

// Passages under the track.

void Running::StartTunnel(float tunnelLength) {
    // The length and start set here feed the progress that Begin's loop gives the camera. Stairs
    // use the same two fields, so a new passage replaces the one before.
    tunnelTotalDistance = tunnelLength;
    tunnelStartPos = characterTransform->Position();
    characterCamera->SetCameraToTunnleTransition();
}

void Running::StartUpstair(float stairLength, float slope) {
    // Blocks jumps until EndUpstair or EndDownstair clears it.
    inStair = true;
    slopeOfTunnel = slope;
    tunnelTotalDistance = stairLength;
    tunnelStartPos = characterTransform->Position();
    characterCamera->SetCameraTransition(CameraFollowMode::StairUp, kStairTransitionTime);
}

void Running::StartDownstair(float stairLength, float slope) {
    inStair = true;
    slopeOfTunnel = slope;
    tunnelTotalDistance = stairLength;
    tunnelStartPos = characterTransform->Position();
    characterCamera->SetCameraTransition(CameraFollowMode::StairDown, kStairTransitionTime);
}

void Running::EndUpstair() {
    inStair = false;
}

void Running::EndDownstair() {
    inStair = false;
    // Records the lower level as ground, since FollowHeight relies on lastGroundedY for a grounded
    // runner.
    character->lastGroundedY = characterTransform->Position().y;
}

float Running::GetStairYAtZ(float z) const {
    // A straight line from where the stair began: start y 0 at z 100 with slope 0.5 gives 10 at z
    // 120. A negative slope leads down.
    return tunnelStartPos.y + (z - tunnelStartPos.z) * slopeOfTunnel;
}

// What the runner stands on, and the meters by surface and lane.

void Running::UpdateGroundTag(Node& from) {
    const std::optional<RaycastHit> hit = Physics::Raycast(from.Position(), {0, -1, 0});
    // With nothing below, the last known surface stays as it was.
    if (!hit || !hit->collider) return;
    const std::string& tag = hit->collider->node().tag;
    struct Landing {
        const char* tag;
        RunPositions position;
        bool vehicle;
    };
    static constexpr Landing kLandings[] = {
        {"Ground", RunPositions::ground, false},
        {"HitTrain", RunPositions::train, true},
        {"HitMovingTrain", RunPositions::movingTrain, true},
        {"HitBus", RunPositions::bus, true},
        {"HitMovingBus", RunPositions::movingBus, true},
        {"HitCar", RunPositions::car, true},
        {"HitMovingCar", RunPositions::movingCar, true},
        {"HitFlowerBed", RunPositions::flowerBed, false},
        {"Station", RunPositions::station, false},
    };
    for (const Landing& landing : kLandings) {
        // Tags must match exactly. One that is not in the table leaves currentRunPosition
        // unchanged, so after a jump it stays air.
        if (tag != landing.tag) continue;
        currentRunPosition = landing.position;
        // Plain ground breaks a row of vehicle landings; a station or flower bed does not.
        if (landing.position == RunPositions::ground)
            ProfileServices::Instance().RemoveProgressForThis(TaskTarget::LandOnTrainInRow);
        if (landing.vehicle) LandedOnTrain(*hit->collider);
        return;
    }
}

void Running::LandedOnTrain(Collider& trainCollider) {
    const Ref<Collider> train(trainCollider);
    const bool boardOn = game->GetAttachment().IsActive(Helmet::Instance());
    // With the helmet on, a collider counts as a new grind only if it is not among those
    // remembered, so hopping on the same train adds nothing.
    if (boardOn && std::find(GrindedTrains.begin(), GrindedTrains.end(), train) == GrindedTrains.end()) {
        // Tested before the push, so with a buffer size of 5 the deque grows to six entries and
        // then drops the oldest for each new one.
        if (static_cast<int>(GrindedTrains.size()) > GrindedTrainsBufferSize) GrindedTrains.pop_front();
        GrindedTrains.push_back(train);
        GameStats& stats = GameStats::Instance();
        stats.SetGrindedTrains(stats.grindedTrains() + 1);
    }
    // Counts toward the row with or without the helmet, and for a repeated train too.
    ProfileServices::Instance().PlayerDidThis(TaskTarget::LandOnTrainInRow, 1);
}

void Running::UpdateInAirRunPosition() {
    // Only sets air; the way back to a surface is UpdateGroundTag on landing.
    if (!characterController->isGrounded()) currentRunPosition = RunPositions::air;
}

void Running::UpdateRunStateMeters() {
    GameStats& stats = GameStats::Instance();
    // Speed times frame time: 120 at 0.02 s adds 2.4 meters.
    const float distance = game->currentSpeed * Time::Delta();
    if (currentRunPosition == RunPositions::air) {
        stats.metersFly += distance;
        // Flight is kept out of the lane and surface totals.
        return;
    }
    float* lanes[] = {&stats.metersRunLeftTrack, &stats.metersRunCenterTrack, &stats.metersRunRightTrack};
    const int lane = character->trackIndex;
    // Guards the array against a track index outside the three lanes. Buses, cars and flower beds
    // add to the lane total but to no surface total below.
    if (lane >= 0 && lane < 3) *lanes[lane] += distance;
    if (currentRunPosition == RunPositions::ground) stats.metersRunGround += distance;
    if (currentRunPosition == RunPositions::station) stats.metersRunStation += distance;
    if (currentRunPosition == RunPositions::train || currentRunPosition == RunPositions::movingTrain)
        stats.metersRunTrain += distance;
}

}  // namespace game
