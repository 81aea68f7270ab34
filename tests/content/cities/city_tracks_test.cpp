// Every city's authored track: each has what a run needs, every layout has a way through for a
// person who needs a quarter of a second between moves, and a long run can be laid in every city.
#include <functional>
#include <map>
#include <set>

#include "content/cities/cities.h"
#include "content/cities/track_pieces.h"
#include "content/models/track_objects.h"
#include "engine/host/preferences.h"
#include "game/core/player_info.h"
#include "game/powerups/powerup_pickups.h"
#include "game/world/chest_pickup.h"
#include "game/world/city.h"
#include "game/world/i_pickup.h"
#include "game/world/mine_black_cat_controller.h"
#include "game/world/spawn_upgrade.h"
#include "game/world/track.h"
#include "game/world/track_controller.h"
#include "game/world/track_layout.h"
#include "game/world/tunnel.h"
#include "support/app_test.h"

namespace content::cities {
namespace {

struct CityCase {
    std::string name;
    int order;
    int normals;  // At least this many normal layouts.
    bool surface;
};

const CityCase kCities[] = {
    {"Paris", 1, 24, true},
    {"Bangkok", 2, 24, true},
    {"Mine", 3, 8, false},
};

class CityTracks : public AppTest {
protected:
    CityTracks() {
        models::RegisterTrackObjects(Resources::Instance());
        models::RegisterTrackObjectKinds();
        RegisterCities(Resources::Instance());
        controller = Node::Create("track controller").Add<TrackController>();
    }

    Ref<Track> Load(const std::string& city) {
        const Ref<Node> node = Resources::Instance().Instantiate("Cities/" + city);
        return node ? node->Get<Track>() : Ref<Track>();
    }

    Ref<TrackController> controller;
};

float Length(const std::vector<Ref<TrackPiece>>& pieces) {
    float total = 0;
    for (const Ref<TrackPiece>& piece : pieces) total += piece->zSize;
    return total;
}

TEST_F(CityTracks, EachCityHasWhatARunNeeds) {
    for (const CityCase& c : kCities) {
        SCOPED_TRACE(c.name);
        const Ref<Track> track = Load(c.name);
        EXPECT_FALSE(Logged("Tracks/" + c.name));
        ASSERT_TRUE(track && track->city);
        EXPECT_EQ(track->city->order, c.order);
        int normals = 0;
        for (auto& [order, subScene] : track->subScenes) {
            SCOPED_TRACE(order);
            auto& lists = subScene->TrackPieces();
            const std::vector<Ref<TrackPiece>>& normal = lists[TrackPieceType::Normal];
            normals += static_cast<int>(normal.size());
            // A way in, then pieces that stay drawable for as long as the sub-scene runs.
            int entries = 0;
            float longest = 0, open = 0;
            for (const Ref<TrackPiece>& piece : normal) {
                longest = std::max(longest, piece->zSize);
                if (piece->zMinimum == 0) {
                    ++entries;
                    EXPECT_GE(piece->zSize, 500);
                } else {
                    EXPECT_FALSE(piece->zMaximumActive) << piece->node().name;
                    open += piece->zSize;
                }
            }
            EXPECT_GE(entries, 1);
            EXPECT_GT(open, track->aheadDistance + track->cleanUpDistance + longest);
            if (subScene->allowFlypack) {
                EXPECT_EQ(lists[TrackPieceType::Jetpacklanding].size(), 1u);
                EXPECT_GE(Length(lists[TrackPieceType::Jetpack]), 440 * (1.5f + 20));
            }
            if (track->subScenes.size() > 1) {
                EXPECT_FALSE(lists[TrackPieceType::SubsceneTransition].empty());
            }
            if (c.surface) {
                ASSERT_FALSE(lists[TrackPieceType::Chest].empty());
                for (const Ref<TrackPiece>& chest : lists[TrackPieceType::Chest])
                    EXPECT_EQ(chest->node().GetAllInChildren<ChestPickup>(Search::IncludeInactive).size(),
                              1u);
            } else {
                EXPECT_TRUE(lists[TrackPieceType::Chest].empty());
                EXPECT_FALSE(subScene->allowFlypack);
            }
            // Every portal leads to another city, through a gate across all lanes.
            if (subScene->allowCityEnd) {
                EXPECT_FALSE(lists[TrackPieceType::CityTransition].empty());
            }
            for (const Ref<TrackPiece>& portal : lists[TrackPieceType::CityTransition]) {
                EXPECT_NE(portal->nextCityOrder, c.order);
                EXPECT_GE(portal->nextCityOrder, 0);
                EXPECT_LE(portal->nextCityOrder, 3);
                EXPECT_EQ(portal->node().GetAllInChildren<TransltionPickup>(Search::IncludeInactive).size(),
                          1u);
            }
        }
        EXPECT_GE(normals, c.normals + static_cast<int>(track->subScenes.size()));
    }
}

// The ride ends and the gate lies more than 700 before the piece's end, so that leaving the mine,
// where the runner is not moved, lays nothing of the next city under the track still ahead.
TEST_F(CityTracks, TheMineEndsItsRideAndLeavesWellBeforeItsExitPieceEnds) {
    const Ref<Track> track = Load("Mine");
    ASSERT_TRUE(track);
    const auto& exits = track->CurrentSubScene()->TrackPieces()[TrackPieceType::CityTransition];
    ASSERT_FALSE(exits.empty());
    for (const Ref<TrackPiece>& exit : exits) {
        const auto ends = exit->node().GetAllInChildren<MineCarExitPickUp>(Search::IncludeInactive);
        const auto gates = exit->node().GetAllInChildren<TransltionPickup>(Search::IncludeInactive);
        ASSERT_EQ(ends.size(), 1u);
        ASSERT_EQ(gates.size(), 1u);
        const float exitZ = ends[0]->node().LocalPosition().z, gateZ = gates[0]->node().LocalPosition().z;
        EXPECT_LE(exitZ, gateZ);
        EXPECT_LT(gateZ, exit->zSize - 700);
        EXPECT_EQ(exit->nextCityOrder, 0);
    }
}

// The set piece: its trigger is a plain trigger, not taken for a pickup; a pad in each lane throws
// the runner to a landing point, with a cart to board just past it, and the cart of each lane is
// the one the passage down leaves in view.
TEST_F(CityTracks, TheMinesSetPieceLeadsFromEachLaneToACartInThatLane) {
    const Ref<Track> track = Load("Mine");
    ASSERT_TRUE(track);
    const auto cats = track->node().GetAllInChildren<MineBlackCatController>(Search::IncludeInactive);
    ASSERT_EQ(cats.size(), 1u);
    const MineBlackCatController& cat = *cats[0];
    EXPECT_FALSE(cat.node().GetInChildren<IPickup>(Search::IncludeInactive));
    EXPECT_TRUE(cat.cameraBC && cat.blackCatTrans && cat.boomCopy && cat.boxCollider);
    EXPECT_TRUE(cat.hide && cat.IsBalckCat);
    ASSERT_EQ(cat.mineCarObj.size(), 3u);
    Node& piece = *cat.node().Parent();
    const auto pads = piece.GetAllInChildren<MineBoundJumpPickUp>(Search::IncludeInactive);
    ASSERT_EQ(pads.size(), 3u);
    for (std::size_t lane = 0; lane < 3; ++lane) {
        const MineBoundJumpPickUp& pad = *pads[lane];
        ASSERT_TRUE(pad.EndTrans);
        const Vec3 from = pad.node().LocalPosition(), to = pad.EndTrans->LocalPosition();
        EXPECT_EQ(from.x, to.x);
        EXPECT_GT(to.z, from.z + 200);
        const Node& cart = *cat.mineCarObj[lane];
        EXPECT_EQ(cart.LocalPosition().x, -20.0f + 20.0f * static_cast<float>(lane));
        EXPECT_GT(cart.LocalPosition().z, to.z);
        ASSERT_TRUE(cart.Get<MineCarPickUP>());
        EXPECT_TRUE(cart.Get<MineCarPickUP>()->IsEnter);
    }
    // The passage down runs on past the trigger, so that no swipe moves the runner off its lane's
    // cart before the leap.
    const auto stairs = piece.GetAllInChildren<Tunnel>(Search::IncludeInactive);
    ASSERT_FALSE(stairs.empty());
    EXPECT_EQ(stairs[0]->type, Tunnel::TunnelType::Downstair);
    EXPECT_GT(stairs[0]->end->LocalPosition().z + stairs[0]->node().LocalPosition().z,
              pads[0]->node().LocalPosition().z);
}

TEST_F(CityTracks, ALongRunIsLaidInEveryCityWithItsChestsAndSubScenes) {
    PlayerInfo::Instance().SetTutorialStep(1);
    Load("NewYork");
    for (const CityCase& c : kCities) Load(c.name);
    for (const CityCase& c : kCities) {
        SCOPED_TRACE(c.name);
        SpawnUpgradeManager::Instance().Restart();
        controller->Restart();
        controller->ResetALLtrack();
        controller->nextTrackOrder = c.order;
        controller->ChangeToNextCity(true);
        const float start = controller->trackPieceZ;
        controller->LayTrackPieces(start);
        std::set<std::string> seen;
        std::set<int> subScenes;
        int chests = 0;
        float laidTo = start;
        for (float z = start; z < start + 14000; z += 8) {
            controller->LayTrackPieces(z);
            for (const Ref<TrackPiece>& piece : controller->activeTrackPieces) {
                const TrackPiece& laid = *piece;
                if (laid.node().Position().z < laidTo - 0.01f) continue;
                laidTo = laid.node().Position().z + laid.zSize;
                seen.insert(laid.node().name);
                subScenes.insert(laid.subscene);
                if (laid.trackPieceType == TrackPieceType::Chest) ++chests;
            }
            // Laid end to end: no gap, and no piece over the one before it.
            for (std::size_t i = 1; i < controller->activeTrackPieces.size(); ++i) {
                const TrackPiece& a = *controller->activeTrackPieces[i - 1];
                const TrackPiece& b = *controller->activeTrackPieces[i];
                ASSERT_NEAR(b.node().Position().z, a.node().Position().z + a.zSize, 0.01f)
                    << a.node().name << " then " << b.node().name;
            }
            if (static_cast<int>(z) % 32 == 0) Step();
        }
        EXPECT_GT(controller->trackPieceZ, start + 14000);
        EXPECT_GE(seen.size(), c.surface ? 16u : 8u);
        EXPECT_EQ(subScenes.size(), c.surface ? 2u : 1u);
        // The chests fall due at 3500 and 11000, but never in the mine.
        EXPECT_EQ(chests, c.surface ? 2 : 0);
        EXPECT_EQ(controller->GetCurrentCity()->order, c.order);
    }
}

// Lays a run of `length` from its start, taking every portal the runner reaches as the portal's
// pickup does, and answers the orders of the cities the run was in, in turn. Pieces lie end to end,
// with the one gap a change of city leaves.
std::vector<int> LayWithPortals(TrackController& controller, float length, std::function<void()> step) {
    SpawnUpgradeManager::Instance().Restart();
    controller.Restart();
    controller.ResetALLtrack();
    controller.LayTrackPieces(0);
    std::vector<int> cities{controller.GetCurrentCity()->order};
    constexpr float kGap = 180, kDropIn = 250, kStride = 16;
    float z = 0, laidTo = 0;
    for (int frame = 0; z < length; ++frame, z += kStride) {
        controller.LayTrackPieces(z);
        for (const Ref<TrackPiece>& piece : controller.activeTrackPieces) {
            const TrackPiece& laid = *piece;
            const float from = laid.node().Position().z;
            if (from + laid.zSize <= laidTo + 0.01f) continue;
            EXPECT_TRUE(std::abs(from - laidTo) < 0.01f || std::abs(from - laidTo - kGap) < 0.01f)
                << laid.node().name << " laid at " << from << " after track to " << laidTo;
            laidTo = from + laid.zSize;
        }
        const Ref<TrackPiece> portal = [&] {
            for (const Ref<TrackPiece>& piece : controller.activeTrackPieces) {
                if (piece->trackPieceType != TrackPieceType::CityTransition) continue;
                for (const Ref<TransltionPickup>& gate : piece->node().GetAllInChildren<TransltionPickup>())
                    if (gate->node().Position().z <= z && gate->node().Position().z > z - kStride)
                        return piece;
            }
            return Ref<TrackPiece>();
        }();
        if (portal) {
            controller.nextTrackOrder = portal->nextCityOrder;
            controller.ChangeToNextCity(true);
            cities.push_back(controller.GetCurrentCity()->order);
            z = controller.trackPieceZ + kDropIn;
        }
        if (frame % 8 == 0) step();
    }
    return cities;
}

// With every city open (a high level, the mine's runs made, no city owed a visit), an ordinary run
// goes through the portals from the start city into each other city and back; a new player's run,
// for whom the levels shut every other city, stays in the start city however long it is.
TEST_F(CityTracks, ASeasonedPlayersLongRunsPassPortalsIntoEveryCityAndBack) {
    for (const std::string city : {"NewYork", "Paris", "Bangkok", "Mine"}) Load(city);
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetTutorialStep(1);
    player.SetForceNextCityOrder(0);
    player.SetAmountOfLevel(10);
    Preferences::SetInt("NewPlayCanEnterMineAmount", 10);
    std::set<int> visited;
    int returns = 0;
    for (int run = 0; run < 3; ++run) {
        const std::vector<int> cities = LayWithPortals(*controller, 60000, [this] { Step(); });
        SCOPED_TRACE(testing::PrintToString(cities));
        EXPECT_GE(cities.size(), 3u);
        for (std::size_t i = 1; i < cities.size(); ++i) {
            EXPECT_NE(cities[i], cities[i - 1]);
            visited.insert(cities[i]);
            if (cities[i] == 0) ++returns;
        }
    }
    EXPECT_EQ(visited, (std::set<int>{0, 1, 2, 3}));
    EXPECT_GE(returns, 2);

    player.SetAmountOfLevel(1);
    Preferences::SetInt("NewPlayCanEnterMineAmount", 0);
    EXPECT_EQ(LayWithPortals(*controller, 40000, [this] { Step(); }), std::vector<int>{0});
}

// A person's way through a layout. Each lane holds what blocks it (trains, buses, high barriers,
// signals, bushes, water), what must be jumped (low barriers, cars, flower beds, crocodiles, dogs) and
// what must be rolled under; the runner changes lane over 30 units, jumps for 0.894 s, rolls for
// 0.6 s, and waits a quarter of a second after each move before the next; on a stair it cannot jump,
// and the mine's cart takes no move at all there.
struct Span {
    float from, to;
    float height = 0;  // For what is jumped: the top to clear.
};

struct Lanes {
    std::array<std::vector<Span>, 3> hard, jump, roll;
    std::vector<Span> oneWay;
    std::vector<Span> stairs;                                  // No jump starts on a stair's steps.
    bool cart = false;                                         // Nor any other move, in the cart.
    std::array<std::vector<std::pair<float, float>>, 3> pads;  // z, distance
    float length = 0;
};

int LaneOf(float x) {
    return x < -10 ? 0 : x > 10 ? 2 : 1;
}

void Place(Lanes& lanes, const LayoutObject& object, std::vector<std::pair<int, float>>& ramps) {
    const int lane = LaneOf(object.position.x);
    const float z = object.position.z;
    const std::string& kind = object.kind;
    if (kind == "train" || kind == "movingtrain") {
        const float end = z + 60 * static_cast<float>(object.Integer("cars", 3));
        const bool ramped = std::ranges::any_of(ramps, [&](const auto& ramp) {
            return ramp.first == lane && std::abs(ramp.second + 60 - z) < 1;
        });
        if (kind == "movingtrain" && !object.Has("stop")) {
            // Met over a stretch that shrinks with its speed, from its origin: its hit box.
            lanes.hard[lane].push_back({z, z + (end - z) / (1 + object.Number("speed", 1))});
        } else if (!ramped || kind == "movingtrain") {
            lanes.hard[lane].push_back({z, end});
        }
    } else if (kind == "ramp") {
        ramps.emplace_back(lane, z);
    } else if (kind == "bus") {
        lanes.hard[lane].push_back({z, z + 50});
    } else if (kind == "signal" || kind == "bush" || kind == "powerbox") {
        lanes.hard[lane].push_back({z - 4, z + 4});
    } else if (kind == "water") {
        lanes.hard[lane].push_back({z + 4, z + object.Number("length", 80) - 4});
    } else if (kind == "barrier") {
        const std::string type = object.Text("type", "jump");
        if (type == "jump") lanes.jump[lane].push_back({z - 1, z + 1, 8});
        if (type == "roll") lanes.roll[lane].push_back({z - 1, z + 1});
        if (type == "high") lanes.hard[lane].push_back({z - 1.2f, z + 1.2f});
    } else if (kind == "car") {
        lanes.jump[lane].push_back({z - 13, z + 13, 10});
    } else if (kind == "flowerbed") {
        lanes.jump[lane].push_back({z - 5, z + 5, 8.8f});
    } else if (kind == "crocodile") {
        lanes.jump[lane].push_back({z - 15, z + 15, 7});
    } else if (kind == "dog") {
        lanes.jump[lane].push_back({z - 8, z + 8, 7});
    } else if (kind == "zone" && object.Text("type", "") == "OneWay") {
        lanes.oneWay.push_back({z, z + object.Number("length", 40)});
    } else if (kind == "stair") {
        lanes.stairs.push_back({z, z + object.Number("length", 200)});
    } else if (kind == "boundpad") {
        lanes.pads[lane].emplace_back(z, object.Number("distance", 400));
    }
}

bool Overlaps(const std::vector<Span>& spans, float from, float to) {
    return std::ranges::any_of(spans, [&](const Span& s) { return s.from < to && s.to > from; });
}

class WayFinder {
public:
    WayFinder(const Lanes& lanes, float speed) : lanes_(lanes), v_(speed) {}

    // The runner enters the piece having just moved, so it holds its lane for a quarter second.
    bool Through(int lane) {
        seen_.clear();
        const float gap = 0.25f * v_;
        return Clear(lane, 0, gap) && From(lane, gap);
    }

private:
    static constexpr float kStep = 2;

    bool Clear(int lane, float from, float to) const {
        return !Overlaps(lanes_.hard[lane], from, to) && !Overlaps(lanes_.jump[lane], from, to) &&
               !Overlaps(lanes_.roll[lane], from, to);
    }

    bool Jump(int lane, float from, float to) const {
        if (Overlaps(lanes_.hard[lane], from, to) || Overlaps(lanes_.roll[lane], from, to)) return false;
        for (const Span& s : lanes_.jump[lane]) {
            if (s.to <= from || s.from >= to) continue;
            for (const float z : {s.from, (s.from + s.to) / 2, s.to}) {
                const float t = (z - from) / (to - from);
                if (t <= 0 || t >= 1 || 20 * 4 * t * (1 - t) <= s.height + 1) return false;
            }
        }
        return true;
    }

    bool Roll(int lane, float from, float to) const {
        return !Overlaps(lanes_.hard[lane], from, to) && !Overlaps(lanes_.jump[lane], from, to);
    }

    // On the ground in `lane` at `z`, free to move.
    bool From(int lane, float z) {
        if (z >= lanes_.length) return true;
        const int key = lane * 100000 + static_cast<int>(z / kStep);
        if (!seen_.insert(key).second) return false;
        const float gap = 0.25f * v_;
        for (const auto& [padZ, distance] : lanes_.pads[lane]) {
            if (padZ >= z && padZ < z + kStep) return From(lane, padZ + distance);
        }
        const float jump = 0.894f * v_, roll = 0.6f * v_;
        const bool onStairs = Overlaps(lanes_.stairs, z, z + kStep);
        const bool still = onStairs && lanes_.cart;
        if (!onStairs && Jump(lane, z, z + jump) && From(lane, z + jump + gap)) return true;
        if (!still && Roll(lane, z, z + roll) && From(lane, z + roll + gap)) return true;
        if (!still && !Overlaps(lanes_.oneWay, z, z + 30)) {
            for (const int to : {lane - 1, lane + 1}) {
                if (to < 0 || to > 2) continue;
                if (Clear(lane, z, z + 30) && Clear(to, z, z + 30) && From(to, z + 30 + gap)) return true;
            }
        }
        return Clear(lane, z, z + kStep) && From(lane, z + kStep);
    }

    const Lanes& lanes_;
    float v_;
    std::set<int> seen_;
};

// Every way the randomizers can lay the objects: each group's options and each `lanes` choice.
void EachLaying(const std::vector<LayoutObject>& objects,
                const std::function<void(std::vector<LayoutObject>)>& use,
                std::vector<LayoutObject> laid = {}, std::size_t at = 0) {
    if (at == objects.size()) {
        use(std::move(laid));
        return;
    }
    const LayoutObject& object = objects[at];
    if (object.group) {
        for (const std::vector<LayoutObject>& option : object.group->options) {
            std::vector<LayoutObject> rest(option.begin(), option.end());
            rest.insert(rest.end(), objects.begin() + static_cast<std::ptrdiff_t>(at) + 1, objects.end());
            EachLaying(rest, use, laid, 0);
        }
        return;
    }
    if (object.Has("lanes")) {
        const std::string choices = object.Text("lanes", "");
        for (const auto& [name, x] : {std::pair{"left", -20.0f}, {"mid", 0.0f}, {"right", 20.0f}}) {
            if (choices.find(name) == std::string::npos) continue;
            LayoutObject moved = object;
            moved.position.x = x;
            moved.values.erase("lanes");
            std::vector<LayoutObject> next = laid;
            next.push_back(moved);
            EachLaying(objects, use, next, at + 1);
        }
        return;
    }
    laid.push_back(object);
    EachLaying(objects, use, std::move(laid), at + 1);
}

TEST_F(CityTracks, EveryLayoutHasAWayThroughFromEveryLaneAtBothSpeeds) {
    int checked = 0;
    for (const std::string city : {"NewYork", "Paris", "Bangkok", "Mine"}) {
        for (const std::string& path : Resources::Instance().TextsIn("Tracks/" + city)) {
            const TrackLayout layout = ParseTrackLayout(*Resources::Instance().Text(path), path);
            // Flown over, or the tutorial's own lessons.
            if (layout.kind == TrackPieceType::Jetpack || layout.kind == TrackPieceType::Tutorial) continue;
            EachLaying(layout.objects, [&](const std::vector<LayoutObject>& objects) {
                Lanes lanes;
                lanes.length = layout.length;
                lanes.cart = city == "Mine";
                std::vector<std::pair<int, float>> ramps;
                for (const LayoutObject& object : objects)
                    if (object.kind == "ramp") Place(lanes, object, ramps);
                for (const LayoutObject& object : objects)
                    if (object.kind != "ramp") Place(lanes, object, ramps);
                std::vector<float> speeds{110, 220};
                if (lanes.cart && !lanes.stairs.empty()) speeds.push_back(300);  // The cart down a way down.
                for (const float speed : speeds) {
                    WayFinder finder(lanes, speed);
                    for (int lane = 0; lane < 3; ++lane)
                        EXPECT_TRUE(finder.Through(lane)) << path << " from lane " << lane << " at " << speed;
                }
                ++checked;
            });
        }
    }
    EXPECT_GT(checked, 100);
}

// On a stair's steps no jump starts and the floor holds the runner down, so a low obstacle met there
// head on would hold the runner against it for good: nothing that must be jumped stands on them.
TEST_F(CityTracks, NothingToBeJumpedStandsOnAStairsSteps) {
    const std::set<std::string> low{"car", "flowerbed", "crocodile", "dog"};
    int stairs = 0;
    for (const std::string city : {"NewYork", "Paris", "Bangkok", "Mine"}) {
        for (const std::string& path : Resources::Instance().TextsIn("Tracks/" + city)) {
            const TrackLayout layout = ParseTrackLayout(*Resources::Instance().Text(path), path);
            EachLaying(layout.objects, [&](const std::vector<LayoutObject>& objects) {
                for (const LayoutObject& stair : objects) {
                    if (stair.kind != "stair") continue;
                    ++stairs;
                    const float from = stair.position.z, to = from + stair.Number("length", 200);
                    for (const LayoutObject& object : objects) {
                        const bool jumped =
                            low.contains(object.kind) ||
                            (object.kind == "barrier" && object.Text("type", "jump") == "jump");
                        if (!jumped) continue;
                        EXPECT_FALSE(object.position.z >= from && object.position.z <= to)
                            << path << ": a " << object.kind << " at " << object.position.z;
                    }
                }
            });
        }
    }
    EXPECT_GT(stairs, 0);
}

}  // namespace
}  // namespace content::cities
