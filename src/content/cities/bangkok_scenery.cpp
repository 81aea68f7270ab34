// Bangkok at a tropical noon: pastel shophouses with their signs, market stalls under umbrellas,
// palms and tangled wires along the street, and temple roofs in red and gold beyond; then the klong,
// with stilt houses, long-tail boats and wooden footbridges.
#include "content/cities/city_kit.h"
#include "content/cities/scenery.h"

namespace content::cities {
namespace {

// sky and fog repeat the skyTop and fog of kLight in bangkok.cpp, and a change to one does not
// reach the other. The palette also colours Bangkok's runnable walls, tunnels and stairs, which
// look it up through the registered scenery.
CityPalette Palette() {
    return {
        .sky = Color::Hex(0x2EC4D6),
        .fog = Color::Hex(0xE3F7DC),
        .ground = Color::Hex(0xD6C7A8),
        .wall = Color::Hex(0x9ED9C4),
        .wallAlt = Color::Hex(0xF4B6C2),
        .trim = Color::Hex(0xFFF4DE),
        .roof = Color::Hex(0xD8442C),
        .glass = Color::Hex(0x2E4B5C),
        .metal = Color::Hex(0x3A3F4A),
        .foliage = Color::Hex(0x3FA34D),
        .accent = Color::Hex(0xF2B632),
        .cap = Color::Hex(0xFFF4DE),
        .lamp = Color::Hex(0xFFE08A),
    };
}

// Reads `count` bits of the variant from bit `first` up, so the result runs from 0 to 2^count - 1:
// Bits(v, 2, 3) takes bits 2 to 4 and gives 0 to 7. A builder that reads separate bits for each
// choice keeps those choices independent. `count` must stay below 32.
int Bits(std::uint32_t variant, int first, int count) {
    return static_cast<int>((variant >> first) & ((1u << count) - 1));
}

// Lays a flat panel on the side of a prop that faces the track, which is toward -side. size.x runs
// along the track and size.y upward; they are swapped for the quad because the quarter turn about
// z stands its first dimension upright. `depth` must lie a little beyond the surface behind, or
// the two faces flicker through each other.
void Front(const PropSpot& spot, MeshBuilder& kit, float depth, float y, float z, Vec2 size, Color color) {
    kit.Quad({size.y, size.x}, color, {.at = {-spot.side * depth, y, z}, .turn = {0, 0, 90 * spot.side}});
}

// Shophouse wraps its index with a literal 5, so the count here and that number must change
// together.
constexpr Color kPastels[] = {Color::Hex(0x9ED9C4), Color::Hex(0xF4B6C2), Color::Hex(0xFFE08A),
                              Color::Hex(0xB8D8F8), Color::Hex(0xF7C59F)};
// Indexed by two bits with no wrap in several builders, so there must be at least four entries.
constexpr Color kSigns[] = {Color::Hex(0xD8342C), Color::Hex(0x2F9BF0), Color::Hex(0x4CC552),
                            Color::Hex(0xF2B632)};

// A shophouse of three floors in a pastel, its shutters open, a sign across its front.
void Shophouse(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    MeshBuilder& kit = spot.lit;
    constexpr float kDepth = 30, kFloor = 12;
    // Two bits give 0 to 3, and the remainder folds 3 back to 0: two, three or four floors, with
    // two coming from two of the four values. The height is then 34, 46 or 58.
    const int floors = 2 + Bits(spot.variant, 0, 2) % 3;
    const float height = 10 + kFloor * static_cast<float>(floors);
    // Leaves 1 free at either end, so that neighbours do not touch.
    const float length = spot.length - 2;
    // Three bits give 0 to 7; 5, 6 and 7 wrap round to the first three pastels.
    kit.Box({kDepth, height, length}, kPastels[Bits(spot.variant, 2, 3) % 5], {.at = {0, height / 2, 0}});
    kit.Box({kDepth + 2, 2, length + 1}, p.trim, {.at = {0, height + 1, 0}});
    // Roll-up shop front and a sign board over it.
    Front(spot, kit, kDepth / 2 + 0.1f, 4.5f, 0, {length - 4, 8}, p.metal);
    // The board is 1.4 thick and centred 0.8 off the wall, so it spans 0.1 to 1.5 in front of it.
    // The pale strip that follows sits at 1.6, just clear of its face.
    kit.Box({1.4f, 5, length - 2}, kSigns[Bits(spot.variant, 5, 2)],
            {.at = {-spot.side * (kDepth / 2 + 0.8f), 12, 0}});
    Front(spot, kit, kDepth / 2 + 1.6f, 12, 0, {length * 0.5f, 2.2f}, p.trim);
    // About one window every 10 units and never fewer than two: a length of 42 gives 4 columns,
    // each 10.5 wide.
    const int columns = std::max(2, static_cast<int>(length / 10));
    const float step = length / static_cast<float>(columns);
    for (int floor = 1; floor < floors + 1; ++floor) {
        // The ground floor takes the lowest 10 units, so windows begin at floor 1, centred at 10 +
        // 12 * 0.55 = 16.6.
        const float y = 10 + kFloor * (static_cast<float>(floor) - 0.45f);
        for (int column = 0; column < columns; ++column) {
            // Centres each window in its column: for a length of 42 they fall at -15.75, -5.25,
            // 5.25 and 15.75.
            const float z = -length / 2 + step * (static_cast<float>(column) + 0.5f);
            Front(spot, kit, kDepth / 2 + 0.1f, y, z, {step * 0.5f, 7}, p.glass);
            // The glass reaches 0.25 of a step from its centre and the shutter covers 0.26 to
            // 0.40, so it stands just beside the pane.
            Front(spot, kit, kDepth / 2 + 0.15f, y, z + step * 0.33f, {step * 0.14f, 7}, p.trim);
        }
        Front(spot, kit, kDepth / 2 + 0.2f, y - 4, 0, {length - 2, 0.8f}, p.metal);
    }
    // An air conditioner or a water tank on the roof.
    if (Bits(spot.variant, 7, 1))
        kit.Cylinder(3.5f, 7, Color::Hex(0xC9D3DA), {.at = {spot.side * 5, height + 5.5f, 0}}, 6);
}

// A market stall: a table of fruit under a bright umbrella.
void Stall(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    MeshBuilder& kit = spot.lit;
    kit.Box({10, 5, 14}, Color::Hex(0x8A5A33), {.at = {0, 2.5f, 0}});
    constexpr Color fruit[] = {Color::Hex(0xF28C28), Color::Hex(0xE8D23A), Color::Hex(0x6BBF3A),
                               Color::Hex(0xD8342C)};
    // The two crates are always two entries apart in the list, so their colours differ: a draw of
    // 1 gives entries 1 and 3.
    for (int i = 0; i < 2; ++i)
        kit.Box({8, 1.6f, 6}, fruit[(i * 2 + Bits(spot.variant, 0, 2)) % 4],
                {.at = {0, 5.8f, -3 + 6 * static_cast<float>(i)}});
    kit.Cylinder(0.4f, 16, p.metal, {.at = {0, 8, 0}}, 4);
    kit.Cone(10, 0.5f, 4, kSigns[Bits(spot.variant, 2, 2)], {.at = {0, 17, 0}}, 7);
}

// A coconut palm, leaning a little, its fronds drooping.
void Palm(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    MeshBuilder& kit = spot.lit;
    // Leans away from the track by 4, 6, 8 or 10. The fronds and the coconuts start from the same
    // offset, so they stay on the top of the trunk.
    const float lean = spot.side * (4 + 2 * static_cast<float>(Bits(spot.variant, 0, 2)));
    kit.Beam({0, 0, 0}, {lean, 34, 0}, {2, 2}, Color::Hex(0x8A6A4A));
    for (int i = 0; i < 6; ++i) {
        // Fronds stand 60 degrees apart, turned by 15 so that none points straight along or across
        // the track.
        const float a = glm::radians(60.0f * static_cast<float>(i) + 15);
        kit.Beam({lean, 34, 0}, {lean + 12 * std::cos(a), 29, 12 * std::sin(a)}, {4, 0.6f}, p.foliage);
    }
    kit.Sphere(2.2f, Color::Hex(0x6B8A2B), {.at = {lean, 33, 0}}, 6);
}

// A pole with its tangle of wires toward the next.
void WirePole(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    spot.lit.Cylinder(1, 36, Color::Hex(0x9AA3AE), {.at = {0, 18, 0}}, 5);
    for (int i = 0; i < 3; ++i) {
        const float y = 30 + 2 * static_cast<float>(i);
        // Each wire covers this spot's own length and drops by 3 from one end to the other.
        spot.lit.Beam({0, y, -spot.length / 2}, {0, y - 3, spot.length / 2}, {0.3f, 0.3f}, p.metal);
    }
    spot.lit.Box({3, 4, 3}, p.metal, {.at = {0, 26, 0}});
}

// A temple beyond the street: a white base, roofs in tiers of red trimmed with gold, and a spire.
void Temple(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    MeshBuilder& kit = spot.lit;
    // Moves the whole temple 40 further from the track, so the parts below are placed about its
    // own centre. The Pop at the end must match this.
    kit.Push({.at = {spot.side * 40, 0, 0}});
    kit.Box({50, 22, 70}, p.trim, {.at = {0, 11, 0}});
    // Each tier rises 11 above the last, and its gold slab is 12 narrower and 10 shorter: 60 by
    // 76, then 48 by 66, then 36 by 56.
    for (int i = 0; i < 3; ++i) {
        const float w = 60 - 12 * static_cast<float>(i), y = 26 + 11 * static_cast<float>(i);
        kit.Box({w, 2, 76 - 10 * static_cast<float>(i)}, p.accent, {.at = {0, y - 1, 0}});
        kit.Extrude(std::vector<Vec2>{{-w / 2, 0}, {w / 2, 0}, {0, 12}}, 74 - 10 * static_cast<float>(i),
                    p.roof, {.at = {0, y, 0}, .turn = {0, 90, 0}});
    }
    kit.Cone(6, 0.4f, 34, p.accent, {.at = {0, 70, 0}}, 8);
    kit.Pop();
}

// A house on stilts over the water, with a tin roof.
void StiltHouse(const PropSpot& spot) {
    const CityPalette& p = spot.palette;
    MeshBuilder& kit = spot.lit;
    const float length = spot.length - 4;
    // The posts are centred at height 0, so they run from -8, below the track's level, up to 8,
    // where the house's floor begins.
    for (const float z : {-length / 2 + 2, length / 2 - 2})
        for (const float x : {-8.0f, 8.0f})
            kit.Box({1.6f, 16, 1.6f}, Color::Hex(0x6B4A33), {.at = {x, 0, z}});
    kit.Box({20, 14, length}, Color::Hex(0xA8744A), {.at = {0, 15, 0}});
    // The tilt takes the sign of the side, so on both banks the roof slopes down toward the track.
    kit.Box({24, 2, length + 4}, Color::Hex(0x9AA3AE), {.at = {0, 24, 0}, .turn = {0, 0, 8 * spot.side}});
    Front(spot, kit, 10.1f, 15, 0, {length * 0.4f, 6}, p.glass);
    // The walkway spans 10 to 16 from the centre, so it meets the house wall exactly.
    kit.Box({6, 1, length}, Color::Hex(0x8A5A33), {.at = {-spot.side * 13, 8, 0}});
    if (Bits(spot.variant, 0, 1))
        kit.Box({0.4f, 4, 5}, kSigns[Bits(spot.variant, 1, 2)], {.at = {-spot.side * 10.4f, 19, length / 4}});
}

// A long-tail boat in the water, painted and garlanded at its prow.
void LongTailBoat(const PropSpot& spot) {
    MeshBuilder& kit = spot.lit;
    // Holds back 4 at each end, the room the prow needs: with a spot of 44 the hull ends at 18 and
    // the prow at 22.
    const float length = spot.length - 8;
    // The hull lies wholly below height 0, from -5.7 to -3.3, as the canal is lower than the
    // track.
    kit.Box({6, 2.4f, length}, Color::Hex(0x8A5A33), {.at = {0, -4.5f, 0}}, 0.6f);
    kit.Box({6.4f, 0.8f, length}, kSigns[Bits(spot.variant, 0, 2)], {.at = {0, -3, 0}});
    kit.Beam({0, -4, length / 2}, {0, 1, length / 2 + 4}, {1.4f, 1.4f}, Color::Hex(0x8A5A33));
    kit.Box({5, 0.4f, length * 0.5f}, Color::Hex(0x2F6E5A), {.at = {0, 2, 0}});
    for (const float z : {-length / 4, length / 4})
        kit.Box({0.4f, 5, 0.4f}, Color::Hex(0x3A3F4A), {.at = {0, -0.5f, z}});
}

// A wooden footbridge arching over the track.
void WoodBridge(const PropSpot& spot) {
    const Color wood = Color::Hex(0x8A5A33);
    MeshBuilder& kit = spot.lit;
    constexpr float kDeck = 54;
    for (const float x : {-58.0f, 58.0f}) kit.Box({4, kDeck, 4}, wood, {.at = {x, kDeck / 2, 0}});
    kit.Box({120, 3, 10}, wood, {.at = {0, kDeck, 0}});
    kit.Extrude(std::vector<Vec2>{{-60, 0}, {60, 0}, {0, 8}}, 10, spot.palette.roof,
                {.at = {0, kDeck + 7, 0}, .turn = {0, 0, 0}});
    for (const float z : {-5.0f, 5.0f}) kit.Box({120, 1, 1}, spot.palette.accent, {.at = {0, kDeck + 5, z}});
}

SubSceneScenery Street() {
    SubSceneScenery street;
    street.kind = SceneryKind::Street;
    street.nearRows.push_back(
        {.x = 46, .gap = 5, .props = {{Stall, 18, 3}, {Palm, 20, 2}, {WirePole, 40, 2}}});
    // Temple moves itself 40 further out than its row, which puts it behind the line of
    // shophouses.
    street.farRows.push_back(
        {.x = 90, .gap = 0, .jitter = 3, .props = {{Shophouse, 44, 4}, {Temple, 90, 1}}});
    street.overhead.push_back({WoodBridge, 560, 10, 1});
    return street;
}

SubSceneScenery Klong() {
    SubSceneScenery klong;
    klong.kind = SceneryKind::Canal;
    klong.nearRows.push_back({.x = 58, .gap = 30, .props = {{LongTailBoat, 44, 2}}});
    klong.farRows.push_back(
        {.x = 98, .gap = 4, .props = {{StiltHouse, 34, 3}, {Palm, 20, 2}, {Temple, 90, 0.6f}}});
    klong.overhead.push_back({WoodBridge, 480, 10, 1});
    return klong;
}

}  // namespace

// Index 0 is the street and 1 the klong, the same order in which RegisterSurfaceCity adds the
// sub-scenes. The name must match the layouts' folder, as that is how walls and passages find
// their palette. RegisterBangkok calls this before it registers the track.
void RegisterBangkokScenery() {
    CityScenery city;
    city.palette = Palette();
    city.subScenes[0] = Street();
    city.subScenes[1] = Klong();
    RegisterCityScenery("Bangkok", std::move(city));
}

}  // namespace content::cities
