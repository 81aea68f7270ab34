// The mine by lantern light: rough rock walls close beside the tracks, timber props and lanterns,
// glowing crystals in the rock, heaps of ore and the old winding gear.
#include "content/cities/city_kit.h"
#include "content/cities/scenery.h"

namespace content::cities {
namespace {

CityPalette Palette() {
    return {
        .sky = Color::Hex(0x1B1430),
        .fog = Color::Hex(0x2E2140),
        .ground = Color::Hex(0x6E5440),
        .wall = Color::Hex(0x8A6A4E),
        .wallAlt = Color::Hex(0x765A42),
        .trim = Color::Hex(0x5E3A1C),
        .roof = Color::Hex(0x4A3428),
        .glass = Color::Hex(0x2A2A2A),
        .metal = Color::Hex(0x5A5E66),
        .foliage = Color::Hex(0x5C7A3C),
        .accent = Color::Hex(0xF2A007),
        .cap = Color::Hex(0x9A7A5A),
        .lamp = Color::Hex(0xFFC85A),
    };
}

int Bits(std::uint32_t variant, int first, int count) {
    return static_cast<int>((variant >> first) & ((1u << count) - 1));
}

// Rough rock: boulders of two shades stacked against the wall.
void Rock(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    MeshBuilder& kit = spot.lit;
    const float length = spot.length;
    for (int i = 0; i < 3; ++i) {
        const float z = -length / 3 + length / 3 * static_cast<float>(i);
        const float r = 5 + static_cast<float>(Bits(spot.variant, i * 2, 2));
        kit.Sphere(r, i % 2 ? p.wall : p.wall.Shaded(0.85f), {.at = {0, r * 0.6f, z}}, 6);
        kit.Sphere(r * 0.8f, p.wallAlt, {.at = {spot.side * 2, r * 1.6f + 6, z + 4}}, 5);
    }
}

// A timber prop frame against the rock, a lantern hanging from it.
void TimberProp(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    spot.lit.Box({3, 40, 3}, p.trim, {.at = {0, 20, 0}});
    spot.lit.Beam({0, 36, 0}, {-spot.side * 8, 42, 0}, {2.4f, 2.4f}, p.trim);
    spot.lit.Box({0.3f, 4, 0.3f}, p.metal, {.at = {-spot.side * 4, 34, 0}});
    spot.glow.Box({2, 2.8f, 2}, p.lamp, {.at = {-spot.side * 4, 31, 0}});
}

// Crystals growing out of the rock in a cluster, glowing: big enough to catch the eye at speed.
void Crystals(const PropSpot& spot) {
    constexpr Color kCrystal[] = {Color::Hex(0x58E0E8), Color::Hex(0xC65CF2), Color::Hex(0x7CF2FF)};
    const Color c = kCrystal[Bits(spot.variant, 0, 2) % 3];
    for (int i = 0; i < 4; ++i) {
        const float tilt = (static_cast<float>(i) - 1.5f) * 18;
        const float height = 12 + 5 * static_cast<float>((i * 3 + Bits(spot.variant, 2, 2)) % 4);
        spot.glow.Cone(3.2f, 0, height, i % 2 ? c : c.Shaded(0.8f),
                       {.at = {spot.side * 1.5f, 3 + 6 * static_cast<float>(Bits(spot.variant, 4 + i, 1)),
                               static_cast<float>(i) * 3 - 4.5f},
                        .turn = {tilt, 0, -spot.side * 28}},
                       5);
    }
    spot.lit.Sphere(4, spot.palette.wall.Shaded(0.8f), {.at = {0, 2, 0}}, 5);
}

// A heap of ore by the track, a wagon's worth.
void OreHeap(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    spot.lit.Cone(6, 1, 6, p.wall.Shaded(0.7f), {.at = {spot.side * 1, 3, 0}}, 7);
    for (int i = 0; i < 3; ++i)
        spot.lit.Box(
            {2, 2, 2}, p.accent,
            {.at = {static_cast<float>(i) * 2 - 2, 6 - static_cast<float>(i), 2}, .turn = {20, 30, 0}});
}

// The frame of the passage across all tracks, timbered, a lantern at its middle; high enough that
// the run camera passes under it.
void Frame(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    constexpr float kTop = 80;
    for (const float x : {-38.0f, 38.0f}) spot.lit.Box({5, kTop, 5}, p.trim, {.at = {x, kTop / 2, 0}});
    spot.lit.Box({86, 5, 6}, p.trim, {.at = {0, kTop, 0}});
    for (const float x : {-1.0f, 1.0f})
        spot.lit.Beam({x * 38, kTop - 14, 0}, {x * 24, kTop, 0}, {3, 3}, p.trim);
    spot.glow.Box({3, 4, 3}, p.lamp, {.at = {0, kTop - 5, 0}});
}

SubSceneScenery Tunnels() {
    SubSceneScenery tunnels;
    tunnels.kind = SceneryKind::Tunnel;
    // In front of the rock walls' face, 40 out, and clear of the outer lanes.
    tunnels.nearRows.push_back(
        {.x = 35, .gap = 6, .props = {{TimberProp, 10, 2}, {Crystals, 14, 2}, {OreHeap, 18, 1}}});
    // Boulders half sunk in the walls, so that the rock looks rough.
    tunnels.farRows.push_back({.x = 43, .gap = 4, .props = {{Rock, 40, 1}}});
    tunnels.overhead.push_back({Frame, 100, 6, 1});
    return tunnels;
}

}  // namespace

void RegisterMineScenery() {
    CityScenery city;
    city.palette = Palette();
    city.subScenes[0] = Tunnels();
    RegisterCityScenery("Mine", std::move(city));
}

}  // namespace content::cities
