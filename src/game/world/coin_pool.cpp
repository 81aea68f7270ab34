/*
 * Keeps free coins in one list used as a queue: GetCoin takes from the front, Put appends at the
 * back, and Cleanup destroys from the back, so the coins returned last go first. OnEnable starts
 * the Cleanup routine, which ends once the pool is gone or inactive. Separately, Update steps the
 * spinners registered in a scene-wide list that needs no pool instance. A borrowed coin is not
 * tracked here, so it returns only when its borrower calls Put.
 */
#include "game/world/coin_pool.h"

#include <algorithm>

#include "game/run/character.h"
#include "game/world/pickups.h"
#include "game/world/track_object.h"

namespace game {

Ref<CoinPool> CoinPool::Instance() {
    return SceneInstance<CoinPool>();
}

void CoinPool::Awake() {
    for (const Ref<Node>& child : node().Children()) {
        if (const Ref<TrackObject> coin = child->Get<TrackObject>()) coins.push_back(coin);
    }
}

void CoinPool::OnEnable() {
    StartRoutine(Cleanup(Ref<CoinPool>(*this)));
}

// Holds a reference and tests it after each wait, because the pool can be destroyed while the
// routine sleeps. The first pass trims before any wait: with the defaults, 10 free coins become 6,
// then 2 after 5 seconds and 0 after 10.
Routine CoinPool::Cleanup(Ref<CoinPool> pool) {
    while (pool && pool->IsActiveAndEnabled()) {
        const int n = std::min(pool->numDeletedPerCleanup, static_cast<int>(pool->coins.size()));
        for (int i = 0; i < n; ++i) {
            const Ref<TrackObject> last = pool->coins.back();
            pool->coins.pop_back();
            if (last) last->node().Destroy();
        }
        co_await Seconds{pool->cleanupIntervalInSeconds};
    }
}

Ref<TrackObject> CoinPool::GetCoin() {
    // Coins destroyed from outside drop off the list here.
    std::erase_if(coins, [](const Ref<TrackObject>& coin) { return !coin; });
    if (coins.empty()) {
        if (!coinTemplate) {
            Log::Error("{} has no coin template", node().Path());
            return {};
        }
        const Vec3 at = spawnPoint + spawnSpacing * static_cast<float>(coins.size());
        Node& made = node().InstantiateChild(coinTemplate, "coin");
        made.SetPosition(at);
        made.SetRotation(kNoRotation);
        const Ref<TrackObject> relay = made.Get<TrackObject>();
        if (!relay) {
            Log::Error("the coin template of {} has no TrackObject", node().Path());
            made.Destroy();
            return {};
        }
        // The list was empty, so the new coin is also the front one taken below.
        coins.push_back(relay);
    }
    const Ref<TrackObject> coin = coins.front();
    coins.erase(coins.begin());
    if (!coin->node().ActiveInHierarchy()) coin->node().SetActive(true);
    return coin;
}

void CoinPool::Put(const Ref<TrackObject>& coin) {
    if (!coin) return;
    Node& object = coin->node();
    object.SetParent(Ref<Node>(node()));
    const Vec3 at = object.Position();
    object.SetPosition({at.x, kParkedY, at.z});
    coins.push_back(coin);
}

void CoinPool::Put(const std::vector<Ref<TrackObject>>& list) {
    for (const Ref<TrackObject>& coin : list) Put(coin);
}

std::vector<Ref<PickupRotate>>& CoinPool::activeRotatePickups() {
    // The pool's own list, shared by the whole scene: pickups may register before the pool wakes.
    struct Spinners {
        std::vector<Ref<PickupRotate>> list;
    };
    return Shared<Spinners>().list;
}

void CoinPool::AddActiveRotatePickups(PickupRotate& pickup) {
    auto& list = activeRotatePickups();
    const Ref<PickupRotate> ref(pickup);
    if (std::ranges::find(list, ref) == list.end()) list.push_back(ref);
}

void CoinPool::RemoveActiveRotatePickups(PickupRotate& pickup) {
    std::erase(activeRotatePickups(), Ref<PickupRotate>(pickup));
}

void CoinPool::Update() {
    const Ref<Character> character = Character::Instance();
    const float runnerZ = character ? character->z : 0;
    auto& spinners = activeRotatePickups();
    std::erase_if(spinners, [](const Ref<PickupRotate>& p) { return !p; });
    for (const Ref<PickupRotate>& pickup : spinners) {
        if (!pickup->Enabled()) continue;
        // With the runner at z 300, a pickup at 240 is switched off (300 > 290) and one at 260
        // still turns. The disabled one stays listed and is skipped until something enables it
        // again.
        if (runnerZ > pickup->Z() + kSpinCullDistance) {
            pickup->SetEnabled(false);
        } else {
            pickup->PhasedRotate();
        }
    }
}

}  // namespace game
