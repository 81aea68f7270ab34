// Every target the shipped missions and achievements count can be reached on the shipped track: what
// a mission asks the runner to jump, crash into, roll under or pick up is laid in some city.
#include <functional>
#include <map>
#include <set>

#include "content/cities/cities.h"
#include "content/models/track_objects.h"
#include "engine/physics/collider.h"
#include "game/economy/tasks_data.h"
#include "game/powerups/powerup_pickups.h"
#include "game/world/chest_pickup.h"
#include "game/world/coin_layouts.h"
#include "game/world/pickups.h"
#include "game/world/spawn_upgrade.h"
#include "game/world/track.h"
#include "game/world/track_controller.h"
#include "support/app_test.h"

namespace content::cities {
namespace {

// What the laid track of every city holds, as the runner's contacts read it: collider names and
// tags, the pickups a spawn point can show, and where coins lie.
struct TrackHolds {
    std::set<std::string> names, tags;
    // Only what a spawn point or a laid gem was seen to carry is entered, under the same words
    // that the Spawns needs ask for; a word spelt differently on either side would never match.
    std::set<std::string> spawnable;  // "jetpack", "shoes", "magnet", "doubler", "key"
    // Lanes as Survey numbers them: 0 left, 1 centre, 2 right.
    std::set<int> coinLanes;
    bool pogo = false, chest = false, arcs = false, ramp = false;
};

// False for an empty reference as well as for a node without the component, so an unset slot of a
// spawn point needs no check of its own.
template <class Pickup>
bool Is(const Ref<Node>& node) {
    return node && node->Get<Pickup>();
}

// Pools all the tracks into one result, so a need made of two parts is met even when one part lies
// in one city and the other elsewhere. Inactive nodes are searched too, since a piece or pickup
// that is switched off at this moment still belongs to the track.
TrackHolds Survey(const std::vector<Ref<Track>>& tracks) {
    TrackHolds holds;
    for (const Ref<Track>& track : tracks) {
        Node& root = track->node();
        for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>(Search::IncludeInactive)) {
            holds.names.insert(collider->node().name);
            holds.tags.insert(collider->tag());
            // A ramp is known by a component on the collider's own node, not by its name or tag.
            if (collider->node().Get<RampCollider>()) holds.ramp = true;
        }
        for (const Ref<SpawnUpgrade>& spawn : root.GetAllInChildren<SpawnUpgrade>(Search::IncludeInactive)) {
            // Each slot is checked by the pickup its node carries, so a slot filled with another
            // kind of node adds nothing.
            if (Is<FlypackPickup>(spawn->flypackPickup)) holds.spawnable.insert("jetpack");
            if (Is<SuperShoesPickup>(spawn->superShoes)) holds.spawnable.insert("shoes");
            if (Is<CoinMagnetPickup>(spawn->magnetBooster)) holds.spawnable.insert("magnet");
            if (Is<DoubleScoreMultiplierPickup>(spawn->doubleScoreMultiplier))
                holds.spawnable.insert("doubler");
            if (Is<GemPickup>(spawn->gem)) holds.spawnable.insert("key");
        }
        // A key can also be laid directly on a piece, outside any spawn point.
        if (!root.GetAllInChildren<GemPickup>(Search::IncludeInactive).empty()) holds.spawnable.insert("key");
        // Or-ing keeps what an earlier track has already shown; plain assignment would leave only
        // the last city's answer.
        holds.pogo |= !root.GetAllInChildren<SpringJumpPickup>(Search::IncludeInactive).empty();
        holds.chest |= !root.GetAllInChildren<ChestPickup>(Search::IncludeInactive).empty();
        holds.arcs |= !root.GetAllInChildren<CoinJumpCurve>(Search::IncludeInactive).empty();
        for (const Ref<CoinLine>& line : root.GetAllInChildren<CoinLine>(Search::IncludeInactive)) {
            // The lane is derived from the line's x: -20 gives 0, 0 gives 1 and 20 gives 2.
            // Exactly -10 or 10 still counts as the centre.
            const float x = line->node().Position().x;
            holds.coinLanes.insert(x < -10 ? 0 : x > 10 ? 2 : 1);
        }
    }
    return holds;
}

using Holds = std::function<bool(const TrackHolds&)>;

// Met by any one of the names. They are copied into strings because the returned function outlives
// the initializer list, whose array is gone once the call's full expression ends.
Holds Named(std::initializer_list<const char*> names) {
    std::vector<std::string> wanted(names.begin(), names.end());
    return [wanted](const TrackHolds& h) {
        return std::ranges::any_of(wanted, [&](const std::string& n) { return h.names.contains(n); });
    };
}

// Any one tag is enough, so a standing and a moving vehicle can be given as alternatives.
Holds Tagged(std::initializer_list<const char*> tags) {
    std::vector<std::string> wanted(tags.begin(), tags.end());
    return [wanted](const TrackHolds& h) {
        return std::ranges::any_of(wanted, [&](const std::string& t) { return h.tags.contains(t); });
    };
}

// Unlike Named and Tagged, this wants every kind listed: with jetpack, shoes and magnet found but
// no doubler, a need for all four fails.
Holds Spawns(std::initializer_list<const char*> kinds) {
    std::vector<std::string> wanted(kinds.begin(), kinds.end());
    return [wanted](const TrackHolds& h) {
        return std::ranges::all_of(wanted, [&](const std::string& k) { return h.spawnable.contains(k); });
    };
}

// Holds copies of both needs, so temporaries can be passed in and nested. Each is asked of the
// pooled survey, not of the same object or city.
Holds Both(Holds a, Holds b) {
    return [a, b](const TrackHolds& h) { return a(h) && b(h); };
}

Holds CoinsIn(int lane) {
    return [lane](const TrackHolds& h) { return h.coinLanes.contains(lane); };
}

// Coin lines alone fill coinLanes; a track with nothing but jump curves sets arcs and does not
// meet this.
const Holds kCoins = [](const TrackHolds& h) { return !h.coinLanes.empty(); };
const Holds kPogo = [](const TrackHolds& h) { return h.pogo; };

// What on the track each target needs. A jump over a train or a bus takes the super shoes.
std::map<TaskTarget, Holds> TrackNeeds() {
    // One of these three names is enough, whereas powerUp below needs all four kinds.
    const Holds barriers = Named({"blocker_jump", "blocker_roll", "blocker_standard"});
    const Holds powerUp = Spawns({"jetpack", "shoes", "magnet", "doubler"});
    return {
        {TaskTarget::EarnCoin, kCoins},
        {TaskTarget::GetExactlyAmountOfCoins, kCoins},
        {TaskTarget::CollectCoinsLeftLane, CoinsIn(0)},
        {TaskTarget::CollectCoinsCenterLane, CoinsIn(1)},
        {TaskTarget::CollectCoinsRightLane, CoinsIn(2)},
        {TaskTarget::EarnCoinWithoutTouchingGround, [](const TrackHolds& h) { return h.arcs; }},
        {TaskTarget::PickupKeys, Spawns({"key"})},
        {TaskTarget::Chestes, [](const TrackHolds& h) { return h.chest; }},
        {TaskTarget::Jetpack, Spawns({"jetpack"})},
        {TaskTarget::CoinsWithJetpack, Both(Spawns({"jetpack"}), kCoins)},
        {TaskTarget::SuperTrainers, Spawns({"shoes"})},
        {TaskTarget::Magnets, Spawns({"magnet"})},
        {TaskTarget::CoinsWithMagnet, Both(Spawns({"magnet"}), kCoins)},
        {TaskTarget::DoubleMultiplier, Spawns({"doubler"})},
        {TaskTarget::ScoreWithScorebooster, Spawns({"doubler"})},
        {TaskTarget::Powerups, powerUp},
        {TaskTarget::OneOfEachPowerup, Both(powerUp, kPogo)},
        {TaskTarget::PickUpPowerJumpers, kPogo},
        {TaskTarget::CollectCoinsWithPowerJumper, Both(kPogo, kCoins)},
        {TaskTarget::LandOnTrainInRow,
         Both(Tagged({"HitTrain"}), [](const TrackHolds& h) { return h.ramp; })},
        {TaskTarget::JumpTrain, Both(Tagged({"HitTrain", "HitMovingTrain"}), Spawns({"shoes"}))},
        {TaskTarget::JumpBus, Both(Tagged({"HitBus", "HitMovingBus"}), Spawns({"shoes"}))},
        {TaskTarget::JumpCar, Tagged({"HitCar", "HitMovingCar"})},
        {TaskTarget::CrashTrains, Tagged({"HitTrain", "HitMovingTrain"})},
        {TaskTarget::CrashBuses, Tagged({"HitBus", "HitMovingBus"})},
        {TaskTarget::CrashCars, Tagged({"HitCar", "HitMovingCar"})},
        {TaskTarget::CrashFlowerBeds, Tagged({"HitFlowerBed"})},
        {TaskTarget::CrashBarriers, Both(Tagged({"HitBarrier"}), barriers)},
        {TaskTarget::BumpBarrier, barriers},
        {TaskTarget::BumpBush, Named({"bush", "powerbox"})},
        {TaskTarget::BumpLightSignal, Named({"lightSignal"})},
        {TaskTarget::BumpTrain, Tagged({"HitTrain", "HitMovingTrain"})},
        {TaskTarget::JumpBarriers, Tagged({"JumpBarrier", "JumpHighBarrier"})},
        {TaskTarget::RollUnderBarriers, Tagged({"RollBarrier"})},
        {TaskTarget::DodgeBarriers, Tagged({"JumpBarrier", "JumpHighBarrier", "RollBarrier"})},
    };
}

// Counted by the run and the menus on any track.
const std::set<TaskTarget> kAnyTrack = {
    TaskTarget::Score,
    TaskTarget::SpendCoin,
    TaskTarget::Jump,
    TaskTarget::Roll,
    TaskTarget::RollLeft,
    TaskTarget::RollCenter,
    TaskTarget::RollRight,
    TaskTarget::StayInOneLane,
    TaskTarget::NoCoinsWithoutScore,
    TaskTarget::NoJumpsWithoutScore,
    TaskTarget::NoRollsWithoutScore,
    TaskTarget::NoPowerUpsWithoutScore,
    TaskTarget::HelmetExpire,
    TaskTarget::BeatOwnHighscore,
    TaskTarget::DailyQuests,
    TaskTarget::DailyQuestInRow,
    TaskTarget::HaveCharacters,
    TaskTarget::OpenAnyChestCount,
};

class MissionTargets : public AppTest {
protected:
    // The objects and their kinds are registered before the cities that place them, and the
    // controller exists before the test instantiates a city.
    MissionTargets() {
        models::RegisterTrackObjects(Resources::Instance());
        models::RegisterTrackObjectKinds();
        RegisterCities(Resources::Instance());
        Node::Create("track controller").Add<TrackController>();
    }
};

// Gathers the targets that tasks ask for, surveys the four cities once, then holds each target
// against its need. A new target must be entered in TrackNeeds or kAnyTrack, or the test stops at
// it.
TEST_F(MissionTargets, EveryShippedTargetIsLaidOnTheShippedTrack) {
    TasksData::LoadFiles();
    Achievements::LoadFile();
    std::map<TaskTarget, std::string> wanted;  // Target, and a task that asks for it.
    // An ASSERT in here leaves only the lambda: a task without a template fails the test, yet the
    // remaining tasks are still gathered.
    const auto want = [&](TaskType type, const std::string& where) {
        if (type == TaskType::none) return;
        const TaskTemplate* row = TasksData::FindTemplate(type);
        ASSERT_TRUE(row) << where << ": " << EnumName(type) << " has no template";
        // emplace keeps the first entry, so a target shared by a mission and an achievement is
        // reported under the mission, which is walked first.
        wanted.emplace(row->taskTarget, where + " " + std::string(EnumName(type)));
    };
    for (const auto* sets : {&TasksData::singleuseTasks(), &TasksData::repeatableTasks()})
        for (const TaskSet& set : *sets)
            for (const Task& task : set) want(task.type, "mission");
    // Achievements with an aim of zero or less ask for nothing and are passed over.
    for (const Task& task : Achievements::achievementArray())
        if (task.aim > 0) want(task.type, "achievement");
    // Without this, task files that loaded empty would leave the loop below nothing to check and
    // the test would pass.
    ASSERT_GT(wanted.size(), 20u);

    std::vector<Ref<Track>> tracks;
    for (const char* city : {"NewYork", "Paris", "Bangkok", "Mine"}) {
        const Ref<Node> node = Resources::Instance().Instantiate(std::string("Cities/") + city);
        // Stops the test before a missing track could be dereferenced by Survey.
        ASSERT_TRUE(node && node->Get<Track>()) << city;
        tracks.push_back(node->Get<Track>());
    }
    const TrackHolds holds = Survey(tracks);
    const std::map<TaskTarget, Holds> needs = TrackNeeds();
    for (const auto& [target, task] : wanted) {
        // Adds the asking task to any failure below, since the messages there name only the
        // target.
        SCOPED_TRACE(task);
        if (kAnyTrack.contains(target)) continue;
        const auto need = needs.find(target);
        // Has to be an ASSERT, as the next line dereferences the iterator. The check after it is
        // an EXPECT, so one run lists every target the track lacks.
        ASSERT_NE(need, needs.end()) << EnumName(target) << ": nothing says what on the track produces it";
        EXPECT_TRUE(need->second(holds)) << EnumName(target) << " is not produced by any city's track";
    }
}

}  // namespace
}  // namespace content::cities
