// The layout's objects that are more rule than model: the power-up spawn points, the chest of a
// chest piece, the trigger zones and the tutorial's lessons, with the colliders, tags, layers and
// names the runner's contacts read.
#include <functional>

#include "content/cities/track_pieces.h"
#include "content/models/track_object_models.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/run/tutorial.h"
#include "game/world/base_o.h"
#include "game/world/chest_pickup.h"
#include "game/world/pickups.h"
#include "game/world/spawn_upgrade.h"
#include "game/world/track_object.h"

namespace content::cities {

namespace {

constexpr float kObstacleWidth = 17;
constexpr float kThreeLanes = 60;
constexpr Color kGold = Color::Hex(0xFFC629);
constexpr Color kChestWood = Color::Hex(0x8A5A33);
constexpr Color kSuperChestBody = Color::Hex(0x8E3FA8);
constexpr Color kSuperChestGem = Color::Hex(0xC65CF2);
constexpr Color kSuperChestEdge = Color::Hex(0x3A1850);

std::shared_ptr<Material> SharedMaterial() {
    return Resources::Instance().Cached<Material>("Track/Chest/material",
                                                  [] { return Material(Shader::Lit); });
}

template <class Model>
void Show(Node& node, std::string_view name, Model model) {
    auto mesh = Resources::Instance().Cached<Mesh>(fmt::format("Track/Chest/{}", name), [model] {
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

// The key's model registered under "Objects/Gem", made with `addOn`'s rules so that both wake
// together; empty when there is no model.
Ref<Node> KeyModel(Node& parent, const std::function<void(Node&)>& addOn) {
    const Template* model = Resources::Instance().FindTemplate("Objects/Gem");
    if (!model) return {};
    Node& made = parent.InstantiateChild(
        [model, &addOn](Node& node) {
            (*model)(node);
            addOn(node);
        },
        "key");
    made.SetLocalPosition({});
    return made;
}

// The key a spawn point may show: the modelled key brings its look, spin, glow and trigger; the
// pickup's rules go on top.
void Key(Node& parent) {
    const auto keyRules = [](Node& node) {
        node.name = "key";
        if (!node.Get<TrackObject>()) node.Add<TrackObject>();
        auto& pickup = node.Add<GemPickup>();
        pickup.pickupCollider = node.Get<Collider>();
        pickup.meshRenderer = node.GetInChildren<MeshRenderer>(Search::IncludeInactive);
        pickup.glow = node.GetInChildren<Glow>(Search::IncludeInactive);
    };
    if (!KeyModel(parent, keyRules)) Log::Error("no key model for {}", parent.Path());
}

// A power-up's modelled pickup, made under the spawn point.
void PowerUp(Node& parent, const std::string& name) {
    const std::string path = "Pickups/" + name;
    if (!Resources::Instance().FindTemplate(path)) {
        Log::Error("no pickup {} for {}", path, parent.Path());
        return;
    }
    Resources::Instance().Instantiate(path, parent)->SetLocalPosition({});
}

void Spawn(Node& parent, const LayoutObject& object) {
    Node& node = parent.AddChild("spawn", object.position);
    auto& spawn = node.Add<SpawnUpgrade>();
    for (const char* name : {"doubler", "jetpack", "shoes", "magnet"}) PowerUp(node, name);
    Key(node);
    spawn.doubleScoreMultiplier = node.Find("doubler");
    spawn.flypackPickup = node.Find("jetpack");
    spawn.superShoes = node.Find("shoes");
    spawn.magnetBooster = node.Find("magnet");
    spawn.gem = node.Find("key");
}

Ref<Node> LightShaft(Node& parent, std::string_view name, Color foot, Color top);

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
    chest.lightCurtain = LightShaft(node, "light", Color::Hex(0x8A6A1C), Color::Hex(0x4A3A10));
}

// The shaft of light that stands over a chest, added to what lies behind it, so that it reads from
// far down the track without hiding anything; brightest at its foot.
Ref<Node> LightShaft(Node& parent, std::string_view name, Color foot, Color top) {
    Node& curtain = parent.AddChild("lightCurtain");
    auto& shaft = curtain.Add<MeshRenderer>();
    shaft.mesh = Resources::Instance().Cached<Mesh>(fmt::format("Track/Chest/{}", name), [foot, top] {
        MeshBuilder kit;
        kit.NoGroundShade();
        kit.Cone(6, 3.5f, 20, foot, {.at = {0, 10, 0}}, 8);
        kit.Cone(3.5f, 1.5f, 40, top, {.at = {0, 40, 0}}, 8);
        return kit.BuildMesh();
    });
    shaft.SetSharedMaterial(models::GlowMaterial());
    return curtain;
}

// A super chest on the track: bigger than a chest piece's, in the gems' purple with gold bands and a
// gem on its lid, under a violet shaft. `type reward` (the default) gives the chest's prizes at the
// end of the run and stays where it stands; `type count` only counts it among the run's pickups.
void SuperChest(Node& parent, const LayoutObject& object) {
    const std::string type = object.Text("type", "reward");
    if (type != "reward" && type != "count")
        throw LayoutError(object.file, object.line,
                          fmt::format("no super chest is of type \"{}\": reward or count", type));
    Node& node = parent.AddChild("superChest", object.position);
    node.Add<TrackObject>();
    IPickup& chest = type == "reward" ? static_cast<IPickup&>(node.Add<SuperChestPickup>())
                                      : static_cast<IPickup&>(node.Add<PickupSuperChest>());
    auto& collider = node.Add<BoxCollider>();
    collider.SetSize({12, 12, 10});
    collider.SetCenter({0, 6, 0});
    collider.isTrigger = true;
    chest.pickupCollider = collider;
    Node& look = node.AddChild("superChestModel");
    Show(look, "superChest", [](MeshBuilder& kit) {
        kit.Box({12.4f, 0.8f, 8.4f}, kSuperChestEdge, {.at = {0, 0.4f, 0}}, 0.3f);
        kit.Box({12, 7, 8}, kSuperChestBody, {.at = {0, 4.3f, 0}}, 0.6f);
        kit.RoundedBox({12, 4, 8}, 2, kSuperChestBody, {.at = {0, 9.6f, 0}});
        for (float x : {-4.2f, 4.2f}) kit.Box({1.4f, 11.6f, 8.6f}, kGold, {.at = {x, 6.2f, 0}}, 0.3f);
        kit.Box({12.6f, 1.2f, 8.6f}, kGold, {.at = {0, 7.8f, 0}}, 0.3f);
        kit.Box({3, 3.4f, 1}, kSuperChestEdge, {.at = {0, 6.6f, -4.2f}}, 0.3f);
        kit.Box({1.8f, 2.2f, 0.6f}, kGold, {.at = {0, 6.6f, -4.6f}}, 0.2f);
        kit.Sphere(1.6f, kSuperChestGem, {.at = {0, 12.4f, 0}}, 6);
    });
    chest.meshRenderer = look.Get<MeshRenderer>();
    LightShaft(node, "superLight", Color::Hex(0x52206C), Color::Hex(0x281036));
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

void RegisterRuleObjects(std::map<std::string, PieceObjectBuilder, std::less<>>& kinds) {
    kinds["spawn"] = Spawn;
    kinds["chest"] = Chest;
    kinds["superchest"] = SuperChest;
    kinds["zone"] = Zone;
    kinds["tutorial"] = TutorialZone;
}

}  // namespace content::cities
