/*
 * Pays out a bag at the touch and plays a burst of borrowed coins as a routine that does not
 * depend on the bag staying active. NotifyPickup takes back coins still out from an earlier burst,
 * sizes the arrays and hands Burst to the routine host. Burst places the coins, spreads them to
 * the ring, draws them into the runner and returns them. The arrays coinObjs, rotaVector and
 * OriVector run in parallel: one index means the same coin in all three.
 */
#include "game/world/coin_bag.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/routine_host.h"
#include "game/run/character.h"
#include "game/run/game_stats.h"
#include "game/world/coin_pool.h"
#include "game/world/pickups.h"
#include "game/world/track_object.h"

namespace game {
namespace {

constexpr float kBurstScale = 0.7f;
constexpr float kSpinSpeed = 600;   // Degrees a second.
// Bags 10 units apart therefore spin 9 degrees out of step.
constexpr float kSpinPhase = 0.9f;  // Degrees a unit of the bag's z.
constexpr float kGatherLift = 3;    // The coins are drawn in a little above the runner's feet.

}  // namespace

// A negative coinsNum counts as 0 and gives a bag without a burst.
void CoinBag::Start() {
    coinObjs.assign(static_cast<std::size_t>(std::max(coinsNum, 0)), {});
    rotaVector.assign(static_cast<std::size_t>(std::max(coinsNum, 0)), Vec3{});
    OriVector.assign(static_cast<std::size_t>(std::max(coinsNum, 0)), Vec3{});
    coinPool = CoinPool::Instance();
    character = Character::Instance();
    gameStats = &GameStats::Instance();
    if (character) coinParent = character->bagCoinParent;
}

void CoinBag::OnActivate() {
    IPickup::OnActivate();
    if (particleSystem) particleSystem->Play();
}

// A running burst is left alone here; it returns its coins itself at its end.
void CoinBag::OnDeactivate() {
    if (particleSystem) particleSystem->Stop();
    IPickup::OnDeactivate();
}

void CoinBag::SetVisible(bool visible) {
    IPickup::SetVisible(visible);
    if (shadow) shadow->SetEnabled(visible);
}

void CoinBag::NotifyPickup(PickupParticles& /*pickupParticles*/) {
    if (!canPickup) return;
    if (const Ref<AudioSource> sound = node().Get<AudioSource>()) sound->Play();
    GameStats& stats = gameStats ? *gameStats : GameStats::Instance();
    stats.SetCoins(stats.coins() + bagCoinValue);
    // Has to come before the assign below, which would drop the only references held here to coins
    // still borrowed, and they would not get back to the pool.
    GiveBack();
    // Sized here too, for a bag touched before its first frame.
    coinObjs.assign(static_cast<std::size_t>(std::max(coinsNum, 0)), {});
    rotaVector.resize(coinObjs.size());
    OriVector.resize(coinObjs.size());
    if (!coinPool) coinPool = CoinPool::Instance();
    if (!character) character = Character::Instance();
    SetVisible(false);
    canPickup = false;
    // The old routine is stopped first, since two of them would move coins through the same
    // arrays.
    burst_.Stop();
    // On the host, so that the burst finishes and gives its coins back even when the bag's piece is
    // laid again at once with another choice in the bag's place, which switches the bag off.
    burst_ = RoutineHost::Instance()->StartRoutineHost(Burst(Ref<CoinBag>(*this)));
}

// A coin without a ring point of its own uses the runner's position, or the bag's if there is no
// runner. With 8 points and 10 coins, coins 8 and 9 go to the runner.
Vec3 CoinBag::RingPoint(int k) const {
    const auto index = static_cast<std::size_t>(k);
    if (!character || index >= character->bagCoinMovePos.size() || !character->bagCoinMovePos[index])
        return character ? character->node().Position() : node().Position();
    return character->bagCoinMovePos[index]->Position();
}

Routine CoinBag::Burst(Ref<CoinBag> bag) {
    const int n = static_cast<int>(bag->coinObjs.size());
    const Vec3 start =
        (bag->coinParent ? bag->coinParent->Position() : bag->node().Position()) + bag->offsetCoinBagParent;
    for (int j = 0; j < n; ++j) {
        const auto i = static_cast<std::size_t>(j);
        // Each part lies between -1 and 1, and z stays 0, so the coins turn about axes in the xy
        // plane.
        bag->rotaVector[i] = {static_cast<float>(Random::Range(-100, 100)) / 100,
                              static_cast<float>(Random::Range(-100, 100)) / 100, 0};
        bag->OriVector[i] = bag->RingPoint(j) + bag->offsetCoinBagParent;
        const Ref<TrackObject> coin = bag->coinPool ? bag->coinPool->GetCoin() : Ref<TrackObject>();
        bag->coinObjs[i] = coin;
        // When the pool has no coin to give, the slot stays empty, the loops below skip it and the
        // burst is smaller.
        if (!coin) continue;
        coin->node().SetPosition(start);
        coin->node().SetLocalScale(kBurstScale);
        coin->node().SetLocalRotation(kNoRotation);
        coin->Activate();
        // With its collider on, a show coin could be touched and paid for on top of bagCoinValue.
        if (const Ref<Collider> collider = coin->node().GetInChildren<Collider>())
            collider->SetEnabled(false);
    }
    for (float p = 0; p < 1;) {
        // At a speed of 2 the spread lasts half a second; at 4 the gathering below lasts a
        // quarter.
        p += Time::Delta() * bag->openCoinTimeSpeed;
        const float f = bag->OpenCoinCurve.Evaluate(p);
        for (int k = 0; k < n; ++k) {
            const Ref<TrackObject>& coin = bag->coinObjs[static_cast<std::size_t>(k)];
            if (!coin) continue;
            // Each step starts from the coin's present place, not from `start`, so the coins close
            // in faster than the curve alone says. From 0 towards 8, fractions of 0.25 and then
            // 0.5 give 2 and then 5, not 4.
            const Vec3 now = coin->node().Position(), to = bag->OriVector[static_cast<std::size_t>(k)];
            // Only x and y aim at the stored target; z is read from the ring point each frame, so
            // that the coins keep up with it along the track.
            coin->node().SetPosition({Lerp(now.x, to.x, f), Lerp(now.y, to.y, f), bag->RingPoint(k).z});
            bag->Spin(k);
        }
        co_await NextFrame{};
        if (!bag) co_return;  // The scene went with it.
    }
    for (float p = 0; p < 1;) {
        p += Time::Delta() * bag->closeCoinTimeSpeed;
        const float f = bag->CloseCoinCurve.Evaluate(p);
        // Read each frame, so that the coins end at where the runner is now, not where the bag was
        // touched.
        const Vec3 runner = bag->character ? bag->character->node().Position() : bag->node().Position();
        for (int k = 0; k < n; ++k) {
            const Ref<TrackObject>& coin = bag->coinObjs[static_cast<std::size_t>(k)];
            if (!coin) continue;
            const Vec3 from = bag->OriVector[static_cast<std::size_t>(k)];
            coin->node().SetPosition(
                {Lerp(from.x, runner.x, f), Lerp(from.y, runner.y + kGatherLift, f), bag->RingPoint(k).z});
            // Shrinking follows p itself, not the curve. Halfway, the coin is 0.4 across and 0.355
            // deep, and it ends nearly flat.
            const float across = Lerp(kBurstScale, 0.1f, p);
            coin->node().SetLocalScale({across, across, Lerp(kBurstScale, 0.01f, p)});
            bag->Spin(k);
        }
        co_await NextFrame{};
        if (!bag) co_return;
    }
    bag->GiveBack();
    co_await NextFrame{};
}

// Slot k must hold a coin, which both loops check before they call. The angle comes from the clock
// rather than from a running sum, so frame rate does not change the speed.
void CoinBag::Spin(int k) {
    const Ref<TrackObject>& coin = coinObjs[static_cast<std::size_t>(k)];
    const Ref<PickupRotate> rotate = coin->node().Get<PickupRotate>();
    if (!rotate || !rotate->target) return;
    Vec3 axis = rotaVector[static_cast<std::size_t>(k)];
    if (glm::length(axis) < 1e-4f) axis = kUp;  // Both draws at 0 give no axis to turn about.
    rotate->target->SetLocalRotation(
        AngleAxis(kSpinSpeed * Time::Now() + kSpinPhase * node().Position().z, Normalized(axis)));
}

void CoinBag::GiveBack() {
    for (Ref<TrackObject>& coin : coinObjs) {
        if (!coin) continue;
        coin->Deactivate();
        if (coinPool) coinPool->Put(coin);
        // Emptying the slot makes another call harmless: no coin goes back to the pool twice.
        coin = {};
    }
}

}  // namespace game
