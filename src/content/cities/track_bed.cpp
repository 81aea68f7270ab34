#include "content/cities/track_pieces.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace content::cities {
namespace {

constexpr std::array kLanes = {-20.0f, 0.0f, 20.0f};
constexpr float kBedWidth = 76;     // The three lanes and a shoulder on each side.
constexpr float kSleeperStep = 10;  // Sparse enough to keep a long piece within the triangle budget.
constexpr float kStretch = 60;      // The bend curves the bed between stretches.
constexpr float kNoSplit = 1000;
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
        // Laid in short stretches, so that the bend can curve the bed without the kit cutting its long
        // faces into slivers; rails and kerbs take two stretches at a time.
        kit.MaxEdge(kNoSplit);
        for (float from = 0; from < length; from += kStretch) {
            const float to = std::min(length, from + kStretch), middle = (from + to) / 2, span = to - from;
            kit.Quad({kBedWidth + 40, span}, kGround, {.at = {0, -0.05f, middle}});
            for (const float x : kLanes) {
                kit.Quad({16, span}, kBallast, {.at = {x, 0.02f, middle}});
                for (float z = from + kSleeperStep / 2; z < to; z += kSleeperStep)
                    kit.Quad({12, 2.2f}, kSleeper, {.at = {x, 0.06f, z}});
            }
        }
        for (float from = 0; from < length; from += 2 * kStretch) {
            const float to = std::min(length, from + 2 * kStretch), middle = (from + to) / 2,
                        span = to - from;
            for (const float x : kLanes)
                for (const float side : {-kRailGauge, kRailGauge})
                    kit.Box({0.9f, 0.8f, span}, kRail, {.at = {x + side, 0.4f, middle}});
            for (const float side : {-1.0f, 1.0f}) {
                const float kerb = side * (kBedWidth / 2 + 1.25f);
                kit.Box({2.5f, 2.5f, span}, kKerb, {.at = {kerb, 1.25f, middle}});
                kit.Box({3, 0.6f, span}, kSnow, {.at = {kerb, 2.8f, middle}});
            }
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
