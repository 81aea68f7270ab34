#include "content/cities/structures.h"

#include <algorithm>

#include "content/cities/scenery.h"
#include "content/cities/track_pieces.h"
#include "content/models/track_object_models.h"
#include "content/models/track_objects.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace content::cities {
namespace {

constexpr float kTunnelLength = 200;   // As its trigger is authored.
constexpr float kInnerHalfWidth = 44;  // Just outside the track bed's kerbs.
constexpr float kRoof = 58;            // Above a runner jumping from a train's roof.
constexpr float kWall = 6;
constexpr float kPortalWidth = 150, kPortalTop = 86;
// A runnable wall, as its trigger is authored: 400 long from its z, run at height 20. Its face lies
// just past where the run puts the runner's side, 7.2 beyond the lane's centre.
constexpr float kOuterLane = 20;
constexpr float kWallLength = 400, kWallRunHeight = 20, kWallHeight = 44, kWallThickness = 6;
constexpr float kWallFace = 30.5f;

// The city the layout belongs to, from its folder: "Tracks/NewYork/tunnel_run" is New York's.
std::string CityOf(const LayoutObject& object) {
    const std::string_view file = object.file;
    const std::size_t first = file.find('/');
    if (first == std::string_view::npos) return {};
    const std::size_t second = file.find('/', first + 1);
    return std::string(file.substr(
        first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
}

CityPalette PaletteOf(const LayoutObject& object) {
    if (const CityScenery* city = FindCityScenery(CityOf(object))) return city->palette;
    return {.sky = Color::Hex(0x5FB4F5),
            .fog = Color::Hex(0xDDEEFB),
            .ground = Color::Hex(0xB9B2AA),
            .wall = Color::Hex(0x9C8F84),
            .wallAlt = Color::Hex(0xC8BFB3),
            .trim = Color::Hex(0xE6DDCF),
            .roof = Color::Hex(0x6E6058),
            .glass = Color::Hex(0x35566F),
            .metal = Color::Hex(0x4A5560),
            .foliage = Color::Hex(0x2E7D4F),
            .accent = Color::Hex(0xF2B632),
            .cap = Color::Hex(0xE6DDCF),
            .lamp = Color::Hex(0xFFE7A0)};
}

// The tunnel's walls, roof and portal, from z 0 to `length`; lamps along both walls.
void TunnelMeshes(const CityPalette& p, float length, MeshBuilder& lit, MeshBuilder& glow) {
    lit.GroundShade(0, 30);
    glow.NoGroundShade();
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (kInnerHalfWidth + kWall / 2);
        lit.Box({kWall, kRoof, length}, p.wall.Shaded(0.8f), {.at = {x, kRoof / 2, length / 2}});
        for (float z = 20; z < length; z += 40)
            glow.Box({0.6f, 2, 6}, p.lamp, {.at = {side * (kInnerHalfWidth - 0.3f), 30, z}});
        // The portal's side, wider than the walls, with a pier to the ground.
        const float pierX = side * (kInnerHalfWidth + (kPortalWidth / 2 - kInnerHalfWidth) / 2);
        lit.Box({kPortalWidth / 2 - kInnerHalfWidth, kPortalTop, 8}, p.wallAlt,
                {.at = {pierX, kPortalTop / 2, 0}});
    }
    lit.Box({2 * (kInnerHalfWidth + kWall), 6, length}, p.wall.Shaded(0.7f),
            {.at = {0, kRoof + 3, length / 2}});
    lit.Box({2 * (kInnerHalfWidth + kWall) + 2, 1, length}, p.cap, {.at = {0, kRoof + 6.5f, length / 2}});
    // Above the opening: the lintel, a band in the city's accent, a cornice with its cap.
    lit.Box({2 * kInnerHalfWidth, kPortalTop - kRoof, 8}, p.wallAlt,
            {.at = {0, (kPortalTop + kRoof) / 2, 0}});
    lit.Box({60, 7, 1}, p.metal, {.at = {0, kRoof + 11, -4.5f}});
    lit.Box({40, 3, 1}, p.accent, {.at = {0, kRoof + 11, -5.1f}});
    lit.Box({kPortalWidth + 4, 3, 10}, p.trim, {.at = {0, kPortalTop + 1.5f, 0}});
    lit.Box({kPortalWidth + 5, 1.2f, 11}, p.cap, {.at = {0, kPortalTop + 3.6f, 0}});
}

void Tunnel(Node& parent, const LayoutObject& object) {
    const float length = kTunnelLength;
    const Template* build =
        Resources::Instance().FindTemplate(std::string(models::kObjectsFolder) + "Tunnel");
    if (!build) throw LayoutError(object.file, object.line, "no tunnel template");
    Node& root = parent.InstantiateChild(*build, "tunnel");
    root.SetLocalPosition({0, 0, object.position.z});
    const CityPalette palette = PaletteOf(object);
    const auto mesh = Resources::Instance().Cached<Mesh>(
        fmt::format("Track/Tunnel/{}/{}", CityOf(object), length), [&palette, length] {
            MeshBuilder lit, glow;
            TunnelMeshes(palette, length, lit, glow);
            return lit.BuildMesh();
        });
    const auto lamps = Resources::Instance().Cached<Mesh>(
        fmt::format("Track/Tunnel/{}/{}/lamps", CityOf(object), length), [&palette, length] {
            MeshBuilder lit, glow;
            TunnelMeshes(palette, length, lit, glow);
            return glow.BuildMesh();
        });
    auto& renderer = root.AddChild("model").Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.SetSharedMaterial(models::WorldMaterial());
    auto& lampRenderer = root.AddChild("lamps").Add<MeshRenderer>();
    lampRenderer.mesh = lamps;
    lampRenderer.SetSharedMaterial(models::LampMaterial());
}

// A wall to run along beside an outer lane: the trigger that lets a swipe toward it start the run
// lies in the lane, the wall itself beyond it, where the runner's feet meet its face.
void RunnableWall(Node& parent, const LayoutObject& object) {
    const std::string side = object.Text("side", "left");
    if (side != "left" && side != "right")
        throw LayoutError(object.file, object.line,
                          fmt::format("a wall stands left or right, not \"{}\"", side));
    const float sign = side == "left" ? -1.0f : 1.0f;
    const std::string name = side == "left" ? "WallLeft" : "WallRight";
    const Template* build = Resources::Instance().FindTemplate(std::string(models::kObjectsFolder) + name);
    if (!build) throw LayoutError(object.file, object.line, "no wall template");
    Node& root = parent.InstantiateChild(*build, "wall");
    root.SetLocalPosition({sign * kOuterLane, 0, object.position.z});
    const CityPalette palette = PaletteOf(object);
    const auto mesh = Resources::Instance().Cached<Mesh>(
        fmt::format("Track/Wall/{}/{}", CityOf(object), side), [&palette, sign] {
            MeshBuilder kit;
            kit.GroundShade(0, 30);
            const float x = sign * (kWallFace - kOuterLane + kWallThickness / 2);
            kit.Box({kWallThickness, kWallHeight, kWallLength}, palette.wall,
                    {.at = {x, kWallHeight / 2, kWallLength / 2}});
            // A painted band at the height the runner runs, and snow along the top.
            kit.Box({0.4f, 6, kWallLength - 8}, palette.accent,
                    {.at = {x - sign * (kWallThickness / 2 + 0.2f), kWallRunHeight + 6, kWallLength / 2}});
            kit.Box({kWallThickness + 1, 3, kWallLength + 1}, palette.trim,
                    {.at = {x, kWallHeight + 1.5f, kWallLength / 2}});
            kit.Box({kWallThickness + 1.6f, 1, kWallLength + 1.5f}, palette.cap,
                    {.at = {x, kWallHeight + 3.5f, kWallLength / 2}});
            for (float z = 0; z <= kWallLength; z += kWallLength / 4)
                kit.Box({kWallThickness + 2, kWallHeight + 2, 5}, palette.wallAlt,
                        {.at = {x, kWallHeight / 2 + 1, z}});
            return kit.Build();
        });
    auto& renderer = root.AddChild("model").Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.SetSharedMaterial(models::WorldMaterial());
}

}  // namespace

void RegisterStructureKinds() {
    PieceObjectKinds()["tunnel"] = Tunnel;
    PieceObjectKinds()["wall"] = RunnableWall;
}

}  // namespace content::cities
