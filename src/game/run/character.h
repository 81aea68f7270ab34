// The runner: its lane, its place along the track, its jumps, rolls and falls, and the capsule that
// carries it through the world. It reads no input and has little per-frame work of its own: the run
// states call ApplyGravity and MoveForward once a frame and turn swipes into Jump, Roll and
// ChangeTrack. Its contacts arrive through the relay on its hit capsule and are classified in
// character_collisions.cpp.
//
// Two x's: `x` and GetTrackX are track x, measured from the left lane marker (0, 20, 40 for the
// three lanes); the node's position is world x (-20, 0, 20). TrackController::GetPosition turns the
// one into the other.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "game/core/variable.h"
#include "game/prelude.h"
#include "game/run/character_types.h"
#include "game/run/swipe_dir.h"

namespace engine {
class CapsuleCollider;
class CharacterController;
class Collider;
}  // namespace engine

namespace game {

class Boss;
class CharacterCamera;
class CharacterModel;
class Game;
class Helmet;
class IPickup;
class Layers;
class OnTriggerObject;
class PickupParticles;
class Revive;
class Running;
class SuperShoes;
class TrackController;
class Wall;

class Character : public Component {
public:
    using CriticalHitType = game::CriticalHitType;
    using ObstacleType = game::ObstacleType;
    using StumbleType = game::StumbleType;
    using StumbleHorizontalHit = game::StumbleHorizontalHit;
    using StumbleVerticalHit = game::StumbleVerticalHit;
    using ImpactX = game::ImpactX;
    using ImpactY = game::ImpactY;
    using ImpactZ = game::ImpactZ;
    using OnChangeTrackDirection = game::OnChangeTrackDirection;

    // A super-shoes jump: from `z_start` at height `y_start` until z reaches `z_end`.
    struct JumpCurveData {
        float z_start = 0, z_length = 0, z_end = 0, y_start = 0;
        // How far the run has carried the jump: its z progress while nothing holds the runner back,
        // and still growing while something does, so that the jump rises and ends all the same.
        float travelled = 0;
    };

    static Ref<Character> Instance();

    // Wires the collaborators once; called by Game at its creation.
    void Initialize();
    // New-run reset: centre lane, z 0, stumbling, so the guard starts close behind.
    void Restart();

    // Per-frame steps of the run states.
    void ApplyGravity();
    void MoveForward();
    void CheckInAirJump();
    // The die state's fall: gravity only, no forward motion.
    void MoveWithGravity();

    void Jump();
    void Roll();
    // Called by the presentation when the roll clip ends.
    void EndRoll();
    // `movement` is -1 or +1; the change takes `duration` seconds a lane.
    void ChangeTrack(int movement, float duration);
    // Starts a change at once; forced, it raises no OnChangeTrack.
    void ForceChangeTrack(int movement, float duration, bool force);

    // The launch speed of a jump of that height under this runner's gravity.
    float CalculateJumpVerticalSpeed(float height) const;
    float CalculateJumpVerticalSpeed() const { return CalculateJumpVerticalSpeed(jumpHeight); }
    // Forward distance of a jump at that speed.
    float JumpLength(float speed, float height) const;

    // Checkpoints.
    void SetBackToCheckPoint(float zoomTime);
    void SetFrontToCheckPoint();
    Routine MoveCharacterToPosition(float newX, float newZ, float time);

    // Walls: slot 0 holds a wall swiped to on the left, slot 1 any other.
    Ref<Wall> CanWallWithSwipeDir(SwipeDir dir) const;
    void WallEndWithSwipeDir(SwipeDir dir);
    void ResetWalls();

    // Empties the one-way zones (and, since take-off leaves no exit behind, the underpass and
    // speed-up zones), so side swipes and jumps are free again.
    void ResetOneway();
    void ForceLeaveUndertube();

    // Contacts.
    void OnCharacterColliderEnter(Collider& collider);
    void OnCharacterColliderExit(Collider& collider);
    void HandleStumble(StumbleType stumbleType, StumbleHorizontalHit horizontalHit,
                       StumbleVerticalHit verticalHit, const std::string& colliderName);
    // Ends a stumble; the guard falls back.
    void StopStumble();
    void NotifyPickup(IPickup& pickup);

    float GetTrackX() const;
    void HandleWaterBoard();

    // Properties.
    bool IsJumping() const { return isJumping; }
    void SetIsJumping(bool value) { isJumping = value; }
    bool IsFalling() const { return isFalling; }
    void SetIsFalling(bool value) { isFalling = value; }
    void SetIsJumpingHigher(bool value) { isJumpingHigher = value; }
    bool IsStumbling() const { return isStumbling; }
    bool IsInsideUndertube() const { return isInsideUndertube; }
    bool IsInspeedup() const { return isInspeedup; }
    int TrackIndexTarget() const { return trackIndexTarget; }
    bool isStairing() const;     // On a passage stair, on foot or in the cart.
    bool IsAboveGround() const;  // Higher than 20.
    bool InSuperShoesJump() const;

    Ref<Node> characterRoot;  // The model; its local yaw carries the lane-change lean.
    Ref<Node> bagCoinParent;
    std::vector<Ref<Node>> bagCoinMovePos;
    Ref<CapsuleCollider> characterCollider;  // The hit capsule, a trigger.
    Ref<OnTriggerObject> coinMagnetCollider, coinMagnetLongCollider;
    float characterAngle = 45;  // Degrees of lean at mid-change.
    Ref<Node> helmetCrashParticleSystem;
    Ref<PickupParticles> CharacterPickupParticleSystem;
    float ColliderTrackWidth = 17;
    Ref<CharacterController> characterController;
    Ref<OnTriggerObject> characterColliderTrigger;
    Ref<CharacterModel> characterModel;
    Ref<CharacterCamera> characterCamera;
    Helmet* helmet = nullptr;
    SuperShoes* superShoes = nullptr;
    Ref<game::Running> running;
    bool immuneToCriticalHit = false;  // Nothing reads it.

    int trackIndex = 1;
    float x = 0;  // Track x.
    float z = 0;
    float verticalSpeed = 0;  // Up is positive.
    float lastGroundedY = 0;
    float undertubeMaxY = 0;
    float jumpHeight = 20;
    float gravity = 200;  // Units a second squared.
    float jumpHeightNormal = 20;
    float jumpHeightSuperShoes = 40;
    float verticalFallSpeedLimit = -1;
    float stumbleCornerTolerance = 15;
    float stumbleDecayTime = 5;
    bool inAirJump = false;
    Variable<bool> IsGrounded{false};
    // The rise of the super-shoes jump, 0 to 1 over its length; gravity takes over after it.
    Curve superTrainersJumpCurve;
    float superShoesJumpApexRatio = 0.5f;
    bool stopColliding = false;  // Only zones count: the checkpoint slide.
    float sameLaneTimeStamp = 0;
    Vec3 characterColliderCenter{};
    float characterColliderHeight = 0;
    Vec3 characterControllerCenter{};
    float characterControllerHeight = 0;
    float characterRotation = 0;
    Ref<game::Game> game;
    Ref<game::Boss> boss;
    int initialTrackIndex = 1;
    bool isFalling = false, isJumping = false;
    bool isJumpingWithSuperShoes = false;
    bool isJumpingHigher = false;  // Super shoes are worn.
    bool isRolling = false;
    bool isStumbling = false;
    std::string lastHitTag;
    int onewayId = -1;
    int lastObstacleTriggerTrackIndex = 0;
    ObstacleType lastObstacleTriggerType = ObstacleType::JumpHighBarrier;
    const Layers* layers = nullptr;
    Ref<game::Revive> revive;
    VariableBool squeezeCollider;  // While anyone holds it, both capsules are squeezed to 4 high.
    bool startedJumpFromGround = false;
    std::vector<Ref<Collider>> undertubeColliders;
    bool isInsideUndertube = false;
    std::vector<Ref<Collider>> underpassColliders;
    bool isInsideUnderpass = false;
    std::array<Ref<Wall>, 2> walls;
    std::vector<Ref<Collider>> onewayColliders;
    bool isInOneway = false;
    std::vector<Ref<Collider>> speedupColliders;
    bool isInspeedup = false;
    bool forceToOneway = false;  // The states ignore side swipes.
    std::optional<JumpCurveData> superShoesJump;
    Ref<game::TrackController> trackController;
    float trackIndexPosition = 1;  // Fractional during a lane change.
    int trackIndexTarget = 1;
    int trackMovement = 0;      // -1, 0 or +1.
    int trackMovementNext = 0;  // One queued change the same way.
    bool trainJump = false;
    float trainJumpSampleLength = 10;
    float trainJumpSampleZ = 0;
    bool busJump = false, carJump = false;
    float verticalSpeed_jumpTolerance = -30;  // A falling runner may still jump above this speed.

    Event<OnChangeTrackDirection> OnChangeTrack;
    Event<CriticalHitType> OnCriticalHit;
    Event<> OnJumpRoll;
    Event<> OnHangtime;
    Event<> OnHitByTrain;
    Event<> OnFallIntoWater;
    Event<> OnJump;
    Event<> OnJumpIfHitByTrain;
    Event<> OnJumpOverTrain, OnJumpOverBus, OnJumpOverCar;
    Event<Node&> OnLanding;
    Event<ObstacleType> OnPassedObstacle;
    Event<> OnRoll;
    Event<> OnRollGuard;
    Event<StumbleType, StumbleHorizontalHit, StumbleVerticalHit, const std::string&> OnStumble;
    Event<float> OnTutorialMoveBackToCheckPoint;
    Event<> OnTutorialStartFromCheckPoint;
    Event<int> OnHandleWaterBoard;

    static ObstacleType ObstacleTypeByTag(const std::string& tag);
    // Where the overlap of the runner's hit capsule and an obstacle lies.
    ImpactX GetImpactX(const Bounds& runner, const Bounds& obstacle) const;
    static ImpactY GetImpactY(const Bounds& runner, const Bounds& obstacle);
    ImpactZ GetImpactZ(float runnerZ, const Bounds& obstacle) const;

protected:
    void Update() override;

private:
    void StartStumble();
    static Routine StumbleDecay(Ref<Character> character, float seconds);
    Routine ChangeTrackRoutine(int movement, float duration, bool force);
    void OnJumpFromWater();
    void DelegateIsInGame(bool inGame);
    void DelegateSqueeze(bool squeeze);
    void HandleRevive();
    void SolidHit(Collider& collider);
    void HitByTrainSequence();
    void FallIntoWater();
    void NotifyCriticalHit();
    bool HelmetActive() const;
    bool InGame() const;
    bool RunsOn(int runPosition) const;  // A Running::RunPositions value.
    void ResetLane();

    // Half of the speed gravity took away this frame: the frame's move uses the mean of its start and
    // end speeds, so a jump is as high at 30 frames a second as at 144.
    float gravityHalfStep = 0;
};

}  // namespace game
