// The mine's set piece: racing down a passage, the runner's cart comes upon a black cat on the
// track, a crate of blasting powder goes up behind it, and the runner leaps from the cart over the
// rubble onto a waiting one. The sequence is one node: its trigger across all lanes, its own camera
// for the moment of the blast, the cat, the crate and what the blast leaves, and a cart in each lane.
//
//     blackcat  z 420
//
// The pads that throw the runner out of the cart, their landing points and the carts to board there
// come with it, one in each lane, `jump` (400) beyond the blast.
#include "content/cities/city_kit.h"
#include "content/cities/track_pieces.h"
#include "content/models/track_object_models.h"
#include "content/sounds/sound_table.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/ui_root.h"
#include "game/powerups/powerup_pickups.h"
#include "game/world/mine_black_cat_controller.h"
#include "game/world/track_object.h"

namespace content::cities {
namespace {

using models::Look;

constexpr float kLanes[] = {-20, 0, 20};
constexpr float kCatAhead = 40;    // The cat sits this far past the trigger's node,
constexpr float kCatSide = 32;     // beside the right lane, where it runs off without crossing the runner.
constexpr float kBlastAhead = 90;  // The crate, past the cat.
constexpr float kPadBefore = 20;   // The pads, just before the crate.
constexpr float kLookSeconds = 1.4f, kBlastSeconds = 1.1f;

template <class Make>
std::shared_ptr<Mesh> Cached(std::string_view name, Make make) {
    return Resources::Instance().Cached<Mesh>(fmt::format("Meshes/Mine/{}", name), make);
}

std::shared_ptr<Mesh> CatMesh() {
    MeshBuilder kit;
    kit.GroundShade(0, 2);
    const Color fur = Color::Hex(0x1F1B24), eye = Color::Hex(0xC8F24A);
    kit.RoundedBox({4, 4, 8}, 1.6f, fur, {.at = {0, 3.4f, 0}});
    kit.Sphere(2.4f, fur, {.at = {0, 6.4f, 4.6f}}, 8);
    for (const float x : {-1.2f, 1.2f}) {
        kit.Cone(0.9f, 0, 1.8f, fur, {.at = {x, 8.6f, 4.6f}}, 4);
        kit.Sphere(0.5f, eye, {.at = {x * 0.8f, 6.9f, 6.7f}}, 5);
    }
    for (const float x : {-1.3f, 1.3f})
        for (const float z : {-2.6f, 2.6f}) kit.Box({1, 2.4f, 1}, fur, {.at = {x, 1.2f, z}});
    kit.Beam({0, 4.4f, -3.6f}, {0, 9.5f, -6.5f}, {0.7f, 0.7f}, fur);
    return kit.Build();
}

std::shared_ptr<Mesh> CrateMesh() {
    MeshBuilder kit;
    kit.GroundShade(0, 4);
    kit.Box({12, 8, 8}, Color::Hex(0x9A5A2B), {.at = {0, 4, 0}}, 0.4f);
    kit.Box({12.4f, 1.2f, 8.4f}, Color::Hex(0x5E3A1C), {.at = {0, 6.5f, 0}});
    kit.Box({3, 3, 0.3f}, Color::Hex(0xD8342C), {.at = {0, 4, -4.2f}});
    for (const float x : {-3.5f, 0.0f, 3.5f})
        kit.Cylinder(0.9f, 6, Color::Hex(0xD8342C), {.at = {x, 11, 1}}, 6);
    return kit.Build();
}

// What the blast leaves: broken rock spread low over the tracks, and the crate's splintered boards.
std::shared_ptr<Mesh> RubbleMesh() {
    MeshBuilder kit;
    kit.GroundShade(0, 2);
    for (int i = 0; i < 9; ++i) {
        const float x = -24 + 6 * static_cast<float>(i), z = static_cast<float>((i * 7) % 5) * 3 - 6;
        kit.Box({4.5f, 1.6f, 3.5f}, Color::Hex(0x6E5440).Shaded(0.85f + 0.05f * static_cast<float>(i % 4)),
                {.at = {x, 0.8f, z}, .turn = {0, 25.0f * static_cast<float>(i % 3), 0}});
    }
    kit.Box({6, 0.6f, 2}, Color::Hex(0x5E3A1C), {.at = {-8, 0.4f, 4}, .turn = {0, 30, 0}});
    kit.Box({6, 0.6f, 2}, Color::Hex(0x5E3A1C), {.at = {10, 0.4f, -3}, .turn = {0, -20, 0}});
    return kit.Build();
}

std::shared_ptr<Mesh> CartMesh() {
    MeshBuilder kit;
    kit.GroundShade(0, 3);
    const Color body = Color::Hex(0x7A4A2A), iron = Color::Hex(0x4A4E56);
    kit.Box({13, 7, 18}, body, {.at = {0, 5.5f, 0}}, 0.5f);
    kit.Box({13.6f, 1, 18.6f}, iron, {.at = {0, 9.2f, 0}});
    for (const float x : {-5.5f, 5.5f})
        for (const float z : {-6.0f, 6.0f})
            kit.Cylinder(2, 1.2f, iron, {.at = {x, 2, z}, .turn = {0, 0, 90}}, 8);
    return kit.Build();
}

ClipHandle CatClip() {
    ClipHandle clip = MakeClip("catLook");
    // The cat arches its back, then crouches to spring away.
    clip->Scale("", 0, {1, 1, 1})
        .Scale("", kLookSeconds * 0.4f, {1, 1.25f, 0.9f})
        .Scale("", kLookSeconds, {1, 0.85f, 1.1f});
    clip->SetLength(kLookSeconds);
    return clip;
}

ClipHandle BlastClip() {
    ClipHandle clip = MakeClip("blast");
    clip->Scale("", 0, {1, 1, 1})
        .Scale("", kBlastSeconds * 0.6f, {1.2f, 1.3f, 1.2f})
        .Scale("", kBlastSeconds, {0.05f, 0.05f, 0.05f});
    clip->SetLength(kBlastSeconds);
    return clip;
}

ParticleSystem& Smoke(Node& node, Color color, float size) {
    auto& smoke = node.Add<ParticleSystem>();
    smoke.playOnAwake = false;
    smoke.rate = 40;
    smoke.coneAngle = 70;
    smoke.speed = 18;
    smoke.lifetime = 1.2f;
    smoke.size = size;
    smoke.endSize = size * 2.5f;
    smoke.color = color;
    smoke.endColor = color.WithAlpha(0);
    smoke.duration = 0.5f;
    smoke.looping = false;
    return smoke;
}

void BlackCat(Node& parent, const LayoutObject& object) {
    const float jump = object.Number("jump", 400);
    Node& root = parent.AddChild("blackCat", {0, 0, object.position.z});
    root.layer = layer::Default;
    root.Add<TrackObject>();
    auto& trigger = root.Add<BoxCollider>();
    trigger.SetSize({64, 40, 10});
    trigger.SetCenter({0, 20, 0});
    trigger.isTrigger = true;
    auto& cat = root.Add<MineBlackCatController>();
    cat.boxCollider = trigger;
    cat.hide = true;  // The trigger moves ahead of the cat by the level's speed times the interval.
    cat.IsBalckCat = true;
    cat.clipInfo.Clip = sounds::LoadSound(sounds::kMineBoom);  // The crate going up as the cat leaps.

    // The moment's own camera, low beside the track, looking at the cat and the crate.
    Node& eye = root.AddChild("catCamera", {-20, 12, kCatAhead - 80});
    eye.SetLocalRotation(Euler(6, 20, 0));
    auto& camera = eye.Add<Camera>();
    camera.depth = 1;
    camera.cullingMask = ~(1u << UiRoot::kUiLayer);
    camera.nearClip = 1;
    camera.farClip = 600;
    camera.SetEnabled(false);
    cat.cameraBC = camera;

    Node& catNode = root.AddChild("cat", {kCatSide, 0, kCatAhead});
    Look(catNode.AddChild("model"), Cached("Cat", CatMesh), models::WorldMaterial());
    auto& catClips = catNode.Add<ClipPlayer>();
    catClips.AddClip(CatClip());
    cat.blackCatTrans = catNode;
    cat.charAni = {catClips, {"catLook"}};

    Node& crate = root.AddChild("crate", {0, 0, kBlastAhead});
    Look(crate.AddChild("model"), Cached("Crate", CrateMesh), models::WorldMaterial());
    auto& blastClips = crate.Add<ClipPlayer>();
    blastClips.AddClip(BlastClip());
    cat.boomAni = {blastClips, {"blast"}};
    Node& flash = root.AddChild("flash", {0, 6, kBlastAhead});
    cat.particleSystems.push_back(Smoke(flash, Color::Hex(0xFFC85A), 5));
    Node& rubble = root.AddChild("rubble", {0, 0, kBlastAhead});
    Look(rubble.AddChild("model"), Cached("Rubble", RubbleMesh), models::WorldMaterial());
    cat.boomCopyEffect = Smoke(rubble.AddChild("dust", {0, 4, 0}), Color::Hex(0x9A8470), 6);
    cat.boomCopy = rubble;
    rubble.SetActive(false);

    // A pad in each lane throws the runner out of its cart over the rubble, to the cart waiting in
    // its lane; landing there boards it. They lie beside the sequence's node, not under it, so that
    // its trigger is never taken for one of their pickups.
    const float z = object.position.z;
    for (int lane = 0; lane < 3; ++lane) {
        const float x = kLanes[lane];
        Node& pad = parent.AddChild("minePad", {x, 0, z + kBlastAhead - kPadBefore});
        pad.layer = layer::Default;
        pad.Add<TrackObject>();
        auto& box = pad.Add<BoxCollider>();
        box.SetSize({14, 12, 8});
        box.SetCenter({0, 6, 0});
        box.isTrigger = true;
        auto& leap = pad.Add<MineBoundJumpPickUp>();
        leap.pickupCollider = box;
        leap.jumpHeight = 40;  // Under the passage's beams.
        leap.jumpDistance = jump;
        leap.totalDistance = jump;
        leap.curJumpSpeed = 160;
        Node& landing = parent.AddChild("landing", {x, 0, z + kBlastAhead - kPadBefore + jump});
        leap.EndTrans = landing;
        Node& board = parent.AddChild("waitingCart", {x, 0, z + kBlastAhead - kPadBefore + jump + 10});
        board.layer = layer::Default;
        board.Add<TrackObject>();
        auto& boardBox = board.Add<BoxCollider>();
        boardBox.SetSize({14, 20, 8});
        boardBox.SetCenter({0, 10, 0});
        boardBox.isTrigger = true;
        auto& boarding = board.Add<MineCarPickUP>();
        boarding.IsEnter = true;
        boarding.pickupCollider = boardBox;
        // The waiting cart goes when it is boarded, as the runner's own slides in under it.
        boarding.meshRenderer =
            Look(board.AddChild("cart"), Cached("Cart", CartMesh), models::WorldMaterial());
        cat.mineCarObj.push_back(board);
    }
}

}  // namespace

void RegisterMineSetPiece() {
    PieceObjectKinds()["blackcat"] = BlackCat;
}

}  // namespace content::cities
