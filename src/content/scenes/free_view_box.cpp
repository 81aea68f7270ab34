// The free video box on the station platform: a gift box with a play emblem that drops in while
// free experience videos are left today, lands with a puff of dust and then bobs for attention.
#include "game/platform/free_view_box.h"
#include "content/scenes/station.h"
#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

// Places the box node, not the mesh: the clips move its child "Body" about this point, so their
// zero means resting on the platform.
constexpr Vec3 kOnPlatform{-2.5f, 0, -1};
constexpr float kSize = 2.4f;      // Across the box.
constexpr float kDropHeight = 16;  // Units above the platform the fall starts from.
constexpr float kLandSeconds = 0.42f;
constexpr float kDropWait = 1.5f;  // Seconds of a quiet menu before it drops.

// Built with its base at y = 0, so that the clips' scaling squashes the box down onto the platform
// and not about its middle.
std::shared_ptr<Mesh> GiftMesh() {
    const Color body = Color::Hex(0xC65CF2), lid = Color::Hex(0xD98AF7), ribbon = Color::Hex(0xFFC629);
    const Color emblem = Color::Hex(0xFFFFFF), navy = Color::Hex(0x1E2A4A);
    MeshBuilder kit;
    const float h = kSize * 0.8f;
    kit.RoundedBox({kSize, h, kSize}, 0.18f, body, {.at = {0, h / 2, 0}}, 1);
    // The box is 0.8 * 2.4 = 1.92 high. The lid is 0.5 thick about 2.12, from 1.87 to 2.37, so it
    // sinks 0.05 into the body and leaves no gap.
    kit.RoundedBox({kSize + 0.25f, 0.5f, kSize + 0.25f}, 0.12f, lid, {.at = {0, h + 0.2f, 0}}, 1);
    // The ribbon crosses the lid and runs down every side.
    kit.Box({0.45f, h + 0.55f, kSize + 0.32f}, ribbon, {.at = {0, (h + 0.55f) / 2, 0}}, 0.05f);
    // The bands top out at 2.47, 0.1 over the lid, and reach 2.72 across against the lid's 2.65,
    // so the ribbon stays in front of both.
    kit.Box({kSize + 0.32f, h + 0.55f, 0.45f}, ribbon, {.at = {0, (h + 0.55f) / 2, 0}}, 0.05f);
    for (const float side : {-1.0f, 1.0f})
        kit.Sphere(
            0.45f, ribbon,
            {.at = {side * 0.42f, h + 0.7f, 0}, .turn = {0, 0, side * 30}, .scale = {1.3f, 0.7f, 0.6f}}, 6);
    kit.Sphere(0.22f, ribbon.Shaded(0.85f), {.at = {0, h + 0.62f, 0}}, 6);
    // A play emblem on the two faces the menu camera sees.
    const Vec2 play[] = {{0.28f, -0.36f}, {0.28f, 0.36f}, {-0.4f, 0}};
    const Vec2 disc[] = {{-0.55f, -0.55f}, {-0.55f, 0.55f}, {0.55f, 0.55f}, {0.55f, -0.55f}};
    // The backing spans 0.15 to 1.25 across the face, and the ribbon, standing further out, covers
    // its inner edge. The emblem sits 0.05 further out than the backing, so that the two faces do
    // not coincide.
    kit.Extrude(disc, 0.06f, navy, {.at = {0.7f, h * 0.45f, kSize / 2 + 0.04f}});
    kit.Extrude(play, 0.06f, emblem, {.at = {0.72f, h * 0.45f, kSize / 2 + 0.09f}});
    kit.Extrude(disc, 0.06f, navy, {.at = {kSize / 2 + 0.04f, h * 0.45f, -0.7f}, .turn = {0, 90, 0}});
    kit.Extrude(play, 0.06f, emblem, {.at = {kSize / 2 + 0.09f, h * 0.45f, -0.7f}, .turn = {0, 90, 0}});
    return kit.GroundShade(0, 1.6f, 0.8f).Build();
}

// Falls, squashes on landing (where the dust puffs up), springs back and settles.
ClipHandle FallClip() {
    return Resources::Instance().Cached<Clip>("Clips/FreeViewBox/Box_fall", [] {
        auto clip = MakeClip("Box_fall");
        // The tracks find their node by name, so "Body" here must match the child made in
        // AddFreeViewBox.
        clip->Position("Body", 0, {0, kDropHeight, 0})
            .Position("Body", kLandSeconds, {0, 0, 0})
            .Position("Body", 0.6f, {0, 0.9f, 0})
            .Position("Body", 0.75f, {0, 0, 0});
        // Stretched while falling, then flattest at 0.48, just after the landing at 0.42. The last
        // key, at 0.8, brings it back to full size after the bounce has ended at 0.75.
        clip->Scale("Body", 0, {0.9f, 1.15f, 0.9f})
            .Scale("Body", kLandSeconds, {0.95f, 1.05f, 0.95f})
            .Scale("Body", kLandSeconds + 0.06f, {1.25f, 0.72f, 1.25f})
            .Scale("Body", 0.62f, {0.95f, 1.08f, 0.95f})
            .Scale("Body", 0.8f, Vec3(1));
        clip->Rotation("Body", 0, {0, -50, 8}).Rotation("Body", kLandSeconds, {0, 0, 0});
        // Shares kLandSeconds with the position and rotation keys, so a change to the fall's
        // length moves the dust with it.
        clip->AddEvent({.time = kLandSeconds, .function = "PlayParticleSystem"});
        return clip;
    });
}

// A hop and a wiggle every two seconds, to be noticed.
ClipHandle AlertClip() {
    return Resources::Instance().Cached<Clip>("Clips/FreeViewBox/Prop_box_Alert", [] {
        auto clip = MakeClip("Prop_box_Alert", WrapMode::Loop);
        // The key at 1.3 holds the box still until the hop; without it the rise would spread over
        // the whole wait. Here and in the other two tracks the keys at 0 and 2 are equal, so the
        // loop has no jump.
        clip->Position("Body", 0, {0, 0, 0})
            .Position("Body", 1.3f, {0, 0, 0})
            .Position("Body", 1.5f, {0, 0.7f, 0})
            .Position("Body", 1.7f, {0, 0, 0})
            .Position("Body", 2, {0, 0, 0});
        clip->Rotation("Body", 0, {0, 0, 0})
            .Rotation("Body", 1.4f, {0, 0, 0})
            .Rotation("Body", 1.5f, {0, 0, 7})
            .Rotation("Body", 1.6f, {0, 0, -7})
            .Rotation("Body", 1.7f, {0, 0, 0})
            .Rotation("Body", 2, {0, 0, 0});
        // Crouches at 1.38, stretches at the top of the hop at 1.5, and gives again at 1.75, just
        // after touching down at 1.7.
        clip->Scale("Body", 0, Vec3(1))
            .Scale("Body", 1.3f, Vec3(1))
            .Scale("Body", 1.38f, {1.12f, 0.85f, 1.12f})
            .Scale("Body", 1.5f, {0.95f, 1.08f, 0.95f})
            .Scale("Body", 1.75f, {1.08f, 0.92f, 1.08f})
            .Scale("Body", 1.85f, Vec3(1))
            .Scale("Body", 2, Vec3(1));
        return clip;
    });
}

}  // namespace

void AddFreeViewBox(Node& root) {
    Node& box = root.AddChild("FreeViewBox", kOnPlatform);
    box.SetLocalEulerAngles({0, 20, 0});
    // The moving part is a child of its own, so that the tap volume and the dust, which hang on
    // the box, stay put while it falls and hops.
    Node& body = box.AddChild("Body");
    auto& renderer = body.Add<MeshRenderer>();
    renderer.mesh = Resources::Instance().Cached<Mesh>("Meshes/FreeViewBox", [] { return GiftMesh(); });
    renderer.SetSharedMaterial(Resources::Instance().Cached<Material>(
        "Materials/FreeViewBox", [] { return Material(Shader::Lit, "Materials/FreeViewBox"); }));

    auto& tap = box.Add<BoxCollider>();
    tap.isTrigger = true;
    // Half a unit larger than the box on every side, 3.4 across, to be easier to hit.
    tap.SetSize(Vec3(kSize + 1));
    tap.SetCenter({0, kSize / 2, 0});

    Node& dust = box.AddChild("LandingDust", {0, 0.2f, 0});
    // Turns the spray to point up; with the wide cone below, the dust spreads out low over the
    // platform.
    dust.SetLocalEulerAngles({-90, 0, 0});
    auto& puff = dust.Add<ParticleSystem>();
    puff.playOnAwake = false;
    puff.looping = false;
    puff.duration = 0.12f;
    // Over 0.12 seconds this gives about 26 particles.
    puff.rate = 220;
    puff.coneAngle = 85;
    puff.speed = 7;
    puff.speedSpread = 2;
    puff.drag = 4;
    puff.lifetime = 0.7f;
    puff.size = 1.1f;
    puff.sizeSpread = 0.4f;
    puff.endSize = 2.2f;
    puff.radius = 1;
    puff.color = Color::Hex(0xF4F8FC, 0.9f);
    puff.endColor = Color::Hex(0xDDEEFB, 0);

    auto& player = box.Add<ClipPlayer>();
    // Neither clip starts by itself, as the drop has to wait; the component below is handed the
    // player for that.
    player.playAutomatically = false;
    player.AddClip(FallClip());
    player.AddClip(AlertClip());

    auto& free = box.Add<game::FreeViewBox>();
    free.wait = kDropWait;
    free.ps = Ref<ParticleSystem>(puff);
    free.anim = Ref<ClipPlayer>(player);
}

}  // namespace content
