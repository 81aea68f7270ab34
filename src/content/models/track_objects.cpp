/*
 * Builds the node trees for the things a track layout places and registers each builder as a
 * template under the objects folder. A builder takes a root node, gives it colliders, tags and
 * layers for the runner to read, hangs drawn meshes on child nodes, and hands those parts to the
 * game component that runs the object. Parts are therefore added before the component that refers
 * to them. Meshes come from one cache keyed by name, so a name has to spell out whatever shapes
 * the mesh. Cities change only how vehicles look; hit boxes and tags stay the same.
 */
#include "content/models/track_objects.h"

#include <string>

#include "content/models/powerup_pickups.h"
#include "content/models/track_object_models.h"
#include "content/sounds/sound_table.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/air_coins.h"
#include "game/world/base_o.h"
#include "game/world/coin.h"
#include "game/world/coin_bag.h"
#include "game/world/coin_layouts.h"
#include "game/world/coin_pool.h"
#include "game/world/kicked_in_fly.h"
#include "game/world/moving_o.h"
#include "game/world/pickups.h"
#include "game/world/track_object.h"
#include "game/world/tunnel.h"
#include "game/world/wall.h"
#include "game/world/water_board.h"

namespace content::models {
namespace {

constexpr int kPrewarmedCoins = 60;  // Enough for a piece or two before the pool has to make any.
// Reach of a coin's trigger around the drawn coin; the gem adds 0.6 to it.
constexpr float kPickupRadius = 3.4f;
constexpr float kBagSoundVolume = 0.85f;  // As loud as the run's other effects.

// A mesh made once and shared by every copy, so that copies draw as one batch. Its maker may run
// on another thread while a scene is built: it holds all it reads by value.
template <class Make>
std::shared_ptr<Mesh> Shared(std::string_view name, Make make) {
    // The name alone is the key. Two makers under one name would end up sharing whichever mesh was
    // made first, so anything that varies, such as city or carriage count, has to be part of the
    // name.
    return Resources::Instance().CachedAnywhere<Mesh>(std::string("Meshes/") + std::string(name), make);
}

// Size and centre are in the node's own space, and a box is placed by its middle: to stand on the
// ground it needs a centre y of half its height. The collider is returned so that a builder can
// hand it to a component, as the cone and the wall do.
BoxCollider& Box(Node& node, Vec3 size, Vec3 center, bool trigger) {
    auto& box = node.Add<BoxCollider>();
    box.SetSize(size);
    box.SetCenter(center);
    box.isTrigger = trigger;
    return box;
}

// A solid obstacle: its collider node carries the name the missions count and the tag the runner
// reads, off the default layer.
Node& Obstacle(Node& root, const char* name, const char* tag, Vec3 size, Vec3 center) {
    // The hit box sits on a child rather than on the root, so the root keeps its own tag and
    // layer.
    Node& hit = root.AddChild(name);
    hit.tag = tag;
    hit.layer = layer::Obstacle;
    Box(hit, size, center, false);
    return hit;
}

// The trigger by which the runner tells it passed a barrier, on the default layer.
void PassTrigger(Node& root, const char* tag, float depth) {
    // The box spans y 0 to 44, well above the tallest barrier at 26, so a runner who jumps over
    // still passes through it. At a depth of 6 it reaches from z -3 to 3, which is 2 beyond each
    // face of a barrier 2 thick.
    Node& pass = root.AddChild("passTrigger");
    pass.tag = tag;
    pass.layer = layer::Default;
    Box(pass, {kObstacleWidth, 44, depth}, {0, 22, 0}, true);
}

// The maker is a plain function pointer, so this suits only meshes without parameters; those that
// depend on a city or a size call Shared with a lambda. The node is returned so that lamps can
// hang beneath it.
Node& Model(Node& root, const char* mesh, std::shared_ptr<Mesh> (*make)()) {
    Node& model = root.AddChild("model");
    Look(model, Shared(mesh, make), WorldMaterial());
    return model;
}

// Goes on the root, not on the hit node. BuildMovingTrain adds the same two components itself,
// after its body and box.
void FatalRoot(Node& root) {
    root.Add<FlagObject>();
    root.Add<TrackObject>();
}

// The disc is lifted 0.15 so that it does not flicker against the ground. Its mesh is named by the
// radius in tenths, cut to a whole number: radius 5 gives BlobShadow50. Radii that agree to the
// tenth share a mesh. The renderer is written into the caller's field, so the pickup component
// must exist first.
void Shadow(Node& root, float radius, Ref<MeshRenderer>& shadow) {
    Node& node = root.AddChild("shadow", {0, 0.15f, 0});
    const std::string name = "BlobShadow" + std::to_string(static_cast<int>(radius * 10));
    shadow = Look(node, Shared(name, [radius] { return BlobShadowMesh(radius); }), ShadowMaterial());
}

// Each city's trains, buses and cars are meshes of their own, named after the city.
std::shared_ptr<Mesh> TrainShared(std::string_view city, int carriages, bool moving) {
    // City, movement and length all go into the key, as in ParisMovingTrain3, because each of them
    // changes the mesh.
    const std::string name = fmt::format("{}{}{}", city, moving ? "MovingTrain" : "Train", carriages);
    // The city is copied into a string here because the maker may run later, on another thread,
    // when the caller's view may be gone.
    return Shared(name, [city = std::string(city), carriages, moving] {
        const CityLiveries& liveries = LiveriesOf(city);
        return TrainMesh(carriages, moving ? liveries.moving : liveries.standing);
    });
}

// The box grows only in length: three carriages give 16 by 29 by 180.
Vec3 TrainBox(int carriages) {
    return {kTrainWidth, kTrainHeight, kCarriageLength * static_cast<float>(carriages)};
}

// Coin layouts.

void BuildCoinLine(Node& root) {
    // A layout node has neither mesh nor collider of its own; the component does the work.
    root.Add<TrackObject>();
    root.Add<CoinLine>();
}

void BuildCoinPlaceholder(Node& root) {
    root.Add<TrackObject>();
    root.Add<CoinPlaceholder>();
}

void BuildCoinJumpCurve(Node& root, bool shoes) {
    root.Add<TrackObject>();
    // This flag is all that separates the two jump curve templates.
    root.Add<CoinJumpCurve>().superTrainers = shoes;
}

void BuildBoundJumpCoins(Node& root) {
    root.Add<TrackObject>();
    auto& arc = root.Add<BoundJumpCoins>();
    arc.coinX = Curve::Constant(0, 1, 0);
}

// Obstacles.

void BuildBus(Node& root, std::string_view city) {
    FatalRoot(root);
    // One unit narrower than a train but just as high, so its roof is level with a train's. The
    // centre at half the length puts the box from z 0 to 50.
    Obstacle(root, "bus", "HitBus", {kTrainWidth - 1, kBusHeight, kBusLength},
             {0, kBusHeight / 2, kBusLength / 2});
    Look(root.AddChild("model"),
         Shared(fmt::format("{}Bus", city),
                [city = std::string(city)] { return BusMesh(LiveriesOf(city).bus); }),
         WorldMaterial());
}

void BuildCar(Node& root, std::string_view city) {
    FatalRoot(root);
    // Unlike the bus, the car is centred on its root and reaches from z -13 to 13.
    Obstacle(root, "car", "HitCar", {14, kCarHeight, kCarLength}, {0, kCarHeight / 2, 0});
    Node& model = root.AddChild("model");
    Look(model,
         Shared(fmt::format("{}Car", city),
                [city = std::string(city)] { return CarMesh(LiveriesOf(city).car); }),
         WorldMaterial());
    // The lamps are a mesh of their own because they need the lamp material. They do not depend on
    // the livery, so all cities share one.
    Look(model.AddChild("lamps"), Shared("CarLamps", CarLampsMesh), LampMaterial());
}

void BuildFlowerBed(Node& root) {
    FatalRoot(root);
    // No pass trigger is added here; only the three barriers have one.
    Obstacle(root, "flowerBed", "HitFlowerBed", {kObstacleWidth - 1, kFlowerBedHeight, 10},
             {0, kFlowerBedHeight / 2, 0});
    Model(root, "FlowerBed", FlowerBedMesh);
}

void BuildJumpBarrier(Node& root) {
    FatalRoot(root);
    Obstacle(root, "blocker_jump", "HitBarrier", {kObstacleWidth, kJumpBarrierHeight, 2},
             {0, kJumpBarrierHeight / 2, 0});
    PassTrigger(root, "JumpBarrier", 6);
    Model(root, "JumpBarrier", JumpBarrierMesh);
}

void BuildRollBarrier(Node& root) {
    FatalRoot(root);
    // The board is 26 - 8 = 18 high and its centre lies at 8 + 9 = 17, so the box spans y 8 to 26
    // and leaves the gap below 8 open for a rolling runner.
    constexpr float board = kRollBarrierTop - kRollBarrierBottom;
    Obstacle(root, "blocker_roll", "HitBarrier", {kObstacleWidth, board, 2},
             {0, kRollBarrierBottom + board / 2, 0});
    PassTrigger(root, "RollBarrier", 6);
    Model(root, "RollBarrier", RollBarrierMesh);
}

void BuildHighBarrier(Node& root) {
    FatalRoot(root);
    // The box starts at the ground, so there is no gap to roll through, and the pass trigger still
    // reaches 18 above its top.
    Obstacle(root, "blocker_standard", "HitBarrier", {kObstacleWidth, kHighBarrierHeight, 2.4f},
             {0, kHighBarrierHeight / 2, 0});
    PassTrigger(root, "JumpHighBarrier", 6);
    Model(root, "HighBarrier", HighBarrierMesh);
}

void BuildLightSignal(Node& root) {
    FatalRoot(root);
    // Hits count as barrier hits by the tag, though the signal has no pass trigger.
    Obstacle(root, "lightSignal", "HitBarrier", {kObstacleWidth, 34, 8}, {0, 17, 0});
    Node& model = Model(root, "LightSignal", LightSignalMesh);
    Look(model.AddChild("lamps"), Shared("SignalLamps", SignalLampsMesh), LampMaterial());
}

// Bushes and power boxes only trip the runner: a trigger off the default layer, named for missions.
void BuildTrip(Node& root, const char* name, Vec3 size, const char* mesh, std::shared_ptr<Mesh> (*make)()) {
    // There is no FlagObject, since this does not kill, and the box is a trigger, so it does not
    // block the runner.
    root.Add<TrackObject>();
    Node& trip = root.AddChild(name);
    trip.layer = layer::Obstacle;
    Box(trip, size, {0, size.y / 2, 0}, true);
    Model(root, mesh, make);
}

// A traffic cone left on the track: the runner kicks it away down the track, and runs on.
void BuildTrafficCone(Node& root) {
    root.Add<TrackObject>();
    root.layer = layer::Default;
    // The trigger sits on the root itself, and the same box is handed to KickedInFly below.
    auto& box = Box(root, {8, 12, 8}, {0, 6, 0}, true);
    auto& kicked = root.Add<KickedInFly>();
    kicked.col = box;
    kicked.kickedClip = std::string(sounds::kKickedFly);
    Model(root, "TrafficCone", TrafficConeMesh);
}

void BuildWaterBoard(Node& root) {
    // The board's own node is moved by its set-up, so it sits under a holder that the layout places.
    Node& holder = root.AddChild("waterBoard");
    holder.Add<TrackObject>();
    // The trigger belongs to the holder, so it keeps covering z 0 to 60 when the board beneath it
    // is moved.
    Box(holder, {14, 10, 60}, {0, 5, 30}, true);
    Node& board = holder.AddChild("board", {0, 0, 15});
    Look(board, Shared("WaterBoard", WaterBoardMesh), WorldMaterial());
    holder.Add<WaterBoard>().target = Ref<Node>(board);
}

void BuildRamp(Node& root) {
    FatalRoot(root);
    Node& ramp = root.AddChild("ramp");
    // The slope is tagged as ground and kept off the obstacle layer, so that it reads as a surface
    // to run on.
    ramp.tag = "Ground";
    ramp.layer = layer::Default;
    // The collider rises to the train's roof height over the ramp's length. The mesh below takes
    // the same rise; change one without the other and the runner would float over the drawn slope
    // or sink into it.
    ramp.Add<RampCollider>().SetSlope({kRampLength, kTrainHeight, kTrainWidth, 2});
    Look(root.AddChild("model"), Shared("Ramp", [] { return RampMesh(kTrainHeight); }), WorldMaterial());
}

void BuildTunnel(Node& root, Tunnel::TunnelType type) {
    root.layer = layer::Default;
    // Covers the three lanes and a margin, 3 * 17 + 10 = 61 wide, from z 0 to 200.
    Box(root, {3 * kObstacleWidth + 10, 40, 200}, {0, 20, 100}, true);
    auto& tunnel = root.Add<Tunnel>();
    tunnel.type = type;
    // A plain tunnel has no change of height, so its start, end and fade nodes stay unset.
    if (type == Tunnel::TunnelType::Tunnel) return;
    // A stair climbs or drops over its length; the fade runs over its second half.
    constexpr float kStairRise = 40;
    // Going up, the end lies at y 40 and the fade node at y 20, halfway along; going down, the
    // same values are negative.
    const float rise = type == Tunnel::TunnelType::Upstair ? kStairRise : -kStairRise;
    tunnel.start = Ref<Node>(root.AddChild("start"));
    tunnel.end = Ref<Node>(root.AddChild("end", {0, rise, 200}));
    tunnel.fadeInOut = Ref<Node>(root.AddChild("fadeInOut", {0, rise / 2, 100}));
}

void BuildWall(Node& root, SwipeDir side) {
    root.Add<TrackObject>();
    root.layer = layer::Default;
    // A trigger along the wall's whole length, z 0 to 400, centred on the root in x; the side it
    // stands on comes from where the layout puts the root.
    auto& box = Box(root, {8, 12, 400}, {0, 6, 200}, true);
    auto& wall = root.Add<Wall>();
    wall.bCollider = box;
    wall.swipeDir = side;
    // Left takes the first track and right the third, so the side and the index must be changed
    // together.
    wall.trackIndex = side == SwipeDir::Left ? 0 : 2;
    wall.height = 20;
    // The hint, for a player's first walls in each city: a line and an arrow pointing at the wall.
    wall.displayText = true;
    wall.text = "TUTORIAL_WALL_RUN";
    wall.displayMesh = true;
    wall.meshDir = side == SwipeDir::Left ? 90 : -90;
}

}  // namespace

// The renderer shares ownership of both mesh and material. Setting the shared material, rather
// than one for this copy, is what lets copies batch.
MeshRenderer& Look(Node& node, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

void BuildCoin(Node& root) {
    root.Add<TrackObject>();
    root.layer = layer::Default;
    // The drawn coin is the first child, lifted off the surface the root sits on.
    Node& pivot = root.AddChild("pivot", {0, kCoinLift, 0});
    auto& coinLook = Look(pivot, Shared("Coin", CoinMesh), CoinMaterial());
    // Set 0.6 behind the coin and beside the pivot rather than under it, so that the spin does not
    // turn it.
    Node& glowNode = root.AddChild("glow", {0, kCoinLift, 0.6f});
    Look(glowNode, Shared("CoinGlow", CoinGlowMesh), GlowMaterial());
    auto& glow = glowNode.Add<Glow>();
    auto& sphere = root.Add<SphereCollider>();
    sphere.isTrigger = true;
    sphere.SetRadius(kPickupRadius);
    // Centred on the drawn coin, not on the root: with radius 3.4 at height 5 it covers y 1.6 to
    // 8.4.
    sphere.SetCenter({0, kCoinLift, 0});
    auto& coin = root.Add<Coin>();
    // These references tie the coin to the parts made above; a new visible part that the coin must
    // control has to be passed on here too.
    coin.meshRenderer = coinLook;
    coin.glow = glow;
    coin.pickupCollider = sphere;
    Shadow(root, 2.6f, coin.shadow);
    root.Add<PickupRotate>().target = Ref<Node>(pivot);
}

void BuildCoinBag(Node& root) {
    root.Add<TrackObject>();
    root.layer = layer::Default;
    Node& pivot = root.AddChild("pivot", {0, 1, 0});
    auto& bagLook = Look(pivot, Shared("CoinBag", CoinBagMesh), WorldMaterial());
    Node& glowNode = root.AddChild("glow", {0, 5, 1});
    Look(glowNode, Shared("CoinGlow", CoinGlowMesh), GlowMaterial());
    auto& glow = glowNode.Add<Glow>();
    Node& sparkleNode = root.AddChild("sparkle", {0, 7, 0});
    auto& sparkle = sparkleNode.Add<ParticleSystem>();
    // Silent until played; the bag gets the system below. Each particle shrinks from 1.1 to 0.1
    // over its life.
    sparkle.playOnAwake = false;
    sparkle.rate = 6;
    sparkle.coneAngle = 60;
    sparkle.speed = 4;
    sparkle.lifetime = 0.9f;
    sparkle.size = 1.1f;
    sparkle.endSize = 0.1f;
    sparkle.color = Color::Hex(0xFFF1B0);
    sparkle.endColor = Color::Hex(0xFFC21A, 0);
    auto& sphere = root.Add<SphereCollider>();
    sphere.isTrigger = true;
    // A larger reach than a coin's: radius 5 around height 5 covers y 0 to 10.
    sphere.SetRadius(5);
    sphere.SetCenter({0, 5, 0});
    auto& burst = root.Add<AudioSource>();
    burst.clip = sounds::LoadSound(sounds::kCoinBag);
    burst.playOnAwake = false;
    burst.volume = kBagSoundVolume;
    auto& bag = root.Add<CoinBag>();
    bag.meshRenderer = bagLook;
    bag.glow = glow;
    bag.pickupCollider = sphere;
    bag.particleSystem = sparkle;
    Shadow(root, 5, bag.shadow);
    auto& spin = root.Add<PickupRotate>();
    spin.target = Ref<Node>(pivot);
    // The bag sets its own spin speed, where coin and gem keep the component's default.
    spin.speed = 90;
}

void BuildGemLook(Node& root) {
    root.Add<TrackObject>();
    root.layer = layer::Default;
    // Everything on the gem sits one unit higher than on a coin, at y 6; pivot, glow and trigger
    // have to move together.
    Node& pivot = root.AddChild("pivot", {0, kCoinLift + 1, 0});
    Look(pivot, Shared("Gem", GemMesh), GemMaterial());
    Node& glowNode = root.AddChild("glow", {0, kCoinLift + 1, 0.8f});
    Look(glowNode, Shared("GemGlow", GemGlowMesh), GlowMaterial());
    glowNode.Add<Glow>();
    // Made by hand because no component here has a shadow field to fill. The name follows the
    // scheme in Shadow, so radius 3 is BlobShadow30.
    Look(root.AddChild("shadow", {0, 0.15f, 0}), Shared("BlobShadow30", [] { return BlobShadowMesh(3); }),
         ShadowMaterial());
    auto& sphere = root.Add<SphereCollider>();
    sphere.isTrigger = true;
    sphere.SetRadius(kPickupRadius + 0.6f);
    sphere.SetCenter({0, kCoinLift + 1, 0});
    root.Add<PickupRotate>().target = Ref<Node>(pivot);
}

void BuildCoinPool(Node& root) {
    for (int i = 0; i < kPrewarmedCoins; ++i) {
        Node& coin = root.InstantiateChild(BuildCoin, "coin");
        // Coins are parked in a row 20 apart, from x 0 to -1180. Their triggers are 6.8 across, so
        // parked coins never touch one another.
        coin.SetPosition({-20.0f * static_cast<float>(i), CoinPool::kParkedY, 0});
    }
    // Added once the parked coins are its node's children, and given the same builder, so coins
    // made later match them.
    root.Add<CoinPool>().coinTemplate = BuildCoin;
}

void BuildTrain(Node& root, int carriages, std::string_view city) {
    FatalRoot(root);
    const Vec3 box = TrainBox(carriages);
    // Two carriages give a box from z 0 to 120, with the near end at the root.
    Obstacle(root, "train", "HitTrain", box, {0, box.y / 2, box.z / 2});
    Look(root.AddChild("model"), TrainShared(city, carriages, false), WorldMaterial());
}

void BuildMovingTrain(Node& root, int carriages, std::string_view city) {
    // The body comes first and carries no collider; the hit box stays on the root, which the
    // mover shrinks to the stretch where runner and body meet.
    Node& body = root.AddChild("body");
    Look(body, TrainShared(city, carriages, true), WorldMaterial());
    Look(body.AddChild("lamps"), Shared("TrainLamps", TrainLampsMesh), LampMaterial());
    // Tag and layer go on the root here because the hit box is there, where the other obstacles
    // use a child.
    root.tag = "HitMovingTrain";
    root.layer = layer::Obstacle;
    const Vec3 box = TrainBox(carriages);
    // Starts at the full length of the train, before the mover changes it.
    Box(root, box, {0, box.y / 2, box.z / 2}, false);
    root.Add<FlagObject>();
    root.Add<TrackObject>();
    auto& train = root.Add<MovingTrain>();
    train.trainCount = static_cast<float>(carriages);
    train.trianPassClip = Resources::Instance().Load<AudioClip>(std::string(sounds::kSoundsFolder) +
                                                                std::string(sounds::kTrainPass));
}

std::string VehicleFolder(std::string_view city) {
    // The match is exact, so a misspelt city gets an empty folder and with it the start city's
    // vehicles.
    for (const std::string_view own : CitiesWithLiveries())
        if (own == city) return std::string(city) + "/";
    return {};
}

void RegisterTrackObjects(Resources& resources) {
    // Names are given without the folder, which is put in front here.
    const auto add = [&resources](std::string_view name, Template build) {
        resources.AddTemplate(std::string(kObjectsFolder) + std::string(name), std::move(build));
    };
    add("Coin", BuildCoin);
    add("CoinBag", BuildCoinBag);
    add("CoinPool", BuildCoinPool);
    add("Gem", BuildGemLook);
    // The start city's vehicles under their plain names, every other city's under its own folder.
    const auto vehicles = [&add](std::string_view city, const std::string& folder) {
        for (int n = 1; n <= kMaxCarriages; ++n) {
            // The stored template keeps the city as a view, so the text behind it must live as
            // long as the templates do, as a literal does.
            add(folder + "Train" + std::to_string(n), [n, city](Node& root) { BuildTrain(root, n, city); });
            add(folder + "MovingTrain" + std::to_string(n),
                [n, city](Node& root) { BuildMovingTrain(root, n, city); });
        }
        // The plain name builds the same three carriages as Train3 and shares its mesh, since the
        // mesh is named by count and not by template.
        add(folder + "Train", [city](Node& root) { BuildTrain(root, 3, city); });
        add(folder + "MovingTrain", [city](Node& root) { BuildMovingTrain(root, 3, city); });
        add(folder + "Bus", [city](Node& root) { BuildBus(root, city); });
        add(folder + "Car", [city](Node& root) { BuildCar(root, city); });
    };
    // The empty folder matches what VehicleFolder returns for this city, so a lookup through it
    // finds these names.
    vehicles("NewYork", "");
    for (const std::string_view city : CitiesWithLiveries()) vehicles(city, VehicleFolder(city));
    add("FlowerBed", BuildFlowerBed);
    add("JumpBarrier", BuildJumpBarrier);
    add("RollBarrier", BuildRollBarrier);
    add("HighBarrier", BuildHighBarrier);
    add("LightSignal", BuildLightSignal);
    // The lower-case name is the node the missions count; the other is the key of the mesh.
    add("Bush", [](Node& root) { BuildTrip(root, "bush", {kObstacleWidth, 12, 8}, "Bush", BushMesh); });
    add("PowerBox", [](Node& root) { BuildTrip(root, "powerbox", {14, 14, 8}, "PowerBox", PowerBoxMesh); });
    add("WaterBoard", BuildWaterBoard);
    add("TrafficCone", BuildTrafficCone);
    add("Ramp", BuildRamp);
    add("CoinLine", BuildCoinLine);
    add("CoinPlaceholder", BuildCoinPlaceholder);
    add("CoinJumpCurve", [](Node& root) { BuildCoinJumpCurve(root, false); });
    add("CoinJumpCurveShoes", [](Node& root) { BuildCoinJumpCurve(root, true); });
    add("BoundJumpCoins", BuildBoundJumpCoins);
    add("Tunnel", [](Node& root) { BuildTunnel(root, Tunnel::TunnelType::Tunnel); });
    add("Upstair", [](Node& root) { BuildTunnel(root, Tunnel::TunnelType::Upstair); });
    add("Downstair", [](Node& root) { BuildTunnel(root, Tunnel::TunnelType::Downstair); });
    add("WallLeft", [](Node& root) { BuildWall(root, SwipeDir::Left); });
    add("WallRight", [](Node& root) { BuildWall(root, SwipeDir::Right); });
    RegisterPowerUpPickups(resources);
}

}  // namespace content::models
