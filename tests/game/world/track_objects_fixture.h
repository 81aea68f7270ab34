// The runner's small world with what the track's objects need around it: the run controller found
// by them, a coin pool with a plain coin, and the runner on the layer the trigger obstacles read.
#pragma once

#include "../run/runner_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/run/game_stats.h"
#include "game/world/coin.h"
#include "game/world/coin_pool.h"
#include "game/world/pickup_particles.h"
#include "game/world/pickups.h"
#include "game/world/track_object.h"

namespace game {

class TrackObjectsTest : public RunnerTest {
protected:
    // A coin as the pool makes it: the root on the surface, the drawn pivot first and raised.
    static void PlainCoin(Node& root) {
        root.Add<TrackObject>();
        Node& pivot = root.AddChild("pivot", {0, 5, 0});
        auto& sphere = root.Add<SphereCollider>();
        sphere.isTrigger = true;
        sphere.SetRadius(3);
        sphere.SetCenter({0, 5, 0});
        auto& coin = root.Add<Coin>();
        coin.pickupCollider = sphere;
        coin.meshRenderer = pivot.Add<MeshRenderer>();
        root.Add<PickupRotate>().target = Ref<Node>(pivot);
    }

    TrackObjectsTest() {
        character->characterCollider->node().layer = kCharacterLayer;
        Shared<detail::Found<Game>>().component = game;
        game->speed.min = 110;
        Node& poolNode =
            Node::Instantiate([](Node& node) { node.Add<CoinPool>().coinTemplate = PlainCoin; }, "pool");
        pool = poolNode.Get<CoinPool>();
        Node& feedback = character->node().AddChild("pickupParticles");
        character->CharacterPickupParticleSystem = feedback.Add<PickupParticles>();
        GameStats::Instance().Reset();
    }

    // A node on the track with a TrackObject, and what `build` adds.
    template <class Build>
    Node& Laid(const char* name, Vec3 at, Build build) {
        Node& node = Node::Instantiate(
            [build, at](Node& n) {
                n.SetPosition(at);
                n.Add<TrackObject>();
                build(n);
            },
            name);
        return node;
    }

    static void Activate(Node& node) { node.Get<TrackObject>()->Activate(); }
    static void Deactivate(Node& node) { node.Get<TrackObject>()->Deactivate(); }

    // Coins out of the pool: made minus free.
    int Borrowed() const { return made() - pool->FreeCount(); }
    int made() const {
        int count = 0;
        for (const Ref<Coin>& coin : Scene::Current().Top().GetAllInChildren<Coin>(Search::IncludeInactive))
            if (coin) ++count;
        return count;
    }

    Ref<CoinPool> pool;
};

}  // namespace game
