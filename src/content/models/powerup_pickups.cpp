#include "content/models/powerup_pickups.h"

#include <array>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "content/models/track_object_models.h"
#include "content/models/track_objects.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/powerups/powerup_pickups.h"
#include "game/world/pickups.h"
#include "game/world/track_object.h"

namespace content::models {
namespace {

constexpr float kLift = 6.5f;  // The model floats this high over the surface its root sits on.
constexpr float kRadius = 4.5f;
constexpr float kSpin = 120;  // Degrees a second: slower than a coin, so the shape reads.

const Color kNavy = Color::Hex(0x1E2A4A);
const Color kWhite = Color::Hex(0xF7F9FB);
const Color kSilver = Color::Hex(0xD9E1EA);
const Color kSteel = Color::Hex(0x3E4B5C);
const Color kRubber = Color::Hex(0x22262E);
const Color kMagnetRed = Color::Hex(0xE2323C);
const Color kShoeCyan = Color::Hex(0x2FD6E8);
const Color kSoleYellow = Color::Hex(0xFFE24A);
const Color kDoublerGreen = Color::Hex(0x4CC552);
const Color kFlame = Color::Hex(0xFF8A2A);
const Color kFlameOuter = Color::Hex(0xFFE08A);  // Faces turned down are lit dimly: start bright.
const Color kPogoPurple = Color::Hex(0x8E3FA8);
const Color kPogoOrange = Color::Hex(0xF2842B);
const Color kBoxBlue = Color::Hex(0x2F9BF0);
const Color kBoxYellow = Color::Hex(0xFFC629);

// One bar of a glyph on a face: centre and size in the face's own x and y.
struct Bar {
    float x, y, w, h, turn = 0;
};

// Raised bars on the two faces `depth` in front of and behind the middle: as drawn on the front,
// which faces -z, and mirrored on the back, so that they read the right way round from behind too.
void Glyph(MeshBuilder& kit, std::span<const Bar> bars, float depth, Color color, Vec3 at = {}) {
    for (const float side : {-1.0f, 1.0f}) {
        for (const Bar& bar : bars)
            kit.Box({bar.w, bar.h, 0.5f}, color,
                    {.at = at + Vec3(bar.x * -side, bar.y, depth * side), .turn = {0, 0, bar.turn * -side}});
    }
}

template <class Make>
std::shared_ptr<Mesh> Shared(std::string_view name, Make make) {
    return Resources::Instance().Cached<Mesh>(std::string("Meshes/Pickups/") + std::string(name), make);
}

// The look of a power-up on the track, its glow and shadow, its spin and its trigger; the pickup's
// rules are added by the caller.
template <class Pickup>
Pickup& PickupOn(Node& root, std::string_view mesh, std::shared_ptr<Mesh> (*make)(), Color glow,
                 bool onGround = true) {
    root.layer = layer::Default;
    if (!root.Get<TrackObject>()) root.Add<TrackObject>();
    Node& pivot = root.AddChild("pivot", {0, kLift, 0});
    auto& look = pivot.Add<MeshRenderer>();
    look.mesh = Shared(mesh, make);
    look.SetSharedMaterial(WorldMaterial());
    Node& glowNode = root.AddChild("glow", {0, kLift, 1.2f});
    auto& glowLook = glowNode.Add<MeshRenderer>();
    glowLook.mesh = Shared(std::string(mesh) + "Glow", [glow] { return PickupGlowMesh(glow); });
    glowLook.SetSharedMaterial(GlowMaterial());
    auto& shine = glowNode.Add<Glow>();
    if (onGround) {
        Node& shadowNode = root.AddChild("shadow", {0, 0.15f, 0});
        auto& shadow = shadowNode.Add<MeshRenderer>();
        shadow.mesh = Shared("Shadow", [] { return BlobShadowMesh(3.6f); });
        shadow.SetSharedMaterial(ShadowMaterial());
    }
    auto& sphere = root.Add<SphereCollider>();
    sphere.isTrigger = true;
    sphere.SetRadius(kRadius);
    sphere.SetCenter({0, kLift, 0});
    auto& spin = root.Add<PickupRotate>();
    spin.target = Ref<Node>(pivot);
    spin.speed = kSpin;
    auto& pickup = root.Add<Pickup>();
    pickup.meshRenderer = look;
    pickup.glow = shine;
    pickup.pickupCollider = sphere;
    return pickup;
}

}  // namespace

std::shared_ptr<Mesh> MagnetPickupMesh() {
    MeshBuilder kit;
    // A horseshoe standing open side up, its two poles tipped in silver.
    constexpr float kOuter = 3.6f, kInner = 1.6f, kLegTop = 1.6f;
    std::vector<Vec2> outline;
    constexpr int kSteps = 10;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = kPi + kPi * static_cast<float>(i) / kSteps;
        outline.push_back({std::cos(a) * kOuter, std::sin(a) * kOuter});
    }
    outline.push_back({kOuter, kLegTop});
    outline.push_back({kInner, kLegTop});
    for (int i = kSteps; i >= 0; --i) {
        const float a = kPi + kPi * static_cast<float>(i) / kSteps;
        outline.push_back({std::cos(a) * kInner, std::sin(a) * kInner});
    }
    outline.push_back({-kInner, kLegTop});
    outline.push_back({-kOuter, kLegTop});
    kit.Extrude(outline, 2, kMagnetRed, {.at = {0, -0.6f, 0}}, 0.35f);
    for (const float x : {-1.0f, 1.0f}) {
        kit.Box({kOuter - kInner + 0.1f, 1.7f, 2.1f}, kSilver, {.at = {x * 2.6f, kLegTop + 0.25f, 0}}, 0.25f);
        // A dark band where the pole meets the red.
        kit.Box({kOuter - kInner + 0.15f, 0.3f, 2.15f}, kSteel, {.at = {x * 2.6f, kLegTop - 0.55f, 0}});
    }
    // A light streak along the bend on both faces.
    for (const float z : {-1.05f, 1.05f})
        kit.Box({2.6f, 0.45f, 0.2f}, kMagnetRed.Shaded(1.35f), {.at = {0, -3.45f, z}});
    return kit.NoGroundShade().Build();
}

std::shared_ptr<Mesh> ShoesPickupMesh() {
    MeshBuilder kit;
    // A pair of high-tops on springs, toes toward the runner.
    for (const float x : {-1.75f, 1.75f}) {
        kit.Push({.at = {x, 0, 0}, .turn = {0, x * 4, 0}});
        kit.Box({2.8f, 0.9f, 5.8f}, kSoleYellow, {.at = {0, -1.2f, 0}}, 0.3f);
        kit.RoundedBox({2.6f, 2.2f, 4.6f}, 0.9f, kShoeCyan, {.at = {0, 0.3f, 0.4f}}, 1);
        kit.RoundedBox({2.5f, 1.3f, 1.8f}, 0.6f, kWhite, {.at = {0, -0.3f, -1.9f}}, 1);
        kit.RoundedBox({2.4f, 2.0f, 2.4f}, 0.7f, kShoeCyan.Shaded(0.9f), {.at = {0, 1.9f, 1.2f}}, 1);
        kit.Box({2.5f, 0.5f, 2.5f}, kWhite, {.at = {0, 2.9f, 1.2f}}, 0.15f);  // The collar.
        for (int lace = 0; lace < 3; ++lace)
            kit.Box({1.6f, 0.3f, 0.4f}, kWhite, {.at = {0, 1.45f, -0.6f + 0.75f * static_cast<float>(lace)}});
        // A lightning flash on the outer side.
        kit.Box({0.2f, 0.5f, 2.2f}, kSoleYellow,
                {.at = {x > 0 ? 1.32f : -1.32f, 0.5f, 0.6f}, .turn = {20, 0, 0}});
        for (int ring = 0; ring < 2; ++ring)
            kit.Torus(0.8f, 0.22f, kSilver, {.at = {0, -2.0f - 0.55f * static_cast<float>(ring), 1.6f}}, 10,
                      4);
        kit.Pop();
    }
    return kit.NoGroundShade().Build();
}

std::shared_ptr<Mesh> DoublerPickupMesh() {
    MeshBuilder kit;
    // A green medal with a raised white "x2" on both faces.
    kit.Cylinder(3.7f, 1.3f, kDoublerGreen, {.turn = {90, 0, 0}}, 14);
    kit.Torus(3.7f, 0.5f, kNavy, {.turn = {90, 0, 0}}, 16, 5);
    constexpr std::array<Bar, 5> kTwo = {{{0.75f, 1.45f, 2.1f, 0.7f},
                                          {1.5f, 0.75f, 0.7f, 1.5f},
                                          {0.75f, 0, 2.1f, 0.7f},
                                          {0, -0.75f, 0.7f, 1.5f},
                                          {0.75f, -1.45f, 2.1f, 0.7f}}};
    constexpr std::array<Bar, 2> kTimes = {
        {{-1.55f, -0.6f, 0.6f, 2.0f, 45}, {-1.55f, -0.6f, 0.6f, 2.0f, -45}}};
    Glyph(kit, kTwo, 0.7f, kWhite, {-0.1f, 0, 0});
    Glyph(kit, kTimes, 0.7f, kWhite, {-0.1f, 0, 0});
    return kit.NoGroundShade().Build();
}

std::shared_ptr<Mesh> JetpackPickupMesh() {
    MeshBuilder kit;
    // Two tanks with red bands on a dark back plate, nozzles and a lick of flame below.
    kit.RoundedBox({4.8f, 4.6f, 0.8f}, 0.3f, kNavy, {.at = {0, 0.4f, 1.5f}});
    for (const float x : {-1.45f, 1.45f}) {
        kit.Capsule(1.3f, 6.6f, kSilver, {.at = {x, 0.4f, 0}}, 10);
        kit.Cylinder(1.38f, 0.8f, kMagnetRed, {.at = {x, 2.2f, 0}}, 10);
        kit.Cylinder(1.38f, 0.5f, kMagnetRed, {.at = {x, -1.2f, 0}}, 10);
        kit.Cone(0.95f, 0.6f, 1.0f, kSteel, {.at = {x, -3.3f, 0}}, 8);
        kit.Cone(0.75f, 0, 1.8f, kFlameOuter, {.at = {x, -4.6f, 0}, .turn = {180, 0, 0}}, 8);
    }
    for (const float y : {1.2f, -0.4f}) kit.Box({5.4f, 0.45f, 0.35f}, kNavy, {.at = {0, y, -1.3f}});
    return kit.NoGroundShade().Build();
}

std::shared_ptr<Mesh> PogoPickupMesh() {
    MeshBuilder kit;
    // A pogo stick: T handle with black grips, orange foot pegs, a silver spring and a rubber foot.
    kit.Cylinder(0.5f, 9.4f, kPogoPurple, {.at = {0, 0.3f, 0}}, 8);
    kit.Capsule(0.42f, 5.8f, kPogoPurple.Shaded(1.15f), {.at = {0, 4.8f, 0}, .turn = {0, 0, 90}}, 8);
    for (const float x : {-2.2f, 2.2f})
        kit.Cylinder(0.62f, 1.5f, kRubber, {.at = {x, 4.8f, 0}, .turn = {0, 0, 90}}, 8);
    kit.Box({4.6f, 0.55f, 1.6f}, kPogoOrange, {.at = {0, -1.4f, 0}}, 0.2f);
    kit.Box({1.4f, 1.0f, 1.4f}, kPogoOrange.Shaded(0.85f), {.at = {0, -1.0f, 0}}, 0.2f);
    for (int ring = 0; ring < 4; ++ring)
        kit.Torus(0.9f, 0.24f, kSilver, {.at = {0, -2.3f - 0.55f * static_cast<float>(ring), 0}}, 10, 4);
    kit.Cylinder(0.75f, 1.0f, kRubber, {.at = {0, -4.8f, 0}}, 8);
    return kit.NoGroundShade().Build();
}

std::shared_ptr<Mesh> MysteryBoxMesh() {
    MeshBuilder kit;
    // A blue crate framed in yellow with a white question mark on every side.
    kit.RoundedBox({7, 7, 7}, 0.8f, kBoxYellow, {}, 1);
    constexpr float kFace = 3.52f;
    kit.Box({5.4f, 5.4f, 0.3f}, kBoxBlue, {.at = {0, 0, -kFace}});
    kit.Box({5.4f, 5.4f, 0.3f}, kBoxBlue, {.at = {0, 0, kFace}});
    kit.Box({0.3f, 5.4f, 5.4f}, kBoxBlue, {.at = {-kFace, 0, 0}});
    kit.Box({0.3f, 5.4f, 5.4f}, kBoxBlue, {.at = {kFace, 0, 0}});
    kit.Box({5.4f, 0.3f, 5.4f}, kBoxBlue, {.at = {0, kFace, 0}});
    constexpr std::array<Bar, 6> kQuestion = {{{0, 1.9f, 2.2f, 0.7f},
                                               {-1.1f, 1.45f, 0.7f, 0.9f},
                                               {1.1f, 1.15f, 0.7f, 1.5f},
                                               {0.55f, 0.35f, 1.4f, 0.7f},
                                               {0, -0.15f, 0.7f, 1.0f},
                                               {0, -1.5f, 0.8f, 0.8f}}};
    Glyph(kit, kQuestion, kFace + 0.2f, kWhite);
    kit.Push({.turn = {0, 90, 0}});
    Glyph(kit, kQuestion, kFace + 0.2f, kWhite);
    kit.Pop();
    return kit.NoGroundShade().Build();
}

std::shared_ptr<Mesh> RaftPickupMesh() {
    MeshBuilder kit;
    // Four lashed logs with an orange float ring on top, riding level on the water.
    const Color log = Color::Hex(0xA8743F), rope = Color::Hex(0xE8D6A8);
    for (int i = 0; i < 4; ++i)
        kit.Cylinder(0.9f, 7.5f, log.Shaded(i % 2 == 0 ? 1.0f : 0.88f),
                     {.at = {-2.7f + 1.8f * static_cast<float>(i), 0, 0}, .turn = {90, 0, 0}}, 8);
    for (const float z : {-2.4f, 2.4f}) kit.Box({7.6f, 0.5f, 0.6f}, rope, {.at = {0, 0.7f, z}});
    kit.Torus(1.7f, 0.55f, kPogoOrange, {.at = {0, 1.4f, 0}}, 12, 5);
    kit.Torus(1.7f, 0.57f, kWhite, {.at = {0, 1.4f, 0}, .scale = {1, 1, 0.25f}}, 12, 5);
    return kit.NoGroundShade().Build();
}

bool BuildPowerUpPickup(Node& root, std::string_view name, bool onGround) {
    if (name == kMagnet) {
        PickupOn<CoinMagnetPickup>(root, "Magnet", MagnetPickupMesh, kMagnetRed, onGround);
    } else if (name == kShoes) {
        PickupOn<SuperShoesPickup>(root, "Shoes", ShoesPickupMesh, kShoeCyan, onGround);
    } else if (name == kDoubler) {
        PickupOn<DoubleScoreMultiplierPickup>(root, "Doubler", DoublerPickupMesh, kDoublerGreen, onGround);
    } else if (name == kJetpack) {
        PickupOn<FlypackPickup>(root, "Jetpack", JetpackPickupMesh, kFlame, onGround);
    } else if (name == kRaft) {
        PickupOn<RaftPickup>(root, "Raft", RaftPickupMesh, kShoeCyan, onGround);
    } else if (name == kPogo) {
        PickupOn<SpringJumpPickup>(root, "Pogo", PogoPickupMesh, kPogoPurple, onGround).willShowPickup = true;
    } else {
        return false;
    }
    return true;
}

void BuildHeadstartPickups(Node& root) {
    // High over the track, where a shadow on the ground would be far below.
    for (const std::string_view name : {kMagnet, kShoes, kDoubler}) {
        BuildPowerUpPickup(root.AddChild(std::string(name)), name, false);
    }
}

void BuildMysteryBox(Node& root) {
    const auto inBox = [&root](std::string_view name, auto* pickupType) {
        using Pickup = std::remove_pointer_t<decltype(pickupType)>;
        Node& node = root.AddChild(std::string(name));
        PickupOn<Pickup>(node, "MysteryBox", MysteryBoxMesh, kBoxBlue, false);
    };
    inBox(kMagnet, static_cast<CoinMagnetPickup*>(nullptr));
    inBox(kShoes, static_cast<SuperShoesPickup*>(nullptr));
    inBox(kDoubler, static_cast<DoubleScoreMultiplierPickup*>(nullptr));
    inBox(kJetpack, static_cast<FlypackPickup*>(nullptr));
}

void RegisterPowerUpPickups(Resources& resources) {
    for (const std::string_view name : {kMagnet, kShoes, kDoubler, kJetpack, kPogo, kRaft}) {
        const std::string kind(name);
        resources.AddTemplate(std::string(kPickupsFolder) + kind,
                              [kind](Node& root) { BuildPowerUpPickup(root, kind); });
    }
    resources.AddTemplate(std::string(kObjectsFolder) + "Pogo",
                          [](Node& root) { BuildPowerUpPickup(root, kPogo); });
    resources.AddTemplate(std::string(kObjectsFolder) + "Raft",
                          [](Node& root) { BuildPowerUpPickup(root, kRaft); });
    resources.AddTemplate(std::string(kObjectsFolder) + "HeadstartPickups", BuildHeadstartPickups);
    resources.AddTemplate(std::string(kObjectsFolder) + "MysteryBox", BuildMysteryBox);
}

}  // namespace content::models
