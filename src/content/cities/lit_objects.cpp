// Roadside things that come alive as their piece is laid: Paris's iron lamps that light, a sign of
// lanterns, a windmill's sails and a market stall's pinwheels that turn, pigeons that take wing as
// the runner comes near, and a coin on a lotus float that bobs on the klong. None of them is in the
// runner's way; all but the float stand on the kerbs.
#include "content/cities/city_kit.h"
#include "content/cities/track_pieces.h"
#include "content/models/track_object_models.h"
#include "content/models/track_objects.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/activators.h"
#include "game/world/coin_layouts.h"
#include "game/world/on_trigger_object.h"
#include "game/world/track_object.h"
#include "game/world/trigger_o.h"

namespace content::cities {
namespace {

using models::Look;

constexpr Color kIron = Color::Hex(0x2B3442);
constexpr Color kGlow = Color::Hex(0xFFE39A);
constexpr Color kLanternRed = Color::Hex(0xE8473C);
constexpr Color kLanternGold = Color::Hex(0xFFC247);
constexpr Color kStone = Color::Hex(0xEAD9B8);
constexpr Color kSlate = Color::Hex(0x51658A);
constexpr Color kSail = Color::Hex(0xF4ECDC);
constexpr Color kTimber = Color::Hex(0x8A5A33);
constexpr Color kPigeon = Color::Hex(0x8E96A8);
constexpr Color kPigeonDark = Color::Hex(0x5B6274);
constexpr float kAllLanes = 64;
// Seconds: they rise while the runner is still that far off, far enough ahead to be seen going.
constexpr float kPigeonWarning = 1.5f;

template <class Make>
std::shared_ptr<Mesh> Cached(std::string_view name, Make make) {
    return Resources::Instance().Cached<Mesh>(fmt::format("Meshes/City/{}", name), make);
}

// A full turn about the clip's z axis, at an even pace, for a wheel facing the runner.
ClipHandle Spin(const std::string& name, const std::string& path, float seconds) {
    return Resources::Instance().Cached<Clip>("Clips/City/" + name, [&] {
        auto clip = MakeClip(name, WrapMode::Loop);
        for (int i = 0; i <= 4; ++i)
            clip->Rotation(path, seconds * i / 4, {0, 0, 90.0f * i}, TangentMode::Linear);
        return clip;
    });
}

// An iron lamp post, its lantern left for the lit globe.
std::shared_ptr<Mesh> LampPostMesh() {
    MeshBuilder kit;
    kit.GroundShade(0, 6);
    kit.Cylinder(1.6f, 2, kIron, {.at = {0, 1, 0}}, 8);
    kit.Cylinder(0.6f, 30, kIron, {.at = {0, 16, 0}}, 6);
    kit.Box({1, 1, 7}, kIron, {.at = {0, 30, -3}}, 0.2f);
    kit.Cone(2.2f, 0.4f, 1.6f, kIron, {.at = {0, 30.6f, -6.5f}}, 8);
    return kit.Build();
}

std::shared_ptr<Mesh> LampGlobeMesh() {
    MeshBuilder kit;
    kit.NoGroundShade();
    kit.Sphere(1.8f, kGlow, {.at = {0, 28.2f, -6.5f}}, 8);
    return kit.Build();
}

// A lamp on the kerb whose globe is dark until its piece is laid.
void Lamp(Node& parent, const LayoutObject& object) {
    Node& root = parent.AddChild("lamp", object.position);
    Look(root.AddChild("post"), Cached("LampPost", LampPostMesh), models::WorldMaterial());
    root.Add<TrackObject>();
    Look(root, Cached("LampGlobe", LampGlobeMesh), models::LampMaterial());
    root.Add<game::RendererActivator>();
}

// A market sign on two posts with a string of lanterns under it.
std::shared_ptr<Mesh> SignMesh() {
    MeshBuilder kit;
    kit.GroundShade(0, 8);
    for (float x : {-9.0f, 9.0f}) kit.Box({1.2f, 26, 1.2f}, kTimber, {.at = {x, 13, 0}}, 0.2f);
    kit.Box({22, 6, 1.4f}, Color::Hex(0x8E3FA8), {.at = {0, 27, 0}}, 0.5f);
    kit.Box({18, 3.4f, 0.4f}, kLanternGold, {.at = {0, 27, -0.8f}}, 0.1f);
    kit.Box({20, 0.3f, 0.3f}, kIron, {.at = {0, 22.5f, 0}});
    return kit.Build();
}

std::shared_ptr<Mesh> LanternMesh(Color color) {
    MeshBuilder kit;
    kit.NoGroundShade();
    kit.Sphere(1.5f, color, {.at = {0, 0, 0}, .scale = {1, 1.25f, 1}}, 6);
    kit.Box({1.2f, 0.5f, 1.2f}, kIron, {.at = {0, 1.9f, 0}});
    return kit.Build();
}

// The lanterns hang dark until the piece is laid, then all light together.
void LanternSign(Node& parent, const LayoutObject& object) {
    Node& root = parent.AddChild("lanternSign", object.position);
    Look(root.AddChild("sign"), Cached("LanternSign", SignMesh), models::WorldMaterial());
    Node& lanterns = root.AddChild("lanterns", {0, 20.5f, 0});
    lanterns.Add<TrackObject>();
    for (int i = 0; i < 5; ++i) {
        const Color color = i % 2 ? kLanternGold : kLanternRed;
        Look(lanterns.AddChild(fmt::format("lantern{}", i), {-8.0f + 4 * i, 0, 0}),
             Cached(i % 2 ? "LanternGold" : "LanternRed", [color] { return LanternMesh(color); }),
             models::LampMaterial());
    }
    lanterns.Add<game::RenderersActivator>();
}

// A stone windmill with a slate cap; its sails turn on their own node.
std::shared_ptr<Mesh> MillMesh() {
    MeshBuilder kit;
    kit.GroundShade(0, 14);
    kit.Cone(9, 6, 34, kStone, {.at = {0, 17, 0}}, 10);
    kit.Cone(7, 0.5f, 9, kSlate, {.at = {0, 38.5f, 0}}, 10);
    kit.Box({3.6f, 6, 0.6f}, kTimber, {.at = {0, 3, -7.8f}}, 0.3f);
    kit.Box({2.4f, 3, 0.6f}, kSlate, {.at = {0, 22, -7}}, 0.2f);
    kit.Cylinder(1, 4, kTimber, {.at = {0, 34, -7}, .turn = {90, 0, 0}}, 6);
    return kit.Build();
}

std::shared_ptr<Mesh> SailsMesh() {
    MeshBuilder kit;
    kit.NoGroundShade();
    kit.Cylinder(1.4f, 1.2f, kTimber, {.turn = {90, 0, 0}}, 8);
    for (int i = 0; i < 4; ++i) {
        kit.Push({.turn = {0, 0, 90.0f * i}});
        kit.Box({0.8f, 22, 0.5f}, kTimber, {.at = {0, 11.5f, 0}});
        kit.Box({4.5f, 17, 0.3f}, kSail, {.at = {2.6f, 13.5f, 0.2f}});
        kit.Pop();
    }
    return kit.Build();
}

// Its sails stand still until its piece is laid, then turn while it is.
void Windmill(Node& parent, const LayoutObject& object) {
    Node& root = parent.AddChild("windmill", object.position);
    Look(root.AddChild("mill"), Cached("Windmill", MillMesh), models::WorldMaterial());
    Look(root.AddChild("sails", {0, 34, -9.5f}), Cached("WindmillSails", SailsMesh), models::WorldMaterial());
    root.Add<TrackObject>();
    root.Add<ClipPlayer>().clip = Spin("millSails", "sails", 6);
    root.Add<game::AnimationActivator>();
}

// A toy seller's stall with pinwheels on sticks, each turning at its own pace.
std::shared_ptr<Mesh> StallMesh() {
    MeshBuilder kit;
    kit.GroundShade(0, 8);
    kit.Box({14, 8, 8}, kTimber, {.at = {0, 4, 0}}, 0.5f);
    kit.Box({15, 1, 9}, Color::Hex(0x2E9E5B), {.at = {0, 8.5f, 0}}, 0.3f);
    for (float x : {-5.0f, 0.0f, 5.0f}) kit.Box({0.5f, 9, 0.5f}, kTimber, {.at = {x, 13, 0}});
    return kit.Build();
}

std::shared_ptr<Mesh> PinwheelMesh(Color a, Color b) {
    MeshBuilder kit;
    kit.NoGroundShade();
    for (int i = 0; i < 4; ++i)
        kit.Box({2.2f, 3.6f, 0.2f}, i % 2 ? a : b, {.at = {0, 0, 0}, .turn = {0, 0, 90.0f * i + 20}});
    kit.Sphere(0.5f, kLanternGold, {.at = {0, 0, -0.3f}}, 5);
    return kit.Build();
}

// The pinwheels turn while the piece is laid and stop when it is taken back.
void Pinwheels(Node& parent, const LayoutObject& object) {
    Node& root = parent.AddChild("pinwheels", object.position);
    Look(root.AddChild("stall"), Cached("PinwheelStall", StallMesh), models::WorldMaterial());
    root.Add<TrackObject>();
    const struct {
        float x, seconds;
        Color a, b;
    } wheels[] = {{-5, 1.1f, Color::Hex(0xE2622B), kLanternGold},
                  {0, 0.8f, Color::Hex(0x8E3FA8), Color::Hex(0x2EC4D6)},
                  {5, 1.4f, Color::Hex(0x2E9E5B), kLanternRed}};
    for (int i = 0; i < 3; ++i) {
        Node& holder = root.AddChild(fmt::format("pinwheel{}", i), {wheels[i].x, 18, -0.6f});
        const Color a = wheels[i].a, b = wheels[i].b;
        Look(holder.AddChild("wheel"),
             Cached(fmt::format("Pinwheel{}", i), [a, b] { return PinwheelMesh(a, b); }),
             models::WorldMaterial());
        holder.Add<ClipPlayer>().clip = Spin(fmt::format("pinwheel{}", i), "wheel", wheels[i].seconds);
    }
    root.Add<game::AnimationsActivator>();
}

std::shared_ptr<Mesh> PigeonMesh() {
    MeshBuilder kit;
    kit.GroundShade(0, 2);
    kit.Sphere(1.3f, kPigeon, {.at = {0, 1.5f, 0}, .scale = {1, 0.9f, 1.5f}}, 6);
    kit.Sphere(0.8f, kPigeonDark, {.at = {0, 2.8f, -1.5f}}, 6);
    kit.Cone(0.25f, 0, 0.7f, kLanternGold, {.at = {0, 2.7f, -2.5f}, .turn = {-90, 0, 0}}, 4);
    for (float x : {-1.1f, 1.1f}) kit.Box({0.4f, 1, 2.2f}, kPigeonDark, {.at = {x, 1.8f, 0.3f}});
    kit.Box({1, 0.3f, 1.4f}, kPigeonDark, {.at = {0, 1.4f, 2}});
    return kit.Build();
}

constexpr int kPigeonCount = 5;
constexpr float kPigeonScale = 1.3f;

// Pecking on the ground; then all rise with beating wings and wheel away ahead, up and off the
// kerb's side, where the runner still sees them go.
void PigeonClips(ClipPlayer& player, float side) {
    auto& resources = Resources::Instance();
    player.AddClip(resources.Cached<Clip>("Clips/City/pigeonsPeck", [] {
        auto clip = MakeClip("peck", WrapMode::Loop);
        // The flock itself on the kerb, where a flight left it or not.
        clip->Position("", 0, {0, 0, 0}).Position("", 1.2f, {0, 0, 0});
        clip->Rotation("", 0, {0, 0, 0}).Rotation("", 1.2f, {0, 0, 0});
        for (int i = 0; i < kPigeonCount; ++i) {
            const std::string bird = fmt::format("pigeon{}", i);
            const float t = 0.11f * static_cast<float>(i);
            clip->Rotation(bird, t, {0, 0, 0})
                .Rotation(bird, t + 0.3f, {25, 0, 0})
                .Rotation(bird, t + 0.6f, {0, 0, 0});
        }
        clip->SetLength(1.2f);
        return clip;
    }));
    player.AddClip(resources.Cached<Clip>(fmt::format("Clips/City/pigeonsFly{}", side), [side] {
        constexpr float kFlight = 2.2f, kBeat = 0.12f;
        auto clip = MakeClip("fly", WrapMode::Hold);
        clip->Position("", 0, {0, 0, 0})
            .Position("", 0.4f, {side * 3, 8, 14})
            .Position("", 1, {side * 10, 26, 45})
            .Position("", kFlight, {side * 30, 70, 115});
        // The birds peck facing the track and turn about to fly off away from the runner.
        clip->Rotation("", 0, {0, 0, 0})
            .Rotation("", 0.25f, {0, -side * 90, 0})
            .Rotation("", 0.5f, {0, -side * 170, 0})
            .Rotation("", kFlight, {0, -side * 200, 0});
        // Each bird noses up and rocks from wing to wing as it beats them, out of step with the rest.
        for (int i = 0; i < kPigeonCount; ++i) {
            const std::string bird = fmt::format("pigeon{}", i);
            float t = 0.03f * static_cast<float>(i);
            clip->Rotation(bird, 0, {0, 0, 0});
            for (int beat = 0; t < kFlight; ++beat, t += kBeat)
                clip->Rotation(bird, t + kBeat, {-25, 0, beat % 2 ? 22.0f : -22.0f});
        }
        return clip;
    }));
}

// A few pigeons on the kerb. The runner crossing their relay, a moment away, sends them up.
void Pigeons(Node& parent, const LayoutObject& object) {
    const float side = object.position.x < 0 ? -1.0f : 1.0f;
    parent.InstantiateChild(
        [at = object.position, side](Node& root) {
            root.SetLocalPosition(at);
            Node& flock = root.AddChild("flock");
            flock.SetLocalScale(kPigeonScale);  // Plump town birds, to be made out at a distance.
            const Vec3 spots[kPigeonCount] = {
                {0, 0, 0}, {-2.5f, 0, 4}, {2, 0, 7}, {-0.5f, 0, 10}, {3, 0, 2.5f}};
            for (int i = 0; i < kPigeonCount; ++i)
                Look(flock.AddChild(fmt::format("pigeon{}", i), spots[i]), Cached("Pigeon", PigeonMesh),
                     models::WorldMaterial());
            root.Add<TrackObject>();
            // Across every lane, on Default, so crossing it is never a crash.
            Node& relay = root.AddChild("relay");
            relay.layer = layer::Default;
            auto& box = relay.Add<BoxCollider>();
            box.SetSize({kAllLanes * 2, 30, 4});
            box.SetCenter({-at.x, 15, 0});
            box.isTrigger = true;
            auto& player = flock.Add<ClipPlayer>();
            player.playAutomatically = false;
            PigeonClips(player, side);
            auto& birds = root.Add<game::TriggerOAnimation>();
            birds.onTrigger = relay.Add<OnTriggerObject>();
            birds.anim = player;
            birds.idleClip = "peck";
            birds.triggerClip = "fly";
            birds.interval = kPigeonWarning;
        },
        "pigeons");
}

constexpr Color kLilyPad = Color::Hex(0x2E9E5B);
constexpr Color kPetal = Color::Hex(0xF2A8C8);
constexpr Color kPetalTip = Color::Hex(0xE0609A);
// The float's pad lies on the water's surface, the coin's root at the float's own: the drawn coin
// stands in the open flower.
constexpr float kPadTop = 2.1f;
constexpr float kBobHeight = 1, kBobSeconds = 2;

// A lily pad with a ring of pink petals opening outward around where the coin stands.
std::shared_ptr<Mesh> LotusFloatMesh() {
    MeshBuilder kit;
    kit.NoGroundShade();
    // Deep enough to stay in the water at the top of its bob.
    kit.Cylinder(5.5f, kBobHeight + 0.4f, kLilyPad, {.at = {0, -(kBobHeight + 0.4f) / 2, 0}}, 10);
    for (int i = 0; i < 8; ++i) {
        kit.Push({.turn = {0, 45.0f * i + 22.5f, 0}});
        kit.Box({1.8f, 0.35f, 3.4f}, i % 2 ? kPetal : kPetalTip, {.at = {0, 0.7f, 2.6f}, .turn = {-35, 0, 0}},
                0.2f);
        kit.Pop();
    }
    return kit.Build();
}

// A coin riding a lotus float that bobs on the water; each laying puts the float and its coin back
// where they were authored, the coin first among its children.
void FloatCoin(Node& parent, const LayoutObject& object) {
    Node& root = parent.AddChild("floatCoin", object.position);
    root.Add<TrackObject>();
    auto& bob = root.Add<ClipPlayer>();
    bob.clip = Resources::Instance().Cached<Clip>("Clips/City/lotusBob", [] {
        auto clip = MakeClip("lotusBob", WrapMode::Loop);
        clip->Position("float", 0, {0, 0, 0})
            .Position("float", kBobSeconds / 2, {0, kBobHeight, 0})
            .Position("float", kBobSeconds, {0, 0, 0});
        clip->Rotation("float", 0, {-3, 0, 2})
            .Rotation("float", kBobSeconds / 2, {3, 0, -2})
            .Rotation("float", kBobSeconds, {-3, 0, 2});
        return clip;
    });
    Node& holder = root.AddChild("float");
    const Template* coin =
        Resources::Instance().FindTemplate(std::string(models::kObjectsFolder) + "CoinPlaceholder");
    if (!coin) throw LayoutError(object.file, object.line, "no coin to lay on the float");
    holder.InstantiateChild(*coin, "coin");
    Look(holder.AddChild("lotus", {0, kPadTop, 0}), Cached("LotusFloat", LotusFloatMesh),
         models::WorldMaterial());
    holder.Add<TrackObject>();
    holder.Add<game::MovingCoin>();
    root.Add<game::AnimationActivator>();
}

}  // namespace

void RegisterRoadsideObjectKinds() {
    auto& kinds = PieceObjectKinds();
    kinds["lamp"] = Lamp;
    kinds["lanternsign"] = LanternSign;
    kinds["windmill"] = Windmill;
    kinds["pinwheels"] = Pinwheels;
    kinds["pigeons"] = Pigeons;
    kinds["floatcoin"] = FloatCoin;
}

}  // namespace content::cities
