/*
 * Sets the runner up, resets it for a new run and answers questions about its state. Initialize
 * has to come first: it looks up the collaborators, subscribes the handlers and records the normal
 * size of both capsules, which DelegateSqueeze restores after a squeeze. Restart then brings lane,
 * jump and zone state back to a known start. The handlers for the end of play and for a revive
 * stop the component's routines and settle the state these may leave behind.
 */
#include "game/run/character.h"

#include <cmath>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/core/layers.h"
#include "game/core/routine_host.h"
#include "game/economy/tasks_manager.h"
#include "game/powerups/helmet.h"
#include "game/powerups/mine_car.h"
#include "game/powerups/super_shoes.h"
#include "game/presentation/character_rendering.h"
#include "game/run/boss.h"
#include "game/run/character_camera.h"
#include "game/run/game.h"
#include "game/run/revive.h"
#include "game/run/running.h"
#include "game/world/on_trigger_object.h"
#include "game/world/pickup_particles.h"
#include "game/world/track_controller.h"

namespace game {
namespace {

// Below this the runner is put back, so a gap in the floor is an endless fall rather than a lost run.
constexpr float kFallFloor = -200;
// One unit above the limit, so the runner soon drops past it and is put back again; x and z are
// kept.
constexpr float kFallFloorPutBack = -199;
constexpr float kAboveGround = 20;

}  // namespace

Ref<Character> Character::Instance() {
    return SceneInstance<Character>();
}

void Character::Initialize() {
    // The presentation builds the model first, so that what follows finds its player.
    if (const Ref<CharacterRendering> rendering = node().Get<CharacterRendering>()) rendering->Initialize();
    layers = &Layers::Instance();
    game = Game::Instance();
    if (game) game->IsInGame.OnChange.Subscribe(this, &Character::DelegateIsInGame);
    squeezeCollider.OnChange.Subscribe(this, &Character::DelegateSqueeze);
    trackController = TrackController::Instance();
    if (!characterController) characterController = Game::Charactercontroller();
    running = Running::Instance();
    revive = Revive::Instance();
    if (revive) revive->OnRevive.Subscribe(this, &Character::HandleRevive);
    superShoes = &SuperShoes::Instance();
    helmet = &Helmet::Instance();
    helmet->OnJumpFromWater.Subscribe(this, &Character::OnJumpFromWater);
    characterCamera = CharacterCamera::Instance();
    boss = Boss::Instance();
    CharacterPickupParticleSystem = node().GetInChildren<PickupParticles>(Search::IncludeInactive);
    // Centre and height have to be read before any squeeze. Read during one, they would make the
    // squeezed size the one DelegateSqueeze returns to.
    if (characterCollider) {
        characterColliderTrigger = characterCollider->node().Get<OnTriggerObject>();
        characterColliderCenter = characterCollider->center();
        characterColliderHeight = characterCollider->height();
    }
    if (characterColliderTrigger) {
        characterColliderTrigger->OnEnter.Subscribe(this, &Character::OnCharacterColliderEnter);
        characterColliderTrigger->OnExit.Subscribe(this, &Character::OnCharacterColliderExit);
    }
    if (characterController) {
        characterControllerCenter = characterController->center();
        characterControllerHeight = characterController->height();
    }
    OnLanding.Subscribe(this, [](Node& runner) {
        TasksManager::Instance().OnChangeIsCharacterOnGround(runner.Position().y);
    });
}

// ResetLane has to run before `x` is set, because GetTrackX goes by `trackIndex`: lane 1 gives 20.
// The zone lists are emptied together with their flags, so that no collider of the last run stays
// listed as entered.
void Character::Restart() {
    ResetLane();
    x = GetTrackX();
    z = 0;
    squeezeCollider.Clear();
    if (characterController) characterController->Move(-5.0f * kUp);
    verticalSpeed = 0;
    superShoesJump.reset();
    jumpHeight = jumpHeightNormal;
    inAirJump = isJumping = isJumpingWithSuperShoes = isRolling = false;
    IsGrounded.SetValue(false);
    lastGroundedY = 0;
    if (boss) boss->Restart(true);
    StartStumble();
    startedJumpFromGround = false;
    sameLaneTimeStamp = Time::Now();
    underpassColliders.clear();
    undertubeColliders.clear();
    onewayColliders.clear();
    speedupColliders.clear();
    isInsideUnderpass = isInsideUndertube = isInOneway = isInspeedup = forceToOneway = false;
    walls = {};
    onewayId = -1;
}

// Index, target and fractional position are set to the same lane and both movements to 0, so
// neither a half-done nor a queued lane change carries over.
void Character::ResetLane() {
    trackIndex = trackIndexTarget = initialTrackIndex;
    trackIndexPosition = static_cast<float>(initialTrackIndex);
    trackMovement = trackMovementNext = 0;
}

void Character::Update() {
    const Vec3 position = node().Position();
    if (position.y < kFallFloor) node().SetPosition({position.x, kFallFloorPutBack, position.z});
}

// From v² = 2gh: a height of 20 under gravity 200 needs the root of 8000, about 89.4, and a height
// of 40 about 126.5.
float Character::CalculateJumpVerticalSpeed(float height) const {
    return std::sqrt(2 * height * gravity);
}

// Rise and fall each take v / gravity seconds, hence the 2. At speed 100 and height 20 that is
// about 0.894 seconds in the air and 89.4 units forward, for a landing as high as the take-off.
float Character::JumpLength(float speed, float height) const {
    return 2 * speed * CalculateJumpVerticalSpeed(height) / gravity;
}

float Character::GetTrackX() const {
    return trackController ? trackController->GetTrackX(trackIndex) : 0;
}

void Character::HandleWaterBoard() {
    OnHandleWaterBoard(trackIndexTarget);
}

bool Character::isStairing() const {
    if (running && running->inStair) return true;
    const Ref<MineCar> mineCar = MineCar::Instance();
    return mineCar && mineCar->inStair;
}

bool Character::IsAboveGround() const {
    return node().Position().y > kAboveGround;
}

// Wearing the shoes is enough: `isJumpingHigher` makes this true even while the runner is on the
// ground.
bool Character::InSuperShoesJump() const {
    return isJumpingHigher || superShoesJump.has_value() || isJumpingWithSuperShoes;
}

bool Character::HelmetActive() const {
    return helmet && helmet->IsActive;
}

bool Character::InGame() const {
    return game && game->IsInGame.Value();
}

// The position is passed as an int because the header only forward-declares Running and cannot
// name its nested enum. With no Running, the runner counts as on the ground.
bool Character::RunsOn(int runPosition) const {
    const auto position = running ? running->currentRunPosition : Running::RunPositions::ground;
    return static_cast<int>(position) == runPosition;
}

// Stopped routines do not run to their end, so the controller and `stopColliding` are put back
// here; otherwise a slide cut short could leave contacts ignored.
void Character::DelegateIsInGame(bool inGame) {
    if (inGame) return;
    StopAllRoutines();
    immuneToCriticalHit = false;
    if (characterController) characterController->SetEnabled(true);
    stopColliding = false;
}

// In local height, the controller's capsule then spans 0 to 4 and the hit capsule 2 to 6. Each
// keeps its own z offset.
void Character::DelegateSqueeze(bool squeeze) {
    constexpr float kSqueezedHeight = 4;
    if (characterController) {
        characterController->SetHeight(squeeze ? kSqueezedHeight : characterControllerHeight);
        characterController->SetCenter(squeeze ? Vec3(0, 2, characterControllerCenter.z)
                                               : characterControllerCenter);
    }
    if (characterCollider) {
        characterCollider->SetHeight(squeeze ? kSqueezedHeight : characterColliderHeight);
        characterCollider->SetCenter(squeeze ? Vec3(0, 4, characterColliderCenter.z)
                                             : characterColliderCenter);
    }
}

// Stopping the routines does not itself end a stumble, so StopStumble is called as well, which
// also sends the guard back.
void Character::HandleRevive() {
    StopAllRoutines();
    StopStumble();
}

}  // namespace game
