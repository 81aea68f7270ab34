#include <cmath>

#include "content/clips/run_presentation.h"
#include "content/clips/runner_clips.h"
#include "content/models/models.h"
#include "content/scenes/movement_modes.h"
#include "content/scenes/scenes.h"
#include "content/sounds/sound_table.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/widgets/ui_root.h"
#include "game/economy/online_reward_manager.h"
#include "game/economy/trial_manager.h"
#include "game/powerups/long_magnet.h"
#include "game/powerups/speed_stripes.h"
#include "game/powerups/traversing_city.h"
#include "game/presentation/character_audio.h"
#include "game/run/boss.h"
#include "game/run/camera_culling.h"
#include "game/run/camera_shake_controller.h"
#include "game/run/camera_wobble_controller.h"
#include "game/run/character.h"
#include "game/run/character_camera.h"
#include "game/run/character_stats.h"
#include "game/run/die.h"
#include "game/run/drive_hooks.h"
#include "game/run/game.h"
#include "game/run/revive.h"
#include "game/run/running.h"
#include "game/world/on_trigger_object.h"
#include "game/world/pickup_particles.h"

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
// How far behind the runner the guard runs when it has closed in, in world units.
constexpr float kGuardCloseBehind = 22;
// Where the chasing guard waits until a run's chase first places him behind the runner: under the
// station's track, out of every view. He is shown as a run starts, but the guard seen then is the
// station's own, walking to the track, where the chase takes over from him.
constexpr Vec3 kGuardWaiting{0, -60, -30};
// The lowest a view may hold the camera over the runner's ground: clear of the roof of a train (at
// 29) in the next lane or left behind, with the reach of the near plane to spare.
constexpr float kLowestView = 33;
// How hard a stumble or a crash jolts the view: its sway reaches about a quarter of a unit, which
// keeps the guard closing in below the runner's feet in the frame.
constexpr float kShakeIntensity = 12;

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
    views.TunnelCenterConfig = View({0, kLowestView, -50}, {0, 8, 60}, 31, {-6, 6});
    // Free to follow the runner out onto a wall beside an outer lane, so that it stays in frame.
    views.WallConfig = View({0, 30, -54}, {0, 10, 60}, 33, {-30, 30});
    views.BoundConfig = View({0, 46, -66}, {0, 2, 70}, 33);
    views.SpringConfig = View({0, 56, -72}, {0, 0, 60}, 35);
    views.FlyingConfig = View({0, 40, -64}, {0, 2, 80}, 34);
    views.OverdriveConfig = View({0, 30, -62}, {0, 6, 70}, 36);
    return views;
}

// The arrow is drawn ahead of its own pivot, which the tutorial slides from 5 units behind the
// camera's axis to 5 ahead at 20 units' distance: the pivot's start lies on the runner, so an arrow
// about it would cover the runner for half its sweep. This far ahead and this small, an up arrow
// starts above the runner's head and leaves by the top, a down arrow starts under the hint's line,
// and a side arrow crosses above the runner and leaves by the side.
constexpr float kArrowScale = 0.5f;
constexpr float kArrowLead = 4.4f;
constexpr float kArrowTip = 3.8f * kArrowScale + kArrowLead;  // The rim's reach along the arrow.
constexpr float kArrowLength = 7.2f * kArrowScale;

// Bright toward the tip with one warm band across, which the tutorial slides along the arrow.
std::shared_ptr<Texture> ArrowSheen() {
    constexpr int kRows = 32;
    Image image(1, kRows);
    for (int y = 0; y < kRows; ++y) {
        const float t = static_cast<float>(y) / (kRows - 1);  // 0 at the tip.
        const float band = std::max(0.0f, 1 - std::abs(t - 0.3f) / 0.12f);
        const float light = 1 - 0.22f * t;
        std::uint8_t* pixel = image.At(0, y);
        pixel[0] = static_cast<std::uint8_t>(std::lround(255 * light));
        pixel[1] = static_cast<std::uint8_t>(std::lround(255 * (light - 0.16f * band)));
        pixel[2] = static_cast<std::uint8_t>(std::lround(255 * (light - 0.55f * band)));
        pixel[3] = 255;
    }
    auto texture = std::make_shared<Texture>(std::move(image));
    texture->wrap = Texture::Wrap::Repeat;
    return texture;
}

// The tutorial's gesture arrow, pointing up in its own space: a white arrow on a dark rim, unlit so
// that it reads the same in every light. The tutorial turns it toward the gesture and slides it.
void BuildTutorialArrow(Node& camera) {
    Node& arrow = camera.AddChild("Arrow");
    static constexpr std::array<Vec2, 7> kShape = {
        Vec2{0, 3},          Vec2{2.2f, 0.6f},   Vec2{0.85f, 0.6f}, Vec2{0.85f, -2.8f},
        Vec2{-0.85f, -2.8f}, Vec2{-0.85f, 0.6f}, Vec2{-2.2f, 0.6f}};
    std::array<Vec2, 7> face{}, rim{};
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        face[i] = kShape[i] * kArrowScale + Vec2{0, kArrowLead};
        rim[i] = (kShape[i] * 1.22f + Vec2{0, 0.1f}) * kArrowScale + Vec2{0, kArrowLead};
    }
    MeshBuilder kit;
    kit.NoGroundShade();
    kit.Extrude(face, 0.4f * kArrowScale, Color::Hex(0xFFF6D8), {.at = {0, 0, 0}}, 0.1f * kArrowScale);
    kit.Extrude(rim, 0.3f * kArrowScale, Color::Hex(0x1E2A4A), {.at = {0, 0, -0.35f * kArrowScale}});
    auto& renderer = arrow.Add<MeshRenderer>();
    std::shared_ptr<Mesh> mesh = kit.Build();
    // The sheen's texture runs from the tail up to the tip, so that sliding it sweeps the light on.
    for (Vertex& vertex : mesh->vertices) vertex.uv = {0.5f, (kArrowTip - vertex.position.y) / kArrowLength};
    mesh->MarkChanged();
    renderer.mesh = mesh;
    renderer.SetSharedMaterial(Resources::Instance().Cached<Material>("Materials/TutorialArrow", [] {
        Material material(Shader::Unlit, "TutorialArrow");
        material.texture = ArrowSheen();
        material.cullBack = false;
        material.renderQueue = render_queue::Transparent + 50;
        return material;
    }));
    arrow.SetActive(false);
}

// How the view moves through its blends. A curve left empty holds a blend at its start, so each is
// authored: the pogo and bound views rise with the runner from the first frame and settle back over
// the fall, a tunnel closes in and opens again, and a stair passes through its centre view.
void AuthorBlends(CharacterCamera& follow) {
    // All of the way within the first third: a pogo's progress runs over its whole jump, a bound
    // jump's over its rise, and the runner climbs fastest at the start of either.
    const Curve rise{{0, 0, 0, 5}, {0.3f, 1, 0, 0}, {1, 1, 0, 0}};
    follow.UndertubeSpringUpCameraBlending = rise;
    follow.UndertubeCameraSpringBlending = rise;
    follow.UndertubeSpringDownCameraBlending = Curve::EaseInOut(0, 0, 1, 1);
    // Under a tunnel the view closes in and opens again before the way out.
    follow.TunnelCameraBlending = Curve{{0, 0, 0, 0}, {0.3f, 1, 0, 0}, {0.8f, 1, 0, 0}, {1, 0, 0, 0}};
    follow.UndertubeEnterStairCameraBlending = Curve::EaseInOut(0, 0, 1, 1);
    follow.UndertubeExitStairCameraBlending = Curve::EaseInOut(0, 0, 1, 1);
    follow.UndertubePostStairCameraBlending = Curve::EaseInOut(0.6f, 0, 1, 1);
    UndertubeCameraSettings& stairs = follow.UndertubeStairCameraSettings;
    stairs.DescendLookAtYoffsetAC = stairs.DescendPositionYoffsetAC = Curve::EaseInOut(0, 0, 1, 1);
    stairs.AscendLookAtYoffsetAC = stairs.AscendPositionYoffsetAC = Curve::EaseInOut(0, 0, 1, 1);
    // Lower and closer on the way down into a passage, looking up the slope on the way out.
    stairs.UndertubeDownCenterCameraConfig = View({0, kLowestView, -50}, {0, 2, 60}, 32, {-8, 8});
    stairs.UndertubeUpCenterCameraConfig = View({0, 40, -58}, {0, 12, 60}, 31);
}

// The colour the view fades through: a sheet just past the near plane, over everything the run
// camera draws, switched on only while a fade runs. Its alpha is the fade's share of colour.
void BuildFade(Node& camera) {
    constexpr float kSheetDistance = 1.5f;  // Past the near plane at 1.
    constexpr float kSheetSize = 12;        // Wider than any view at that distance.
    Node& sheet = camera.AddChild("Fade", {0, 0, kSheetDistance});
    MeshBuilder kit;
    kit.NoGroundShade();
    kit.MaxEdge(0);
    kit.Quad({kSheetSize, kSheetSize}, kWhite, {.turn = {-90, 0, 0}});
    auto& renderer = sheet.Add<MeshRenderer>();
    renderer.mesh = kit.Build();
    auto material = std::make_shared<Material>(OverlayMaterial("CameraFade", Blend::Alpha));
    renderer.SetSharedMaterial(material);
    renderer.SetEnabled(false);
    CameraCulling& culling = camera.Add<CameraCulling>();
    culling.mat = material;
    culling.sheet = renderer;
}

Node& BuildCamera(Node& root) {
    Node& eye = root.AddChild("Main Camera", {0, 40, -60});
    eye.tag = "MainCamera";
    Camera& camera = eye.Add<Camera>();
    camera.cullingMask = ~(1u << UiRoot::kUiLayer);
    camera.nearClip = 1;
    // Just past the end of the fog: nothing further can be seen, so nothing further is drawn.
    camera.farClip = 660;
    CharacterCamera& follow = eye.Add<CharacterCamera>();
    follow.currentCameraFollowPlayerConfig = FollowViews();
    CameraShakeController& shake = eye.Add<CameraShakeController>();
    shake.ShakeIntensity = kShakeIntensity;
    follow.CameraShakeController = shake;
    follow.CameraWobbleController = eye.Add<CameraWobbleController>();
    AuthorBlends(follow);
    BuildTutorialArrow(eye);
    BuildFade(eye);
    return eye;
}

// What the runner shows and plays when it takes something: a spray of gold at each coin, and a
// white star that swells and fades behind it at each power-up. Both move with the runner.
void BuildPickupFeedback(Node& runner) {
    Node& node = runner.AddChild("PickupParticles", {0, 6, 0});
    auto& feedback = node.Add<PickupParticles>();

    Node& coins = node.AddChild("CoinEFX", PickupParticles::coinEfxOffset());
    auto& spray = coins.Add<ParticleSystem>();
    spray.playOnAwake = false;
    spray.looping = false;
    spray.duration = 0.06f;
    spray.rate = 140;
    spray.maxParticles = 60;
    spray.simulationSpace = ParticleSystem::Space::Local;
    spray.coneAngle = 180;
    spray.speed = 14;
    spray.speedSpread = 5;
    spray.lifetime = 0.35f;
    spray.lifetimeSpread = 0.1f;
    spray.size = 1.3f;
    spray.sizeSpread = 0.4f;
    spray.endSize = 0.2f;
    spray.drag = 3;
    spray.color = Color::Hex(0xFFE27A);
    spray.endColor = Color::Hex(0xFFB21A, 0);
    feedback.CoinEFX = Ref<Node>(coins);
    feedback.coinPs = spray;

    Node& flash = node.AddChild("PowerUpEFX", {0, 0, -2});
    std::vector<Vec2> star;
    for (int point = 0; point < 16; ++point) {
        const float angle = static_cast<float>(point) * 3.14159265f / 8;
        const float reach = point % 2 == 0 ? 1.0f : 0.42f;
        star.push_back({reach * std::sin(angle), reach * std::cos(angle)});
    }
    MeshBuilder kit;
    kit.NoGroundShade();
    kit.Extrude(star, 0.05f, Color::Hex(0xFFF4C8));
    auto& look = flash.Add<MeshRenderer>();
    look.mesh = kit.Build();
    Material glow(Shader::Unlit, "PowerUpFlash");
    glow.blend = Blend::Additive;
    glow.depthWrite = false;
    glow.cullBack = false;
    glow.renderQueue = render_queue::Transparent;
    look.SetSharedMaterial(std::make_shared<Material>(glow));  // its own: the flash fades its colour
    look.SetEnabled(false);
    feedback.PowerUpEFX = Ref<Node>(flash);
    feedback.powerupEffect.target = Ref<Node>(flash);
    feedback.powerupEffect.duration = 0.45f;
    feedback.powerupEffect.scaleCurve = Curve::EaseInOut(0, 3, 1, 16);
    // Flight coins climb an octave over a long row, quickly at first.
    feedback.compressCurve = Curve{{0, 0}, {0.5f, 0.7f}, {1, 1}};
}

// The revive's burst: a soft white flash round the runner and a spray of gold sparks flung every
// way. It plays for the moment before the runner is back on its feet.
Ref<ParticleSystem> BuildReviveEffect(Node& runner) {
    Node& effect = runner.AddChild("ReviveEFX", {0, 6, 0});
    auto& sparks = effect.Add<ParticleSystem>();
    sparks.playOnAwake = false;
    sparks.looping = false;
    sparks.duration = 0.08f;
    sparks.rate = 900;
    sparks.maxParticles = 90;
    sparks.simulationSpace = ParticleSystem::Space::Local;
    sparks.coneAngle = 180;
    sparks.radius = 2;
    sparks.speed = 55;
    sparks.speedSpread = 20;
    sparks.drag = 4;
    sparks.lifetime = 0.45f;
    sparks.lifetimeSpread = 0.1f;
    sparks.size = 3.2f;
    sparks.sizeSpread = 1;
    sparks.endSize = 0.3f;
    sparks.color = Color::Hex(0xFFD54A);
    sparks.endColor = Color::Hex(0xFFB21A, 0);
    Node& glow = effect.AddChild("Glow");
    auto& flash = glow.Add<ParticleSystem>();
    flash.playOnAwake = false;
    flash.looping = false;
    flash.duration = 0.02f;
    flash.rate = 200;
    flash.maxParticles = 3;
    flash.simulationSpace = ParticleSystem::Space::Local;
    flash.speed = 0;
    flash.lifetime = 0.3f;
    flash.size = 9;
    flash.endSize = 1.8f;
    flash.color = Color::Hex(0xFFFFFF, 0.5f);
    flash.endColor = Color::Hex(0xFFE27A, 0);
    effect.SetActive(false);
    return sparks;
}

// The volumes the magnets take coins from, switched on by the power-ups that use them: the coin
// magnet's over all three lanes a little way ahead, the super shoes' wider and further. They are on
// the default layer, so that the track's triggers, which wait for the runner's own layer, do not
// take them for the runner.
std::pair<Ref<OnTriggerObject>, Ref<OnTriggerObject>> BuildMagnetReach(Node& runner) {
    const auto reach = [&runner](const char* name, Vec3 size, Vec3 center) {
        Node& node = runner.AddChild(name);
        node.layer = layer::Default;
        BoxCollider& box = node.Add<BoxCollider>();
        box.isTrigger = true;
        box.SetSize(size);
        box.SetCenter(center);
        box.SetEnabled(false);
        return Ref<OnTriggerObject>(node.Add<OnTriggerObject>());
    };
    return {reach("CoinMagnet", {64, 60, 90}, {0, 10, 35}), reach("LongMagnet", {100, 80, 200}, {0, 15, 90})};
}

// Where a coin bag's burst goes: out of a point at the runner's chest to a ring round it, a little
// ahead, where the camera behind sees the whole ring, before it is drawn in.
void BuildCoinBagPoints(Node& runner, Character& character) {
    constexpr int kPoints = 12;  // At least as many as a bag bursts into.
    constexpr float kRingRadius = 9;
    const Vec3 centre{0, 9, 6};
    character.bagCoinParent = runner.AddChild("BagCoinParent", centre);
    for (int point = 0; point < kPoints; ++point) {
        const float angle = 6.2831853f * static_cast<float>(point) / kPoints;
        const Vec3 at = centre + kRingRadius * Vec3{std::sin(angle), std::cos(angle), 0};
        character.bagCoinMovePos.emplace_back(runner.AddChild(fmt::format("BagCoinPoint{}", point), at));
    }
}

// What flies off when the hoverboard breaks under the runner: a spray of bright splinters from the
// feet, left behind on the track as the runner is thrown on, and a puff of dust.
Ref<Node> BuildBoardCrashEffect(Node& runner) {
    Node& effect = runner.AddChild("HelmetCrashEFX", {0, 2, 0});
    auto& splinters = effect.Add<ParticleSystem>();
    splinters.playOnAwake = false;
    splinters.looping = false;
    splinters.duration = 0.06f;
    splinters.rate = 600;
    splinters.maxParticles = 40;
    splinters.coneAngle = 70;
    splinters.radius = 2;
    splinters.speed = 60;
    splinters.speedSpread = 15;
    splinters.gravity = {0, -140, 0};
    splinters.drag = 1;
    splinters.lifetime = 0.6f;
    splinters.lifetimeSpread = 0.15f;
    splinters.size = 2.4f;
    splinters.sizeSpread = 0.6f;
    splinters.endSize = 0.6f;
    splinters.color = Color::Hex(0x4FC8FF);
    splinters.endColor = Color::Hex(0xFFFFFF, 0);
    effect.SetLocalRotation(Euler({-60, 0, 0}));  // Up and forward, the way the runner is thrown.
    Node& dust = effect.AddChild("Dust");
    auto& puff = dust.Add<ParticleSystem>();
    puff.playOnAwake = false;
    puff.looping = false;
    puff.duration = 0.05f;
    puff.rate = 160;
    puff.maxParticles = 8;
    puff.coneAngle = 180;
    puff.radius = 3;
    puff.speed = 8;
    puff.drag = 3;
    puff.lifetime = 0.5f;
    puff.size = 6;
    puff.endSize = 2;
    puff.color = Color::Hex(0xF4F8FC, 0.6f);
    puff.endColor = Color::Hex(0xDDEEFB, 0);
    effect.SetActive(false);
    return effect;
}

Node& BuildRunner(Node& root) {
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
    auto [magnet, longMagnet] = BuildMagnetReach(runner);

    Character& character = runner.Add<Character>();
    character.characterController = controller;
    character.characterCollider = capsule;
    character.characterRoot = model;
    BuildCoinBagPoints(runner, character);
    character.helmetCrashParticleSystem = BuildBoardCrashEffect(runner);
    character.coinMagnetCollider = magnet;
    character.coinMagnetLongCollider = longMagnet;
    // The shoes' jump is drawn by this curve as far as its top, easing into it; gravity does the rest.
    character.superTrainersJumpCurve = Curve{{0, 0, 0, 2}, {1, 1, 0, 0}};
    BuildPickupFeedback(runner);
    AddFlightClouds(runner);
    AddCharacterRendering(runner);  // builds the model under the root when the runner starts
    runner.Add<CharacterAudio>();
    runner.Add<CharacterStats>();
    runner.AddChild("LongMagnetSuction").Add<LongMagnet>();
    // The parts above stay on the runner's layer; the capsule that carries them leaves it, or every
    // relay on the track would hear the runner twice, once from each capsule.
    runner.layer = layer::RunnerBody;
    return runner;
}

void BuildGuard(Node& root) {
    Node& guard = root.AddChild("Guard", kGuardWaiting);
    guard.layer = layer::Character;
    Node& model = guard.InstantiateChild(GuardTemplate(), "GuardModel");
    // His boots and keys, heard while he is close behind.
    AudioSource& loop = guard.Add<AudioSource>();
    loop.clip = sounds::LoadSound(sounds::kGuardLoop);
    loop.loop = true;
    Boss& boss = guard.Add<Boss>();
    // Close behind, but no closer than the camera's line to the runner's feet passes over the
    // guard's cap: from 34 up and 58 back, that line is 12.5 high (the cap) 21 behind the runner.
    boss.distanceToCharacterMin = kGuardCloseBehind;
    // At the loop's own level in the mix, under the effects.
    if (const sounds::SoundClipEntry* entry = sounds::FindSoundClip(sounds::kGuardLoop))
        boss.guardProximityLoopVolume = entry->volume;
    boss.enemies.push_back(model);
    boss.audioSource = loop;
    AddGuardClips(boss, model);
}

}  // namespace

Material OverlayMaterial(std::string name, Blend blend) {
    Material material(Shader::Unlit, std::move(name));
    material.blend = blend;
    material.depthTest = false;
    material.depthWrite = false;
    material.cullBack = false;
    material.renderQueue = render_queue::Overlay;
    return material;
}

// The run: the camera that follows it, the runner, its states, the guard and the controller that
// steps them all. Components wake in this order.
void BuildRun(Node& root) {
    Node& camera = BuildCamera(root);
    Node& runner = BuildRunner(root);
    Node& states = root.AddChild("CharacterStates");
    states.AddChild("Running").Add<Running>();
    states.AddChild("Die").Add<Die>();
    AddMovementModes(states);
    // A change of city fades the view through the camera's colour.
    if (const Ref<TraversingCity> traverse = states.GetInChildren<TraversingCity>(Search::IncludeInactive))
        traverse->cameraCulling = camera.Get<CameraCulling>();
    if (const Ref<SpeedStripes> stripes = states.GetInChildren<SpeedStripes>(Search::IncludeInactive))
        AddSpeedStripes(camera, *stripes);
    root.AddChild("Revive").Add<Revive>().reviveParticle = BuildReviveEffect(runner);
    BuildGuard(root);
    root.AddChild("Game").Add<Game>();
    // The scene's reward tables and the trial rotation.
    root.AddChild("TrialManager").Add<TrialManager>();
    root.AddChild("OnlineRewardManager").Add<OnlineRewardManager>();
    root.AddChild("UpdateRewardManager").Add<UpdateRewardManager>();
    root.AddChild("DriveHooks").Add<DriveHooks>();
}

}  // namespace content
