// New York's scenery on a winter morning: brick and stone fronts with water tanks and snow on their
// ledges, fences, lamps and firs along the street, steel bridges, signal gantries and wires over the
// track; and the elevated station, with platforms under canopies and girders overhead.
#include "content/cities/new_york_scenery.h"

#include "content/cities/scenery.h"

namespace content::cities {
namespace {

constexpr float kPlatformTop = 6;  // The station's platforms, as the shell lays them.

CityPalette Palette() {
    return {
        .sky = Color::Hex(0x5FB4F5),
        .fog = Color::Hex(0xDDEEFB),
        .ground = Color::Hex(0xC3C8CF),
        .wall = Color::Hex(0xB5533C),
        .wallAlt = Color::Hex(0xD8C6A6),
        .trim = Color::Hex(0xE6DDCF),
        .roof = Color::Hex(0x6E6058),
        .glass = Color::Hex(0x35566F),
        .metal = Color::Hex(0x2F7D6D),
        .foliage = Color::Hex(0x2E7D4F),
        .accent = Color::Hex(0xF2B632),
        .cap = Color::Hex(0xF4F8FC),
        .lamp = Color::Hex(0xFFE7A0),
    };
}

// A few variant bits, each picking something: bits a..a+n of the prop's number, as 0 .. 2^n - 1.
int Bits(std::uint32_t variant, int first, int count) {
    return static_cast<int>((variant >> first) & ((1u << count) - 1));
}

// A flat face standing on the prop's front plane at `depth` from its centre, facing the track.
void Front(const PropSpot& spot, MeshBuilder& kit, float depth, float y, float z, Vec2 size, Color color) {
    kit.Quad({size.y, size.x}, color, {.at = {-spot.side * depth, y, z}, .turn = {0, 0, 90 * spot.side}});
}

// A brick or stone front, its floors of windows lit here and there, a cornice with snow on top, and
// on some a water tank on its roof.
void Building(const PropSpot& spot, bool stone) {
    const CityPalette& p = spot.palette;
    MeshBuilder& kit = spot.lit;
    constexpr float kDepth = 36, kFloor = 15;
    const int floors = 3 + Bits(spot.variant, 0, 2) + Bits(spot.variant, 12, 1) * 2;
    const float height = 10 + kFloor * static_cast<float>(floors);
    const float length = spot.length - 3;
    const Color face = stone ? p.wallAlt : (Bits(spot.variant, 3, 1) ? p.wall : p.wall.Shaded(0.86f));
    kit.Box({kDepth, height, length}, face, {.at = {0, height / 2, 0}});
    kit.Box({kDepth + 3, 3, length + 2}, p.trim, {.at = {0, height + 1.5f, 0}});
    kit.Box({kDepth + 3.5f, 1.2f, length + 2.5f}, p.cap, {.at = {0, height + 3.6f, 0}});
    // A shop front at street level, under an awning.
    Front(spot, kit, kDepth / 2 + 0.1f, 5, 0, {length - 8, 8}, p.glass);
    kit.Box({5, 0.8f, length - 6}, stone ? p.metal : p.accent,
            {.at = {-spot.side * (kDepth / 2 + 2.5f), 10.5f, 0}, .turn = {0, 0, -12 * spot.side}});
    const int columns = std::clamp(static_cast<int>(length / 12), 2, 4);
    const float step = length / static_cast<float>(columns);
    for (int floor = 0; floor < floors; ++floor) {
        const float y = 10 + kFloor * (static_cast<float>(floor) + 0.55f);
        for (int column = 0; column < columns; ++column) {
            const float z = -length / 2 + step * (static_cast<float>(column) + 0.5f);
            const bool lit =
                Bits(spot.variant * 31u + static_cast<std::uint32_t>(floor * 7 + column), 4, 3) == 0;
            MeshBuilder& into = lit ? spot.glow : kit;
            Front(spot, into, kDepth / 2 + 0.1f, y, z, {step * 0.55f, 8}, lit ? p.lamp : p.glass);
        }
        // Snow along the sill of the floor.
        kit.Quad({1.6f, length - 4}, p.cap, {.at = {-spot.side * (kDepth / 2 + 0.8f), y - 4.6f, 0}});
    }
    if (Bits(spot.variant, 7, 2) != 0) return;
    // The water tank: a wooden barrel with a pointed lid, on four legs.
    kit.Push({.at = {spot.side * 4, height + 3, Bits(spot.variant, 9, 1) ? 8.0f : -8.0f}});
    kit.Box({8, 6, 8}, p.roof, {.at = {0, 3, 0}});
    kit.Cylinder(6, 11, Color::Hex(0x8A5A33), {.at = {0, 11.5f, 0}}, 6);
    kit.Cone(6.8f, 0, 5, p.cap, {.at = {0, 19.5f, 0}}, 6);
    kit.Pop();
}

void BrickFront(const PropSpot& spot) {
    Building(spot, false);
}

void StoneFront(const PropSpot& spot) {
    Building(spot, true);
}

// A lamp post whose arm reaches over the pavement toward the track.
void LampPost(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    spot.lit.Cylinder(0.9f, 34, p.metal, {.at = {0, 17, 0}}, 4);
    spot.lit.Box({2.4f, 2, 2.4f}, p.metal, {.at = {0, 1, 0}});
    spot.lit.Beam({0, 33, 0}, {-spot.side * 7, 34, 0}, {0.8f, 0.8f}, p.metal);
    spot.lit.Box({3.4f, 1.4f, 2.6f}, p.metal, {.at = {-spot.side * 7, 33.6f, 0}});
    spot.glow.Box({2.6f, 1, 2}, p.lamp, {.at = {-spot.side * 7, 32.6f, 0}});
}

// A chain fence: posts, a top rail and the mesh between them, with snow along the rail.
void Fence(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    const float length = spot.length;
    for (const float z : {-length / 2 + 1, 0.0f, length / 2 - 1})
        spot.lit.Box({1, 14, 1}, p.metal.Shaded(0.8f), {.at = {0, 7, z}});
    spot.lit.Box({1, 1, length}, p.metal.Shaded(0.8f), {.at = {0, 13.5f, 0}});
    Front(spot, spot.lit, 0, 7, 0, {length - 2, 12}, Color::Hex(0x8FA3A8));
    spot.lit.Box({1.6f, 0.6f, length}, p.cap, {.at = {0, 14.3f, 0}});
}

// A low brick wall with pillars, capped with snow, a poster on some.
void BrickWall(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    const float length = spot.length;
    spot.lit.Box({3, 11, length}, p.wall.Shaded(0.9f), {.at = {0, 5.5f, 0}});
    spot.lit.Box({4, 1, length + 0.5f}, p.cap, {.at = {0, 11.5f, 0}});
    for (const float z : {-length / 2, length / 2})
        spot.lit.Box({4.6f, 13, 4.6f}, p.trim, {.at = {0, 6.5f, z}});
    if (Bits(spot.variant, 2, 1))
        Front(spot, spot.lit, 1.6f, 6, 0, {length * 0.4f, 6}, Bits(spot.variant, 3, 1) ? p.accent : p.metal);
}

// A fir in the snow: a trunk, two tiers of green, white on each tier's top.
void Fir(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    const float scale = 0.85f + 0.1f * static_cast<float>(Bits(spot.variant, 0, 2));
    spot.lit.Push({.scale = {scale, scale, scale}});
    spot.lit.Cylinder(1.4f, 8, Color::Hex(0x6B4A33), {.at = {0, 4, 0}}, 4);
    spot.lit.Cone(8, 2, 14, p.foliage, {.at = {0, 13, 0}}, 6);
    spot.lit.Cone(6, 0, 14, p.foliage.Shaded(1.12f), {.at = {0, 23, 0}}, 6);
    spot.lit.Cone(3.2f, 0, 5, p.cap, {.at = {0, 28.6f, 0}}, 6);
    spot.lit.Pop();
}

// A billboard on two legs, facing the track, in the city's colours.
void Billboard(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    const float width = spot.length - 6;
    for (const float z : {-width / 3, width / 3}) spot.lit.Box({1.2f, 16, 1.2f}, p.metal, {.at = {0, 8, z}});
    spot.lit.Box({1.6f, 12, width}, p.trim, {.at = {0, 22, 0}});
    const Color band = Bits(spot.variant, 0, 1) ? p.accent : Color::Hex(0x2F9BF0);
    Front(spot, spot.lit, 0.9f, 22, 0, {width - 2, 10}, band);
    Front(spot, spot.lit, 0.95f, 23, -width / 6, {width / 3, 4}, p.cap);
    Front(spot, spot.lit, 0.95f, 19.5f, width / 6, {width / 4, 2.5f}, p.wall);
    spot.lit.Box({2.2f, 0.8f, width + 0.5f}, p.cap, {.at = {0, 28.4f, 0}});
}

// A steel bridge over the track: abutments beyond the kerbs, a deck and a truss on top.
void SteelBridge(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    MeshBuilder& kit = spot.lit;
    constexpr float kUnderside = 70, kSpan = 150, kDeep = 16;
    for (const float x : {-56.0f, 56.0f}) {
        kit.Box({14, kUnderside, kDeep + 4}, p.wallAlt.Shaded(0.95f), {.at = {x, kUnderside / 2, 0}});
        kit.Box({15, 2, kDeep + 5}, p.cap, {.at = {x, kUnderside + 1, 0}});
    }
    kit.Box({kSpan, 5, kDeep}, p.metal, {.at = {0, kUnderside + 2.5f, 0}});
    for (const float z : {-kDeep / 2, kDeep / 2}) {
        kit.Box({kSpan, 1.6f, 1.6f}, p.metal, {.at = {0, kUnderside + 13, z}});
        for (int i = 0; i < 6; ++i) {
            const float x0 = -kSpan / 2 + kSpan / 6 * static_cast<float>(i);
            const bool up = i % 2 == 0;
            kit.Beam({x0, kUnderside + (up ? 5.0f : 13.0f), z},
                     {x0 + kSpan / 6, kUnderside + (up ? 13.0f : 5.0f), z}, {1.2f, 1.2f},
                     p.metal.Shaded(1.1f));
        }
    }
    kit.Box({kSpan, 0.8f, kDeep + 0.5f}, p.cap, {.at = {0, kUnderside + 5.4f, 0}});
}

// A gantry of signals, one head over each lane, showing green.
void SignalGantry(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    constexpr float kBeam = 62;
    for (const float x : {-46.0f, 46.0f})
        spot.lit.Box({2.5f, kBeam + 3, 2.5f}, p.metal, {.at = {x, (kBeam + 3) / 2, 0}});
    spot.lit.Box({96, 3, 3}, p.metal, {.at = {0, kBeam, 0}});
    spot.lit.Box({96, 0.7f, 3.4f}, p.cap, {.at = {0, kBeam + 1.8f, 0}});
    for (const float x : {-20.0f, 0.0f, 20.0f}) {
        spot.lit.Box({4, 9, 3}, Color::Hex(0x1E2A4A), {.at = {x, kBeam - 6, 0}});
        const bool red = Bits(spot.variant, static_cast<int>(x / 20 + 1), 1) != 0 && x != 0;
        spot.glow.Box({2.4f, 2.4f, 0.4f}, red ? Color::Hex(0xFF5A4A) : Color::Hex(0x6CFF8A),
                      {.at = {x, kBeam - (red ? 3.5f : 8.0f), -1.6f}});
    }
}

// Wooden poles on both sides with wires sagging across.
void Wires(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    const Color wood = Color::Hex(0x6B4A33);
    for (const float x : {-50.0f, 50.0f}) {
        spot.lit.Cylinder(1, 52, wood, {.at = {x, 26, 0}}, 6);
        spot.lit.Box({10, 1.2f, 1.2f}, wood, {.at = {x, 48, 0}});
    }
    for (const float dz : {-3.0f, 3.0f}) {
        spot.lit.Beam({-50, 48.8f, dz}, {0, 45, dz}, {0.35f, 0.35f}, Color::Hex(0x26303A));
        spot.lit.Beam({0, 45, dz}, {50, 48.8f, dz}, {0.35f, 0.35f}, Color::Hex(0x26303A));
    }
    (void)p;
}

// A stretch of the station's platform: a canopy on a column, and under it a bench, a sign or a bin.
void Canopy(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    MeshBuilder& kit = spot.lit;
    const float length = spot.length;
    kit.Push({.at = {0, kPlatformTop, 0}});
    kit.Box({2.4f, 34, 2.4f}, p.metal, {.at = {0, 17, 0}});
    // The roof stops short of the track, clear of the walls of a tunnel through the station.
    kit.Box({30, 1.6f, length + 0.2f}, p.metal.Shaded(0.85f), {.at = {0, 34.8f, 0}});
    kit.Box({30.5f, 0.9f, length + 0.4f}, p.cap, {.at = {0, 36, 0}});
    kit.Box({1.2f, 3, length + 0.2f}, p.accent, {.at = {-spot.side * 15, 33.4f, 0}});
    spot.glow.Box({2, 0.8f, 6}, p.lamp, {.at = {-spot.side * 8, 33.6f, 0}});
    switch (Bits(spot.variant, 0, 2)) {
        case 0:  // A bench facing the track.
            kit.Box({4, 1, 12}, Color::Hex(0x8A5A33), {.at = {-spot.side * 4, 4, 0}});
            kit.Box({1, 5, 12}, Color::Hex(0x8A5A33), {.at = {-spot.side * 2, 6, 0}});
            for (const float z : {-5.0f, 5.0f})
                kit.Box({3, 4, 1}, p.metal, {.at = {-spot.side * 3.5f, 2, z}});
            break;
        case 1:  // The station's name board.
            kit.Box({1.2f, 7, 18}, Color::Hex(0x1E2A4A), {.at = {-spot.side * 6, 24, 0}});
            Front(spot, kit, 6.7f, 24, 0, {16, 3}, p.cap);
            break;
        case 2:  // A bin.
            kit.Cylinder(2, 5, p.metal.Shaded(0.8f), {.at = {-spot.side * 6, 2.5f, 4}}, 6);
            break;
        default: break;
    }
    kit.Pop();
}

// The station's wall behind the far platform side: brick with tall arched windows in green frames.
void StationHall(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    MeshBuilder& kit = spot.lit;
    constexpr float kHeight = 46, kDepth = 30;
    const float length = spot.length - 2;
    kit.Box({kDepth, kHeight, length}, p.wall.Shaded(0.92f), {.at = {0, kHeight / 2, 0}});
    kit.Box({kDepth + 3, 4, length + 2}, p.metal, {.at = {0, kHeight + 2, 0}});
    kit.Box({kDepth + 3.5f, 1.2f, length + 2.5f}, p.cap, {.at = {0, kHeight + 4.6f, 0}});
    const int windows = std::max(2, static_cast<int>(length / 16));
    const float step = length / static_cast<float>(windows);
    for (int i = 0; i < windows; ++i) {
        const float z = -length / 2 + step * (static_cast<float>(i) + 0.5f);
        Front(spot, kit, kDepth / 2 + 0.1f, 22, z, {step * 0.7f, 26}, p.metal);
        Front(spot, Bits(spot.variant, i % 8, 1) ? spot.glow : kit, kDepth / 2 + 0.2f, 22, z,
              {step * 0.5f, 22}, Bits(spot.variant, i % 8, 1) ? p.lamp : p.glass);
    }
}

// The elevated line's girders across the track on columns beside it.
void Girder(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    constexpr float kHeight = 64;
    for (const float x : {-41.5f, 41.5f}) {
        spot.lit.Box({3, kHeight, 3}, p.metal, {.at = {x, kHeight / 2, 0}});
        spot.lit.Box({4.6f, 3, 4.6f}, p.metal.Shaded(0.8f), {.at = {x, 1.5f, 0}});
    }
    spot.lit.Box({90, 5, 4}, p.metal, {.at = {0, kHeight + 2.5f, 0}});
    spot.lit.Box({90, 0.8f, 4.4f}, p.cap, {.at = {0, kHeight + 5.4f, 0}});
    for (const float x : {-1.0f, 1.0f})
        spot.lit.Beam({x * 41.5f, kHeight - 12, 0}, {x * 28, kHeight, 0}, {1.2f, 1.2f}, p.metal);
}

SubSceneScenery Street() {
    SubSceneScenery street;
    street.kind = SceneryKind::Street;
    street.nearRows.push_back(
        {.x = 48,
         .gap = 6,
         .props = {
             {LampPost, 26, 2}, {Fence, 40, 2}, {BrickWall, 36, 1.5f}, {Fir, 22, 2}, {Billboard, 36, 1}}});
    street.farRows.push_back(
        {.x = 96, .gap = 1, .jitter = 4, .props = {{BrickFront, 64, 2}, {StoneFront, 56, 1}}});
    street.overhead.push_back({SteelBridge, 460, 20, 1});
    street.overhead.push_back({SignalGantry, 460, 4, 1});
    street.overhead.push_back({Wires, 190, 6, 1});
    return street;
}

SubSceneScenery Station() {
    SubSceneScenery station;
    station.kind = SceneryKind::Station;
    station.nearRows.push_back({.x = 61, .props = {{Canopy, 40}}});
    station.farRows.push_back({.x = 100, .gap = 2, .props = {{StationHall, 80, 2}, {StoneFront, 56, 1}}});
    station.overhead.push_back({Girder, 120, 4});
    return station;
}

}  // namespace

void RegisterNewYorkScenery() {
    CityScenery city;
    city.palette = Palette();
    city.subScenes[kNewYorkStreet] = Street();
    city.subScenes[kNewYorkStation] = Station();
    RegisterCityScenery("NewYork", std::move(city));
}

}  // namespace content::cities
