#include "content/cities/track_pieces.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace content::cities {
namespace {

constexpr std::array kLanes = {-20.0f, 0.0f, 20.0f};
constexpr float kBedWidth = 76;    // The three lanes and a shoulder on each side.
constexpr float kSleeperStep = 8;  // Sparse enough to keep a long piece within the triangle budget.
constexpr float kRailGauge = 4.2f;

constexpr Color kGround = Color::Hex(0x8F877E);
constexpr Color kBallast = Color::Hex(0xA69A8C);
constexpr Color kSleeper = Color::Hex(0x5C4536);
constexpr Color kRail = Color::Hex(0xA9B3BE);
constexpr Color kKerb = Color::Hex(0xB9B2AA);
constexpr Color kSnow = Color::Hex(0xF4F8FC);

// Ballast, sleepers and rails for the three lanes, at and just above the floor the runner treads,
// with a low kerb closing the bed on each side; the same for every piece of one length.
std::shared_ptr<Mesh> BedMesh(float length) {
    return Resources::Instance().Cached<Mesh>(fmt::format("Track/Bed/{}", length), [length] {
        MeshBuilder kit;
        const float middle = length / 2;
        kit.Quad({kBedWidth + 40, length}, kGround, {.at = {0, -0.05f, middle}});
        for (const float x : kLanes) {
            kit.Quad({16, length}, kBallast, {.at = {x, 0.02f, middle}});
            for (float z = kSleeperStep / 2; z < length; z += kSleeperStep)
                kit.Quad({12, 2.2f}, kSleeper, {.at = {x, 0.06f, z}});
            for (const float side : {-kRailGauge, kRailGauge})
                kit.Box({0.9f, 0.8f, length}, kRail, {.at = {x + side, 0.4f, middle}});
        }
        for (const float side : {-1.0f, 1.0f}) {
            kit.Box({2.5f, 2.5f, length}, kKerb, {.at = {side * (kBedWidth / 2 + 1.25f), 1.25f, middle}},
                    0.3f);
            kit.Box({3, 0.6f, length}, kSnow, {.at = {side * (kBedWidth / 2 + 1.25f), 2.8f, middle}}, 0.2f);
        }
        return kit.NoGroundShade().BuildMesh();
    });
}

std::shared_ptr<Material> BedMaterial() {
    return Resources::Instance().Cached<Material>("Track/Bed/material", [] { return Material(Shader::Lit); });
}

}  // namespace

void AddTrackBed(Node& piece, float length) {
    Node& bed = piece.AddChild("TrackBed");
    auto& renderer = bed.Add<MeshRenderer>();
    renderer.mesh = BedMesh(length);
    renderer.SetSharedMaterial(BedMaterial());

    // The floor: solid ground on the default layer, its top at y 0.
    Node& floor = piece.AddChild("Floor", {0, -1, length / 2});
    floor.tag = "Ground";
    floor.layer = layer::Default;
    floor.Add<BoxCollider>().SetSize({kBedWidth, 2, length});
}

}  // namespace content::cities
