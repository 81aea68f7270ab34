// The builders of the layout lines that place modelled objects: each places the object's template
// at the line's lane and z, with the line's own values.
//
//     coins        lane mid z 40 count 8 step 15        a flat row; `arc H` lays it as a jump arc
//     coin         lane left z 90                       one coin
//     coinbag      lane right z 300
//     key          lane mid z 500
//     barrier      lane left z 200 type jump|roll|high
//     train        lane right z 120 cars 3
//     movingtrain  lane mid z 900 cars 2 speed 1 stop 100    `stop` makes it brake and stand there
//     ramp, bus, car, flowerbed, signal, bush, powerbox, waterboard
//     cone         lane left z 260                      a traffic cone, kicked away by a runner in its lane
//     pogo         lane mid z 300                       a pogo stick, with the mystery box at its landing
//     raft         lane mid z 120                       a raft, ridden until the run stops it
//     boundcoins   lane mid z 80 height 70 distance 400 free 5   coins along a bound pad's jump
#include <algorithm>

#include "content/cities/track_pieces.h"
#include "content/models/track_object_models.h"
#include "content/models/track_objects.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/air_coins.h"
#include "game/world/coin_layouts.h"
#include "game/world/moving_o.h"
#include "game/world/pickups.h"

namespace content::models {
namespace {

// The template under kObjectsFolder, built where the line puts it, so that what remembers its
// starting pose at creation remembers this one.
Node& Place(Node& parent, const LayoutObject& object, std::string_view name, const Template& extra = {}) {
    const std::string path = std::string(kObjectsFolder) + std::string(name);
    const Template* build = Resources::Instance().FindTemplate(path);
    if (!build) throw LayoutError(object.file, object.line, fmt::format("no template {}", path));
    const Vec3 at = object.position;
    const Template whole = *build;
    return parent.InstantiateChild(
        [whole, extra, at](Node& node) {
            node.SetLocalPosition(at);
            whole(node);
            if (extra) extra(node);
        },
        std::string(name.substr(name.rfind('/') + 1)));  // A city's folder is no part of the node's name.
}

void Coins(Node& parent, const LayoutObject& object) {
    const int count = std::max(object.Integer("count", 5), 1);
    const float step = object.Number("step", 15);
    if (step <= 0) throw LayoutError(object.file, object.line, "coins need a step above 0");
    const float arc = object.Number("arc", 0);
    if (arc > 0) {
        Place(parent, object, "CoinJumpCurve", [step, arc](Node& node) {
            auto& curve = *node.Get<CoinJumpCurve>();
            curve.coinSpacing = step;
            curve.superTrainers = arc > 30;  // Higher than a plain jump reaches: the shoes' arc.
        });
        return;
    }
    Place(parent, object, "CoinLine", [count, step](Node& node) {
        auto& line = *node.Get<CoinLine>();
        line.coinSpacing = step;
        // Half a step past the last coin, so that exactly `count` fit.
        line.length = (static_cast<float>(count) - 0.5f) * step;
    });
}

// The coins up along a bound pad's jump: lay it where the pad is, with the pad's height and distance,
// and `free` names a row of the arc left empty for something else.
void BoundCoins(Node& parent, const LayoutObject& object) {
    const float height = object.Number("height", 70);
    const float distance = object.Number("distance", 400);
    if (height <= 0 || distance <= 0)
        throw LayoutError(object.file, object.line, "a bound arc needs a height and a distance above 0");
    const int free = object.Integer("free", 0);
    Place(parent, object, "BoundJumpCoins", [height, distance, free](Node& node) {
        auto& arc = *node.Get<BoundJumpCoins>();
        arc.jumpHeight = height;
        arc.jumpDistance = distance;
        arc.randomPickupPosition = free;
    });
}

void Barrier(Node& parent, const LayoutObject& object) {
    const std::string type = object.Text("type", "jump");
    const char* name = type == "jump"   ? "JumpBarrier"
                       : type == "roll" ? "RollBarrier"
                       : type == "high" ? "HighBarrier"
                                        : nullptr;
    if (!name)
        throw LayoutError(object.file, object.line,
                          fmt::format("no barrier is of type \"{}\": jump, roll or high", type));
    Place(parent, object, name);
}

int Cars(const LayoutObject& object) {
    const int cars = object.Integer("cars", 3);
    if (cars < 1 || cars > kMaxCarriages)
        throw LayoutError(object.file, object.line, fmt::format("a train has 1 to {} cars", kMaxCarriages));
    return cars;
}

void StandingTrain(Node& parent, const LayoutObject& object) {
    Place(parent, object, VehicleFolder(object.city) + "Train" + std::to_string(Cars(object)));
}

void MovingTrainKind(Node& parent, const LayoutObject& object) {
    const float speed = object.Number("speed", 1);
    if (speed <= 0) throw LayoutError(object.file, object.line, "a moving train needs a speed above 0");
    const bool stops = object.Has("stop");
    const int stop = object.Integer("stop", 0);
    const std::string name = VehicleFolder(object.city) + "MovingTrain" + std::to_string(Cars(object));
    Place(parent, object, name, [speed, stops, stop](Node& node) {
        auto& train = *node.Get<MovingTrain>();
        train.speed = speed;
        train.willStop = stops;
        train.distanceWhenStop = stop;
    });
}

void Key(Node& parent, const LayoutObject& object) {
    Place(parent, object, "Gem", [](Node& node) {
        auto& gem = node.Add<GemPickup>();
        gem.meshRenderer = node.Find("pivot")->Get<MeshRenderer>();
        gem.glow = node.Find("glow")->Get<Glow>();
        gem.pickupCollider = node.Get<SphereCollider>();
    });
}

template <const char* kName>
void Simple(Node& parent, const LayoutObject& object) {
    Place(parent, object, kName);
}

// A vehicle in the livery of the piece's city.
template <const char* kName>
void Vehicle(Node& parent, const LayoutObject& object) {
    Place(parent, object, VehicleFolder(object.city) + kName);
}

constexpr char kCoin[] = "CoinPlaceholder", kCoinBag[] = "CoinBag", kRamp[] = "Ramp", kBus[] = "Bus",
               kCar[] = "Car", kFlowerBed[] = "FlowerBed", kSignal[] = "LightSignal", kBush[] = "Bush",
               kPowerBox[] = "PowerBox", kCone[] = "TrafficCone", kWaterBoard[] = "WaterBoard",
               kPogo[] = "Pogo", kRaft[] = "Raft";

}  // namespace

void RegisterTrackObjectKinds() {
    auto& kinds = cities::PieceObjectKinds();
    kinds["coins"] = Coins;
    kinds["coin"] = Simple<kCoin>;
    kinds["coinbag"] = Simple<kCoinBag>;
    kinds["key"] = Key;
    kinds["barrier"] = Barrier;
    kinds["train"] = StandingTrain;
    kinds["movingtrain"] = MovingTrainKind;
    kinds["ramp"] = Simple<kRamp>;
    kinds["bus"] = Vehicle<kBus>;
    kinds["car"] = Vehicle<kCar>;
    kinds["flowerbed"] = Simple<kFlowerBed>;
    kinds["signal"] = Simple<kSignal>;
    kinds["bush"] = Simple<kBush>;
    kinds["powerbox"] = Simple<kPowerBox>;
    kinds["cone"] = Simple<kCone>;
    kinds["waterboard"] = Simple<kWaterBoard>;
    kinds["pogo"] = Simple<kPogo>;
    kinds["raft"] = Simple<kRaft>;
    kinds["boundcoins"] = BoundCoins;
}

}  // namespace content::models
