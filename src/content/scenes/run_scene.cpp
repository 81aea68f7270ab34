#include "content/clips/run_presentation.h"
#include "content/clips/runner_clips.h"
#include "content/models/models.h"
#include "content/scenes/movement_modes.h"
#include "content/scenes/scenes.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/widgets/ui_root.h"
#include "game/economy/online_reward_manager.h"
#include "game/economy/trial_manager.h"
#include "game/run/boss.h"
#include "game/run/character.h"
#include "game/run/character_camera.h"
#include "game/run/die.h"
#include "game/run/drive_hooks.h"
#include "game/run/game.h"
#include "game/run/revive.h"
#include "game/run/running.h"
#include "game/world/on_trigger_object.h"

namespace content {
namespace {

// The runner's shapes, in world units: lanes are 20 apart and a train's roof is 20 up.
constexpr float kControllerRadius = 1.5f;
constexpr float kControllerHeight = 10;
constexpr float kStepOffset = 2;
constexpr float kHitRadius = 2;
constexpr float kHitHeight = 9;
// Lifted off the feet, so that a roof underfoot is no hit, and further forward than the controller,
// so that a wall ahead is met by the hit capsule first.
constexpr Vec3 kHitCenter{0, 6.5f, 2};

CameraConfig View(Vec3 position, Vec3 lookAt, float fov, Vec2 clamp = {-12, 12}) {
    CameraConfig config;
    config.PositionOffset = position;
    config.LookAtOffset = lookAt;
    config.cameraFOV = fov;
    config.CameraClamp = clamp;
    return config;
}

// Low behind the runner, so that it stands whole near the bottom of the frame with all three lanes
// and two seconds of track ahead readable at top speed.
CameraFollowPlayerConfig FollowViews() {
    CameraFollowPlayerConfig views;
    views.NormalConfig = View({0, 34, -58}, {0, 6, 60}, 31);
    views.TunnelCenterConfig = View({0, 26, -50}, {0, 8, 60}, 31, {-6, 6});
    views.WallConfig = View({0, 30, -54}, {0, 10, 60}, 33);
    views.BoundConfig = View({0, 46, -66}, {0, 2, 70}, 33);
    views.SpringConfig = View({0, 56, -72}, {0, 0, 60}, 35);
    views.FlyingConfig = View({0, 40, -64}, {0, 2, 80}, 34);
    views.OverdriveConfig = View({0, 30, -62}, {0, 6, 70}, 36);
    return views;
}

void BuildCamera(Node& root) {
    Node& eye = root.AddChild("Main Camera", {0, 40, -60});
    eye.tag = "MainCamera";
    Camera& camera = eye.Add<Camera>();
    camera.cullingMask = ~(1u << UiRoot::kUiLayer);
    camera.nearClip = 1;
    camera.farClip = 1200;
    CharacterCamera& follow = eye.Add<CharacterCamera>();
    follow.currentCameraFollowPlayerConfig = FollowViews();
}

void BuildRunner(Node& root) {
    Node& runner = root.AddChild("Character");
    runner.layer = layer::Character;
    CharacterController& controller = runner.Add<CharacterController>();
    controller.SetRadius(kControllerRadius);
    controller.SetHeight(kControllerHeight);
    controller.SetCenter({0, kControllerHeight / 2, 0});
    controller.stepOffset = kStepOffset;

    Node& hit = runner.AddChild("HitCapsule");
    hit.tag = "Player";
    CapsuleCollider& capsule = hit.Add<CapsuleCollider>();
    capsule.isTrigger = true;
    capsule.SetRadius(kHitRadius);
    capsule.SetHeight(kHitHeight);
    capsule.SetCenter(kHitCenter);
    hit.Add<OnTriggerObject>();

    Node& model = runner.AddChild("CharacterRoot");

    Character& character = runner.Add<Character>();
    character.characterController = controller;
    character.characterCollider = capsule;
    character.characterRoot = model;
    AddCharacterRendering(runner);  // builds the model under the root when the runner starts
}

void BuildGuard(Node& root) {
    Node& guard = root.AddChild("Guard", {0, 0, -30});
    guard.layer = layer::Character;
    Node& model = guard.InstantiateChild(GuardTemplate(), "GuardModel");
    AudioSource& loop = guard.Add<AudioSource>();
    loop.loop = true;
    Boss& boss = guard.Add<Boss>();
    boss.enemies.push_back(model);
    boss.audioSource = loop;
    AddGuardClips(boss, model);
}

}  // namespace

// The run: the camera that follows it, the runner, its states, the guard and the controller that
// steps them all. Components wake in this order.
void BuildRun(Node& root) {
    BuildCamera(root);
    BuildRunner(root);
    Node& states = root.AddChild("CharacterStates");
    states.AddChild("Running").Add<Running>();
    states.AddChild("Die").Add<Die>();
    AddMovementModes(states);
    root.AddChild("Revive").Add<Revive>();
    BuildGuard(root);
    root.AddChild("Game").Add<Game>();
    // The scene's reward tables and the trial rotation.
    root.AddChild("TrialManager").Add<TrialManager>();
    root.AddChild("OnlineRewardManager").Add<OnlineRewardManager>();
    root.AddChild("UpdateRewardManager").Add<UpdateRewardManager>();
    root.AddChild("DriveHooks").Add<DriveHooks>();
}

}  // namespace content
