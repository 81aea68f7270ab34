// A whole run scene with every movement state in it, a pickup feedback and a magnet trigger on the
// runner, and the power-up rows of the upgrade table at known durations. The hooks the power-ups call
// out through are recorded.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "game/economy/prop_type.h"
#include "game/economy/upgrades.h"
#include "game/powerups/bound_jump.h"
#include "game/powerups/character_attachment_collection.h"
#include "game/powerups/flypack.h"
#include "game/powerups/helmet.h"
#include "game/powerups/long_magnet.h"
#include "game/powerups/mine_bound_jump.h"
#include "game/powerups/mine_car.h"
#include "game/powerups/powerup_services.h"
#include "game/powerups/speed_up.h"
#include "game/powerups/spring_jump.h"
#include "game/powerups/traversing_city.h"
#include "game/powerups/wall_walking.h"
#include "game/run/run_fixture.h"
#include "game/world/i_pickup.h"
#include "game/world/pickup_particles.h"

namespace game {

// Game finds its states once, at its creation; these come later.
class GameTestAccess {
public:
    // Replaces the references Game took at its creation, so it must run after all eight states
    // have been added to the scene. A state added to the fixture needs its own line here, or the
    // game goes on using what it found at first.
    static void FindStates(Game& game) {
        game.minecar = MineCar::Instance();
        game.flypack = Flypack::Instance();
        game.springJump = SpringJump::Instance();
        game.boundJump = BoundJump::Instance();
        game.mineBoundJump = MineBoundJump::Instance();
        game.speedup = SpeedUp::Instance();
        game.traversingCity = TraversingCity::Instance();
        game.wallWalking = WallWalking::Instance();
    }
};

// A coin that notes being collected.
class TestCoin : public IPickup {
public:
    // Counts before handing on to the base class, which still gets the call. The count rises once
    // per call, so a test that expects exactly 1 also catches a coin taken twice.
    void NotifyPickup(PickupParticles& pickupParticles) override {
        ++collected;
        IPickup::NotifyPickup(pickupParticles);
    }
    int collected = 0;
};

class PowerupTest : public RunTest {
protected:
    // The times all differ, so the moment of expiry tells which row was read: worn together, the
    // doubler ends at 8 s, the magnet at 10 s and the shoes at 12 s.
    static constexpr float kMagnetTime = 10, kShoesTime = 12, kDoublerTime = 8, kBoardTime = 6;
    static constexpr float kJetpackTime = 4, kHeadstartTime = 3, kHeadstartSpeed = 400;
    static constexpr float kHeadstartLandSpeed = 0.25f;  // Of the speed ramp's length.

    PowerupTest() {
        // Assigning replaces the whole table, so no row from an earlier fixture stays; the
        // headstart row is appended further down.
        Upgrades::upgrades() = {
            Row(PropType::coinmagnet, kMagnetTime),        Row(PropType::supershoes, kShoesTime),
            Row(PropType::doubleMultiplier, kDoublerTime), Row(PropType::helmet, kBoardTime),
            Row(PropType::flypack, kJetpackTime),
        };
        // The headstart needs a speed and a landing speed that Row() does not set, so its Upgrade
        // is taken out of the pair, completed and then appended under the same type.
        Upgrade headstart = Row(PropType::headstart2000, kHeadstartTime).second;
        headstart.speed = kHeadstartSpeed;
        headstart.landSpeed = kHeadstartLandSpeed;
        Upgrades::upgrades().emplace_back(PropType::headstart2000, headstart);

        Node& states = Node::Create("modes");
        flypack = states.AddChild("flypack").Add<Flypack>();
        pogo = states.AddChild("pogo").Add<SpringJump>();
        pogo->jumpCurve.curve = Curve::Linear(0, 0, 1, 1);
        bound = states.AddChild("bound").Add<BoundJump>();
        mineBound = states.AddChild("mineBound").Add<MineBoundJump>();
        speedUp = states.AddChild("speedUp").Add<SpeedUp>();
        wall = states.AddChild("wall").Add<WallWalking>();
        mineCar = states.AddChild("mineCar").Add<MineCar>();
        city = states.AddChild("city").Add<TraversingCity>();
        GameTestAccess::FindStates(*game);

        Node& runner = character->node();
        character->CharacterPickupParticleSystem = runner.AddChild("pickups").Add<PickupParticles>();
        Node& magnetNode = runner.AddChild("magnet");
        // Off from the start, so a test that finds this collider enabled knows it was switched on
        // during the run.
        magnetNode.Add<BoxCollider>().isTrigger = true;
        magnetNode.Get<BoxCollider>()->SetEnabled(false);
        character->coinMagnetCollider = magnetNode.Add<OnTriggerObject>();
        runner.AddChild("longMagnet").Add<LongMagnet>();

        PowerupServices& services = PowerupServices::Instance();
        // Looks only for a TestCoin on the collider's own node. Tests that use the scene's Coin
        // clear this hook first.
        services.coinOf = [](Collider& collider) { return Ref<IPickup>(collider.node().Get<TestCoin>()); };
        services.spawnAirCoins = [this](float startZ, float length, float height) {
            airCoins.push_back({startZ, length, height});
        };
        services.releaseAirCoins = [this] { ++airCoinReleases; };
        services.releaseJumpCoins = [this] { ++jumpCoinReleases; };
        services.placeJumpCoinRow = [this](float z, float) { jumpRows.push_back(z); };
    }

    // The hooks capture this fixture and sit in a shared instance that outlives it, so they are
    // reset here; otherwise a later call would reach a destroyed object.
    ~PowerupTest() override { PowerupServices::Instance() = {}; }

    static std::pair<PropType, Upgrade> Row(PropType type, float seconds) {
        Upgrade row;
        row.numberOfTiers = 1;
        row.durations = std::vector<float>{seconds};
        row.spawnProbability = 10;
        return {type, row};
    }

    CharacterAttachmentCollection& Attachments() const { return game->GetAttachment(); }
    bool Colliding() const { return character->characterController->detectCollisions; }
    bool InState(const Ref<CharacterState>& state) const { return game->GetCharacterState() == state; }

    // Steps at `fps` until `done` or `seconds` have passed; gives the seconds it took.
    float StepUntilAt(float fps, const std::function<bool()>& done, float seconds) {
        // The condition is checked before each step, so one that already holds gives 0 without
        // stepping. The limit is in whole frames: 20 s at 144 fps is 2880. Running out of time
        // returns the limit and fails nothing, so the caller has to check the condition itself.
        int frame = 0;
        for (; frame < RoundToInt(seconds * fps) && !done(); ++frame) StepAt(fps, 1 / fps);
        return static_cast<float>(frame) / fps;
    }

    // Sets by hand what a pull and a collection use, the trigger collider and canPickup. The node
    // owns the coin, so the reference is good only as long as the node lives.
    TestCoin& CoinAt(Vec3 position) {
        Node& node = Node::Create("coin");
        node.SetPosition(position);
        auto& collider = node.Add<BoxCollider>();
        collider.isTrigger = true;
        TestCoin& coin = node.Add<TestCoin>();
        coin.pickupCollider = collider;
        coin.canPickup = true;
        return coin;
    }

    void GiveBoards(int count) { PlayerInfo::Instance().IncreaseUpgradeAmount(PropType::helmet, count); }

    struct AirCoins {
        float startZ, length, height;
    };
    Ref<Flypack> flypack;
    Ref<SpringJump> pogo;
    Ref<BoundJump> bound;
    Ref<MineBoundJump> mineBound;
    Ref<SpeedUp> speedUp;
    Ref<WallWalking> wall;
    Ref<MineCar> mineCar;
    Ref<TraversingCity> city;
    std::vector<AirCoins> airCoins;
    std::vector<float> jumpRows;
    int airCoinReleases = 0, jumpCoinReleases = 0;
};

}  // namespace game
