/*
 * Fills the current scene with a street modelled from simple solids, and hands back references to
 * the few objects a test drives. The helpers add parts to a MeshBuilder owned by the caller,
 * several of them inside a Push and Pop of their own, and Show turns finished meshes into nodes
 * and counts their triangles. Sizes and colours vary by counters and remainders, not by chance, so
 * the street comes out the same on each run. BuildPictureScene keeps parts that need another
 * material or ground shade in builders of their own.
 */
#include "picture_scene.h"

#include <array>
#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/node.h"

using namespace engine;

namespace {

// The first city's palette, with the kit's own greys, woods and steels around it.
const Color kBrick = Color::Hex(0xB5533C);
const Color kDarkBrick = Color::Hex(0x8E3F2E);
const Color kPaleBrick = Color::Hex(0xC9795C);
const Color kTeal = Color::Hex(0x2F7D6D);
const Color kSnow = Color::Hex(0xF4F8FC);
const Color kStone = Color::Hex(0xD8CBB8);
const Color kGlass = Color::Hex(0x34486A);
const Color kLitGlass = Color::Hex(0xF7D98B);
const Color kBallast = Color::Hex(0x9A928A);
const Color kSleeper = Color::Hex(0x5C4536);
const Color kRail = Color::Hex(0xA9B3BE);
const Color kSteel = Color::Hex(0x3E4B5C);
const Color kWood = Color::Hex(0x8A5A3C);
const Color kGold = Color::Hex(0xFFC629);
const Color kGround = Color::Hex(0xE6ECF2);

constexpr float kLanes[] = {-20, 0, 20};
// Piece i starts at -60 + 165 i, so four of them reach z = 600.
constexpr float kTrackStart = -60, kPieceLength = 165;

MeshRenderer& Show(std::shared_ptr<Mesh> mesh, const std::shared_ptr<Material>& material, const char* name,
                   int& triangles) {
    // Counted first, because the move below empties the pointer.
    triangles += mesh->TriangleCount();
    auto& renderer = Node::Create(name).Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(material);
    return renderer;
}

// Laid as the game lays it: in pieces, each a mesh of its own.
void TrackPiece(MeshBuilder& kit, float start) {
    const float length = kPieceLength, middle = start + kPieceLength / 2;
    kit.Quad({400, length}, kGround, {.at = {0, 0, middle}});
    for (const float x : kLanes) {
        // Heights stack up from the ground: ballast to 1.2, sleepers from 1.2 to 1.9, rails from
        // 1.9 to 3.1, with the rail heads sunk a little into them.
        kit.Box({17, 1.2f, length}, kBallast, {.at = {x, 0.6f, middle}}, 0.5f);
        // Exactly 30 sleepers fit a piece (165 / 5.5). The half step of 2.75 at the start leaves
        // another at the end, so the spacing runs on unbroken over the joint to the next piece.
        for (float z = start + 2.75f; z < start + length; z += 5.5f)
            kit.Box({13, 0.7f, 2.4f}, kSleeper, {.at = {x, 1.55f, z}});
        for (const float side : {-4.2f, 4.2f}) {
            kit.Box({0.9f, 1.2f, length}, kRail.Shaded(0.75f), {.at = {x + side, 2.5f, middle}});
            kit.Box({1.1f, 0.35f, length}, kRail, {.at = {x + side, 3.2f, middle}});
        }
    }
    // Low walls close the track bed, with snow along their tops.
    for (const float side : {-1.0f, 1.0f}) {
        kit.Box({3, 5, length}, kStone.Shaded(0.85f), {.at = {side * 33, 2.5f, middle}}, 0.4f);
        kit.Box({3.6f, 0.8f, length}, kSnow, {.at = {side * 33, 5.2f, middle}}, 0.3f);
    }
}

void WaterTank(MeshBuilder& kit, Vec3 at) {
    // The tank is modelled round its own foot. This place nests inside the building's, so Pop must
    // match it, or whatever is added next would be placed from the roof.
    kit.Push({.at = at});
    for (const float x : {-3.0f, 3.0f})
        for (const float z : {-3.0f, 3.0f}) kit.Box({0.7f, 6, 0.7f}, kSteel, {.at = {x, 3, z}});
    kit.Cylinder(4.5f, 8, kWood, {.at = {0, 10, 0}}, 10);
    kit.Torus(4.55f, 0.3f, kSteel, {.at = {0, 8, 0}}, 12, 4);
    kit.Torus(4.55f, 0.3f, kSteel, {.at = {0, 12, 0}}, 12, 4);
    kit.Cone(5, 0.4f, 4, kSnow, {.at = {0, 16, 0}}, 10);
    kit.Pop();
}

// A brick front facing the track: `side` is -1 on the left, 1 on the right.
void Building(MeshBuilder& kit, float side, float z, Vec3 size, Color brick, bool tank, bool detailed) {
    // The front stands 36 from the middle of the track whatever the depth: 24 deep puts the centre
    // at 48, 30 deep at 51. The track walls end at 34.5 and so stay clear of it.
    const float x = side * (36 + size.x / 2);
    kit.Push({.at = {x, 0, z}});
    kit.Box(size, brick, {.at = {0, size.y / 2, 0}}, 0.6f);
    // A stone base, a cornice with snow on it, and ledges under each row of windows.
    kit.Box({size.x + 1, 6, size.z + 1}, kStone.Shaded(0.9f), {.at = {0, 3, 0}}, 0.4f);
    kit.Box({size.x + 2.4f, 1.6f, size.z + 2.4f}, kStone, {.at = {0, size.y + 0.4f, 0}}, 0.5f);
    kit.Box({size.x + 2.6f, 0.7f, size.z + 2.6f}, kSnow, {.at = {0, size.y + 1.4f, 0}}, 0.3f);
    const float face = -side * (size.x / 2);
    const int columns = std::max(2, static_cast<int>(size.z / 11));
    for (float y = 11; y + 6 < size.y; y += 10) {
        if (detailed) kit.Box({1.6f, 0.6f, size.z - 2}, kSnow, {.at = {face - side * 0.9f, y - 3.4f, 0}});
        for (int c = 0; c < columns; ++c) {
            const float wz = (static_cast<float>(c) + 0.5f) / static_cast<float>(columns) * (size.z - 6) -
                             (size.z - 6) / 2;
            // A fixed pattern in place of chance. With the centre at z = -13 and y = 11, column 0
            // gives -2 and stays dark, while column 1 gives 5 and is lit. Negative remainders do
            // no harm, as they are just compared with zero.
            const bool lit = (static_cast<int>(y) + c * 7 + static_cast<int>(z)) % 5 == 0;
            const Color glass = lit ? kLitGlass : kGlass;
            if (detailed) {
                kit.Box({0.8f, 6.2f, 4.6f}, kStone, {.at = {face - side * 0.3f, y, wz}});
                // A quad lies flat, facing up, so it is turned about z to face the track, and its
                // first size becomes the height. The frame's outer face is 0.7 from the wall and
                // the glass is at 0.75, just in front, or the frame would hide it.
                kit.Quad({5.2f, 3.6f}, glass,
                         {.at = {face - side * 0.75f, y, wz}, .turn = {0, 0, side * 90}});
            } else {
                kit.Quad({5.6f, 3.8f}, glass,
                         {.at = {face - side * 0.05f, y, wz}, .turn = {0, 0, side * 90}});
            }
        }
    }
    // The snow on the cornice ends at the height + 1.75, so the legs start just above it.
    if (tank) WaterTank(kit, {side * -size.x * 0.15f, size.y + 1.8f, size.z * 0.2f});
    kit.Pop();
}

// Each building goes into the piece of track it stands beside.
void Street(std::vector<MeshBuilder>& pieces) {
    const float end = kTrackStart + static_cast<float>(pieces.size()) * kPieceLength;
    // Picks the piece by the near end of the building, so a long one may reach past its piece. The
    // lower clamp comes before the cast, since a negative float can't be turned into an unsigned
    // number; the upper one stops at the last piece. For z = 110, 170 / 165 gives piece 1.
    const auto pieceAt = [&pieces](float z) -> MeshBuilder& {
        const auto index = static_cast<std::size_t>(std::max(0.0f, (z - kTrackStart) / kPieceLength));
        return pieces[std::min(index, pieces.size() - 1)];
    };
    const std::array<Color, 4> bricks = {kBrick, kDarkBrick, kPaleBrick, kBrick.Shaded(0.9f)};
    int n = 0;
    for (const float side : {-1.0f, 1.0f}) {
        for (float z = -30; z < end - 60; ++n) {
            // Lengths step through 34, 40, 46 and 52, while heights take 34, 70, 61, 52 and 43;
            // cycles of 4 and 5 repeat together after 20 buildings.
            const float length = 34 + static_cast<float>((n * 17) % 4) * 6;
            const float height = 34 + static_cast<float>((n * 29) % 5) * 9;
            Building(pieceAt(z), side, z + length / 2, {24, height, length},
                     bricks[static_cast<std::size_t>(n % 4)], n % 3 == 1, true);
            z += length + 3;
        }
        for (float z = 0; z < end; ++n) {
            const float length = 50 + static_cast<float>((n * 13) % 3) * 10;
            const float height = 70 + static_cast<float>((n * 7) % 4) * 22;
            Building(pieceAt(z), side * 1.0f, z + length / 2, {30, height, length},
                     bricks[static_cast<std::size_t>((n + 1) % 4)].Shaded(1.05f), false, false);
            z += length + 6;
        }
    }
}

void Bridge(MeshBuilder& kit, float z) {
    kit.Push({.at = {0, 0, z}});
    kit.Box({150, 3, 10}, kTeal.Shaded(0.8f), {.at = {0, 44, 0}}, 0.5f);
    for (const float side : {-4.5f, 4.5f}) {
        kit.Box({150, 1.2f, 1.2f}, kTeal, {.at = {0, 54, side}});
        // A truss: uprights, with diagonals zigzagging between the chords.
        for (float x = -72; x <= 72; x += 12) {
            // Uprights stand on the top of the deck, 44 + 1.5 = 45.5. Thirteen of them bound
            // twelve bays, so the last has no diagonal.
            kit.Beam({x, 45.5f, side}, {x, 54, side}, {1, 1}, kTeal);
            if (x < 72) kit.Beam({x, 45.5f, side}, {x + 12, 54, side}, {0.9f, 0.9f}, kTeal);
        }
    }
    kit.Box({150, 0.6f, 10.4f}, kSnow, {.at = {0, 55, 0}});
    for (const float x : {-40.0f, 40.0f}) kit.Box({5, 44, 7}, kStone, {.at = {x, 22, 0}}, 0.6f);
    kit.Pop();
}

// A commuter car with a rounded roof, a window band, doors, a livery and bogies.
void Train(MeshBuilder& kit, Vec3 at, float length) {
    constexpr float kWidth = 15, kBody = 12;
    kit.Push({.at = at});
    kit.Box({kWidth, kBody, length}, kSnow.Shaded(0.96f), {.at = {0, 3.5f + kBody / 2, 0}}, 0.8f);
    // The livery wraps round the ends too.
    kit.Box({kWidth + 0.3f, 3.2f, length + 0.3f}, kTeal, {.at = {0, 5.6f, 0}}, 0.4f);
    kit.Box({kWidth + 0.35f, 0.8f, length + 0.35f}, kBrick, {.at = {0, 7.6f, 0}});
    // The roof is an arch pushed along the car.
    std::vector<Vec2> arch;
    // Nine points from right to left over the top make half an ellipse, 15 wide and 3.6 high. The
    // outline closes along its flat base, which is sunk 0.2 into the body so that no gap shows.
    for (int i = 0; i <= 8; ++i) {
        const float angle = kPi * static_cast<float>(i) / 8;
        arch.push_back({std::cos(angle) * kWidth / 2, std::sin(angle) * 3.6f});
    }
    kit.Extrude(arch, length - 0.4f, kSteel.Shaded(1.5f), {.at = {0, 3.5f + kBody - 0.2f, 0}}, 0.5f);
    kit.Box({3, 1.2f, length * 0.5f}, kSteel.Shaded(1.2f), {.at = {0, 3.5f + kBody + 3.7f, 0}}, 0.3f);
    for (const float side : {-1.0f, 1.0f}) {
        for (float z = -length / 2 + 5; z < length / 2 - 4; z += 6.5f) {
            // Slots are 6.5 apart and 19.5 is three of them, so each third slot is a door: on a
            // car of 70, those 5, 24.5, 44 and 63.5 from the front.
            const bool door = std::fmod(z + length / 2, 19.5f) < 6;
            if (door) {
                kit.Box({0.5f, 9, 4.4f}, kTeal.Shaded(0.7f), {.at = {side * kWidth / 2, 8.6f, z}}, 0.1f);
                kit.Box({0.6f, 3.6f, 1.6f}, kGlass, {.at = {side * kWidth / 2, 10.8f, z}});
            } else {
                kit.Box({0.5f, 3.8f, 4.8f}, kGlass, {.at = {side * kWidth / 2, 11.2f, z}}, 0.3f);
            }
        }
    }
    // The front: a wide windscreen, and lamps that stay bright through the fog.
    const float front = -length / 2;
    kit.Box({kWidth - 3, 4.2f, 0.6f}, kGlass, {.at = {0, 11.4f, front - 0.1f}}, 0.4f);
    kit.Box({kWidth - 1, 1.2f, 0.8f}, kSteel, {.at = {0, 2.8f, front + 0.5f}}, 0.3f);
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-length / 2 + 8, length / 2 - 8}) {
            kit.Box({kWidth - 2.5f, 2.2f, 8}, kSteel, {.at = {0, 2.2f, z}}, 0.4f);
            for (const float wz : {-2.6f, 2.6f})
                kit.Cylinder(1.5f, 1, kSteel.Shaded(0.7f),
                             {.at = {x * 5.5f, 1.6f, z + wz}, .turn = {0, 0, 90}}, 8);
        }
    }
    kit.Pop();
}

// Kept out of Train since the lamps use the unlit material. The place and length must be those of
// the train they belong to, or the lamps would float off its front.
void Headlamps(MeshBuilder& kit, Vec3 at, float length) {
    for (const float x : {-4.5f, 4.5f})
        kit.Cylinder(1.1f, 0.6f, kLitGlass, {.at = at + Vec3(x, 6, -length / 2 - 0.2f), .turn = {90, 0, 0}},
                     8);
}

// A puff of a few flattened balls; its underside greys a little, like the ground shade.
void Cloud(MeshBuilder& kit, Vec3 at, float size) {
    // The balls are given in units of the cloud's size: 1.6 at size 16 reaches 25.6 to each side.
    kit.Part({.at = at, .scale = Vec3(size)}, [](MeshBuilder& cloud) {
        cloud.Sphere(1, kSnow, {.scale = {1.6f, 0.8f, 1}}, 8);
        cloud.Sphere(0.8f, kSnow, {.at = {1.3f, -0.1f, 0.2f}, .scale = {1.3f, 0.8f, 1}}, 8);
        cloud.Sphere(0.7f, kSnow, {.at = {-1.4f, -0.2f, -0.1f}, .scale = {1.3f, 0.75f, 1}}, 8);
        cloud.Sphere(0.6f, kSnow, {.at = {0.4f, 0.6f, 0}}, 8);
    });
}

void Coins(MeshBuilder& kit) {
    for (int i = 0; i < 8; ++i) {
        const float z = 24 + static_cast<float>(i) * 11;
        const float y = 5.5f;
        kit.Cylinder(2.4f, 0.8f, kGold, {.at = {0, y, z}, .turn = {90, 25, 0}}, 12);
        // Narrower but 0.1 thicker than the coin, so a raised disc stands 0.05 proud on both
        // faces.
        kit.Cylinder(1.6f, 0.9f, kGold.Shaded(1.15f), {.at = {0, y, z}, .turn = {90, 25, 0}}, 12);
    }
}

}  // namespace

PictureScene BuildPictureScene(int pieces) {
    RenderSettings& settings = RenderSettings::Instance();
    // These settings belong to a shared instance and outlive this call. The drop grows with the
    // square of the distance past the start: at 160 it is 0.00055 x 100 x 100 = 5.5.
    settings.distort = {0.00012f, 0.00055f};
    settings.distortStart = 60;

    PictureScene scene;
    auto lit = std::make_shared<Material>(Shader::Lit, "World");
    auto glowing = std::make_shared<Material>(Shader::Unlit, "Lamps");

    std::vector<MeshBuilder> street(static_cast<std::size_t>(pieces));
    Street(street);
    for (std::size_t i = 0; i < street.size(); ++i) {
        MeshBuilder piece;
        TrackPiece(piece, kTrackStart + static_cast<float>(i) * kPieceLength);
        Show(piece.NoGroundShade().Build(), lit, "Track piece", scene.triangles);
        // The buildings are a mesh apart from the track because they darken toward the ground,
        // over their lowest 14 units, and the track does not.
        Show(street[i].GroundShade(0, 14).Build(), lit, "Street piece", scene.triangles);
    }
    MeshBuilder bridge, train, lamps, coins, clouds;
    Cloud(clouds, {-50, 190, 420}, 16);
    Cloud(clouds, {70, 230, 520}, 20);
    Cloud(clouds, {10, 260, 640}, 14);
    // The shade ends at 150 + 40 = 190, so it reaches just the first cloud, whose lowest point is
    // near 177; the others start above 210.
    Show(clouds.GroundShade(150, 40, 0.86f).Build(), glowing, "Clouds", scene.triangles);
    Bridge(bridge, 240);
    const Vec3 trainAt{20, 0, 95};
    Train(train, trainAt, 70);
    Train(train, {-20, 0, 420}, 70);
    Headlamps(lamps, trainAt, 70);
    Coins(coins);
    bridge.GroundShade(0, 30, 0.8f);
    train.GroundShade(0, 7, 0.55f);
    Show(bridge.Build(), lit, "Bridge", scene.triangles);
    Show(train.Build(), lit, "Trains", scene.triangles);
    Show(lamps.Build(), glowing, "Lamps", scene.triangles);
    auto gold = std::make_shared<Material>(Shader::Lit, "Coins");
    gold->SetColor("_Emission", Color::Hex(0x5A3A00));
    Show(coins.NoGroundShade().Build(), gold, "Coins", scene.triangles);

    Node& burst = Node::Create("Sparks");
    burst.SetPosition({0, 6, 24});
    burst.SetRotation(LookRotation(kUp));
    auto& sparks = burst.Add<ParticleSystem>();
    // The burst waits for a test to call Emit.
    sparks.playOnAwake = false;
    sparks.coneAngle = 180;
    sparks.speed = 16;
    sparks.speedSpread = 6;
    sparks.lifetime = 0.8f;
    sparks.size = 1.6f;
    sparks.endSize = 0.3f;
    sparks.color = Color::Hex(0xFFE9A0);
    sparks.endColor = Color::Hex(0xFF9A3C, 0);
    sparks.gravity = {0, -20, 0};
    sparks.drag = 1.5f;
    scene.burst = Ref<ParticleSystem>(sparks);

    // A glowing spark that streaks over the left track, leaving its ribbon behind.
    Node& head = Node::Create("Trail head");
    head.SetPosition({-18, 9, 10});
    auto& orb = head.Add<MeshRenderer>();
    // The orb doesn't go through Show, so it is left out of the triangle count.
    orb.mesh = MeshBuilder().NoGroundShade().Sphere(1.3f, Color::Hex(0xE8FBFF), {}, 12).Build();
    orb.SetSharedMaterial(glowing);
    auto& trail = head.Add<TrailRenderer>();
    trail.time = 0.7f;
    trail.startWidth = 2.6f;
    trail.endWidth = 0.2f;
    trail.minVertexDistance = 1;
    trail.startColor = Color::Hex(0x9FEBFF, 0.95f);
    trail.endColor = Color::Hex(0x4FA8FF, 0);
    trail.material->blend = Blend::Additive;
    scene.trailHead = Ref<Node>(head);

    Node& eye = Node::Create("Camera");
    eye.tag = "MainCamera";
    eye.SetPosition({0, 34, -40});
    // Needs the position set just above. The direction (0, -30, 110) looks down by about 15
    // degrees.
    eye.SetRotation(LookRotation(Vec3(0, 4, 70) - eye.Position()));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 58;
    camera.farClip = 800;
    scene.camera = Ref<Camera>(camera);
    return scene;
}
