/*
 * Builds the low-poly models and shared materials of the objects on a track: vehicles, barriers,
 * scenery, ramps and pickups. Each mesh function adds coloured solids to a MeshBuilder, chooses
 * GroundShade or NoGroundShade, then returns the built mesh; Arch, Stripes, Clip, DiagonalStripes
 * and SoftDisc supply the shapes that several of them need. Heights are measured along y and
 * fronts face -z; trains, buses and ramps start at z 0 and run towards +z, while barriers and the
 * car are centred on the origin. Lamp meshes repeat the positions of the model they belong to, so
 * a change to one must be made in both. Vehicle colours come from the table that LiveriesOf
 * searches, and the materials at the end are looked up by key through Resources.
 */
#include "content/models/track_object_models.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/mesh_builder.h"

namespace content::models {
namespace {

// What kills is saturated, edged in a dark navy; scenery keeps the softer city colours.
const Color kEdge = Color::Hex(0x1E2A4A);
const Color kSteel = Color::Hex(0x3E4B5C);
const Color kLightSteel = Color::Hex(0x8D99A8);
const Color kRubber = Color::Hex(0x22262E);
const Color kGlass = Color::Hex(0x2E4468);
const Color kLitGlass = Color::Hex(0xFFE8A0);
const Color kCream = Color::Hex(0xF4EEDC);
const Color kRed = Color::Hex(0xD7263D);
const Color kWhite = Color::Hex(0xF7F9FB);
const Color kYellow = Color::Hex(0xFFC629);  // Warning paint, a deeper shade than coin gold.
const Color kHazard = Color::Hex(0xF2A007);
const Color kGreen = Color::Hex(0x2E9E5B);
const Color kLeaf = Color::Hex(0x3E9B4F);
const Color kDarkLeaf = Color::Hex(0x2B7440);
const Color kSoil = Color::Hex(0x6B4A35);
const Color kStone = Color::Hex(0xCFC4B2);
const Color kWood = Color::Hex(0x9A6A42);
const Color kDarkWood = Color::Hex(0x6E4A2E);
const Color kGold = Color::Hex(0xFFC21A);
const Color kBrightGold = Color::Hex(0xFFE066);
const Color kGem = Color::Hex(0xC65CF2);
const Color kSack = Color::Hex(0xC9A070);
const Color kRope = Color::Hex(0xB5533C);

// Samples a half ellipse from the right end over the top to the left end, giving steps + 1 points;
// the closing edge from last to first is the flat underside. With width 10, rise 4 and 2 steps the
// points are (5, 0), (0, 4) and (-5, 0). The step count must be above zero, as the angle is
// divided by it.
std::vector<Vec2> Arch(float width, float rise, int steps) {
    std::vector<Vec2> arch;
    for (int i = 0; i <= steps; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(steps);
        arch.push_back({std::cos(angle) * width / 2, std::sin(angle) * rise});
    }
    return arch;
}

// Alternating bands across a board `size` wide, `bands` of them.
void Stripes(MeshBuilder& kit, Vec3 size, Vec3 at, int bands, Color a, Color b) {
    // Each box is placed by its centre, hence the half band added to the index. A board 14 wide in
    // 7 bands has bands 2 wide with centres at -6, -4 and so on up to 6. An odd number of bands
    // ends in the colour it began with.
    const float band = size.x / static_cast<float>(bands);
    for (int i = 0; i < bands; ++i) {
        const float x = -size.x / 2 + band * (static_cast<float>(i) + 0.5f);
        kit.Box({band, size.y, size.z}, i % 2 == 0 ? a : b, {.at = at + Vec3(x, 0, 0)});
    }
}

// Keeps the part of a convex outline where a x + b y + c >= 0.
std::vector<Vec2> Clip(const std::vector<Vec2>& outline, float a, float b, float c) {
    // Walks the edges once, in order, so the result keeps the winding of the outline and can be
    // clipped again. An outline wholly on the wrong side gives an empty list, and an empty list
    // passes through unchanged, since the loop that takes the index modulo the size never runs.
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
        const float dp = a * p.x + b * p.y + c, dq = a * q.x + b * q.y + c;
        // Points exactly on the line count as inside, so neighbouring stripes that share a cutting
        // line meet without a gap.
        if (dp >= 0) kept.push_back(p);
        // The edge crosses the line, so the crossing point is added by linear interpolation. With
        // dp = 3 and dq = -1 it lies 3 / 4 of the way from p to q. The test guarantees that dp and
        // dq differ, so the division is never by zero.
        if ((dp >= 0) != (dq >= 0)) kept.push_back(p + (q - p) * (dp / (dp - dq)));
    }
    return kept;
}

// Hazard stripes slanting across a board of `size` (x by y), facing -z, `depth` thick.
void DiagonalStripes(MeshBuilder& kit, Vec2 size, float depth, Vec3 at, float band, Color a, Color b) {
    // Corners run counterclockwise from the lower left, and Clip keeps that order in the pieces.
    const std::vector<Vec2> board = {{-size.x / 2, -size.y / 2},
                                     {size.x / 2, -size.y / 2},
                                     {size.x / 2, size.y / 2},
                                     {-size.x / 2, size.y / 2}};
    // Over the board x + y runs from minus to plus half of width plus height, and these bounds
    // cover that range with a spare band at each end. For a 10 by 6 board and band 3 the sum runs
    // from -8 to 8, so i goes from -4 to 4: band -4 covers -12 to -9 and misses the board, while
    // band -3 cuts off its lower left corner. The band width must be positive.
    const int first = static_cast<int>(std::floor((-size.x / 2 - size.y / 2) / band)) - 1;
    const int last = static_cast<int>(std::ceil((size.x / 2 + size.y / 2) / band)) + 1;
    for (int i = first; i <= last; ++i) {
        // The band where i band <= x + y < (i + 1) band.
        const std::vector<Vec2> piece =
            Clip(Clip(board, 1, 1, -band * static_cast<float>(i)), -1, -1, band * static_cast<float>(i + 1));
        // The spare bands at the ends can miss the board, and then Clip leaves nothing to extrude.
        if (piece.size() < 3) continue;
        // Indices run below zero, where the remainder in C++ can be negative: -3 % 2 is -1, which
        // adding 2 and reducing again turns into 1, so band -3 takes colour b.
        kit.Extrude(piece, depth, (i % 2 + 2) % 2 == 0 ? a : b, {.at = at});
    }
}

// One carriage, `length` long, centred on z 0.
void Carriage(MeshBuilder& kit, float length, const Livery& livery, bool nose) {
    // The arched roof rises 4 from `roof`, so its crown comes out at kTrainHeight; the steel box
    // laid along it stands a little higher. Nearly every height below is an offset from `floor`,
    // so the body, bands, doors and nose move together when it changes.
    constexpr float w = kTrainWidth, floor = 4.5f, roof = kTrainHeight - 4;
    const float body = roof - floor;
    // A dark skirt under a body bevelled at every edge, so the silhouette reads at speed.
    kit.Box({w - 1.5f, 2.2f, length - 2}, kEdge, {.at = {0, floor + 0.6f, 0}});
    kit.Box({w, body, length}, livery.body, {.at = {0, floor + body / 2 + 0.4f, 0}}, 0.9f);
    // The bands lie on the bevelled body, so their own edges need no bevel to catch the light.
    kit.Box({w + 0.3f, 2.4f, length + 0.3f}, livery.stripe, {.at = {0, floor + 4.2f, 0}});
    kit.Box({w + 0.35f, 0.7f, length + 0.35f}, kEdge, {.at = {0, floor + 5.8f, 0}});
    kit.Box({w + 0.25f, 5.6f, length - 3}, livery.band, {.at = {0, floor + 13.4f, 0}});
    kit.Extrude(Arch(w, 4, 8), length - 0.6f, livery.roof, {.at = {0, roof, 0}}, 0.5f);
    kit.Box({4, 1.4f, length * 0.4f}, kSteel, {.at = {0, roof + 4.4f, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        // The panes start from a plane just outside the side wall, and `lift` moves them further
        // out. The widest band reaches w / 2 + 0.175 and the doors lie at w / 2 + 0.45, so no two
        // surfaces share a plane and flicker.
        const float face = side * (w / 2 + 0.2f);
        for (float z = -length / 2 + 5; z < length / 2 - 4; z += 7) {
            // Slots are 7 apart and the pattern repeats every 21, so one slot in three is a door.
            // Measured from the front end the slots lie at 5, 12, 19, 26, and the remainders 5,
            // 12, 19, 5 make the first and fourth of them doors.
            const bool door = std::fmod(z + length / 2, 21.0f) < 7;
            // Doors and windows lie flat on the side, facing out: panes need no depth at this size.
            const auto pane = [&](Vec2 size, Color color, float lift, float y, float at) {
                // `size` is given as length along the carriage, then height. The quarter turn
                // about z stands the quad's first dimension upright, so the two are swapped here;
                // the sign of `side` turns the quad to face outward on either wall.
                kit.Quad({size.y, size.x}, color,
                         {.at = {face + side * lift, y, at}, .turn = {0, 0, -90 * side}});
            };
            if (door) {
                pane({5, 15}, livery.door, 0.25f, floor + 8, z);
                // The door's two windows have a larger lift than the door, 0.35 against 0.25, or
                // they would lie in its plane.
                pane({1.8f, 5}, livery.pane, 0.35f, floor + 12.5f, z - 1.2f);
                pane({1.8f, 5}, livery.pane, 0.35f, floor + 12.5f, z + 1.2f);
            } else {
                pane({5.2f, 4.4f}, livery.pane, 0.25f, floor + 13.4f, z);
            }
        }
    }
    // Bogies: a frame and two wheels a side at each end.
    for (const float z : {-length / 2 + 9, length / 2 - 9}) {
        kit.Box({w - 3, 2.6f, 10}, kRubber, {.at = {0, 2.6f, z}});
        for (const float x : {-1.0f, 1.0f})
            for (const float wz : {-3.0f, 3.0f})
                kit.Cylinder(1.9f, 1, kSteel, {.at = {x * 5.8f, 1.9f, z + wz}, .turn = {0, 0, 90}}, 6);
    }
    // Everything past this point belongs to the leading end, which TrainMesh asks for on its first
    // carriage alone.
    if (!nose) return;
    // The front: windscreen over a warning-painted nose with a buffer beam.
    const float front = -length / 2;
    kit.Box({w - 2, 6, 0.8f}, livery.pane, {.at = {0, floor + 14, front - 0.2f}}, 0.4f);
    kit.Box({w - 1, 6, 0.9f}, livery.nose, {.at = {0, floor + 6.5f, front - 0.25f}}, 0.3f);
    kit.Box({w - 6, 1.2f, 1}, kEdge, {.at = {0, floor + 10, front - 0.35f}});
    kit.Box({w + 0.5f, 2, 1.6f}, kEdge, {.at = {0, floor + 1.5f, front - 0.3f}}, 0.3f);
    for (const float x : {-5.0f, 5.0f})
        kit.Cylinder(1.3f, 0.8f, kCream, {.at = {x, floor + 6, front - 0.6f}, .turn = {90, 0, 0}}, 8);
}

// Each city paints its vehicles in its own accents, kept saturated, since they kill: the start
// city's red and blue metro; Paris's slate and cream with a red band; Bangkok's orange and green
// under purple roofs; the mine's iron and rust wagons, boarded in timber and heaped with its
// crystals, so that they stand out of its brown tunnels.
const std::pair<std::string_view, CityLiveries> kCityLiveries[] = {
    {"NewYork",
     {.standing = {Color::Hex(0xC8384F), Color::Hex(0x1E2A4A), Color::Hex(0xFFC629)},
      .moving = {Color::Hex(0x2F7DD0), Color::Hex(0xF4F8FC), Color::Hex(0xF2A007)},
      .bus = {kRed, kCream, kYellow},
      .car = {Color::Hex(0x2F9BF0), Color::Hex(0x2F9BF0), kWhite}}},
    {"Paris",
     {.standing = {Color::Hex(0x44588A), Color::Hex(0xC8384F), Color::Hex(0xEAD9B8), Color::Hex(0xEAD9B8),
                   Color::Hex(0x3A4464), kGlass, Color::Hex(0xC8384F)},
      .moving = {Color::Hex(0xE8E0CC), Color::Hex(0x2F4A8A), Color::Hex(0xC8384F), Color::Hex(0x2F4A8A),
                 Color::Hex(0x4A5578), kGlass, Color::Hex(0xC8384F)},
      .bus = {Color::Hex(0x2E8A5E), Color::Hex(0xEAD9B8), Color::Hex(0xC8384F)},
      .car = {Color::Hex(0xC8384F), Color::Hex(0xEAD9B8), Color::Hex(0x51658A)}}},
    {"Bangkok",
     {.standing = {Color::Hex(0xE2622B), Color::Hex(0x2E9E5B), Color::Hex(0xFFC629), Color::Hex(0xFFE9B0),
                   Color::Hex(0x8E3FA8), kGlass, Color::Hex(0x2E9E5B)},
      .moving = {Color::Hex(0x2E9E5B), Color::Hex(0xFFC629), Color::Hex(0xE2622B), Color::Hex(0xFFE9B0),
                 Color::Hex(0xE2622B), kGlass, Color::Hex(0x8E3FA8)},
      .bus = {Color::Hex(0x8E3FA8), Color::Hex(0xFFC629), Color::Hex(0x2E9E5B)},
      .car = {Color::Hex(0xE8508F), Color::Hex(0x2E9E5B), Color::Hex(0xFFC629)}}},
    {"Mine",
     {.standing = {Color::Hex(0x4A4060), Color::Hex(0xFFB347), Color::Hex(0xFFB347), Color::Hex(0x8A5A33),
                   Color::Hex(0x58E0E8), Color::Hex(0x2A2232), Color::Hex(0x6E4A2E)},
      .moving = {Color::Hex(0xA8402C), Color::Hex(0xFFB347), Color::Hex(0xFFB347), Color::Hex(0x8A5A33),
                 Color::Hex(0xB070E8), Color::Hex(0x2A2232), Color::Hex(0x6E4A2E)},
      .bus = {Color::Hex(0x4A4060), Color::Hex(0xFFB347), Color::Hex(0x58E0E8)},
      .car = {Color::Hex(0xA8402C), Color::Hex(0x8A5A33), Color::Hex(0xFFB347)}}},
};

// NewYork is left out, being the first row of the table and the one LiveriesOf falls back on. Each
// name here must match a key in kCityLiveries letter for letter, or its city would silently get
// the NewYork colours.
constexpr std::string_view kLiveryCities[] = {"Paris", "Bangkok", "Mine"};

}  // namespace

// Searches the table in order by exact, case-sensitive name. An unknown or empty name gets the
// first row, so callers always receive a usable livery and the order of the table matters. The
// reference points into a constant table and stays valid for the whole run.
const CityLiveries& LiveriesOf(std::string_view city) {
    for (const auto& [name, liveries] : kCityLiveries)
        if (name == city) return liveries;
    return kCityLiveries[0].second;
}

// The span views a constant array, so callers may keep it without copying.
std::span<const std::string_view> CitiesWithLiveries() {
    return kLiveryCities;
}

// Lays carriages end to end from z 0, the leading one nearest to it, so lengthening a train leaves
// its front where it was. Each carriage is built around its own centre, and Part moves it into
// place. A count of zero adds no solids at all.
std::shared_ptr<Mesh> TrainMesh(int carriages, const Livery& livery) {
    MeshBuilder kit;
    for (int i = 0; i < carriages; ++i) {
        const float z = kCarriageLength * (static_cast<float>(i) + 0.5f);
        kit.Part({.at = {0, 0, z}},
                 [&](MeshBuilder& car) { Carriage(car, kCarriageLength - 1.6f, livery, i == 0); });
        // Carriages are 1.6 shorter than their pitch, which leaves a gap of 1.6 around each joint.
        // This coupling is 2.4 long and centred on the joint, so it reaches 0.4 into both
        // neighbours. The first carriage has nothing ahead of it to join.
        if (i > 0) kit.Box({6, 6, 2.4f}, kRubber, {.at = {0, 12, kCarriageLength * static_cast<float>(i)}});
    }
    return kit.GroundShade(0, 8, 0.55f).Build();
}

// Made in the coordinates of TrainMesh, so both need the same placement to line up. The lamps sit
// at x -5 and 5 and at height 10.5, which is the carriage floor of 4.5 plus the 6 used for the
// cream discs on the nose.
std::shared_ptr<Mesh> TrainLampsMesh() {
    MeshBuilder kit;
    // The leading carriage begins at z 0.8, half of the 1.6 by which it is shorter than its pitch.
    // The further 0.6 is the distance the cream discs stand ahead of that end, so 0.2 is the
    // centre of those discs, and the lamps are placed in front of it.
    const float front = 0.8f - 0.6f;
    for (const float x : {-5.0f, 5.0f}) {
        kit.Cylinder(1.1f, 0.6f, kLitGlass, {.at = {x, 10.5f, front - 0.9f}, .turn = {90, 0, 0}}, 8);
        kit.Cylinder(0.6f, 0.4f, kWhite, {.at = {x, 10.5f, front - 1.3f}, .turn = {90, 0, 0}}, 6);
    }
    kit.Box({3, 1, 0.4f}, kLitGlass, {.at = {0, 24.5f, front - 0.6f}});
    return kit.NoGroundShade().Build();
}

std::shared_ptr<Mesh> BusMesh(const BusLivery& livery) {
    constexpr float w = kTrainWidth - 1, length = kBusLength, floor = 3;
    MeshBuilder kit;
    // From here until Pop the bus is described around its own centre; the shift puts its front end
    // at z 0, like that of a train.
    kit.Push({.at = {0, 0, length / 2}});
    // The body is 0.5 shorter than the space from `floor` to kBusHeight and centred in it, so it
    // stops 0.25 short of both.
    kit.RoundedBox({w, kBusHeight - floor - 0.5f, length}, 1.6f, livery.body,
                   {.at = {0, floor + (kBusHeight - floor) / 2, 0}}, 2);
    kit.Box({w + 0.3f, 1.2f, length + 0.3f}, kEdge, {.at = {0, floor + 1, 0}});
    kit.Box({w + 0.3f, 1.0f, length + 0.3f}, livery.band, {.at = {0, floor + 13, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        const float face = side * (w / 2 + 0.15f);
        // Two rows of windows, one for each deck; the front panes below use similar heights.
        for (const float y : {floor + 8.5f, floor + 19})
            for (float z = -length / 2 + 5; z < length / 2 - 3; z += 7.5f)
                kit.Box({0.5f, 4.6f, 6}, kGlass, {.at = {face, y, z}});
    }
    const float front = -length / 2 - 0.2f;
    kit.Box({w - 2, 8, 0.6f}, kGlass, {.at = {0, floor + 9, front}}, 0.3f);
    kit.Box({w - 2, 4.4f, 0.6f}, kGlass, {.at = {0, floor + 19, front}}, 0.3f);
    kit.Box({w - 6, 1.8f, 0.7f}, livery.sign, {.at = {0, floor + 22.6f, front - 0.05f}});
    kit.Box({w + 0.4f, 2.2f, 1.2f}, kEdge, {.at = {0, floor + 1.4f, front}}, 0.3f);
    for (const float z : {-length / 2 + 9, length / 2 - 10})
        for (const float x : {-1.0f, 1.0f})
            kit.Cylinder(2.6f, 1.6f, kRubber, {.at = {x * (w / 2 - 1.2f), 2.6f, z}, .turn = {0, 0, 90}}, 10);
    // Must match the Push above; the shift applies to the solids added between the two.
    kit.Pop();
    return kit.GroundShade(0, 6, 0.6f).Build();
}

std::shared_ptr<Mesh> CarMesh(const CarLivery& livery) {
    constexpr float length = kCarLength, w = 14;
    MeshBuilder kit;
    kit.RoundedBox({w, 5, length}, 1.4f, livery.body, {.at = {0, 4, 0}}, 2);
    // The cabin is centred on z 1 rather than 0, so it sits slightly towards the rear. The
    // windows, windscreen and roof panel use the same offset and fractions of the length, and have
    // to follow if the cabin moves.
    kit.RoundedBox({w - 2, 4.4f, length * 0.5f}, 1.4f, livery.cabin, {.at = {0, 7.6f, 1}}, 2);
    for (const float side : {-1.0f, 1.0f})
        kit.Box({0.4f, 2.8f, length * 0.42f}, kGlass, {.at = {side * (w / 2 - 0.9f), 7.8f, 1}});
    kit.Box({w - 3.5f, 2.8f, 0.4f}, kGlass, {.at = {0, 7.8f, 1 - length * 0.25f - 0.1f}});
    kit.Box({w + 0.2f, 1, length + 0.2f}, kEdge, {.at = {0, 2.2f, 0}});
    kit.Box({w - 2, 0.5f, length * 0.5f - 1}, livery.roof, {.at = {0, 9.9f, 1}});
    // Wheel centres are as high as the wheel radius, 2.1, so the tyres just touch the ground. The
    // quarter turn about z lays each cylinder's axis across the car.
    for (const float z : {-length / 2 + 5, length / 2 - 5})
        for (const float x : {-1.0f, 1.0f})
            kit.Cylinder(2.1f, 1.6f, kRubber, {.at = {x * (w / 2 - 1), 2.1f, z}, .turn = {0, 0, 90}}, 10);
    return kit.GroundShade(0, 4, 0.6f).Build();
}

std::shared_ptr<Mesh> CarLampsMesh() {
    MeshBuilder kit;
    for (const float x : {-4.6f, 4.6f})
        kit.Box({2.6f, 1.2f, 0.4f}, kLitGlass, {.at = {x, 4.6f, -kCarLength / 2 - 0.15f}});
    return kit.NoGroundShade().Build();
}

std::shared_ptr<Mesh> FlowerBedMesh() {
    MeshBuilder kit;
    constexpr float w = kObstacleWidth - 1, d = 10, h = 6.4f;
    kit.Box({w, h, d}, kStone, {.at = {0, h / 2, 0}}, 0.6f);
    kit.Box({w + 0.6f, 1, d + 0.6f}, kStone.Shaded(1.05f), {.at = {0, h, 0}}, 0.4f);
    kit.Box({w - 1.4f, 0.8f, d - 1.4f}, kSoil, {.at = {0, h + 0.5f, 0}});
    const Color petals[] = {Color::Hex(0xC8384F), Color::Hex(0xF2A8B8), Color::Hex(0xFFFFFF),
                            Color::Hex(0x8E3FA8)};
    int n = 0;
    for (float x = -w / 2 + 2; x <= w / 2 - 2; x += 3.2f) {
        for (const float z : {-2.2f, 1.8f}) {
            // The inner loop visits the front row and then the back row, so n is even in front and
            // odd behind. The odd plants shift 0.8 along x, which keeps the two rows from lining
            // up.
            const Vec3 at{x + (n % 2) * 0.8f, h + 1.2f, z};
            kit.Sphere(1.4f, kLeaf, {.at = at, .scale = {1, 0.7f, 1}}, 6);
            // The offset cancels the height of the leaves, so the flower's centre lands at
            // kFlowerBedHeight whatever `h` is. Because n alternates between rows, the front row
            // shows the first and third colours and the back row the second and fourth.
            kit.Sphere(0.8f, petals[n % 4], {.at = at + Vec3(0.2f, kFlowerBedHeight - h - 1.2f, 0)}, 6);
            ++n;
        }
    }
    return kit.GroundShade(0, 5, 0.65f).Build();
}

std::shared_ptr<Mesh> JumpBarrierMesh() {
    MeshBuilder kit;
    constexpr float w = kObstacleWidth, h = kJumpBarrierHeight;
    for (const float x : {-1.0f, 1.0f}) {
        kit.Box({1.6f, h, 1.6f}, kEdge, {.at = {x * (w / 2 - 0.8f), h / 2, 0}}, 0.3f);
        kit.Box({3.2f, 0.8f, 5}, kEdge, {.at = {x * (w / 2 - 0.8f), 0.4f, 0}}, 0.3f);
    }
    kit.Box({w - 2.4f, 4.4f, 1.5f}, kEdge, {.at = {0, h - 2.6f, 0}}, 0.3f);
    // The striped board is 0.2 thicker than the dark one, so it shows 0.1 proud on both faces, and
    // 0.8 smaller in width and height, which leaves a dark border of 0.4 all round. Seven bands
    // make both ends red.
    Stripes(kit, {w - 3.2f, 3.6f, 1.7f}, {0, h - 2.6f, 0}, 7, kRed, kWhite);
    for (const float x : {-1.0f, 1.0f})
        kit.Cylinder(0.7f, 0.6f, kHazard, {.at = {x * (w / 2 - 0.8f), h + 0.3f, 0}}, 8);
    return kit.GroundShade(0, 3, 0.7f).Build();
}

std::shared_ptr<Mesh> RollBarrierMesh() {
    MeshBuilder kit;
    constexpr float w = kObstacleWidth, bottom = kRollBarrierBottom, top = kRollBarrierTop;
    for (const float x : {-1.0f, 1.0f}) {
        kit.Box({1.8f, top, 1.8f}, kEdge, {.at = {x * (w / 2 - 0.9f), top / 2, 0}}, 0.3f);
        kit.Box({3.6f, 1, 5}, kEdge, {.at = {x * (w / 2 - 0.9f), 0.5f, 0}}, 0.3f);
    }
    // The board hangs between the posts, open below: dark-framed, hazard-striped, with an arrow
    // pointing down to the gap. Its top is a pale steel cap: the run camera passes just above it,
    // and in the last frame before it leaves the view only the top shows, which in the frame's dark
    // colour read as a band flashing across the bottom of the view.
    const float board = top - bottom;
    constexpr float cap = 0.6f;
    // The dark board stops where the cap begins, so together they fill exactly the span from
    // `bottom` to `top`; a change to `cap` moves the seam and not the outline.
    kit.Box({w - 2.8f, board - cap, 1.4f}, kEdge, {.at = {0, bottom + (board - cap) / 2, 0}}, 0.4f);
    kit.Box({w - 2.6f, cap, 1.6f}, kLightSteel, {.at = {0, top - cap / 2, 0}}, 0.2f);
    // Layers build out towards -z: the board's face is at -0.7, the stripes reach -1.0, the white
    // plate -1.35 and the arrow -1.55. Each must stay ahead of the last to be seen.
    DiagonalStripes(kit, {w - 4.4f, board - 1.6f}, 0.4f, {0, bottom + board / 2, -0.8f}, 2.4f, kHazard,
                    kEdge);
    kit.Box({w - 6, 4.4f, 0.5f}, kWhite, {.at = {0, bottom + board / 2, -1.1f}}, 0.2f);
    kit.Extrude(std::vector<Vec2>{{-1.8f, 1.1f}, {1.8f, 1.1f}, {0, -1.5f}}, 0.3f, kRed,
                {.at = {0, bottom + board / 2, -1.4f}});
    return kit.GroundShade(0, 3, 0.7f).Build();
}

std::shared_ptr<Mesh> HighBarrierMesh() {
    MeshBuilder kit;
    constexpr float w = kObstacleWidth, h = kHighBarrierHeight;
    // The panel starts at height 2, on top of the foot, and ends at h, so there is no opening
    // beneath it, unlike the roll barrier.
    kit.Box({w, h - 2, 2.4f}, kEdge, {.at = {0, (h - 2) / 2 + 2, 0}}, 0.5f);
    kit.Box({w + 1, 2, 5}, kEdge, {.at = {0, 1, 0}}, 0.4f);
    // Red and white stripes over the face toward the runner, framed in dark.
    DiagonalStripes(kit, {w - 2.4f, h - 5}, 0.4f, {0, (h - 2) / 2 + 2, -1.3f}, 3, kRed, kWhite);
    for (const float x : {-1.0f, 1.0f})
        kit.Cylinder(1, 1, kHazard, {.at = {x * (w / 2 - 1.5f), h + 0.5f, 0}}, 8);
    return kit.GroundShade(0, 4, 0.7f).Build();
}

std::shared_ptr<Mesh> LightSignalMesh() {
    MeshBuilder kit;
    kit.Box({10, 3, 8}, kStone, {.at = {0, 1.5f, 0}}, 0.5f);
    kit.Cylinder(1, 20, kSteel, {.at = {0, 13, 0}}, 8);
    kit.RoundedBox({6, 14, 3.4f}, 1.2f, kEdge, {.at = {0, 24, 0}}, 1);
    for (int i = 0; i < 3; ++i) {
        // The three lenses are centred at heights 28.5, 24 and 19.5, within a housing that spans
        // 17 to 31. SignalLampsMesh repeats this formula, so the two must be changed together.
        const float y = 28.5f - static_cast<float>(i) * 4.5f;
        kit.Box({4.6f, 0.6f, 2.2f}, kRubber, {.at = {0, y + 1.9f, -2.2f}});
        kit.Cylinder(1.6f, 0.4f, kRubber, {.at = {0, y, -1.8f}, .turn = {90, 0, 0}}, 10);
    }
    kit.Box({0.8f, 4, 0.8f}, kSteel, {.at = {0, 32.5f, 0}});
    return kit.GroundShade(0, 4, 0.7f).Build();
}

// Fills the dark lens discs of LightSignalMesh when given the same placement. Each lamp has radius
// 1.3 on a disc of 1.6, leaving a dark rim of 0.3, and sits slightly further forward so that it
// covers the disc.
std::shared_ptr<Mesh> SignalLampsMesh() {
    MeshBuilder kit;
    // In order from top to bottom. The red one is bright and the other two are dim, so the signal
    // reads as showing red.
    const Color lamps[] = {Color::Hex(0xFF3B3B), Color::Hex(0x5A3A1A), Color::Hex(0x1E5A34)};
    for (int i = 0; i < 3; ++i) {
        const float y = 28.5f - static_cast<float>(i) * 4.5f;
        kit.Cylinder(1.3f, 0.3f, lamps[i], {.at = {0, y, -2.1f}, .turn = {90, 0, 0}}, 10);
    }
    return kit.NoGroundShade().Build();
}

std::shared_ptr<Mesh> BushMesh() {
    MeshBuilder kit;
    const Vec3 puffs[] = {{-5, 4, 0},    {0, 5, 0.5f},       {5, 4, -0.3f},
                          {-2.5f, 8, 0}, {2.8f, 7.6f, 0.4f}, {0, 10, 0}};
    // The first three puffs are the wide lower ones and the rest the smaller upper ones, so the
    // order of the array decides their size as well as their shade.
    for (std::size_t i = 0; i < std::size(puffs); ++i)
        kit.Sphere(i < 3 ? 4.6f : 3.6f, i % 2 == 0 ? kLeaf : kDarkLeaf,
                   {.at = puffs[i], .scale = {1, 0.85f, 1}}, 8);
    for (const Vec3 berry : {Vec3(-3, 9, -3), Vec3(4, 6, -3.8f), Vec3(-6, 5, -3.6f), Vec3(1, 11.5f, -2.6f)})
        kit.Sphere(0.7f, Color::Hex(0xC8384F), {.at = berry}, 6);
    return kit.GroundShade(0, 6, 0.6f).Build();
}

std::shared_ptr<Mesh> TrafficConeMesh() {
    const Color orange = Color::Hex(0xF26B1D);
    MeshBuilder kit;
    kit.Box({8, 1, 8}, kRubber, {.at = {0, 0.5f, 0}}, 0.3f);
    // Orange and white bands up to a blunt tip: bottom radius, top radius, height, colour.
    struct Band {
        float bottom, top, height;
        Color color;
    };
    // Each band's top radius is the bottom radius of the next, which keeps the side free of steps;
    // a change to one needs the same change in its neighbour.
    const Band bands[] = {{3.2f, 2.6f, 3.2f, orange},
                          {2.6f, 2.1f, 2.2f, kWhite},
                          {2.1f, 1.5f, 2.4f, orange},
                          {1.5f, 1.1f, 1.6f, kWhite},
                          {1.1f, 0.5f, 2.0f, orange}};
    float y = 1;
    for (const Band& band : bands) {
        // Cones are placed by their middle, hence half the height added to the running base `y`.
        // The first band spans 1 to 4.2 and the next starts at 4.2; the heights add up to 11.4, so
        // the tip ends at 12.4.
        kit.Cone(band.bottom, band.top, band.height, band.color, {.at = {0, y + band.height / 2, 0}}, 10);
        y += band.height;
    }
    return kit.GroundShade(0, 4, 0.6f).Build();
}

std::shared_ptr<Mesh> PowerBoxMesh() {
    MeshBuilder kit;
    kit.Box({14, 1.2f, 8}, kStone, {.at = {0, 0.6f, 0}}, 0.3f);
    kit.Box({12, 12, 6}, kGreen.Shaded(0.8f), {.at = {0, 7.2f, 0}}, 0.5f);
    kit.Box({13, 1, 7}, kEdge, {.at = {0, 13.6f, 0}}, 0.3f);
    for (const float x : {-3.0f, 3.0f}) kit.Box({5.4f, 10.4f, 0.4f}, kGreen, {.at = {x, 7.2f, -3.1f}}, 0.2f);
    // A lightning sign on each door.
    for (const float x : {-3.0f, 3.0f}) {
        // The triangle's back lies on the door's face at -3.3, and the bolt's back lies on the
        // triangle's face at -3.5, so the depths have to move together.
        kit.Extrude(std::vector<Vec2>{{0, 2.2f}, {1.9f, -1.6f}, {-1.9f, -1.6f}}, 0.2f, kYellow,
                    {.at = {x, 9.4f, -3.4f}});
        kit.Extrude(
            std::vector<Vec2>{
                {0.3f, 1.2f}, {-0.6f, -0.2f}, {0.2f, -0.2f}, {-0.4f, -1.2f}, {0.8f, 0.3f}, {0, 0.3f}},
            0.2f, kEdge, {.at = {x, 9.2f, -3.6f}});
    }
    for (const float x : {-0.6f, 0.6f}) kit.Box({0.4f, 2, 0.5f}, kLightSteel, {.at = {x, 7, -3.5f}});
    return kit.GroundShade(0, 4, 0.7f).Build();
}

std::shared_ptr<Mesh> WaterBoardMesh() {
    MeshBuilder kit;
    constexpr float w = 14, length = 30;
    for (int i = 0; i < 5; ++i) {
        // Five planks share the width at a pitch of 2.8, with centres at -5.6, -2.8, 0, 2.8 and
        // 5.6. Each is 0.4 narrower than its pitch, which leaves gaps between them, and the odd
        // ones are 1 shorter, so the ends look uneven.
        const float x = -w / 2 + w / 5 * (static_cast<float>(i) + 0.5f);
        kit.Box({w / 5 - 0.4f, 1.2f, length - static_cast<float>(i % 2)},
                i % 2 == 0 ? kWood : kWood.Shaded(0.9f), {.at = {x, 0.9f, 0}}, 0.3f);
    }
    for (const float z : {-length / 2 + 3, 0.0f, length / 2 - 3})
        kit.Box({w + 0.6f, 0.8f, 2}, kDarkWood, {.at = {0, 1.7f, z}}, 0.2f);
    for (const float x : {-1.0f, 1.0f})
        kit.Cylinder(1.2f, length - 4, kRed, {.at = {x * (w / 2 + 0.6f), 0.6f, 0}, .turn = {90, 0, 0}}, 8);
    return kit.NoGroundShade().Build();
}

std::shared_ptr<Mesh> RampMesh(float rise) {
    MeshBuilder kit;
    constexpr float length = kRampLength, w = kTrainWidth;
    // The deck is as long as the hypotenuse, so that once tilted it still covers the whole run.
    // Were the length 40 and the rise 30, the slant would be 50 and the pitch about 36.9 degrees.
    const float slant = std::sqrt(length * length + rise * rise);
    const float pitch = std::atan2(rise, length) * 180 / kPi;
    // The deck, with slats across it, climbs from the ground at z 0 to the roof at z `length`.
    kit.Part({.at = {0, rise / 2 - 0.6f, length / 2}, .turn = {-pitch, 0, 0}}, [&](MeshBuilder& deck) {
        // Everything in this block is laid out on a level deck centred on the origin, and Part
        // then tilts and lifts it as one. The deck is 1.2 thick and its centre is lowered by 0.6,
        // which brings its upper face close to the line from the ground to `rise`.
        deck.Box({w, 1.2f, slant}, kLightSteel, {}, 0.3f);
        for (float s = -slant / 2 + 2; s < slant / 2; s += 4)
            deck.Box({w - 1, 0.5f, 1.2f}, kSteel, {.at = {0, 0.8f, s}});
        for (const float x : {-1.0f, 1.0f})
            deck.Box({0.8f, 1.6f, slant}, kHazard, {.at = {x * (w / 2 + 0.2f), 1, 0}});
    });
    for (const float x : {-1.0f, 1.0f}) {
        for (float z = 12; z < length; z += 16) {
            // The height of the slope at this z, less the thickness of the deck, so the post ends
            // at its underside. The first post stands at z 12, so its height is positive only when
            // `rise` is more than a tenth of kRampLength.
            const float top = z / length * rise - 1.2f;
            kit.Box({1.2f, top, 1.2f}, kSteel, {.at = {x * (w / 2 - 1), top / 2, z}});
        }
        kit.Beam({x * (w / 2 - 1), 0.5f, 10}, {x * (w / 2 - 1), rise - 2, length - 2}, {0.8f, 0.8f}, kSteel);
    }
    return kit.GroundShade(0, 6, 0.65f).Build();
}

// Pickups.

std::shared_ptr<Mesh> CoinMesh() {
    MeshBuilder kit;
    // Ten sides read as round at a coin's size, and every coin in view draws them: a frame can hold
    // thirty coins, so the bright face and the star on it are flat, a fan of triangles on each side.
    kit.Cylinder(2.8f, 0.9f, kGold, {.turn = {90, 0, 0}}, 10);
    constexpr int kSides = 10;
    std::vector<Vec2> disc, star;
    for (int i = 0; i < kSides; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kSides;
        disc.push_back({std::cos(angle) * 2.0f, std::sin(angle) * 2.0f});
        // The star's ten points are 36 degrees apart, starting straight up at 90 degrees. Even
        // ones lie at radius 1.5 and form the tips, odd ones at 0.65 form the notches.
        const float point = kPi / 2 + kPi * static_cast<float>(i) / 5;
        const float r = i % 2 == 0 ? 1.5f : 0.65f;
        star.push_back({std::cos(point) * r, std::sin(point) * r});
    }
    // Joins every edge to the centre rather than to one corner. The star is not convex, and
    // triangles drawn from a corner would spill across its notches, while each of its points can
    // be reached from the centre in a straight line.
    const auto fan = [&kit](const std::vector<Vec2>& outline, float z, Color color) {
        const Vec3 outward{0, 0, z > 0 ? 1.0f : -1.0f};
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            kit.Triangle({0, 0, z}, {a.x, a.y, z}, {b.x, b.y, z}, color, outward);
        }
    };
    // The rim is 0.9 thick, so its own faces lie at 0.45. The disc at 0.575 and the star at 0.75
    // keep clear of it and of each other, which stops them flickering.
    for (const float face : {-1.0f, 1.0f}) {
        fan(disc, face * 0.575f, kBrightGold);
        fan(star, face * 0.75f, kGold.Shaded(0.92f));
    }
    return kit.NoGroundShade().Build();
}

namespace {

// Concentric rings lying flat that fade outward: a soft disc from flat colours.
std::shared_ptr<Mesh> SoftDisc(float radius, Color centre, int rings, bool upright) {
    // With `upright` the disc stands in the x-y plane and faces against kForward; otherwise it
    // lies level and faces up. The glows use the first form and the blob shadow the second.
    MeshBuilder kit;
    constexpr int kSides = 10;  // Soft enough at a coin's size; every coin in view draws one or two.
    for (int ring = 0; ring < rings; ++ring) {
        const float inner = radius * static_cast<float>(ring) / static_cast<float>(rings);
        const float outer = radius * static_cast<float>(ring + 1) / static_cast<float>(rings);
        // Alpha falls with the square of the distance left to the edge, one flat value to a ring.
        // With 2 rings and alpha 0.32 the inner ring keeps 0.32 and the outer gets 0.08; with 3
        // rings the factors are 1, 4/9 and 1/9.
        const float fade = 1 - static_cast<float>(ring) / static_cast<float>(rings);
        const Color c{centre.r, centre.g, centre.b, centre.a * fade * fade};
        for (int s = 0; s < kSides; ++s) {
            const float a0 = 2 * kPi * static_cast<float>(s) / kSides,
                        a1 = 2 * kPi * static_cast<float>(s + 1) / kSides;
            const auto at = [upright](float r, float a) {
                return upright ? Vec3(std::cos(a) * r, std::sin(a) * r, 0)
                               : Vec3(std::cos(a) * r, 0, std::sin(a) * r);
            };
            const Vec3 out = upright ? -kForward : kUp;
            kit.Triangle(at(inner, a0), at(outer, a0), at(outer, a1), c, out);
            // A ring segment needs two triangles, but the innermost ring has an inner radius of 0,
            // where this second one would have no area.
            if (ring > 0) kit.Triangle(at(inner, a0), at(outer, a1), at(inner, a1), c, out);
        }
    }
    return kit.NoGroundShade().Build();
}

}  // namespace

std::shared_ptr<Mesh> CoinGlowMesh() {
    return SoftDisc(4.4f, Color::Hex(0xFFB020, 0.32f), 2, true);
}

// Replaces the alpha of the given colour with 0.3, so callers choose only the hue and every pickup
// glow is equally strong.
std::shared_ptr<Mesh> PickupGlowMesh(Color centre) {
    return SoftDisc(5.6f, centre.WithAlpha(0.3f), 3, true);
}

std::shared_ptr<Mesh> GemGlowMesh() {
    return SoftDisc(4.8f, Color::Hex(0xB050F0, 0.32f), 3, true);
}

std::shared_ptr<Mesh> BlobShadowMesh(float radius) {
    return SoftDisc(radius, Color::Hex(0x10141E, 0.38f), 2, false);
}

std::shared_ptr<Mesh> GemMesh() {
    MeshBuilder kit;
    // A cut gem: a crown over a deeper pavilion, eight facets round.
    kit.Cone(2.2f, 3.2f, 1.4f, kGem.Shaded(1.15f), {.at = {0, 0.7f, 0}}, 8);
    kit.Cone(2.2f, 0, 1.2f, kGem.Shaded(1.3f), {.at = {0, 2.0f, 0}}, 8);
    // Turned over so that the point faces down. Centred at -1.9 with a height of 3.8, it hangs
    // from y 0 to -3.8, so the mesh reaches well below its origin, unlike the objects that stand
    // on the ground.
    kit.Cone(3.2f, 0, 3.8f, kGem, {.at = {0, -1.9f, 0}, .turn = {180, 0, 0}}, 8);
    return kit.NoGroundShade().Build();
}

std::shared_ptr<Mesh> CoinBagMesh() {
    MeshBuilder kit;
    kit.Lathe(
        std::vector<Vec2>{
            {0.01f, 0}, {3.6f, 0.6f}, {4.6f, 2.8f}, {4.4f, 5.2f}, {3.2f, 7}, {1.4f, 7.8f}, {1.2f, 8.4f}},
        kSack, {}, 10);
    kit.Torus(1.5f, 0.45f, kRope, {.at = {0, 8.2f, 0}}, 10, 4);
    // The ruffle starts at radius 1.2 and height 8.4, exactly where the sack's profile ends, so
    // the neck stays joined; the rope ring just below hides the narrowing.
    kit.Lathe(std::vector<Vec2>{{1.2f, 8.4f}, {2.4f, 9.6f}, {2.6f, 10.4f}, {0.01f, 10.6f}},
              kSack.Shaded(0.9f), {}, 8);
    kit.Box({0.5f, 2.6f, 0.5f}, kRope, {.at = {1.2f, 7.0f, -1.4f}, .turn = {20, 0, -15}});
    // Coins peep out of the neck and a patch on the front shows a coin.
    kit.Cylinder(1.2f, 0.4f, kBrightGold, {.at = {-0.7f, 10.5f, -0.6f}, .turn = {100, 0, 15}}, 10);
    kit.Cylinder(1.2f, 0.4f, kBrightGold, {.at = {0.8f, 10.7f, -0.3f}, .turn = {95, 0, -20}}, 10);
    // The sack's radius at this height is a little under 4.5, so a disc centred at -4.45 is partly
    // sunk in the cloth and partly proud of it. The smaller disc over it reaches further out to
    // remain visible.
    kit.Cylinder(1.7f, 0.3f, kBrightGold, {.at = {0, 4.2f, -4.45f}, .turn = {90, 0, 0}}, 12);
    kit.Cylinder(1.1f, 0.35f, kGold.Shaded(1.1f), {.at = {0, 4.2f, -4.55f}, .turn = {90, 0, 0}}, 12);
    return kit.GroundShade(0, 4, 0.75f).Build();
}

// Materials.

std::shared_ptr<Material> WorldMaterial() {
    // Looked up under a key, so each material function here needs a key of its own. The function
    // that makes the material captures nothing, so what it makes cannot depend on the caller.
    return Resources::Instance().Cached<Material>("Materials/Objects",
                                                  [] { return Material(Shader::Lit, "Objects"); });
}

std::shared_ptr<Material> LampMaterial() {
    return Resources::Instance().Cached<Material>("Materials/Lamps",
                                                  [] { return Material(Shader::Unlit, "Lamps"); });
}

std::shared_ptr<Material> CoinMaterial() {
    return Resources::Instance().Cached<Material>("Materials/Coins", [] {
        Material gold(Shader::Lit, "Coins");
        // Emission adds this colour whatever the light, so coins stay golden in shade.
        gold.SetColor("_Emission", Color::Hex(0x6A4600));
        return gold;
    });
}

std::shared_ptr<Material> GemMaterial() {
    return Resources::Instance().Cached<Material>("Materials/Gems", [] {
        Material gem(Shader::Lit, "Gems");
        gem.SetColor("_Emission", Color::Hex(0x3A1050));
        return gem;
    });
}

std::shared_ptr<Material> GlowMaterial() {
    return Resources::Instance().Cached<Material>("Materials/Glow", [] {
        Material glow(Shader::Unlit, "Glow");
        // Additive blending only brightens what lies behind, so overlapping glows add up. Depth
        // writes are off, or a glow's faint outer ring would hide things drawn after it, and
        // without back-face culling the disc shows from both sides.
        glow.blend = Blend::Additive;
        glow.depthWrite = false;
        glow.cullBack = false;
        glow.renderQueue = render_queue::Transparent;
        return glow;
    });
}

std::shared_ptr<Material> ShadowMaterial() {
    return Resources::Instance().Cached<Material>("Materials/BlobShadow", [] {
        Material shadow(Shader::Unlit, "BlobShadow");
        // A shadow has to darken, which additive blending cannot do, so this one blends by alpha.
        shadow.blend = Blend::Alpha;
        shadow.depthWrite = false;
        // Ten below the queue of GlowMaterial, so that shadows and glows do not share one.
        shadow.renderQueue = render_queue::Transparent - 10;
        return shadow;
    });
}

}  // namespace content::models
