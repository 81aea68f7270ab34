// The six chests: a body and a lid hinged at the back, each kind in its own colours and emblem.
#include <array>
#include <cmath>
#include <vector>

#include "content/models/models.h"
#include "engine/animation/clip_player.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

struct ChestLook {
    Color wood, band, trim, emblem;
};

ChestLook LookOf(ChestType type) {
    switch (type) {
        case ChestType::Sliver: return {Hex(0x8C96A8), Hex(0xDDE3EA), Hex(0xF4F8FC), Hex(0x58A8E0)};
        case ChestType::Gold: return {Hex(0xE0A020), Hex(0xFFE24A), Hex(0xFFF3B0), Hex(0xE2323C)};
        case ChestType::View: return {Hex(0x2F6FD0), Hex(0x9FD4FF), Hex(0xFFFFFF), Hex(0xFFFFFF)};
        case ChestType::Free: return {Hex(0x3FA83A), Hex(0xFFC629), Hex(0xFFF6E3), Hex(0xE2323C)};
        case ChestType::Game: return {Hex(0xC65CF2), Hex(0xFFC629), Hex(0xFFF6E3), Hex(0xFFE24A)};
        // None would land here too, but both templates return before asking for its look.
        default: return {Hex(0x8A5A33), Hex(0x4A4A52), Hex(0xC9CED6), Hex(0xF4C430)};
    }
}

// Body, lid and hinge are all measured from these, so a change here keeps them fitting each other.
constexpr float kWidth = 5, kDepth = 3.4f, kHeight = 2.8f;
constexpr float kLidRim = 0.28f, kLidRimHeight = 0.2f;

std::shared_ptr<Mesh> ChestBody(ChestType type) {
    const ChestLook look = LookOf(type);
    MeshBuilder kit;
    kit.RoundedBox({kWidth, kHeight, kDepth}, 0.3f, look.wood, {.at = {0, kHeight / 2, 0}}, 1);
    for (const float x : {-1.6f, 1.6f})
        kit.Box({0.5f, kHeight + 0.1f, kDepth + 0.15f}, look.band, {.at = {x, kHeight / 2, 0}}, 0.08f);
    // Centred at 2.65 and 0.35 high, the trim reaches from 2.475 to 2.825, just over the body's
    // top at 2.8. The lid's rim hangs down to 2.6, so the trim hides it while the chest is shut.
    kit.Box({kWidth + 0.15f, 0.35f, kDepth + 0.15f}, look.trim, {.at = {0, kHeight - 0.15f, 0}}, 0.08f);
    // The lock plate in front, with the kind's emblem.
    kit.RoundedBox({1.1f, 1.2f, 0.3f}, 0.15f, look.band, {.at = {0, kHeight - 0.5f, kDepth / 2 + 0.1f}}, 1);
    if (type == ChestType::View) {
        // The tip points to -x, and the corners run counter-clockwise, as the points of the lid's
        // arch do.
        const Vec2 play[] = {{0.25f, -0.35f}, {0.25f, 0.35f}, {-0.35f, 0}};
        kit.Extrude(play, 0.1f, look.emblem, {.at = {0, kHeight - 0.5f, kDepth / 2 + 0.28f}});
    } else {
        kit.Sphere(0.3f, look.emblem, {.at = {0, kHeight - 0.5f, kDepth / 2 + 0.28f}, .scale = {1, 1, 0.5f}},
                   6);
    }
    // Inside, seen once the lid is up: a dark well heaped with gold.
    kit.Box({kWidth - 0.5f, 0.1f, kDepth - 0.5f}, Hex(0x3A2418), {.at = {0, kHeight + 0.04f, 0}}, 0.02f);
    // The body is solid, so the heap simply pokes out of its top. With a radius of 1.5 flattened
    // to 0.675 about a middle of 2.7, it peaks at 3.375, below the shut lid's crown at 2.8 + 1.2 =
    // 4.0.
    kit.Sphere(1.5f, Hex(0xFFD84A), {.at = {0, kHeight - 0.1f, 0}, .scale = {1.35f, 0.45f, 0.85f}}, 8);
    // The coins step back as x grows, with z at 0.52, 0.26 and 0.06, so they do not lie in a
    // straight row.
    for (const float x : {-1.1f, 0.2f, 1.2f})
        kit.Cylinder(0.32f, 0.08f, Hex(0xFFE98C),
                     {.at = {x, kHeight + 0.45f, 0.3f - x * 0.2f}, .turn = {70, 0, 0}}, 8);
    return kit.GroundShade(0, 2, 0.75f).Build();
}

// The lid, modelled about its hinge at the top of the back edge.
std::shared_ptr<Mesh> ChestLid(ChestType type) {
    const ChestLook look = LookOf(type);
    MeshBuilder kit;
    // The lid's y = 0 is the hinge, 2.8 above the ground, so shading by height from zero would
    // darken the wrong part.
    kit.NoGroundShade();
    std::vector<Vec2> arch;
    // Nine points along half an ellipse: from (1.7, 0) over (0, 1.2) at i = 4 to (-1.7, 0).
    for (int i = 0; i <= 8; ++i) {
        const float a = kPi * static_cast<float>(i) / 8;
        arch.push_back({std::cos(a) * kDepth / 2, std::sin(a) * 1.2f});
    }
    // The quarter turn lays the arch along the chest's depth and the extrusion along its width.
    // Moving it by half the depth puts the back edge on z = 0, where the hinge is.
    const Place across{.at = {0, 0, kDepth / 2}, .turn = {0, 90, 0}};
    kit.Extrude(arch, kWidth, look.wood.Shaded(1.1f), across, 0.2f);
    for (const float x : {-1.6f, 1.6f})
        kit.Extrude(arch, 0.5f, look.band,
                    {.at = {x, 0.02f, kDepth / 2}, .turn = {0, 90, 0}, .scale = {1.05f, 1.06f, 1}}, 0.05f);
    // Its inside, seen once it is up: a rim round the edge standing proud of a dark inner face that the
    // bands cross. All
    // lie below the hinge line, inside the body's top trim while the lid is shut.
    kit.Box({kWidth - 2 * kLidRim, 0.04f, kDepth - 2 * kLidRim}, look.wood.Shaded(0.45f),
            {.at = {0, -0.02f, kDepth / 2}}, 0.01f);
    for (const float z : {kLidRim / 2, kDepth - kLidRim / 2})
        kit.Box({kWidth, kLidRimHeight, kLidRim}, look.trim, {.at = {0, -kLidRimHeight / 2, z}}, 0.03f);
    // The side strips are shortened by both rims, 3.4 - 0.56 = 2.84, so that they end where the
    // front and back strips begin and do not overlap them at the corners.
    for (const float x : {-(kWidth - kLidRim) / 2, (kWidth - kLidRim) / 2})
        kit.Box({kLidRim, kLidRimHeight, kDepth - 2 * kLidRim}, look.trim,
                {.at = {x, -kLidRimHeight / 2, kDepth / 2}}, 0.03f);
    // These reach down to -0.07 while the dark face ends at -0.04, so the bands stand out from it
    // instead of flickering in the same plane.
    for (const float x : {-1.6f, 1.6f})
        kit.Box({0.5f, 0.04f, kDepth - 2 * kLidRim}, look.band, {.at = {x, -0.05f, kDepth / 2}}, 0.01f);
    if (type == ChestType::Free)
        for (const float side : {-1.0f, 1.0f})
            kit.Sphere(0.6f, look.emblem, {.at = {side * 0.55f, 1.35f, kDepth / 2}, .scale = {1, 0.6f, 0.5f}},
                       6);
    if (type == ChestType::Gold || type == ChestType::Game)
        kit.Sphere(0.45f, look.emblem, {.at = {0, 1.25f, kDepth / 2}}, 6);
    return kit.Build();
}

// One material serves every chest; the colours of each kind are in its meshes.
std::shared_ptr<Material> ChestMaterial() {
    return Resources::Instance().Cached<Material>("Materials/Chests",
                                                  [] { return Material(Shader::Lit, "Chests"); });
}

void ShowMesh(Node& node, std::shared_ptr<Mesh> mesh) {
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(ChestMaterial());
}

void BuildChest(Node& root, ChestType type) {
    const std::string key = std::to_string(static_cast<int>(type));
    ShowMesh(root.AddChild("Body"),
             Resources::Instance().Cached<Mesh>("Meshes/Chests/" + key, [type] { return ChestBody(type); }));
    // The node sits on the hinge, at the top of the back edge, so turning it swings the lid open.
    // Its name must stay "Lid", because the opening clip finds it by that name.
    Node& lid = root.AddChild("Lid", {0, kHeight, -kDepth / 2});
    ShowMesh(lid, Resources::Instance().Cached<Mesh>("Meshes/Chests/" + key + "/lid",
                                                     [type] { return ChestLid(type); }));
}

// Ends at full size and unturned, the pose in which the opening clip begins, so one can follow the
// other without a jump.
ClipHandle AppearClip() {
    return Resources::Instance().Cached<Clip>("Clips/Chests/Appear", [] {
        auto clip = MakeClip("Appear");
        clip->Scale("", 0, Vec3(0.05f)).Scale("", 0.25f, Vec3(1.15f)).Scale("", 0.4f, Vec3(1));
        clip->Rotation("", 0, {0, -40, 0}).Rotation("", 0.4f, {0, 0, 0});
        return clip;
    });
}

ClipHandle OpenClip() {
    return Resources::Instance().Cached<Clip>("Clips/Chests/Open", [] {
        auto clip = MakeClip("Open");
        // A shake, a squash as it gathers itself, then the lid bursts up and settles back a little.
        clip->Rotation("", 0, {0, 0, 0})
            .Rotation("", 0.03f, {0, 0, 7})
            .Rotation("", 0.06f, {0, 0, -7})
            .Rotation("", 0.09f, {0, 0, 5})
            .Rotation("", 0.12f, {0, 0, 0});
        // The key at 0.1 repeats the first to hold the size during the shake. The squash widens as
        // it flattens, 1.12 * 1.12 * 0.82 being about 1.03, so the chest seems to keep its volume.
        clip->Scale("", 0, Vec3(1))
            .Scale("", 0.1f, Vec3(1))
            .Scale("", 0.16f, {1.12f, 0.82f, 1.12f})
            .Scale("", 0.24f, {0.95f, 1.1f, 0.95f})
            .Scale("", 0.32f, Vec3(1));
        // The second key holds the lid shut until 0.14; without it the lid would creep open from
        // the start. It flies up just as the squash is deepest, at 0.16.
        clip->Rotation("Lid", 0, {0, 0, 0})
            .Rotation("Lid", 0.14f, {0, 0, 0})
            .Rotation("Lid", 0.28f, {-118, 0, 0});
        // The last key leaves the lid at -105, a little past upright, so the chest stays open when
        // the clip ends.
        clip->Rotation("Lid", 0.42f, {-105, 0, 0});
        return clip;
    });
}

}  // namespace

// None gives an empty template. The type is captured by value, so the template can outlive this
// call.
Template ChestCellTemplate(ChestType type) {
    if (type == ChestType::None) return {};
    return [type](Node& root) { BuildChest(root, type); };
}

// The same chest with a clip player on its root, from where the clips reach the lid. Neither clip
// starts by itself; the owner plays the appearing one and the opening one when it wants them.
Template ChestOpenTemplate(ChestType type) {
    if (type == ChestType::None) return {};
    return [type](Node& root) {
        BuildChest(root, type);
        auto& player = root.Add<ClipPlayer>();
        player.playAutomatically = false;
        player.AddClip(AppearClip());
        player.AddClip(OpenClip());
    };
}

}  // namespace content
