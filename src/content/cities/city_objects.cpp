// The objects some cities place and others do not: Bangkok's canal water and its crocodiles, the
// runnable walls, tunnels and stairs, painted in the colours of the city whose folder the layout lies
// in, the portals between cities, and the end of the mine's ride.
// Colliders follow the runner's reading of them, as the shared obstacles do: what kills sits off
// the default layer under a root the revive can move, and what only steers or counts is a trigger
// on the default layer.
#include <cmath>

#include "content/cities/city_kit.h"
#include "content/cities/scenery.h"
#include "content/cities/track_pieces.h"
#include "content/models/track_object_models.h"
#include "content/sounds/sound_table.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/powerups/powerup_pickups.h"
#include "game/world/base_o.h"
#include "game/world/moving_o.h"
#include "game/world/on_trigger_object.h"
#include "game/world/track_object.h"
#include "game/world/trigger_o.h"
#include "game/world/tunnel.h"
#include "game/world/wall.h"

namespace content::cities {
namespace {

using models::Look;

constexpr float kLaneWidth = 17;
constexpr float kAllLanes = 64;
// A runnable wall, as its trigger is authored: 400 long from its z, run at height 20, its face 10.5
// beyond the lane's centre.
constexpr float kWallLength = 400, kWallRunHeight = 20, kWallHeight = 44, kWallThickness = 6;
constexpr float kWallFace = 10.5f;
// Tunnels and stairs: walls just outside the track bed's kerbs, a roof above a runner jumping from a
// train's roof, a portal wider than the walls.
constexpr float kInnerHalfWidth = 44, kRoof = 58, kPassageWall = 6;
constexpr float kPortalWidth = 150, kPortalTop = 86;

constexpr Color kWater = Color::Hex(0x2FA7C9);
constexpr Color kWaterLight = Color::Hex(0x7FD8EA);
constexpr Color kCroc = Color::Hex(0x4E8A3A);
constexpr Color kCrocBelly = Color::Hex(0xC9D27A);
constexpr Color kCrocEye = Color::Hex(0xF6E04B);
constexpr Color kDog = Color::Hex(0xD0893E);
constexpr Color kDogDark = Color::Hex(0x5A3418);
constexpr Color kDogLight = Color::Hex(0xF3D9A8);
constexpr Color kStone = Color::Hex(0xE3D3B4);
constexpr Color kPortalFrame = Color::Hex(0x3B3F8F);
constexpr Color kPortalGlow = Color::Hex(0x7CF2FF);
constexpr Color kPortalPink = Color::Hex(0xFF6FD0);
constexpr Color kTimber = Color::Hex(0x8C5A2B);
constexpr Color kTimberDark = Color::Hex(0x5E3A1C);
constexpr Color kLantern = Color::Hex(0xFFC85A);

// Its maker may run on another thread while a scene is built: it holds all it reads by value.
template <class Make>
std::shared_ptr<Mesh> Cached(std::string_view name, Make make) {
    return Resources::Instance().CachedAnywhere<Mesh>(fmt::format("Meshes/City/{}", name), make);
}

BoxCollider& Box(Node& node, Vec3 size, Vec3 center, bool trigger) {
    auto& box = node.Add<BoxCollider>();
    box.SetSize(size);
    box.SetCenter(center);
    box.isTrigger = trigger;
    return box;
}

// Across all lanes unless the line names one.
Vec3 AcrossAt(const LayoutObject& object) {
    Vec3 at = object.position;
    if (!object.Has("lane") && !object.Has("x")) at.x = 0;
    return at;
}

float PositiveLength(const LayoutObject& object, float fallback) {
    const float length = object.Number("length", fallback);
    if (length <= 0) throw LayoutError(object.file, object.line, "a length must be above 0");
    return length;
}

// Water: the runner who steps in falls. Its trigger is named and tagged for that, and off the
// default layer; it has no root for the revive to move, as the floor under it stays.
void Water(Node& parent, const LayoutObject& object) {
    const float length = PositiveLength(object, 80);
    Node& water = parent.AddChild("water", object.position);
    water.tag = "FallIntoWater";
    water.layer = layer::Obstacle;
    Box(water, {kLaneWidth - 3, 4, length - 8}, {0, 1, length / 2}, true);
    const int rounded = static_cast<int>(std::round(length));
    Look(water.AddChild("surface"),
         Cached(fmt::format("Water{}", rounded),
                [length] {
                    MeshBuilder kit;
                    kit.NoGroundShade();
                    kit.Box({kLaneWidth + 3, 0.6f, length}, kWater, {.at = {0, 1.6f, length / 2}});
                    // Ripples catching the light.
                    for (float z = 10; z < length - 6; z += 18) {
                        kit.Box({6, 0.2f, 1.2f}, kWaterLight, {.at = {-3, 2, z}});
                        kit.Box({4, 0.2f, 1.2f}, kWaterLight, {.at = {4, 2, z + 9}});
                    }
                    // Low stone kerbs where the lane dips into the water.
                    for (float z : {0.0f, length})
                        kit.Box({kLaneWidth + 3, 1.4f, 2}, kStone, {.at = {0, 0.7f, z}});
                    return kit.Build();
                }),
         models::WorldMaterial());
}

std::shared_ptr<Mesh> CrocodileMesh() {
    MeshBuilder kit;
    kit.GroundShade(0, 3);
    kit.RoundedBox({9, 4.5f, 16}, 1.8f, kCroc, {.at = {0, 2.6f, 0}});
    kit.Box({7, 1.2f, 14}, kCrocBelly, {.at = {0, 0.8f, 0}});
    // The snout faces the runner, with its jaw a little open.
    kit.RoundedBox({6, 2.4f, 9}, 1, kCroc, {.at = {0, 3.2f, -11.5f}});
    kit.RoundedBox({5.6f, 1.4f, 8.5f}, 0.6f, kCrocBelly, {.at = {0, 1.5f, -11}, .turn = {8, 0, 0}});
    for (float x : {-2.0f, 2.0f}) {
        kit.Sphere(1.3f, kCrocEye, {.at = {x, 5.4f, -6.5f}}, 6);
        kit.Sphere(0.6f, Color::Hex(0x1A1A1A), {.at = {x, 5.6f, -7.6f}}, 5);
    }
    // Ridged back and tail.
    for (float z = -4; z <= 6; z += 3.3f)
        kit.Box({1.2f, 1.4f, 1.6f}, Color::Hex(0x3A6B2B), {.at = {0, 5.2f, z}});
    kit.Cone(3.2f, 0.6f, 14, kCroc, {.at = {0, 2.4f, 14}, .turn = {90, 0, 0}}, 6);
    for (float x : {-5.0f, 5.0f})
        for (float z : {-4.0f, 5.0f}) kit.Box({2.6f, 2.4f, 3}, kCroc, {.at = {x, 1.2f, z}});
    return kit.Build();
}

// Seconds between a lying crocodile noticing the runner and the two meeting.
constexpr float kLungeWarning = 1;

// A crocodile crawling out of the canal toward the runner, or, with `lunge N`, one lying still N
// beyond its place until the runner comes near and then darting back to meet it there. Either way
// its hit box waits where the two meet; low enough to jump.
void Crocodile(Node& parent, const LayoutObject& object) {
    const float speed = object.Number("speed", 0.4f);
    if (speed <= 0) throw LayoutError(object.file, object.line, "a crocodile needs a speed above 0");
    const bool lunges = object.Has("lunge");
    const float lunge = object.Number("lunge", 0);
    if (lunge < 0) throw LayoutError(object.file, object.line, "a crocodile lunges from 0 or more ahead");
    const Vec3 at = object.position;
    // Made whole before it wakes, so that the lunge finds its relay.
    parent.InstantiateChild(
        [at, speed, lunges, lunge](Node& root) {
            root.SetLocalPosition(at);
            // The body comes first: the lunge moves the first child.
            Node& body = root.AddChild("body", {0, 0, lunge});
            Look(body.AddChild("model", {0, 0, 0}), Cached("Crocodile", CrocodileMesh),
                 models::WorldMaterial());
            root.tag = "HitBarrier";
            root.layer = layer::Obstacle;
            Box(root, {13, 7, 30}, {0, 3.5f, 0}, false);
            root.Add<FlagObject>();
            root.Add<TrackObject>();
            if (!lunges) {
                auto& crawler = root.Add<MovingOCrocodile>();
                crawler.speed = speed;
                crawler.audioClip = sounds::LoadSound(sounds::kCrocodileSnap);  // Its jaws, as it snaps.
                return;
            }
            // What the runner crosses, in its lane only, as it comes within the warning of the place;
            // on Default, so that crossing it is never a crash.
            Node& relay = root.AddChild("relay");
            relay.layer = layer::Default;
            Box(relay, {kLaneWidth, 30, 4}, {0, 15, 0}, true);
            auto& croc = root.Add<TriggerOMoveOCrocodile>();
            croc.onTrigger = relay.Add<OnTriggerObject>();
            croc.interval = kLungeWarning;
        },
        "crocodile");
}

// A street dog of the market, facing the runner: a tan body with a dark back and ears, low enough
// to jump.
std::shared_ptr<Mesh> DogMesh() {
    MeshBuilder kit;
    kit.GroundShade(0, 3);
    kit.RoundedBox({5.5f, 5, 12}, 1.8f, kDog, {.at = {0, 5.5f, 0}});
    kit.Box({4.2f, 1, 9}, kDogDark, {.at = {0, 8.2f, 0.5f}}, 0.4f);
    kit.Box({4.4f, 1.6f, 8}, kDogLight, {.at = {0, 3.4f, 0}}, 0.5f);
    // The head, raised toward the runner, with its muzzle, nose and ears.
    kit.RoundedBox({5, 4.6f, 4.6f}, 1.4f, kDog, {.at = {0, 9, -6.8f}});
    kit.RoundedBox({3, 2.2f, 3}, 0.8f, kDogLight, {.at = {0, 8, -9.6f}});
    kit.Box({1.4f, 1, 0.8f}, Color::Hex(0x1A1A1A), {.at = {0, 8.8f, -11.1f}}, 0.2f);
    for (float x : {-1.4f, 1.4f}) {
        kit.Sphere(0.55f, Color::Hex(0x1A1A1A), {.at = {x, 10, -9.1f}}, 5);
        kit.Box({1.4f, 2.6f, 1}, kDogDark, {.at = {x * 1.6f, 11.6f, -6.2f}, .turn = {0, 0, x * 12}}, 0.3f);
    }
    for (float x : {-1.8f, 1.8f})
        for (float z : {-4.0f, 4.0f}) kit.Box({1.5f, 3.6f, 1.6f}, kDog, {.at = {x, 1.8f, z}}, 0.3f);
    kit.Box({1, 1, 5}, kDogDark, {.at = {0, 8, 7.5f}, .turn = {-35, 0, 0}}, 0.3f);
    return kit.Build();
}

// A street dog standing `from` beyond its place until the runner comes close enough, then running
// at it to meet it there. Its hit box waits at the place; low enough to jump.
void Dog(Node& parent, const LayoutObject& object) {
    const float speed = object.Number("speed", 1);
    if (speed <= 0) throw LayoutError(object.file, object.line, "a dog needs a speed above 0");
    const float from = object.Number("from", 150);
    if (from <= 0) throw LayoutError(object.file, object.line, "a dog stands more than 0 beyond its place");
    const Vec3 at = object.position;
    parent.InstantiateChild(
        [at, speed, from](Node& root) {
            root.SetLocalPosition(at);
            Node& body = root.AddChild("body", {0, 0, from});
            Look(body.AddChild("model"), Cached("Dog", DogMesh), models::WorldMaterial());
            root.tag = "HitBarrier";
            root.layer = layer::Obstacle;
            Box(root, {10, 7, 16}, {0, 3.5f, 0}, false);
            root.Add<FlagObject>();
            root.Add<TrackObject>();
            root.Add<MovingAnimal>().speed = speed;
        },
        "dog");
}

// The city the layout belongs to, from its folder: "Tracks/NewYork/tunnel_run" is New York's.
std::string CityOf(const LayoutObject& object) {
    const std::string_view file = object.file;
    const std::size_t first = file.find('/');
    if (first == std::string_view::npos) return {};
    const std::size_t second = file.find('/', first + 1);
    return std::string(file.substr(
        first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
}

// A layout outside the cities' folders (a test's own) is painted in the start city's colours.
CityPalette PaletteOf(const LayoutObject& object) {
    if (const CityScenery* city = FindCityScenery(CityOf(object))) return city->palette;
    if (const CityScenery* city = FindCityScenery("NewYork")) return city->palette;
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

// The wall's face stands just past where the wall run puts the runner's side, 7.2 beyond the lane's
// centre; the painted band marks the height it is run at.
std::shared_ptr<Mesh> WallMesh(const CityPalette& p, float side) {
    MeshBuilder kit;
    kit.GroundShade(0, 30);
    const float x = side * (kWallFace + kWallThickness / 2);
    kit.Box({kWallThickness, kWallHeight, kWallLength}, p.wall,
            {.at = {x, kWallHeight / 2, kWallLength / 2}});
    kit.Box({0.4f, 6, kWallLength - 8}, p.accent,
            {.at = {x - side * (kWallThickness / 2 + 0.2f), kWallRunHeight + 6, kWallLength / 2}});
    kit.Box({kWallThickness + 1, 3, kWallLength + 1}, p.trim,
            {.at = {x, kWallHeight + 1.5f, kWallLength / 2}});
    kit.Box({kWallThickness + 1.6f, 1, kWallLength + 1.5f}, p.cap,
            {.at = {x, kWallHeight + 3.5f, kWallLength / 2}});
    for (float z = 0; z <= kWallLength; z += kWallLength / 4)
        kit.Box({kWallThickness + 2, kWallHeight + 2, 5}, p.wallAlt, {.at = {x, kWallHeight / 2 + 1, z}});
    // Between the pilasters: a framed poster below the band the wall is run at, and a row of small
    // windows above it, so that 400 units of wall do not read as one blank slab at speed.
    const float face = side * (kWallFace - 0.05f);
    const auto onFace = [&](float inset, float y, float z, Vec2 size, Color color) {
        kit.Quad({size.y, size.x}, color, {.at = {face - side * inset, y, z}, .turn = {0, 0, 90 * side}});
    };
    const Color posters[] = {p.accent, p.metal, p.foliage, p.roof};
    for (int bay = 0; bay < 4; ++bay) {
        const float z = kWallLength / 8 * static_cast<float>(2 * bay + 1);
        onFace(0.1f, 10, z, {40, 13}, p.trim);
        onFace(0.2f, 10, z, {36, 10}, posters[bay]);
        onFace(0.3f, 11.5f, z - 8, {12, 3}, p.cap);
        for (const float dz : {-30.0f, -10.0f, 10.0f, 30.0f}) onFace(0.1f, 35, z + dz, {7, 6}, p.glass);
    }
    return kit.Build();
}

// A wall beside an outer lane: swipe toward it to run along its face. The trigger holds the lane,
// so that the runner's feet are inside it; the masonry stands just outside the lane.
void RunnableWall(Node& parent, const LayoutObject& object) {
    const std::string lane = object.Text("lane", "");
    if (lane != "left" && lane != "right")
        throw LayoutError(object.file, object.line, "a wall stands by the left or the right lane");
    const bool left = lane == "left";
    const Template* build =
        Resources::Instance().FindTemplate(left ? "Objects/WallLeft" : "Objects/WallRight");
    if (!build) throw LayoutError(object.file, object.line, "no wall template");
    const Template whole = *build;
    const Vec3 at = object.position;
    const float side = left ? -1 : 1;
    const CityPalette palette = PaletteOf(object);
    auto mesh = Cached(fmt::format("Wall/{}/{}", CityOf(object), lane),
                       [palette, side] { return WallMesh(palette, side); });
    parent.InstantiateChild(
        [whole, at, mesh](Node& node) {
            node.SetLocalPosition(at);
            whole(node);
            Look(node.AddChild("masonry"), mesh, models::WorldMaterial());
        },
        "wall");
}

std::shared_ptr<Mesh> PortalMesh() {
    MeshBuilder kit;
    kit.GroundShade(0, 6);
    for (float x : {-33.0f, 33.0f}) {
        kit.Box({6, 44, 6}, kPortalFrame, {.at = {x, 22, 0}}, 0.8f);
        kit.Box({8, 3, 8}, kPortalGlow, {.at = {x, 1.5f, 0}});
    }
    kit.Box({72, 6, 6}, kPortalFrame, {.at = {0, 45, 0}}, 0.8f);
    kit.Box({60, 1.2f, 1.2f}, kPortalPink, {.at = {0, 41, -3.2f}});
    for (float x : {-30.0f, 30.0f}) kit.Box({1.2f, 40, 1.2f}, kPortalPink, {.at = {x, 21, -3.2f}});
    return kit.Build();
}

std::shared_ptr<Mesh> PortalVeilMesh() {
    MeshBuilder kit;
    kit.NoGroundShade();
    // Laid over what lies behind, half seen through, so that the next stretch of track shows through
    // the gate; its rings stay bright against a pale winter sky as well as in the dark of the mine.
    kit.Box({58, 38, 0.4f}, Color::Hex(0x1C5A6E, 0.55f), {.at = {0, 21, 0}});
    kit.Torus(14, 1.4f, Color::Hex(0xF05AC0, 0.95f), {.at = {0, 21, -0.4f}, .turn = {90, 0, 0}}, 16, 4);
    kit.Torus(8, 1, Color::Hex(0x6FE4FF, 0.95f), {.at = {0, 21, -0.6f}, .turn = {90, 0, 0}}, 12, 4);
    return kit.Build();
}

std::shared_ptr<Material> PortalVeilMaterial() {
    return Resources::Instance().Cached<Material>("Materials/PortalVeil", [] {
        Material veil(Shader::Unlit, "PortalVeil");
        veil.blend = Blend::Alpha;
        veil.depthWrite = false;
        veil.cullBack = false;
        veil.renderQueue = render_queue::Transparent;
        return veil;
    });
}

// A gate across all lanes to the city the piece names: run through it to change city.
void Portal(Node& parent, const LayoutObject& object) {
    Node& root = parent.AddChild("portal", AcrossAt(object));
    root.layer = layer::Default;
    root.Add<TrackObject>();
    auto& trigger = Box(root, {kAllLanes, 44, 6}, {0, 22, 0}, true);
    auto& pickup = root.Add<TransltionPickup>();
    pickup.pickupCollider = trigger;
    Look(root.AddChild("frame"), Cached("PortalFrame", PortalMesh), models::WorldMaterial());
    pickup.meshRenderer =
        Look(root.AddChild("veil"), Cached("PortalVeil", PortalVeilMesh), PortalVeilMaterial());
}

// Where the cart ride ends, across all lanes.
void MineExit(Node& parent, const LayoutObject& object) {
    Node& root = parent.AddChild("mineExit", AcrossAt(object));
    root.layer = layer::Default;
    Box(root, {kAllLanes, 44, 6}, {0, 22, 0}, true);
    root.Add<MineCarExitPickUp>();
}

// A cart to board again after the set piece's jump.
void MineCarBoarding(Node& parent, const LayoutObject& object) {
    Node& root = parent.AddChild("mineCar", object.position);
    root.layer = layer::Default;
    root.Add<TrackObject>();
    auto& trigger = Box(root, {kLaneWidth, 20, 10}, {0, 10, 0}, true);
    auto& pickup = root.Add<MineCarPickUP>();
    pickup.IsEnter = true;
    pickup.pickupCollider = trigger;
}

// The mine's timbered passage: posts and beams every 50, a lantern under each beam. The beams stand
// clear of the camera of a runner thrown high by the set piece's pads, which passes at about 50.
std::shared_ptr<Mesh> MinePassageMesh(float length) {
    constexpr float kBeam = 62;
    MeshBuilder kit;
    kit.GroundShade(0, 10);
    for (float z = 0; z <= length; z += 50) {
        for (float x : {-34.0f, 34.0f}) kit.Box({4, kBeam, 4}, kTimber, {.at = {x, kBeam / 2, z}}, 0.4f);
        kit.Box({74, 4, 5}, kTimberDark, {.at = {0, kBeam + 1, z}}, 0.4f);
        kit.Box({2.4f, 3, 2.4f}, kLantern, {.at = {0, kBeam - 2, z - 2}});
    }
    return kit.Build();
}

// A vaulted passage from z 0 to `length` in the city's colours: walls just outside the track bed's
// kerbs, a roof above a runner jumping from a train's roof, a portal with its lintel and cornice,
// and lamps along both walls (in `glow`).
void PassageMeshes(const CityPalette& p, float length, MeshBuilder& lit, MeshBuilder& glow) {
    lit.GroundShade(0, 30);
    glow.NoGroundShade();
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (kInnerHalfWidth + kPassageWall / 2);
        lit.Box({kPassageWall, kRoof, length}, p.wall.Shaded(0.8f), {.at = {x, kRoof / 2, length / 2}});
        for (float z = 20; z < length; z += 40)
            glow.Box({0.6f, 2, 6}, p.lamp, {.at = {side * (kInnerHalfWidth - 0.3f), 30, z}});
        const float pierX = side * (kInnerHalfWidth + (kPortalWidth / 2 - kInnerHalfWidth) / 2);
        lit.Box({kPortalWidth / 2 - kInnerHalfWidth, kPortalTop, 8}, p.wallAlt,
                {.at = {pierX, kPortalTop / 2, 0}});
    }
    // Ribs up the walls and across the vault, and a tiled band at the height of a runner's eye,
    // that flicker past and tell the speed inside.
    for (float z = 40; z < length - 10; z += 40) {
        for (const float side : {-1.0f, 1.0f})
            lit.Box({1.6f, kRoof, 5}, p.wallAlt, {.at = {side * (kInnerHalfWidth - 0.8f), kRoof / 2, z}});
        lit.Box({2 * kInnerHalfWidth, 3, 5}, p.wallAlt, {.at = {0, kRoof - 1.5f, z}});
    }
    // The band is only its face toward the track: a long box would be cut for the bend on every side.
    for (const float side : {-1.0f, 1.0f})
        lit.Quad({8, length}, p.trim,
                 {.at = {side * (kInnerHalfWidth - 0.1f), 9, length / 2}, .turn = {0, 0, -90 * side}});
    lit.Box({2 * (kInnerHalfWidth + kPassageWall), 6, length}, p.wall.Shaded(0.7f),
            {.at = {0, kRoof + 3, length / 2}});
    lit.Box({2 * (kInnerHalfWidth + kPassageWall) + 2, 1, length}, p.cap,
            {.at = {0, kRoof + 6.5f, length / 2}});
    // Seen from a flight, the roof: a glazed skylight down its middle over ribs across it, and vents
    // between the ribs, rather than one bare slab. About 400 triangles a passage of 400.
    constexpr float kTop = kRoof + 7, kSkylight = 22;
    lit.Box({kSkylight, 1.4f, length - 16}, p.glass.Shaded(1.5f), {.at = {0, kTop + 0.7f, length / 2}});
    for (float z = 14; z < length - 10; z += 24)  // Its glazing bars.
        lit.Box({kSkylight, 0.6f, 1}, p.trim, {.at = {0, kTop + 1.6f, z}});
    for (float z = 20; z < length - 10; z += 40) {
        lit.Box({2 * (kInnerHalfWidth + kPassageWall), 1.2f, 3}, p.trim, {.at = {0, kTop + 0.6f, z}});
        const float side = static_cast<int>(z / 40) % 2 == 0 ? -1.0f : 1.0f;
        lit.Box({5, 3, 5}, p.metal, {.at = {side * 30, kTop + 1.5f, z + 20}});
    }
    lit.Box({2 * kInnerHalfWidth, kPortalTop - kRoof, 8}, p.wallAlt,
            {.at = {0, (kPortalTop + kRoof) / 2, 0}});
    lit.Box({60, 7, 1}, p.metal, {.at = {0, kRoof + 11, -4.5f}});
    lit.Box({40, 3, 1}, p.accent, {.at = {0, kRoof + 11, -5.1f}});
    lit.Box({kPortalWidth + 4, 3, 10}, p.trim, {.at = {0, kPortalTop + 1.5f, 0}});
    lit.Box({kPortalWidth + 5, 1.2f, 11}, p.cap, {.at = {0, kPortalTop + 3.6f, 0}});
}

// What marks a portal in the cities whose passages say where they are: a temple gable in two tiers
// in Bangkok, a station clock in Paris. Both stand on the face over the way in, in front of its
// sign, and stay under a jetpack's flight, which passes over portals.
void PortalCrown(std::string_view city, const CityPalette& p, MeshBuilder& lit) {
    constexpr float kFace = -4;  // The front of the portal's lintel.
    if (city == "Bangkok") {
        // Each tier stands a little before the one below, so that its gilded eave shows against it.
        const auto gable = [&](float width, float rise, float y, float z, Color roof) {
            lit.Extrude(std::vector<Vec2>{{-width / 2, 0}, {width / 2, 0}, {0, rise}}, 2, roof,
                        {.at = {0, y, z}});
            lit.Box({width * 0.92f, 1.8f, 2.4f}, p.accent, {.at = {0, y + 0.9f, z - 0.2f}});
        };
        gable(112, 15, kRoof + 2, kFace - 2, p.roof);
        gable(66, 13, kRoof + 11, kFace - 3.6f, p.roof.Shaded(0.82f));
        lit.Cone(2.4f, 0.3f, 8, p.accent, {.at = {0, kRoof + 27, kFace - 3.6f}}, 6);
        return;
    }
    if (city == "Paris") {
        const float y = (kRoof + kPortalTop) / 2;
        lit.Cylinder(11, 1.2f, p.metal, {.at = {0, y, kFace - 2.4f}, .turn = {90, 0, 0}}, 12);
        lit.Cylinder(9.4f, 1, p.trim, {.at = {0, y, kFace - 3}, .turn = {90, 0, 0}}, 12);
        lit.Box({1.2f, 7, 0.6f}, p.metal, {.at = {0, y + 3, kFace - 3.7f}});
        lit.Box({5, 1.2f, 0.6f}, p.metal, {.at = {2, y, kFace - 3.7f}});
    }
}

// A stair's passage adds what says "steps": a lit sign over the way in, handrails on both walls
// that fall (or climb) along it, and bands of step nosings up the walls.
void StairMeshes(const CityPalette& p, float length, bool down, MeshBuilder& lit, MeshBuilder& glow) {
    PassageMeshes(p, length, lit, glow);
    glow.Box({34, 6, 0.6f}, p.lamp, {.at = {0, kRoof + 11, -5.4f}});
    lit.Box({30, 3.6f, 0.5f}, p.accent, {.at = {0, kRoof + 11, -5.9f}});
    const float fall = down ? -1 : 1;
    const auto railY = [length, fall](float z) { return 24 + fall * 14 * (z / length - 0.5f); };
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (kInnerHalfWidth - 0.6f);
        lit.Beam({x, railY(0), 0}, {x, railY(length), length}, {1.2f, 1.2f}, p.metal);
        for (float z = 20; z < length; z += 40) {
            lit.Box({0.8f, 6, 0.8f}, p.metal, {.at = {x, railY(z) - 3, z}});
            lit.Box({1.4f, 2, 10}, p.trim, {.at = {side * (kInnerHalfWidth - 0.2f), 2 + railY(z) / 6, z}});
        }
    }
}

template <class Make>
void PassageLook(Node& root, const std::string& name, Make make) {
    const auto lit = Cached(name, [make] {
        MeshBuilder l, g;
        make(l, g);
        return l.Build();
    });
    const auto lamps = Cached(name + "/lamps", [make] {
        MeshBuilder l, g;
        make(l, g);
        return g.Build();
    });
    Look(root.AddChild("vault"), lit, models::WorldMaterial());
    Look(root.AddChild("lamps"), lamps, models::LampMaterial());
}

// A roofed passage over all lanes: the camera closes in under it.
void TunnelKind(Node& parent, const LayoutObject& object) {
    const float length = PositiveLength(object, 200);
    Node& root = parent.AddChild("tunnel", AcrossAt(object));
    root.layer = layer::Default;
    Box(root, {kAllLanes, 40, length}, {0, 20, length / 2}, true);
    root.Add<Tunnel>().type = Tunnel::TunnelType::Tunnel;
    const CityPalette palette = PaletteOf(object);
    PassageLook(root, fmt::format("Tunnel/{}/{}", CityOf(object), static_cast<int>(length)),
                [palette, length, city = CityOf(object)](MeshBuilder& lit, MeshBuilder& glow) {
                    PassageMeshes(palette, length, lit, glow);
                    PortalCrown(city, palette, lit);
                });
}

// A stair over all lanes. The floor stays at height 0: on foot the camera takes the stair's view
// and no jump starts on the steps; in the mine's cart a way down drives it faster and a way up hands
// back the level's speed, so a way down comes before a way up.
void Stair(Node& parent, const LayoutObject& object) {
    const float length = PositiveLength(object, 200);
    const std::string type = object.Text("type", "down");
    if (type != "down" && type != "up")
        throw LayoutError(object.file, object.line, "a stair goes down or up");
    const bool down = type == "down";
    Node& root = parent.AddChild(down ? "downstair" : "upstair", AcrossAt(object));
    root.layer = layer::Default;
    Box(root, {kAllLanes, 40, length}, {0, 20, length / 2}, true);
    auto& tunnel = root.Add<Tunnel>();
    tunnel.type = down ? Tunnel::TunnelType::Downstair : Tunnel::TunnelType::Upstair;
    tunnel.start = Ref<Node>(root.AddChild("start"));
    tunnel.end = Ref<Node>(root.AddChild("end", {0, 0, length}));
    tunnel.fadeInOut = Ref<Node>(root.AddChild("fadeInOut", {0, 0, length / 2}));
    const std::string city = CityOf(object);
    if (city == "Mine") {
        Look(root.AddChild("timbers"),
             Cached(fmt::format("MinePassage{}", static_cast<int>(length)),
                    [length] { return MinePassageMesh(length); }),
             models::WorldMaterial());
        return;
    }
    const CityPalette palette = PaletteOf(object);
    PassageLook(root, fmt::format("Stair/{}/{}/{}", city, type, static_cast<int>(length)),
                [palette, length, down, city](MeshBuilder& lit, MeshBuilder& glow) {
                    StairMeshes(palette, length, down, lit, glow);
                    PortalCrown(city, palette, lit);
                });
}

std::shared_ptr<Mesh> SpeedPadMesh() {
    MeshBuilder kit;
    kit.NoGroundShade();
    kit.Box({kLaneWidth - 1, 0.5f, 30}, Color::Hex(0x2B2F6B), {.at = {0, 0.25f, 15}}, 0.2f);
    // Chevrons pointing ahead.
    for (float z : {6.0f, 15.0f, 24.0f}) {
        kit.Box({7, 0.3f, 2.4f}, kPortalGlow, {.at = {-3, 0.6f, z}, .turn = {0, 35, 0}});
        kit.Box({7, 0.3f, 2.4f}, kPortalGlow, {.at = {3, 0.6f, z}, .turn = {0, -35, 0}});
    }
    return kit.Build();
}

// A pad on the ground that throws the runner into a burst of speed: a low zone on the default layer.
void SpeedPad(Node& parent, const LayoutObject& object) {
    Node& root = parent.AddChild("speedPad", object.position);
    Node& zone = root.AddChild("zone");
    zone.tag = "Speedup";
    zone.layer = layer::Default;
    Box(zone, {kLaneWidth, 6, 30}, {0, 3, 15}, true);
    Look(root.AddChild("pad"), Cached("SpeedPad", SpeedPadMesh), models::LampMaterial());
}

std::shared_ptr<Mesh> BoundPadMesh() {
    MeshBuilder kit;
    kit.GroundShade(0, 3);
    kit.Cylinder(7, 1.2f, Color::Hex(0x3A3F4A), {.at = {0, 0.6f, 0}}, 10);
    for (float y : {1.8f, 3.0f}) kit.Torus(4.5f, 0.6f, Color::Hex(0xC8CED6), {.at = {0, y, 0}}, 10, 4);
    kit.Cylinder(6.5f, 0.8f, Color::Hex(0xFF8A1F), {.at = {0, 4, 0}}, 10);
    return kit.Build();
}

// A spring pad that throws the runner high along its lane.
void BoundPad(Node& parent, const LayoutObject& object) {
    Node& root = parent.AddChild("boundPad", object.position);
    root.layer = layer::Default;
    root.Add<TrackObject>();
    auto& trigger = Box(root, {14, 10, 10}, {0, 5, 0}, true);
    auto& pad = root.Add<BoundJumpPickup>();
    pad.pickupCollider = trigger;
    pad.jumpHeight = object.Number("height", 70);
    pad.jumpDistance = object.Number("distance", 400);
    pad.totalDistance = pad.jumpDistance;
    pad.meshRenderer = Look(root.AddChild("pad"), Cached("BoundPad", BoundPadMesh), models::WorldMaterial());
}

}  // namespace

void RegisterCityObjectKinds() {
    auto& kinds = PieceObjectKinds();
    kinds["speedpad"] = SpeedPad;
    kinds["boundpad"] = BoundPad;
    kinds["water"] = Water;
    kinds["crocodile"] = Crocodile;
    kinds["dog"] = Dog;
    kinds["wall"] = RunnableWall;
    kinds["portal"] = Portal;
    kinds["mineexit"] = MineExit;
    kinds["minecar"] = MineCarBoarding;
    kinds["tunnel"] = TunnelKind;
    kinds["stair"] = Stair;
    RegisterMineSetPiece();
    RegisterRoadsideObjectKinds();
}

}  // namespace content::cities
