// The station's one mesh: the platform on the left of the track, its canopy and back wall, and the
// train waiting on the siding to the right. All of it lies behind the start line, where the run's
// first piece and its street begin; the lanes are the run's own track bed, laid by the station.
#include "content/scenes/station.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"

namespace content {
namespace {

const Color kBrick = Color::Hex(0xB5533C);
const Color kBrickDark = Color::Hex(0x8E3E2D);
const Color kSteel = Color::Hex(0x2F7D6D);
const Color kSteelDark = Color::Hex(0x23594F);
const Color kSnow = Color::Hex(0xF4F8FC);
const Color kTileLight = Color::Hex(0xE9E2D4);
const Color kTileDark = Color::Hex(0xCFC6B4);
const Color kEdge = Color::Hex(0xFFC629);
const Color kWood = Color::Hex(0xA0683A);
const Color kNavy = Color::Hex(0x1E2A4A);
const Color kCream = Color::Hex(0xFFF6E3);
const Color kBallast = Color::Hex(0x8C8478);
const Color kSleeper = Color::Hex(0x6B4A32);
const Color kRail = Color::Hex(0xB8C2CC);
const Color kTrainBody = Color::Hex(0xDCE3EA);
const Color kLivery = Color::Hex(0xC8384F);
const Color kWindow = Color::Hex(0x2B3D5C);
const Color kLamp = Color::Hex(0xFFE9A8);
const Color kGround = Color::Hex(0xC3C8CF);

// The platform runs along the left of the lanes over this stretch.
constexpr float kPlatformInner = -30, kPlatformOuter = -86;
constexpr float kStationBack = -176, kStationFront = 0;  // Whole tiles from end to end.
constexpr float kTile = 8;
constexpr float kCanopyHeight = 34;
constexpr float kSidingX = 52;
constexpr float kBedEdge = 41;      // Where the run's track bed, laid from the back of the station, ends.
constexpr float kFarGround = 82;    // The ground reaches under the houses beyond the siding.
constexpr float kBufferLength = 6;  // The siding ends at the start line in a buffer stop this long.

float Mid(float a, float b) {
    return (a + b) / 2;
}

void Platform(MeshBuilder& kit) {
    const float depth = kStationFront - kStationBack;
    // The slab and its face toward the track.
    kit.Box({kPlatformInner - kPlatformOuter, 3, depth}, Color::Hex(0x9A958C),
            {.at = {Mid(kPlatformInner, kPlatformOuter), -1.5f, Mid(kStationBack, kStationFront)}});
    // Tiles in a checker, each a thin bevelled slab.
    for (float x = kPlatformOuter + kTile / 2; x < kPlatformInner - 4; x += kTile)
        for (float z = kStationBack + kTile / 2; z < kStationFront; z += kTile) {
            const bool dark = (static_cast<int>((x - kPlatformOuter) / kTile) +
                               static_cast<int>((z - kStationBack) / kTile)) %
                              2;
            kit.Quad({kTile - 0.3f, kTile - 0.3f}, dark ? kTileDark : kTileLight, {.at = {x, 0.06f, z}});
        }
    // The yellow line at the edge, and the dark lip under it.
    kit.Box({3, 0.4f, depth}, kEdge, {.at = {kPlatformInner - 2.5f, 0.1f, Mid(kStationBack, kStationFront)}});
    kit.Box({1, 3.2f, depth}, Color::Hex(0x5E5A54),
            {.at = {kPlatformInner - 0.5f, -1.5f, Mid(kStationBack, kStationFront)}});
}

void BackWall(MeshBuilder& kit) {
    const float depth = kStationFront - kStationBack;
    const float x = kPlatformOuter - 1;
    kit.Box({2, 60, depth}, kBrick, {.at = {x, 30, Mid(kStationBack, kStationFront)}});
    // A band of white tiles at eye height with a navy trim, and brick courses above.
    kit.Box({0.6f, 10, depth}, kCream, {.at = {x + 1.2f, 9, Mid(kStationBack, kStationFront)}});
    kit.Box({0.7f, 1.2f, depth}, kNavy, {.at = {x + 1.3f, 14.5f, Mid(kStationBack, kStationFront)}});
    for (float y = 20; y < 58; y += 5)
        kit.Box({0.5f, 0.6f, depth}, kBrickDark, {.at = {x + 1.1f, y, Mid(kStationBack, kStationFront)}});
    // Tall arched windows of the hall above the canopy.
    for (float z = kStationBack + 20; z < kStationFront - 10; z += 36) {
        kit.Box({0.6f, 16, 12}, kWindow, {.at = {x + 1.2f, 46, z}});
        kit.Box({0.8f, 1.2f, 14}, kSnow, {.at = {x + 1.4f, 37.6f, z}});
    }
}

void Pillar(MeshBuilder& kit, float z) {
    const float x = kPlatformInner - 10;
    kit.Box({2.6f, kCanopyHeight, 2.6f}, kSteel, {.at = {x, kCanopyHeight / 2, z}}, 0.3f);
    kit.Box({4.2f, 1.4f, 4.2f}, kSteelDark, {.at = {x, 0.7f, z}});
    // Knee braces up to the beam, a lamp under it.
    kit.Box({1, 9, 1}, kSteel, {.at = {x, kCanopyHeight - 4, z + 3}, .turn = {40, 0, 0}});
    kit.Box({1, 9, 1}, kSteel, {.at = {x, kCanopyHeight - 4, z - 3}, .turn = {-40, 0, 0}});
    kit.Cylinder(1.2f, 1.6f, kLamp, {.at = {x + 3, kCanopyHeight - 3, z}}, 8);
}

void Sign(MeshBuilder& kit, float z, Color badge) {
    const float x = kPlatformInner - 10;
    // A navy board on two rods under the canopy, with a white band and a line badge.
    kit.Box({0.5f, 6, 0.5f}, kSteelDark, {.at = {x, kCanopyHeight - 4, z - 6}});
    kit.Box({0.5f, 6, 0.5f}, kSteelDark, {.at = {x, kCanopyHeight - 4, z + 6}});
    kit.Box({1.2f, 6, 18}, kNavy, {.at = {x, kCanopyHeight - 9, z}}, 0.3f);
    kit.Box({1.4f, 1, 14}, kCream, {.at = {x, kCanopyHeight - 9, z + 1.5f}});
    kit.Cylinder(2.2f, 1.5f, badge, {.at = {x, kCanopyHeight - 9, z - 6.5f}, .turn = {0, 0, 90}}, 10);
}

void Canopy(MeshBuilder& kit) {
    const float depth = kStationFront - kStationBack;
    const float middle = Mid(kStationBack, kStationFront);
    const float width = kPlatformInner - kPlatformOuter + 4;
    kit.Box({width, 1.6f, depth}, kSteel,
            {.at = {Mid(kPlatformInner, kPlatformOuter) + 2, kCanopyHeight, middle}}, 0.4f);
    kit.Box({1.5f, 3.5f, depth}, kSteelDark, {.at = {kPlatformInner + 1.2f, kCanopyHeight - 1, middle}});
    // Snow on the roof, a scalloped trim along its edge.
    kit.Box({width - 2, 1.2f, depth - 2}, kSnow,
            {.at = {Mid(kPlatformInner, kPlatformOuter) + 2, kCanopyHeight + 1.3f, middle}}, 0.5f);
    for (float z = kStationBack + 3; z < kStationFront; z += 6)
        kit.Box({0.8f, 2.4f, 4.6f}, kCream, {.at = {kPlatformInner + 2, kCanopyHeight - 2.4f, z}});
}

void Bench(MeshBuilder& kit, float z) {
    const float x = kPlatformOuter + 8;
    for (const float side : {-5.0f, 5.0f}) kit.Box({3, 3.2f, 0.8f}, kSteelDark, {.at = {x, 1.6f, z + side}});
    kit.Box({3.4f, 0.6f, 13}, kWood, {.at = {x, 3.4f, z}});
    kit.Box({0.6f, 3.4f, 13}, kWood, {.at = {x - 1.8f, 5.6f, z}, .turn = {0, 0, -12}});
}

// The siding's track: sleepers flat on a bed of ballast, and of each rail its top and the side
// toward the middle of the lane, which are all that a camera above the track sees.
void Lane(MeshBuilder& kit, float x, float from, float to) {
    kit.Box({14, 0.6f, to - from}, kBallast, {.at = {x, 0.0f, Mid(from, to)}});
    for (float z = from + 2; z < to; z += 6) kit.Quad({12, 2}, kSleeper, {.at = {x, 0.36f, z}});
    for (const float side : {-4.0f, 4.0f}) {
        kit.Quad({0.8f, to - from}, kRail, {.at = {x + side, 1.35f, Mid(from, to)}});
        kit.Quad({1.05f, to - from}, kRail.Shaded(0.7f),
                 {.at = {x + side - (side > 0 ? 0.4f : -0.4f), 0.83f, Mid(from, to)},
                  .turn = {0, 0, side > 0 ? 90.0f : -90.0f}});
    }
}

void Train(MeshBuilder& kit, float z) {
    constexpr float kLength = 70;
    const float x = kSidingX;
    kit.RoundedBox({15, 14, kLength}, 2.2f, kTrainBody, {.at = {x, 10, z}});
    kit.RoundedBox({15.4f, 2.2f, kLength - 2}, 1, kLivery, {.at = {x, 6.5f, z}}, 1);
    kit.RoundedBox({13.6f, 2, kLength - 4}, 1, Color::Hex(0xA9B4BF), {.at = {x, 17.6f, z}}, 1);
    for (float wz = z - kLength / 2 + 7; wz < z + kLength / 2 - 4; wz += 9) {
        kit.Box({15.6f, 4.4f, 5.6f}, kWindow, {.at = {x, 12, wz}});
    }
    // Doors toward the platform side, bogies and wheels.
    for (const float dz : {-kLength / 4, kLength / 4})
        kit.Box({0.6f, 10, 6}, Color::Hex(0x98A3AE), {.at = {x - 7.6f, 8.5f, z + dz}}, 0.2f);
    for (const float dz : {-kLength / 2 + 10, kLength / 2 - 10}) {
        kit.Box({11, 2.6f, 10}, Color::Hex(0x3C4048), {.at = {x, 2.3f, z + dz}}, 0.3f);
        for (const float wz : {-3.0f, 3.0f})
            for (const float side : {-5.0f, 5.0f})
                kit.Cylinder(1.8f, 1, Color::Hex(0x2A2D33),
                             {.at = {x + side, 2, z + dz + wz}, .turn = {0, 0, 90}}, 8);
    }
}

// Where the siding ends: two posts and a striped beam across the rails, on a block of concrete.
void BufferStop(MeshBuilder& kit, float z) {
    const float x = kSidingX;
    kit.Box({14, 2, kBufferLength}, Color::Hex(0x9A958C), {.at = {x, 1, z + kBufferLength / 2}}, 0.3f);
    for (const float side : {-4.0f, 4.0f})
        kit.Box({1.6f, 7, 1.6f}, kSteelDark, {.at = {x + side, 5, z + 2}, .turn = {-20, 0, 0}});
    kit.Box({14, 2.6f, 1.6f}, kEdge, {.at = {x, 7.5f, z + 1}}, 0.3f);
    for (const float stripe : {-4.5f, 0.0f, 4.5f})
        kit.Box({1.8f, 2.7f, 1.7f}, kNavy, {.at = {x + stripe, 7.5f, z + 1}});
    kit.Cylinder(1.1f, 1.2f, kLivery, {.at = {x, 9.8f, z + 1}}, 8);
}

// The wall across the far end of the station, which closes the view down the track: brick with a
// stone arch over the lanes and a smaller one over the siding, dark tunnel mouths behind them.
constexpr float kEndWallZ = kStationBack - 12, kEndWallHeight = 60;
constexpr float kLaneMouth = 36, kSidingMouth = 11;  // Half-widths of the openings.

struct Mouth {
    float x, halfWidth, spring, rise;
};

void Arch(MeshBuilder& kit, const Mouth& mouth) {
    constexpr int kSteps = 8;
    constexpr float kRing = 2.6f;
    std::vector<Vec2> above;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float x = (t * 2 - 1) * mouth.halfWidth;
        const float u = x / mouth.halfWidth;
        above.push_back({mouth.x + x, mouth.spring + mouth.rise * (1 - u * u)});
    }
    above.push_back({mouth.x + mouth.halfWidth, kEndWallHeight});
    above.push_back({mouth.x - mouth.halfWidth, kEndWallHeight});
    kit.Extrude(above, 4, kBrick, {.at = {0, 0, kEndWallZ}});
    // The stone ring round the arch, block by block, and its jambs.
    for (int i = 0; i < kSteps; ++i) {
        const Vec2 a = above[static_cast<std::size_t>(i)], b = above[static_cast<std::size_t>(i) + 1];
        kit.Beam({a.x, a.y + kRing / 2, kEndWallZ + 2.2f}, {b.x, b.y + kRing / 2, kEndWallZ + 2.2f},
                 {kRing, 1.2f}, i % 2 ? kCream : kTileDark);
    }
    for (const float side : {-1.0f, 1.0f})
        kit.Box({kRing, mouth.spring, 1.2f}, kTileDark,
                {.at = {mouth.x + side * (mouth.halfWidth + kRing / 2), mouth.spring / 2, kEndWallZ + 2.2f}});
    // The dark of the tunnel behind the mouth, wider than it, so that no sky shows past its edges.
    constexpr float kDepth = 10, kMargin = 10;
    kit.Box({mouth.halfWidth * 2 + kMargin * 2, mouth.spring + mouth.rise + kMargin, 1}, Color::Hex(0x1B1430),
            {.at = {mouth.x, (mouth.spring + mouth.rise + kMargin) / 2, kEndWallZ - kDepth}});
}

void EndWall(MeshBuilder& kit) {
    const Mouth lanes{0, kLaneMouth, 22, 12}, siding{kSidingX, kSidingMouth, 16, 6};
    Arch(kit, lanes);
    Arch(kit, siding);
    // The brick between and beside the openings, full height.
    const auto pier = [&kit](float from, float to) {
        kit.Box({to - from, kEndWallHeight, 4}, kBrick,
                {.at = {Mid(from, to), kEndWallHeight / 2, kEndWallZ}});
        for (float y = 8; y < kEndWallHeight - 4; y += 8)
            kit.Box({to - from, 0.6f, 4.4f}, kBrickDark, {.at = {Mid(from, to), y, kEndWallZ}});
    };
    pier(kPlatformOuter - 2, -kLaneMouth);
    pier(kLaneMouth, kSidingX - kSidingMouth);
    pier(kSidingX + kSidingMouth, kFarGround + 4);
    // Courses, and snow along the top.
    const float width = kFarGround + 4 - (kPlatformOuter - 2),
                middle = Mid(kPlatformOuter - 2, kFarGround + 4);
    kit.Box({width, 1.2f, 4.6f}, kNavy, {.at = {middle, 40, kEndWallZ}});
    // The station clock over the lanes' arch.
    const Vec3 clock{0, 47, kEndWallZ + 2.4f};
    kit.Cylinder(6.4f, 1, kNavy, {.at = clock, .turn = {90, 0, 0}}, 12);
    kit.Cylinder(5.4f, 1, kCream, {.at = clock + Vec3{0, 0, 0.3f}, .turn = {90, 0, 0}}, 12);
    kit.Box({0.8f, 4.2f, 0.4f}, kNavy, {.at = clock + Vec3{0, 1.8f, 0.9f}});
    kit.Box({3.2f, 0.8f, 0.4f}, kNavy, {.at = clock + Vec3{1.4f, 0, 0.9f}});
    kit.Box({width + 1, 2, 6}, kSnow, {.at = {middle, kEndWallHeight + 0.6f, kEndWallZ}}, 0.4f);
}

void FarSide(MeshBuilder& kit) {
    // Brick fronts beyond the siding, with windows, ledges of snow and a water tank on a roof.
    for (float z = kStationBack; z + 42 <= kStationFront; z += 44) {
        const float height = 54 + static_cast<float>(static_cast<int>(z) % 3) * 8;
        const float x = kSidingX + 26;
        kit.Box({14, height, 42}, static_cast<int>(z) % 2 ? kBrick : kBrickDark,
                {.at = {x, height / 2, z + 22}});
        for (float y = 14; y < height - 6; y += 12)
            for (float wz = z + 8; wz < z + 40; wz += 10)
                kit.Box({0.8f, 6, 5}, kWindow, {.at = {x - 7.2f, y, wz}});
        // Snow along each floor's ledge.
        for (float y = 10.5f; y < height - 6; y += 12)
            kit.Box({1.6f, 0.8f, 40}, kSnow, {.at = {x - 7.6f, y, z + 22}});
        kit.Box({14.6f, 1.4f, 42.6f}, kSnow, {.at = {x, height + 0.4f, z + 22}});
    }
    const float tankX = kSidingX + 26, tankZ = -40;
    kit.Cylinder(5, 9, Color::Hex(0x8A5A33), {.at = {tankX, 74, tankZ}}, 10);
    kit.Cylinder(5.6f, 2.5f, Color::Hex(0x5E3F26), {.at = {tankX, 80, tankZ}}, 10);
    kit.Box({1, 6, 1}, kSteelDark, {.at = {tankX - 3, 68, tankZ}});
    kit.Box({1, 6, 1}, kSteelDark, {.at = {tankX + 3, 68, tankZ}});
}

// The station cut across the track: the camera of a starting run leaves the parts behind it out
// of its view one after another, instead of drawing the whole station while any of it shows.
constexpr float kCuts[] = {-110, -70, -30, 10};

// Each triangle goes to the part its centre lies in.
std::vector<std::shared_ptr<Mesh>> CutAlongTrack(const Mesh& whole) {
    std::vector<std::shared_ptr<Mesh>> parts;
    for (std::size_t i = 0; i <= std::size(kCuts); ++i) parts.push_back(std::make_shared<Mesh>());
    for (std::size_t t = 0; t + 2 < whole.indices.size(); t += 3) {
        float z = 0;
        for (std::size_t c = 0; c < 3; ++c) z += whole.vertices[whole.indices[t + c]].position.z / 3;
        const auto part = static_cast<std::size_t>(std::ranges::upper_bound(kCuts, z) - std::begin(kCuts));
        Mesh& mesh = *parts[part];
        for (std::size_t c = 0; c < 3; ++c) {
            mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back(whole.vertices[whole.indices[t + c]]);
        }
    }
    std::erase_if(parts, [](const std::shared_ptr<Mesh>& mesh) { return mesh->indices.empty(); });
    for (const std::shared_ptr<Mesh>& mesh : parts) mesh->MarkChanged();
    return parts;
}

std::shared_ptr<Mesh> Build() {
    MeshBuilder kit;
    Platform(kit);
    BackWall(kit);
    Canopy(kit);
    for (float z = kStationBack + 20; z < kStationFront; z += 40) Pillar(kit, z);
    Sign(kit, -90, Color::Hex(0x2F9BF0));
    Sign(kit, -30, kLivery);
    for (const float z : {-100.0f, -30.0f}) Bench(kit, z);
    // The ground from the lanes' bed to the siding and beyond, in the colour of the street's.
    kit.Quad({kFarGround - kBedEdge, kStationFront - kStationBack}, kGround,
             {.at = {Mid(kBedEdge, kFarGround), 0.04f, Mid(kStationBack, kStationFront)}});
    Lane(kit, kSidingX, kStationBack, kStationFront - kBufferLength);
    BufferStop(kit, kStationFront - kBufferLength);
    Train(kit, -42);
    FarSide(kit);
    EndWall(kit);
    return kit.GroundShade(-1, 10, 0.82f).Build();
}

}  // namespace

std::shared_ptr<StationMeshes> StationMesh() {
    return Resources::Instance().Cached<StationMeshes>("Meshes/Station/platform",
                                                       [] { return StationMeshes{CutAlongTrack(*Build())}; });
}

int StationMeshes::TriangleCount() const {
    int triangles = 0;
    for (const std::shared_ptr<Mesh>& part : parts) triangles += part->TriangleCount();
    return triangles;
}

StationView StationMenuCamera() {
    // The menu's field of view is the run's 43 over the portrait aspect.
    return {{14, 12, 22}, {-6, 3, -16}, 76};
}

}  // namespace content
