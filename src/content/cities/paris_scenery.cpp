// Paris in the late sun: cream stone fronts under blue-grey mansard roofs, cafe awnings, chestnut
// trees, iron lamps and poster columns along the boulevard, and the iron lattice tower far off; then
// the canal, its stone quays, arched bridges, barges and iron footbridges.
#include "content/cities/city_kit.h"
#include "content/cities/scenery.h"

namespace content::cities {
namespace {

CityPalette Palette() {
    return {
        // The canal reflects the clear sky overhead, not the glow low in the west.
        .sky = Color::Hex(0x8CB9E2),     .fog = Color::Hex(0xFCE8D5),     .ground = Color::Hex(0xD9CDB8),
        .wall = Color::Hex(0xEADBBE),    .wallAlt = Color::Hex(0xE2C9A0), .trim = Color::Hex(0xF6EEDC),
        .roof = Color::Hex(0x6F8397),    .glass = Color::Hex(0x3E5670),   .metal = Color::Hex(0x2C3B35),
        .foliage = Color::Hex(0x5C9A3C), .accent = Color::Hex(0xC8384F),  .cap = Color::Hex(0xF6EEDC),
        .lamp = Color::Hex(0xFFE3A0),
    };
}

int Bits(std::uint32_t variant, int first, int count) {
    return static_cast<int>((variant >> first) & ((1u << count) - 1));
}

void Front(const PropSpot& spot, MeshBuilder& kit, float depth, float y, float z, Vec2 size, Color color) {
    kit.Quad({size.y, size.x}, color, {.at = {-spot.side * depth, y, z}, .turn = {0, 0, 90 * spot.side}});
}

// A stone front of five or six floors: shop and awning at street level, tall windows with iron
// balconies, a mansard roof of zinc with dormers and chimney pots.
void StoneFront(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    MeshBuilder& kit = spot.lit;
    constexpr float kDepth = 34, kFloor = 13;
    const int floors = 4 + Bits(spot.variant, 0, 1);
    const float height = 12 + kFloor * static_cast<float>(floors);
    const float length = spot.length - 2;
    const Color face = Bits(spot.variant, 1, 1) ? p.wall : p.wallAlt;
    kit.Box({kDepth, height, length}, face, {.at = {0, height / 2, 0}});
    kit.Box({kDepth + 2, 2, length + 1}, p.trim, {.at = {0, 12, 0}});
    kit.Box({kDepth + 3, 2.4f, length + 1.5f}, p.trim, {.at = {0, height, 0}});
    // The mansard: a sloped zinc roof, with dormers toward the street.
    kit.Box({kDepth - 6, 12, length}, p.roof, {.at = {spot.side * 2, height + 6, 0}});
    kit.Box({kDepth - 2, 3, length - 1}, p.roof.Shaded(1.1f), {.at = {0, height + 1.5f, 0}});
    const int columns = std::max(2, static_cast<int>(length / 12));
    const float step = length / static_cast<float>(columns);
    for (int column = 0; column < columns; ++column) {
        const float z = -length / 2 + step * (static_cast<float>(column) + 0.5f);
        // Dormers: a cream cheek round the glass, both flat on the roof's face.
        Front(spot, kit, kDepth / 2 - 4.9f, height + 7, z, {4, 5}, p.trim);
        Front(spot, kit, kDepth / 2 - 4.8f, height + 7, z, {2.6f, 3}, p.glass);
        for (int floor = 0; floor < floors; ++floor) {
            const float y = 12 + kFloor * (static_cast<float>(floor) + 0.5f);
            const bool lit =
                Bits(spot.variant * 29u + static_cast<std::uint32_t>(floor * 5 + column), 3, 3) == 0;
            Front(spot, lit ? spot.glow : kit, kDepth / 2 + 0.1f, y, z, {step * 0.45f, 8.5f},
                  lit ? p.lamp : p.glass);
        }
    }
    // Iron balconies along the second and the top floor.
    for (const int floor : {1, floors - 1}) {
        const float y = 12 + kFloor * static_cast<float>(floor) + 1.5f;
        Front(spot, kit, kDepth / 2 + 0.2f, y + 1.3f, 0, {length - 2, 2.6f}, p.metal);
    }
    // The shop: glass front and a striped awning.
    Front(spot, kit, kDepth / 2 + 0.1f, 5.5f, 0, {length - 6, 9}, p.glass);
    const Color awning = Bits(spot.variant, 4, 1) ? p.accent : Color::Hex(0x2F6E5A);
    kit.Box({6, 0.8f, length - 4}, awning,
            {.at = {-spot.side * (kDepth / 2 + 3), 10.5f, 0}, .turn = {0, 0, -14 * spot.side}});
    kit.Box({0.6f, 1.6f, length - 4}, p.trim, {.at = {-spot.side * (kDepth / 2 + 5.9f), 9.4f, 0}});
    kit.Box({2, 6, 5}, Color::Hex(0xB0533C), {.at = {spot.side * 3, height + 14, length / 4}});
}

// A chestnut tree on the pavement, its crown round and full.
void Chestnut(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    const float scale = 0.9f + 0.1f * static_cast<float>(Bits(spot.variant, 0, 2));
    spot.lit.Push({.scale = {scale, scale, scale}});
    spot.lit.Cylinder(1.4f, 14, Color::Hex(0x6B4A33), {.at = {0, 7, 0}}, 4);
    spot.lit.Sphere(9, p.foliage, {.at = {0, 22, 0}}, 7);
    spot.lit.Sphere(6, p.foliage.Shaded(1.15f), {.at = {-spot.side * 3, 26, 3}}, 6);
    spot.lit.Box({6, 0.4f, 6}, p.metal, {.at = {0, 0.2f, 0}});
    spot.lit.Pop();
}

// An iron lamp with its lantern on top.
void IronLamp(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    spot.lit.Box({1.4f, 26, 1.4f}, p.metal, {.at = {0, 13, 0}});
    spot.lit.Box({3.6f, 3, 3.6f}, p.metal, {.at = {0, 1.5f, 0}}, 0.6f);
    spot.lit.Cone(1.4f, 2.6f, 1.4f, p.metal, {.at = {0, 26.6f, 0}}, 4);
    spot.glow.Box({2.4f, 3.4f, 2.4f}, p.lamp, {.at = {0, 29, 0}});
    spot.lit.Cone(2.8f, 0.3f, 2.2f, p.metal, {.at = {0, 31.8f, 0}}, 4);
}

// A round poster column with its dome.
void PosterColumn(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    spot.lit.Cylinder(3.2f, 16, Color::Hex(0x2F6E5A), {.at = {0, 8, 0}}, 6);
    spot.lit.Cylinder(3.4f, 10, Bits(spot.variant, 0, 1) ? p.accent : Color::Hex(0xF2B632), {.at = {0, 9, 0}},
                      6);
    spot.lit.Cone(3.8f, 0.4f, 4, Color::Hex(0x2F6E5A), {.at = {0, 18, 0}}, 6);
}

// Cafe tables under a parasol.
void CafeTables(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    for (const float z : {-6.0f, 6.0f}) {
        spot.lit.Box({3.6f, 0.5f, 3.6f}, p.trim, {.at = {0, 4.5f, z}});
        spot.lit.Box({0.6f, 4.4f, 0.6f}, p.metal, {.at = {0, 2.2f, z}});
        spot.lit.Box({2, 3, 2}, Color::Hex(0xB0533C), {.at = {-spot.side * 3, 1.5f, z}});
    }
    spot.lit.Box({0.6f, 12, 0.6f}, p.metal, {.at = {0, 6, 0}});
    spot.lit.Cone(9, 0.5f, 3, Bits(spot.variant, 0, 1) ? p.accent : p.trim, {.at = {0, 13, 0}}, 6);
}

// The iron lattice tower, far off over the roofs: four legs, two platforms and a spire.
void LatticeTower(const PropSpot& spot) {
    const Color iron = Color::Hex(0x8A6A4A);
    MeshBuilder& kit = spot.lit;
    kit.Push({.at = {spot.side * 150, 0, 0}, .scale = {1.3f, 1.3f, 1.3f}});
    for (const float x : {-1.0f, 1.0f})
        for (const float z : {-1.0f, 1.0f}) {
            kit.Beam({x * 34, 0, z * 34}, {x * 12, 70, z * 12}, {4, 4}, iron);
            kit.Beam({x * 12, 70, z * 12}, {x * 4, 170, z * 4}, {2.6f, 2.6f}, iron);
        }
    kit.Box({34, 4, 34}, iron.Shaded(0.85f), {.at = {0, 70, 0}});
    kit.Box({14, 3, 14}, iron.Shaded(0.85f), {.at = {0, 130, 0}});
    kit.Box({6, 40, 6}, iron, {.at = {0, 185, 0}});
    kit.Cone(3, 0.3f, 18, iron, {.at = {0, 214, 0}}, 6);
    // The arch between the legs.
    for (const float z : {-20.0f, 20.0f}) kit.Beam({-20, 40, z}, {20, 40, z}, {2, 2}, iron);
    kit.Pop();
}

// An arched stone bridge over the track.
void StoneBridge(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    MeshBuilder& kit = spot.lit;
    constexpr float kTop = 62;
    for (const float x : {-54.0f, 54.0f}) kit.Box({16, kTop, 18}, p.wallAlt, {.at = {x, kTop / 2, 0}});
    kit.Box({124, 10, 18}, p.wallAlt, {.at = {0, kTop - 5, 0}});
    // The arch under the deck: haunches stepping in from each pier, each ring in deeper shade, so
    // that the curve reads against the sunlit face, and a keystone at its crown.
    constexpr float kPierInside = 46;
    const float opening[] = {22, 33, 40, 44};  // Half the arch's width, from its crown down.
    for (int i = 0; i < 4; ++i) {
        const float half = opening[i], width = kPierInside - half;
        const float y = kTop - 11.6f - 3.2f * static_cast<float>(i);
        for (const float side : {-1.0f, 1.0f})
            kit.Box({width, 3.2f, 18.4f}, p.wallAlt.Shaded(0.9f - 0.04f * static_cast<float>(i)),
                    {.at = {side * (half + width / 2), y, 0}});
    }
    kit.Box({8, 9, 19}, p.trim, {.at = {0, kTop - 9.5f, 0}}, 0.4f);
    kit.Box({128, 3, 3}, p.trim, {.at = {0, kTop + 2, -8}});
    kit.Box({128, 3, 3}, p.trim, {.at = {0, kTop + 2, 8}});
    for (float x = -56; x <= 56; x += 28)
        spot.glow.Box({1.6f, 2.4f, 1.6f}, p.lamp, {.at = {x, kTop + 6, -8}});
}

// A green iron footbridge high over the canal.
void Footbridge(const PropSpot& spot) {
    const Color green = Color::Hex(0x2F6E5A);
    MeshBuilder& kit = spot.lit;
    constexpr float kDeck = 58;
    for (const float x : {-60.0f, 60.0f}) {
        kit.Box({3, kDeck, 3}, green, {.at = {x, kDeck / 2, 0}});
        kit.Beam({x, 0, 0}, {x * 0.7f, kDeck, 0}, {2, 2}, green);
    }
    kit.Box({124, 2.4f, 10}, green, {.at = {0, kDeck, 0}});
    for (const float z : {-5.0f, 5.0f}) {
        kit.Box({124, 1, 1}, green, {.at = {0, kDeck + 7, z}});
        for (float x = -56; x <= 56; x += 14) kit.Box({0.6f, 7, 0.6f}, green, {.at = {x, kDeck + 3.5f, z}});
    }
}

// A barge moored along the quay, its wheelhouse toward the track.
void Barge(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    MeshBuilder& kit = spot.lit;
    const float length = spot.length - 6;
    const Color hull = Bits(spot.variant, 0, 1) ? Color::Hex(0x2F4E7A) : Color::Hex(0x8A2F3A);
    kit.Box({14, 5, length}, hull, {.at = {0, -3.5f, 0}}, 0.8f);
    kit.Box({14.4f, 1, length + 0.4f}, p.trim, {.at = {0, -0.6f, 0}});
    kit.Box({10, 7, length * 0.35f}, p.trim, {.at = {0, 3, -length * 0.25f}});
    kit.Box({11, 1, length * 0.37f}, p.accent, {.at = {0, 7, -length * 0.25f}});
    Front(spot, kit, 5.1f, 3.5f, -length * 0.25f, {length * 0.25f, 3}, p.glass);
    for (int i = 0; i < 3; ++i)
        kit.Box({3, 2, 3}, Color::Hex(0xC8384F).Shaded(0.9f + 0.1f * static_cast<float>(i)),
                {.at = {0, 0.5f, length * (0.1f + 0.12f * static_cast<float>(i))}});
}

// Stone quay houses beyond the water: lower fronts with shutters.
void QuayHouse(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    MeshBuilder& kit = spot.lit;
    constexpr float kDepth = 28;
    const float height = 34 + 12 * static_cast<float>(Bits(spot.variant, 0, 1));
    const float length = spot.length - 2;
    kit.Box({kDepth, height, length}, Bits(spot.variant, 1, 1) ? p.wall : Color::Hex(0xF0C9A0),
            {.at = {0, height / 2 - 4, 0}});
    kit.Box({kDepth - 4, 8, length}, p.roof, {.at = {spot.side * 2, height, 0}});
    const int columns = std::max(2, static_cast<int>(length / 12));
    const float step = length / static_cast<float>(columns);
    for (int column = 0; column < columns; ++column) {
        const float z = -length / 2 + step * (static_cast<float>(column) + 0.5f);
        for (const float y : {8.0f, 20.0f}) {
            Front(spot, kit, kDepth / 2 + 0.1f, y, z, {step * 0.4f, 7}, p.glass);
            Front(spot, kit, kDepth / 2 + 0.15f, y, z - step * 0.3f, {step * 0.14f, 7}, Color::Hex(0x4E7FA8));
        }
    }
}

SubSceneScenery Boulevard() {
    SubSceneScenery street;
    street.kind = SceneryKind::Street;
    street.nearRows.push_back(
        {.x = 48,
         .gap = 7,
         .props = {{Chestnut, 24, 3}, {IronLamp, 20, 2}, {PosterColumn, 16, 1}, {CafeTables, 26, 1.5f}}});
    street.farRows.push_back({.x = 92, .gap = 0, .jitter = 2, .props = {{StoneFront, 60, 3}}});
    street.overhead.push_back({LatticeTower, 520, 60, 1});
    street.overhead.push_back({StoneBridge, 520, 18, 1});
    return street;
}

SubSceneScenery Quay() {
    SubSceneScenery canal;
    canal.kind = SceneryKind::Canal;
    canal.nearRows.push_back({.x = 60, .gap = 10, .props = {{Barge, 70, 2}}});
    canal.farRows.push_back({.x = 104, .gap = 2, .props = {{QuayHouse, 50, 2}, {Chestnut, 24, 1}}});
    canal.overhead.push_back({Footbridge, 480, 10, 1});
    canal.overhead.push_back({StoneBridge, 480, 18, 1});
    return canal;
}

}  // namespace

void RegisterParisScenery() {
    CityScenery city;
    city.palette = Palette();
    city.subScenes[0] = Boulevard();
    city.subScenes[1] = Quay();
    RegisterCityScenery("Paris", std::move(city));
}

}  // namespace content::cities
