#include "content/cities/track_pieces.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace content::cities {
namespace {

constexpr std::array kLanes = {-20.0f, 0.0f, 20.0f};
constexpr float kBedWidth = 76;        // The three lanes and a shoulder on each side.
constexpr float kSleeperStep = 12.5f;  // Sparse enough to keep the bed near one triangle a unit.
constexpr float kBend = 62.5f;         // The bend curves the bed between these short runs.
constexpr float kStretch = 250;        // One mesh, drawn instanced along the piece and culled apart.
constexpr float kNoSplit = 1000;
// The ground reaches just past the kerbs, to where every city's shell begins: no wider, or it would
// cover a canal's water and stand out over a bridge's edge.
constexpr float kGroundMargin = 3;
constexpr float kRailGauge = 4.2f;
constexpr float kRailHeight = 0.8f;
constexpr float kKerbHeight = 2.5f;

constexpr Color kGround = Color::Hex(0x8F877E);
constexpr Color kBallast = Color::Hex(0xA69A8C);
constexpr Color kSleeper = Color::Hex(0x5C4536);
constexpr Color kRail = Color::Hex(0xA9B3BE);
constexpr Color kRailSide = Color::Hex(0x77818C);
constexpr Color kKerb = Color::Hex(0xB9B2AA);

// Ballast, sleepers and rails for the three lanes, at and just above the floor the runner treads,
// with a low kerb closing the bed on each side unless `kerbs` is false; one mesh for each length of
// stretch. Only the faces the camera can see are laid: rails and kerbs are a top and an inner side.
std::shared_ptr<Mesh> BedMesh(float length, Color kerbTop, bool kerbs = true) {
    const Color32 key = Color32::From(kerbTop);
    const std::string path = kerbs
                                 ? fmt::format("Track/Bed/{}/{:02X}{:02X}{:02X}", length, key.r, key.g, key.b)
                                 : fmt::format("Track/Bed/{}/open", length);
    // Made on another thread while a scene is built, if it is asked for then.
    return Resources::Instance().CachedAnywhere<Mesh>(path, [length, kerbTop, kerbs] {
        MeshBuilder kit;
        kit.MaxEdge(kNoSplit);
        for (float from = 0; from < length; from += kBend) {
            const float to = std::min(length, from + kBend), middle = (from + to) / 2, span = to - from;
            kit.Quad({kBedWidth + kGroundMargin * 2, span}, kGround, {.at = {0, -0.05f, middle}});
            for (const float x : kLanes) {
                kit.Quad({16, span}, kBallast, {.at = {x, 0.02f, middle}});
                for (float z = from + kSleeperStep / 2; z < to; z += kSleeperStep)
                    kit.Quad({12, 2.4f}, kSleeper, {.at = {x, 0.06f, z}});
                for (const float side : {-kRailGauge, kRailGauge}) {
                    kit.Quad({0.9f, span}, kRail, {.at = {x + side, kRailHeight, middle}});
                    // The rail's side toward the middle of its lane, which the camera sees.
                    kit.Quad({kRailHeight, span}, kRailSide,
                             {.at = {x + side - (side > 0 ? 0.45f : -0.45f), kRailHeight / 2, middle},
                              .turn = {0, 0, side > 0 ? 90.0f : -90.0f}});
                }
            }
            for (const float side : {-1.0f, 1.0f}) {
                if (!kerbs) break;
                const float kerb = side * (kBedWidth / 2 + 1.25f);
                kit.Quad({3, span}, kerbTop, {.at = {kerb, kKerbHeight, middle}});
                kit.Quad({kKerbHeight, span}, kKerb,
                         {.at = {kerb - side * 1.5f, kKerbHeight / 2, middle}, .turn = {0, 0, 90 * side}});
            }
        }
        return kit.NoGroundShade().BuildMesh();
    });
}

std::shared_ptr<Material> BedMaterial() {
    return Resources::Instance().Cached<Material>("Track/Bed/material", [] { return Material(Shader::Lit); });
}

}  // namespace

void AddOpenTrackBed(Node& parent, float from, float to) {
    for (float z = from; z < to; z += kStretch) {
        auto& renderer = parent.AddChild("TrackBed", {0, 0, z}).Add<MeshRenderer>();
        renderer.mesh = BedMesh(std::min(kStretch, to - z), kSnowKerb, false);
        renderer.SetSharedMaterial(BedMaterial());
    }
}

void AddTrackBed(Node& piece, float length, Color kerbTop) {
    // In stretches of one length and a shorter last one: the stretches share their mesh, are drawn
    // as one batch, and those behind the camera are culled.
    for (float from = 0; from < length; from += kStretch) {
        Node& bed = piece.AddChild("TrackBed", {0, 0, from});
        auto& renderer = bed.Add<MeshRenderer>();
        renderer.mesh = BedMesh(std::min(kStretch, length - from), kerbTop);
        renderer.SetSharedMaterial(BedMaterial());
    }

    AddTrackFloor(piece, 0, length);
}

void AddTrackFloor(Node& parent, float from, float to) {
    // Solid ground on the default layer, its top at y 0.
    Node& floor = parent.AddChild("Floor", {0, -1, (from + to) / 2});
    floor.tag = "Ground";
    floor.layer = layer::Default;
    floor.Add<BoxCollider>().SetSize({kBedWidth, 2, to - from});
}

}  // namespace content::cities
