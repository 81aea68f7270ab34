/*
 * Lays coins from the shared CoinPool in three patterns: a winding flight path, rows across the
 * track and jump arcs. Each owner keeps the coins it took in a list, and GiveBack returns them
 * through that list, so a coin must be recorded there as soon as it is laid. Flight and row coins
 * are placed in world space, while arc coins hang under their own node. BoundJumpCoinManager keeps
 * track of the arcs so that they can be shown again or cleared together.
 */
#include "game/world/air_coins.h"

#include <algorithm>

#include "game/powerups/flypack.h"
#include "game/world/coin_pool.h"
#include "game/world/track_controller.h"
#include "game/world/track_object.h"

namespace game {
namespace {

constexpr float kFlightLaneChange = 60;  // Along z, when there is no jetpack to ask.

// A coin left under the pool, placed in world space.
Ref<TrackObject> LayLoose(CoinPool& pool, Vec3 position) {
    const Ref<TrackObject> coin = pool.GetCoin();
    if (!coin) return {};
    coin->node().SetPosition(position);
    coin->node().SetLocalScale(1);
    coin->Activate();
    return coin;
}

void GiveBack(std::vector<Ref<TrackObject>>& coins) {
    for (const Ref<TrackObject>& coin : coins)
        if (coin) coin->Deactivate();
    if (const Ref<CoinPool> pool = CoinPool::Instance()) pool->Put(coins);
    // Emptied so that a second release finds nothing to hand back twice.
    coins.clear();
}

}  // namespace

// Flight path.

void InAirCoinsManager::Awake() {
    coinPool = CoinPool::Instance();
    flypack = Flypack::Instance();
    trackController = TrackController::Instance();
}

void InAirCoinsManager::AddKey(float z, float x) {
    for (const CurveKey& key : curve.Keys())
        if (key.time == z) return;
    curve.AddKey({z, x, 0, 0, TangentMode::Explicit});
}

void InAirCoinsManager::Spawn(float startZ, float length, float height) {
    if (!trackController) trackController = TrackController::Instance();
    if (!coinPool) coinPool = CoinPool::Instance();
    if (!trackController || !coinPool) return;
    if (!flypack) flypack = Flypack::Instance();
    const float laneChange = flypack ? flypack->characterChangeTrackLength : kFlightLaneChange;
    curve.Clear();
    const float end = startZ + length;
    const int lanes = trackController->NumberOfTracks();
    int lane = 1;
    // Each pass adds a straight stretch and a change of lane. With a stay of 100, a lane change of
    // 60, startZ 0 and length 300, the keys lie at 0, 100, 160, 260 and 320, so the curve covers
    // the whole length. The step must be above zero for the loop to end.
    for (float z = startZ; z < end; z += stayInTrackDistance + laneChange) {
        const float x = trackController->GetTrackX(lane);
        AddKey(z, x);
        AddKey(z + stayInTrackDistance, x);
        // Moves by -1, 0 or 1 lane. The clamp turns a step off the edge into staying put, and
        // needs at least one lane.
        lane = std::clamp(lane + Random::Range(-1, 2), 0, lanes - 1);
        AddKey(z + stayInTrackDistance + laneChange, trackController->GetTrackX(lane));
    }
    // An earlier laying would go on reading the curve that has just been rewritten.
    laying_.Stop();
    laying_ = StartRoutine(LayCoins(Ref<InAirCoinsManager>(*this), startZ, length, height));
}

Routine InAirCoinsManager::LayCoins(Ref<InAirCoinsManager> self, float startZ, float length, float height) {
    for (float z = startZ; z < startZ + length; z += self->coinDistance) {
        const Vec3 at = self->trackController->GetPosition(self->curve.Evaluate(z), z) + kUp * height;
        if (const Ref<TrackObject> coin = LayLoose(*self->coinPool, at)) self->coins.push_back(coin);
        // Spreads the work out at one coin a frame: a length of 300 with a coinDistance of 15
        // takes 20 frames.
        co_await NextFrame{};
    }
}

void InAirCoinsManager::ReleaseCoins() {
    // Stopped first, or the routine would go on adding coins after the list was given back.
    laying_.Stop();
    GiveBack(coins);
}

// Pogo rows.

void JumpCoinsManager::placeRow(float z, float height) {
    const Ref<TrackController> track = TrackController::Instance();
    const Ref<CoinPool> pool = CoinPool::Instance();
    if (!track || !pool) return;
    for (const float x : {0.0f, 20.0f, 40.0f}) {
        if (const Ref<TrackObject> coin = LayLoose(*pool, track->GetPosition(x, z) + kUp * height))
            coins.push_back(coin);
    }
}

void JumpCoinsManager::ReleaseCoins() {
    GiveBack(coins);
}

// Bound-jump arcs.

void BoundJumpCoins::Awake() {
    pool = CoinPool::Instance();
    if (!pool) {
        Log::Warning("The PoolManager has not a {} spawnPool!!!", poolName);
        return;
    }
    boundJumpCoinManager = BoundJumpCoinManager::Instance();
    BaseO::Awake();
}

Vec3 BoundJumpCoins::RowPosition(int row) const {
    // The height is a parabola, zero at both ends and jumpHeight at t = 0.5. With 10 rows and a
    // jumpHeight of 20, row 5 rises by 20 and row 2 by 4 * 0.2 * 0.8 * 20 = 12.8. rows must not be
    // zero, which OnActivate checks.
    const float t = static_cast<float>(row) / static_cast<float>(rows);
    return {coinX.Evaluate(t) * deltaX, 4 * t * (1 - t) * jumpHeight + node().LocalPosition().y,
            t * jumpDistance};
}

void BoundJumpCoins::OnActivate() {
    if (!pool || rows <= 0) return;
    for (int i = startRowPosition; i <= endRowPosition; ++i) {
        if (i == randomPickupPosition) continue;
        const Ref<TrackObject> coin = pool->GetCoin();
        // When the pool runs out the arc stays shorter; the coins already laid are in activeobjs
        // and are returned as usual.
        if (!coin) break;
        Node& object = coin->node();
        // Parent first, because the local position and scale set next are relative to it.
        object.SetParent(Ref<Node>(node()));
        object.SetLocalPosition(RowPosition(i));
        object.SetLocalScale(1);
        coin->Activate();
        activeobjs.push_back(coin);
    }
    if (boundJumpCoinManager) boundJumpCoinManager->Add(*this);
}

void BoundJumpCoins::OnDeactivate() {
    // Remove makes the line's coins active again through activeobjs, so it has to run before
    // RemoveCoins empties that list.
    if (boundJumpCoinManager) boundJumpCoinManager->Remove(*this);
    RemoveCoins();
}

// Hidden coins stay in the list and still belong to this line, so they can be shown again.
void BoundJumpCoins::ToggleCoinVisibility(bool active) {
    for (const Ref<TrackObject>& coin : activeobjs) {
        if (!coin) continue;
        if (active) {
            coin->Activate();
        } else {
            coin->Deactivate();
        }
    }
}

void BoundJumpCoins::RemoveCoins() {
    GiveBack(activeobjs);
}

Ref<BoundJumpCoinManager> BoundJumpCoinManager::Instance() {
    return SceneInstanceOrCreate<BoundJumpCoinManager>("BoundJumpCoinManager");
}

void BoundJumpCoinManager::Remove(BoundJumpCoins& line) {
    line.ToggleCoinVisibility(true);
    std::erase(topLevelPlaced, Ref<BoundJumpCoins>(line));
}

void BoundJumpCoinManager::ClearTopLevelLines() {
    for (const Ref<BoundJumpCoins>& line : topLevelPlaced)
        if (line) line->RemoveCoins();
    Reset();
}

}  // namespace game
