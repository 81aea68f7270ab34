// Stand-ins for the objects a track layout places, until each kind has its model: the right
// colliders, tags, layers and names for the runner's contacts, in plain bright shapes.
#include <cmath>
#include <functional>

#include "content/cities/track_pieces.h"
#include "content/models/track_object_models.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/powerups/powerup_pickups.h"
#include "game/run/tutorial.h"
#include "game/world/base_o.h"
#include "game/world/chest_pickup.h"
#include "game/world/pickups.h"
#include "game/world/spawn_upgrade.h"
#include "game/world/track_object.h"

namespace content::cities {

namespace {

constexpr float kObstacleWidth = 17;
constexpr float kCarriageLength = 60;
constexpr float kTrainHeight = 29;  // The roof, where flat coin rows lie.
constexpr float kThreeLanes = 60;
constexpr int kMaxCarriages = 4;

constexpr Color kBarrierRed = Color::Hex(0xD8342C);
constexpr Color kStripe = Color::Hex(0xF4F8FC);
constexpr Color kBoard = Color::Hex(0xF2B632);
constexpr Color kTrainGreen = Color::Hex(0x2F7D6D);
constexpr Color kTrainRoof = Color::Hex(0xC9D3DA);
constexpr Color kWindow = Color::Hex(0x1E2A4A);
constexpr Color kRampGrey = Color::Hex(0x8C8F96);
constexpr Color kGold = Color::Hex(0xFFC629);
constexpr Color kChestWood = Color::Hex(0x8A5A33);
constexpr Color kGem = Color::Hex(0xC65CF2);

std::shared_ptr<Material> SharedMaterial() {
    return Resources::Instance().Cached<Material>("Track/StandIn/material",
                                                  [] { return Material(Shader::Lit); });
}

template <class Model>
void Show(Node& node, std::string_view name, Model model) {
    auto mesh = Resources::Instance().Cached<Mesh>(fmt::format("Track/StandIn/{}", name), [model] {
        MeshBuilder kit;
        model(kit);
        return kit.BuildMesh();
    });
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.SetSharedMaterial(SharedMaterial());
}

Node& Box(Node& parent, std::string name, Vec3 center, Vec3 size, std::string tag, int onLayer,
          bool trigger) {
    Node& node = parent.AddChild(std::move(name), center);
    node.tag = std::move(tag);
    node.layer = onLayer;
    auto& box = node.Add<BoxCollider>();
    box.SetSize(size);
    box.isTrigger = trigger;
    return node;
}

// The modelled object registered under "Objects/" + name, placed at the object's place; empty when
// that model has not been made yet and the stand-in serves.
Ref<Node> Modelled(Node& parent, std::string_view name, const LayoutObject& object,
                   const std::function<void(Node&)>& addOn = {}) {
    const Template* model = Resources::Instance().FindTemplate(fmt::format("Objects/{}", name));
    if (!model) return {};
    // The add-on is built with the model, so that both wake together.
    Node& made = parent.InstantiateChild(
        [model, &addOn](Node& node) {
            (*model)(node);
            if (addOn) addOn(node);
        },
        std::string(name));
    made.SetLocalPosition(object.position);
    return made;
}

// A root that a revive moves out of the way, at the object's place.
Node& ObstacleRoot(Node& parent, const LayoutObject& object, std::string name) {
    Node& root = parent.AddChild(std::move(name), object.position);
    root.Add<FlagObject>();
    return root;
}

struct BarrierShape {
    std::string_view type, model, name, triggerTag;
    float bottom, top;  // The solid part's heights.
};

constexpr BarrierShape kBarriers[] = {
    {"jump", "JumpBarrier", "blocker_jump", "JumpBarrier", 0, 9},
    {"roll", "RollBarrier", "blocker_roll", "RollBarrier", 8, 24},
    {"high", "HighBarrier", "blocker_standard", "JumpHighBarrier", 0, 16},
};

void Barrier(Node& parent, const LayoutObject& object) {
    const std::string type = object.Text("type", "jump");
    const BarrierShape* shape = nullptr;
    for (const BarrierShape& candidate : kBarriers) {
        if (candidate.type == type) shape = &candidate;
    }
    if (!shape)
        throw LayoutError(object.file, object.line,
                          fmt::format("no barrier is of type \"{}\": jump, roll or high", type));
    if (Modelled(parent, shape->model, object)) return;
    Node& root = ObstacleRoot(parent, object, "barrier");
    const float height = shape->top - shape->bottom;
    Node& solid = Box(root, std::string(shape->name), {0, shape->bottom + height / 2, 0},
                      {kObstacleWidth, height, 3}, "HitBarrier", layer::Obstacle, false);
    Box(root, "trigger", {0, 15, -6}, {kObstacleWidth, 30, 4}, std::string(shape->triggerTag), layer::Default,
        true);
    const float bottom = shape->bottom, top = shape->top;
    Show(solid, fmt::format("barrier_{}", type), [bottom, top](MeshBuilder& kit) {
        const float board = top - bottom;
        for (float x : {-7.0f, 7.0f})
            kit.Box({1.6f, top, 1.6f}, kRampGrey, {.at = {x, top / 2 - (bottom + board / 2), 0}});
        kit.Box({kObstacleWidth, board, 1.5f}, kBarrierRed, {}, 0.3f);
        for (float x = -6; x <= 6; x += 6)
            kit.Box({2.5f, board * 0.8f, 1.6f}, kStripe, {.at = {x, 0, 0}, .turn = {0, 0, 30}});
    });
}

void Train(Node& parent, const LayoutObject& object) {
    const int cars = std::max(object.Integer("cars", 1), 1);
    if (cars > kMaxCarriages)
        throw LayoutError(object.file, object.line,
                          fmt::format("a train has at most {} cars", kMaxCarriages));
    const bool moving = object.Text("moving", "false") == "true";
    if (Modelled(parent, fmt::format("{}Train{}", moving ? "Moving" : "", cars), object)) return;
    const float length = kCarriageLength * static_cast<float>(cars);
    Node& root = ObstacleRoot(parent, object, "train");
    Node& body = Box(root, "train", {0, kTrainHeight / 2, length / 2}, {kObstacleWidth, kTrainHeight, length},
                     "HitTrain", layer::Obstacle, false);
    Show(body, fmt::format("train_{}", cars), [length, cars](MeshBuilder& kit) {
        kit.Box({kObstacleWidth - 1, kTrainHeight - 4, length - 2}, kTrainGreen, {.at = {0, -1, 0}}, 0.6f);
        kit.RoundedBox({kObstacleWidth - 2, 4, length - 3}, 1.5f, kTrainRoof,
                       {.at = {0, kTrainHeight / 2 - 2, 0}});
        for (int car = 0; car < cars; ++car) {
            const float z = -length / 2 + kCarriageLength * (static_cast<float>(car) + 0.5f);
            for (float x : {-kObstacleWidth / 2 + 0.4f, kObstacleWidth / 2 - 0.4f})
                kit.Box({0.6f, 6, 40}, kWindow, {.at = {x, 4, z}});
            kit.Box({12, 10, 0.6f}, kWindow, {.at = {0, 3, -length / 2 + 0.6f}});
        }
    });
}

void Ramp(Node& parent, const LayoutObject& object) {
    const float length = object.Number("length", 60);
    if (!object.Has("length") && Modelled(parent, "Ramp", object)) return;
    Node& root = ObstacleRoot(parent, object, "ramp");
    Node& slope = root.AddChild("ramp");
    slope.tag = "Ground";
    slope.layer = layer::Default;
    slope.Add<RampCollider>().SetSlope({length, kTrainHeight, kObstacleWidth, 2});
    Show(slope, fmt::format("ramp_{}", length), [length](MeshBuilder& kit) {
        const float angle = glm::degrees(std::atan2(kTrainHeight, length));
        const float run = std::hypot(length, kTrainHeight);
        kit.Box({kObstacleWidth, 1.5f, run}, kRampGrey,
                {.at = {0, kTrainHeight / 2, length / 2}, .turn = {-angle, 0, 0}});
        kit.Box({kObstacleWidth - 2, kTrainHeight - 1, 2}, kRampGrey,
                {.at = {0, kTrainHeight / 2, length - 1}});
    });
}

Node& Coin(Node& parent, Vec3 at) {
    // The coin's root lies on the surface and its first child is raised, so flat rows keep their
    // height for the pickup sound.
    Node& coin = parent.AddChild("coin", at);
    coin.Add<TrackObject>();
    coin.Add<SphereCollider>().SetRadius(4);
    coin.Get<SphereCollider>()->isTrigger = true;
    Node& look = coin.AddChild("coinModel", {0, 5, 0});
    Show(look, "coin", [](MeshBuilder& kit) { kit.Cylinder(3.2f, 0.8f, kGold, {.turn = {90, 0, 0}}, 10); });
    return coin;
}

void Coins(Node& parent, const LayoutObject& object) {
    const int count = std::max(object.Integer("count", 5), 1);
    const float step = object.Number("step", 15);
    const float arc = object.Number("arc", 0);  // Height of a jump arc over the row, 0 for flat.
    Node& row = parent.AddChild("coins", object.position);
    for (int i = 0; i < count; ++i) {
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
        Coin(row, {0, arc * 4 * t * (1 - t), step * static_cast<float>(i)});
    }
}

void Key(Node& parent, const LayoutObject& object) {
    // The modelled key brings its look, spin, glow and trigger; the pickup's rules go on top.
    const auto keyRules = [](Node& node) {
        node.name = "key";
        if (!node.Get<TrackObject>()) node.Add<TrackObject>();
        auto& pickup = node.Add<GemPickup>();
        pickup.pickupCollider = node.Get<Collider>();
        pickup.meshRenderer = node.GetInChildren<MeshRenderer>(Search::IncludeInactive);
        pickup.glow = node.GetInChildren<Glow>(Search::IncludeInactive);
    };
    if (const Ref<Node> modelled = Modelled(parent, "Gem", object, keyRules)) {
        modelled->name = "key";
        return;
    }
    Node& key = parent.AddChild("key", object.position);
    key.Add<TrackObject>();
    auto& pickup = key.Add<GemPickup>();
    auto& collider = key.Add<SphereCollider>();
    collider.SetRadius(5);
    collider.isTrigger = true;
    pickup.pickupCollider = collider;
    Node& look = key.AddChild("keyModel", {0, 6, 0});
    Show(look, "key", [](MeshBuilder& kit) {
        kit.Cone(3, 0, 5, kGem, {.at = {0, 0, 0}}, 6).Cone(3, 0, 3, kGem, {.turn = {180, 0, 0}}, 6);
    });
    pickup.meshRenderer = look.Get<MeshRenderer>();
}

// A power-up the spawn choice may show. Its pickup and model come with the power-ups; until then a
// plain marker with a trigger stands in.
// A power-up's pickup: its modelled template when there is one, else a bright block with the
// pickup's rules, so that what the run decides to show can be taken.
template <class Pickup>
Node& PowerUpStandIn(Node& parent, std::string name, Color color, Vec3 at = {}) {
    const std::string path = "Pickups/" + name;
    if (Resources::Instance().FindTemplate(path)) {
        Node& made = *Resources::Instance().Instantiate(path, parent);
        made.SetLocalPosition(at);
        return made;
    }
    Node& pickup = parent.AddChild(name, at);
    pickup.Add<TrackObject>();
    auto& collider = pickup.Add<SphereCollider>();
    collider.SetRadius(5);
    collider.isTrigger = true;
    Node& look = pickup.AddChild(name + "Model", {0, 6, 0});
    Show(look, "powerup_" + name, [color](MeshBuilder& kit) { kit.RoundedBox({6, 6, 6}, 1.5f, color); });
    auto& rules = pickup.Add<Pickup>();
    rules.pickupCollider = collider;
    rules.meshRenderer = look.Get<MeshRenderer>();
    return pickup;
}

void Spawn(Node& parent, const LayoutObject& object) {
    Node& node = parent.AddChild("spawn", object.position);
    auto& spawn = node.Add<SpawnUpgrade>();
    PowerUpStandIn<DoubleScoreMultiplierPickup>(node, "doubler", Color::Hex(0x4CC552));
    PowerUpStandIn<FlypackPickup>(node, "jetpack", Color::Hex(0xE2622B));
    PowerUpStandIn<SuperShoesPickup>(node, "shoes", Color::Hex(0x2F9BF0));
    PowerUpStandIn<CoinMagnetPickup>(node, "magnet", Color::Hex(0xC8384F));
    Key(node, LayoutObject{});
    spawn.doubleScoreMultiplier = node.Find("doubler");
    spawn.flypackPickup = node.Find("jetpack");
    spawn.superShoes = node.Find("shoes");
    spawn.magnetBooster = node.Find("magnet");
    spawn.gem = node.Find("key");
}

// A pogo stick standing in a lane: take it to bounce high over what follows.
void Pogo(Node& parent, const LayoutObject& object) {
    if (Resources::Instance().FindTemplate("Pickups/pogo")) {
        PowerUpStandIn<SpringJumpPickup>(parent, "pogo", kGold, object.position);
        return;
    }
    Node& pickup = parent.AddChild("pogo", object.position);
    pickup.Add<TrackObject>();
    auto& collider = pickup.Add<SphereCollider>();
    collider.SetRadius(6);
    collider.SetCenter({0, 6, 0});
    collider.isTrigger = true;
    Node& look = pickup.AddChild("pogoModel", {0, 1, 0});
    Show(look, "pogo", [](MeshBuilder& kit) {
        kit.GroundShade(0, 4);
        kit.Cylinder(0.7f, 14, Color::Hex(0xC8384F), {.at = {0, 8, 0}}, 8);
        for (float y : {2.0f, 3.4f, 4.8f})
            kit.Torus(1.6f, 0.45f, Color::Hex(0xC8CED6), {.at = {0, y, 0}}, 8, 4);
        kit.Cylinder(0.5f, 1.6f, Color::Hex(0x3A3F4A), {.at = {0, 0.8f, 0}}, 6);
        kit.Box({5, 0.8f, 1.6f}, Color::Hex(0x1E2A4A), {.at = {0, 6.2f, 0}}, 0.2f);
        kit.Cylinder(0.6f, 8, Color::Hex(0x1E2A4A), {.at = {0, 15, 0}, .turn = {0, 0, 90}}, 6);
        for (float x : {-4.0f, 4.0f}) kit.Cylinder(0.8f, 2, kGold, {.at = {x, 15, 0}, .turn = {0, 0, 90}}, 6);
    });
    auto& rules = pickup.Add<SpringJumpPickup>();
    rules.pickupCollider = collider;
    rules.meshRenderer = look.Get<MeshRenderer>();
}

void Chest(Node& parent, const LayoutObject& object) {
    Node& node = parent.AddChild("chest", object.position);
    node.Add<TrackObject>();
    auto& chest = node.Add<ChestPickup>();
    auto& collider = node.Add<BoxCollider>();
    collider.SetSize({10, 10, 8});
    collider.SetCenter({0, 5, 0});
    collider.isTrigger = true;
    chest.pickupCollider = collider;
    Node& look = node.AddChild("chestModel");
    Show(look, "chest", [](MeshBuilder& kit) {
        kit.Box({9, 6, 6}, kChestWood, {.at = {0, 3, 0}}, 0.5f);
        kit.RoundedBox({9, 3, 6}, 1.4f, kChestWood, {.at = {0, 7, 0}});
        kit.Box({9.4f, 1, 6.4f}, kGold, {.at = {0, 5.8f, 0}});
    });
    chest.meshRenderer = look.Get<MeshRenderer>();
    // A shaft of gold light over the chest, added to what lies behind it, so that it reads from far
    // down the track without hiding anything; brightest at its foot.
    Node& curtain = node.AddChild("lightCurtain");
    auto& shaft = curtain.Add<MeshRenderer>();
    shaft.mesh = Resources::Instance().Cached<Mesh>("Track/StandIn/chest_light", [] {
        MeshBuilder kit;
        kit.NoGroundShade();
        kit.Cone(6, 3.5f, 20, Color::Hex(0x8A6A1C), {.at = {0, 10, 0}}, 8);
        kit.Cone(3.5f, 1.5f, 40, Color::Hex(0x4A3A10), {.at = {0, 40, 0}}, 8);
        return kit.BuildMesh();
    });
    shaft.SetSharedMaterial(models::GlowMaterial());
    chest.lightCurtain = curtain;
}

void Zone(Node& parent, const LayoutObject& object) {
    const std::string type = object.Text("type", "");
    if (type.empty()) throw LayoutError(object.file, object.line, "a zone needs its type");
    const float length = object.Number("length", 40);
    Vec3 at = object.position;
    if (object.Text("lane", "all") == "all") at.x = 0;
    const float width = object.Text("lane", "all") == "all" ? kThreeLanes : kObstacleWidth;
    Box(parent, "zone", {at.x, at.y + 15, at.z + length / 2}, {width, 30, length}, type, layer::Default,
        true);
}

// A lesson of the tutorial, across all lanes, which speaks as the runner leaves it. On Default, so
// that it is never a crash.
void TutorialZone(Node& parent, const LayoutObject& object) {
    Node& zone = Box(parent, "tutorialZone", {0, 15, object.position.z + 10}, {kThreeLanes, 30, 20},
                     "Tutorial", layer::Default, true);
    zone.Add<TrackObject>();
    auto& lesson = zone.Add<Tutorial>();
    lesson.displayMesh = object.Has("arrow");
    lesson.meshDir = object.Number("arrow", 0);
    lesson.time = object.Number("time", 1);
    lesson.displayText = object.Has("text");
    lesson.text = object.Text("text", "");
    lesson.allowHelmet = object.Text("helmet", "false") == "true";
    lesson.endTutorial = object.Text("end", "false") == "true";
}

}  // namespace

void RegisterStandInObjects(std::map<std::string, PieceObjectBuilder, std::less<>>& kinds) {
    kinds["barrier"] = Barrier;
    kinds["train"] = Train;
    kinds["ramp"] = Ramp;
    kinds["coins"] = Coins;
    kinds["key"] = Key;
    kinds["spawn"] = Spawn;
    kinds["pogo"] = Pogo;
    kinds["chest"] = Chest;
    kinds["zone"] = Zone;
    kinds["tutorial"] = TutorialZone;
}

}  // namespace content::cities
