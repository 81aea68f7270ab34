// The hoverboards, the raft and the mine cart. A board's deck tops out at y = 0, where the runner's
// soles are; the raft's floor and the cart's seat do the same.
#include <array>
#include <cmath>
#include <vector>

#include "content/clips/run_presentation.h"
#include "content/models/models.h"
#include "engine/animation/clip_player.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

using Helmets::HelmType;

Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

const Color kGlow = Hex(0x8FF3FF), kSteel = Hex(0x3E4B5C), kGold = Hex(0xF4C430);

// The rounded deck outline seen from above, `length` along z, `width` across.
std::vector<Vec2> DeckOutline(float length, float width, float nose = 1) {
    // Two half circles joined by straight sides, 18 points in one loop. At length 8.6 and width
    // 3.3 their centres lie at z 2.65 and -2.65, and the tips at 4.3 and -4.3. The length must not
    // be less than the width, or the halves would cross.
    std::vector<Vec2> outline;
    constexpr int kSteps = 8;
    for (int end = 0; end < 2; ++end) {
        for (int i = 0; i <= kSteps; ++i) {
            const float a = kPi * static_cast<float>(i) / kSteps;
            const float sign = end == 0 ? 1.0f : -1.0f;
            // Only the front half is stretched, so a nose above 1 makes the board longer than its
            // length: width 2.97 with nose 1.8 puts the tip at about 5.49 instead of 4.3.
            const float reach = end == 0 ? nose : 1.0f;
            outline.push_back({sign * std::cos(a) * width / 2,
                               sign * (length / 2 - width / 2 + std::sin(a) * width / 2 * reach)});
        }
    }
    return outline;
}

// A deck lying flat: the outline is drawn in x and z, pushed down along y.
void Deck(MeshBuilder& kit, float length, float width, Color top, Color edge, float nose = 1) {
    const std::vector<Vec2> outline = DeckOutline(length, width, nose);
    kit.Extrude(outline, 0.45f, edge, {.at = {0, -0.32f, 0}, .turn = {90, 0, 0}}, 0.12f);
    // The thin top is drawn in to 0.9 of the width and 0.95 of the length, which leaves the edge
    // colour showing as a rim. The scale is in the outline's own axes, so its second number acts
    // along the board.
    kit.Extrude(outline, 0.1f, top, {.at = {0, -0.04f, 0}, .turn = {90, 0, 0}, .scale = {0.9f, 0.95f, 1}});
}

void Thrusters(MeshBuilder& kit, float length, Color pod) {
    // The pods scale their places with the board: at length 8.6 they lie at z -2.58 and 2.58. The
    // glowing discs sit at y -1.35, right at the underside of a pod that reaches down to -1.4.
    for (const float z : {-length * 0.3f, length * 0.3f}) {
        kit.Capsule(0.55f, 2.4f, pod, {.at = {0, -0.85f, z}, .turn = {0, 0, 90}}, 8);
        for (const float x : {-0.9f, 0.9f}) kit.Cylinder(0.4f, 0.1f, kGlow, {.at = {x, -1.35f, z}}, 8);
    }
}

std::shared_ptr<Mesh> BoardMesh(HelmType type) {
    MeshBuilder kit;
    // A board flies, so it takes no ground shade; the raft and the cart each set their own.
    kit.NoGroundShade();
    constexpr float kLength = 8.6f, kWidth = 3.3f;
    // Each case draws its deck first and then its ornaments, measured from kLength so that they
    // stay at the tips when the length changes.
    switch (type) {
        case HelmType::normal:
            Deck(kit, kLength, kWidth, Hex(0x2F9BF0), Hex(0x1E2A4A));
            kit.Box({0.6f, 0.06f, kLength * 0.8f}, Hex(0xFFC629), {.at = {0, 0.04f, 0}});
            Thrusters(kit, kLength, Hex(0x1E2A4A));
            break;
        case HelmType::bouncer:
            Deck(kit, kLength, kWidth, Hex(0xF2842B), Hex(0x8A3A1A));
            // One wing is drawn for the right side and mirrored by a scale of -1 in x for the
            // left.
            for (const float side : {-1.0f, 1.0f}) {
                const Vec2 wing[] = {{0, 1.5f}, {2.4f, -0.4f}, {2.2f, -1.4f}, {0, -1.2f}};
                kit.Extrude(wing, 0.2f, Hex(0xFFE24A),
                            {.at = {side * 1.3f, -0.2f, -1.5f}, .turn = {90, 0, 0}, .scale = {side, 1, 1}});
            }
            // Springs take the place of thrusters: at each end three rings at y -0.7, -1.05 and
            // -1.4 read as a coil.
            for (const float z : {-2.6f, 2.6f})
                for (int i = 0; i < 3; ++i)
                    kit.Torus(0.5f, 0.12f, Hex(0xC9CED6),
                              {.at = {0, -0.7f - static_cast<float>(i) * 0.35f, z}}, 8, 4);
            break;
        case HelmType::snowhelm:
            Deck(kit, kLength, kWidth * 0.9f, Hex(0xE8F6FF), Hex(0x58A8E0), 1.8f);
            kit.Box({0.3f, 0.06f, kLength * 0.7f}, Hex(0x58E0E8), {.at = {0, 0.04f, 0}});
            // The comet's tail of flame behind.
            kit.Cone(1.0f, 0, 3.2f, Hex(0xFF9A3C),
                     {.at = {0, -0.6f, -kLength / 2 - 1.2f}, .turn = {-90, 0, 0}}, 8);
            kit.Cone(0.6f, 0, 2.2f, Hex(0xFFE24A),
                     {.at = {0, -0.6f, -kLength / 2 - 0.8f}, .turn = {-90, 0, 0}}, 8);
            Thrusters(kit, kLength, Hex(0x58A8E0));
            break;
        case HelmType::miami:
            Deck(kit, kLength, kWidth, Hex(0xF58BC0), Hex(0x2EC4B6));
            // Three stripes at z -1.5, -0.9 and -0.3, the middle one in the second colour.
            for (int i = 0; i < 3; ++i)
                kit.Box({kWidth * 0.8f, 0.07f, 0.35f}, i == 1 ? Hex(0xFFC629) : Hex(0xFF6B4A),
                        {.at = {0, 0.05f, -1.5f + static_cast<float>(i) * 0.6f}});
            kit.Cylinder(0.12f, 0.08f, Hex(0x2E9E5B), {.at = {0, 0.06f, 1.6f}, .scale = {6, 1, 1}}, 6);
            Thrusters(kit, kLength, Hex(0x2EC4B6));
            break;
        case HelmType::monster:
            Deck(kit, kLength, kWidth * 1.05f, Hex(0x6CC04A), Hex(0x2E5A22));
            // Teeth from x -1.2 to 1.2 in steps of 0.6, turned over so that they point down from
            // the front edge.
            for (int i = 0; i < 5; ++i)
                kit.Cone(0.3f, 0, 0.7f, kWhite,
                         {.at = {-1.2f + static_cast<float>(i) * 0.6f, -0.5f, kLength / 2 - 0.3f},
                          .turn = {180, 0, 0}},
                         4);
            for (const float x : {-0.8f, 0.8f}) {
                kit.Sphere(0.45f, kWhite, {.at = {x, 0.15f, kLength / 2 - 1.3f}}, 8);
                // The pupil is moved up by 0.15 and forward by 0.25, about 0.29 in all. With its
                // radius of 0.22 it reaches 0.51 from the eye's centre, just past the white's
                // 0.45; a smaller shift would bury it.
                kit.Sphere(0.22f, Hex(0x24242C), {.at = {x, 0.3f, kLength / 2 - 1.05f}}, 5);
            }
            for (const float x : {-1.0f, 1.0f})
                for (const float z : {-2.5f, 2.5f})
                    kit.Cone(0.35f, 0, 1.0f, Hex(0x2E5A22), {.at = {x * 1.3f, -0.9f, z}, .turn = {180, 0, 0}},
                             5);
            break;
        case HelmType::rome:
            Deck(kit, kLength, kWidth, Hex(0x5FB8A0), Hex(0x2F7D6D));
            for (int i = 0; i < 5; ++i) {
                // The spikes fan out from the middle at -0.9, -0.45, 0, 0.45 and 0.9 radians. The
                // turn wants degrees, hence the 57.3, and the minus sign leans each spike
                // outwards: the last stands at x 1.02, tilted by about 52 degrees.
                const float a = (static_cast<float>(i) - 2) * 0.45f;
                kit.Cone(0.25f, 0, 1.2f, kGold,
                         {.at = {std::sin(a) * 1.3f, 0.5f, kLength / 2 - 0.6f + std::cos(a) * 0.1f},
                          .turn = {0, 0, -a * 57.3f}},
                         4);
            }
            kit.Cylinder(0.25f, 1.2f, kGold, {.at = {0, 0.5f, -kLength / 2 + 0.5f}}, 6);
            kit.Sphere(0.4f, Hex(0xFF9A3C), {.at = {0, 1.3f, -kLength / 2 + 0.5f}, .scale = {1, 1.4f, 1}}, 6);
            Thrusters(kit, kLength, Hex(0x2F7D6D));
            break;
        case HelmType::star:
        // Shares the star's shape so that the switch covers this value too; BoardTemplate turns it
        // away before any mesh is made.
        case HelmType::notset: {
            Deck(kit, kLength, kWidth, Hex(0x8E3FA8), Hex(0x3A1A5A));
            std::vector<Vec2> star;
            for (int i = 0; i < 10; ++i) {
                // Ten points 36 degrees apart, with radius 0.9 on even steps and 0.4 on odd ones,
                // give five tips. Starting at a quarter turn puts the first tip along the board
                // once the star is laid flat.
                const float a = kPi / 2 + static_cast<float>(i) * kPi / 5;
                const float r = i % 2 == 0 ? 0.9f : 0.4f;
                star.push_back({std::cos(a) * r, std::sin(a) * r});
            }
            for (const float z : {-2.2f, 0.0f, 2.2f})
                kit.Extrude(star, 0.1f, Hex(0xFFE24A), {.at = {0, 0.04f, z}, .turn = {90, 0, 0}});
            for (const float z : {-2.6f, 2.6f})
                kit.Torus(1.1f, 0.15f, Hex(0xC65CF2), {.at = {0, -0.9f, z}}, 12, 4);
            break;
        }
    }
    return kit.Build();
}

// One lit material serves the boards, the raft and the cart; their colours go into the meshes, so
// a change here shows on all of them.
std::shared_ptr<Material> VehicleMaterial() {
    return Resources::Instance().Cached<Material>("Materials/Vehicles",
                                                  [] { return Material(Shader::Lit, "Vehicles"); });
}

void ShowMesh(Node& node, std::shared_ptr<Mesh> mesh) {
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(VehicleMaterial());
}

std::shared_ptr<Mesh> RaftMesh() {
    MeshBuilder kit;
    // An inflatable dinghy: a fat yellow tube round a floor, a red stripe, two handles.
    const Color tube = Hex(0xFFC629), stripe = Hex(0xE2323C);
    kit.Torus(3.4f, 1.1f, tube, {.at = {0, -0.4f, 0}, .scale = {1, 1, 1.5f}}, 18, 8);
    // The stripe follows the same ring with a tube 0.02 thicker, so it shows through the yellow
    // instead of flickering against it, and is flattened to a quarter of the height to make a
    // band.
    kit.Torus(3.4f, 1.12f, stripe, {.at = {0, -0.4f, 0}, .scale = {1, 0.25f, 1.5f}}, 18, 6);
    kit.Cylinder(3.3f, 0.3f, Hex(0x2F5AA8), {.at = {0, -1.0f, 0}, .scale = {1, 1, 1.5f}}, 16);
    for (const float side : {-1.0f, 1.0f})
        kit.Torus(0.4f, 0.1f, Hex(0x24242C), {.at = {side * 4.4f, 0.2f, 0}, .turn = {0, 0, 90}}, 8, 4);
    // The shade begins at -1.5, the lowest point of the tube: -0.4 - 1.1.
    return kit.GroundShade(-1.5f, 1.5f, 0.8f).Build();
}

std::shared_ptr<Mesh> MineCarMesh() {
    MeshBuilder kit;
    const Color wood = Hex(0x8A5A33), iron = Hex(0x4A4A52), rust = Hex(0x7A3E22);
    // Sides slope outward; iron bands and corner plates hold the planks.
    const Vec2 side[] = {{-3.6f, 0}, {3.6f, 0}, {4.2f, 4.2f}, {-4.2f, 4.2f}};
    // The profile is drawn in x and y, so the long sides are turned by 90 degrees to run along z;
    // the end panels need no turn.
    for (const float x : {-2.9f, 2.9f})
        kit.Extrude(side, 0.4f, wood, {.at = {x, 1.2f, 0}, .turn = {0, 90, 0}}, 0.1f);
    const Vec2 end[] = {{-2.9f, 0}, {2.9f, 0}, {3.3f, 4.2f}, {-3.3f, 4.2f}};
    for (const float z : {-3.9f, 3.9f}) kit.Extrude(end, 0.4f, wood.Shaded(0.9f), {.at = {0, 1.2f, z}}, 0.1f);
    kit.Box({5.8f, 0.4f, 7.4f}, wood.Shaded(0.7f), {.at = {0, 1.3f, 0}});
    for (const float y : {1.8f, 4.6f}) {
        // Each band is a solid slab, not a ring. Only its edges show outside the planks, while
        // inside the upper one closes the cart just under the ore.
        kit.Box({6.4f, 0.35f, 8.6f}, iron, {.at = {0, y, 0}}, 0.08f);
    }
    // A rim round the open top.
    for (const float x : {-3.3f, 3.3f}) kit.Box({0.5f, 0.5f, 9.2f}, rust, {.at = {x, 5.45f, 0}}, 0.12f);
    for (const float z : {-4.35f, 4.35f}) kit.Box({6.9f, 0.5f, 0.5f}, rust, {.at = {0, 5.45f, z}}, 0.12f);
    for (const float x : {-2.7f, 2.7f})
        for (const float z : {-2.6f, 2.6f}) {
            kit.Cylinder(1.1f, 0.5f, iron, {.at = {x, 1.0f, z}, .turn = {0, 0, 90}}, 10);
            // The hub is 0.6 thick against the wheel's 0.5, so it stands out by 0.05 on each face.
            kit.Cylinder(0.4f, 0.6f, kGold.Shaded(0.8f), {.at = {x, 1.0f, z}, .turn = {0, 0, 90}}, 6);
        }
    // A heap of ore with a crystal on top.
    kit.Sphere(2.3f, Hex(0x5A4A48), {.at = {0, 4.6f, 0}, .scale = {1.1f, 0.5f, 1.4f}}, 8);
    kit.Cone(0.6f, 0, 1.6f, Hex(0x58E0E8), {.at = {0.8f, 5.6f, 0.6f}, .turn = {0, 0, -15}}, 5);
    kit.Cone(0.5f, 0, 1.2f, Hex(0x58E0E8), {.at = {-0.7f, 5.4f, -0.8f}, .turn = {10, 0, 15}}, 5);
    return kit.GroundShade(0, 3, 0.7f).Build();
}

// A slow bob and sway of the deck under the rider.
ClipHandle HoverClip() {
    return Resources::Instance().Cached<Clip>("Clips/Boards/hover", [] {
        auto clip = MakeClip("hover", WrapMode::Loop);
        // The track is bound by node name, so the child made in BoardTemplate must be called Deck
        // or the board stays still. The last key repeats the first, which lets the 1.2 second loop
        // close without a jump.
        clip->Position("Deck", 0, {0, 0, 0})
            .Position("Deck", 0.6f, {0, 0.25f, 0})
            .Position("Deck", 1.2f, {0, 0, 0});
        // The roll shares the bob's times: the deck leans 2 degrees one way at its lowest and 2
        // the other way at its highest.
        clip->Rotation("Deck", 0, {0, 0, -2})
            .Rotation("Deck", 0.6f, {0, 0, 2})
            .Rotation("Deck", 1.2f, {0, 0, -2});
        return clip;
    });
}

}  // namespace

Template BoardTemplate(HelmType type) {
    // No board chosen gives an empty template, so a caller has to test the result before building
    // with it.
    if (type == HelmType::notset) return {};
    return [type](Node& root) {
        // The enum's number is the cache key, so each type gets a mesh of its own and two boards
        // of one type share it.
        const std::string path = "Meshes/Boards/" + std::to_string(static_cast<int>(type));
        ShowMesh(root.AddChild("Deck"),
                 Resources::Instance().Cached<Mesh>(path, [type] { return BoardMesh(type); }));
        // The board's own player mirrors the runner's clips by name; until one plays, it hovers.
        auto& player = root.Add<ClipPlayer>();
        // Set as the player's starting clip; it moves the Deck child added above.
        player.clip = HoverClip();
        AddBoardRendering(root);
    };
}

Template RaftTemplate() {
    return [](Node& root) {
        // The raft has no clip of its own here, so unlike a board it does not hover.
        ShowMesh(root.AddChild("Dinghy"), Resources::Instance().Cached<Mesh>("Meshes/Raft", RaftMesh));
        AddRaftRendering(root);
    };
}

Template MineCarTemplate() {
    return [](Node& root) {
        // Only the mesh is added: no clip player and no rendering step as for the board and the
        // raft.
        ShowMesh(root.AddChild("Body"), Resources::Instance().Cached<Mesh>("Meshes/MineCar", MineCarMesh));
    };
}

}  // namespace content
