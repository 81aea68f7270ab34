// A bag on the track worth a lump of coins. Touching it adds them at once; a short burst of pooled
// coins then springs out of the runner's bag point, spreads to a ring of points around the runner and
// is drawn into it, shrinking and spinning. The burst is only for show: its coins cannot be taken.
#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "game/prelude.h"
#include "game/world/i_pickup.h"

namespace engine {
class AudioSource;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class Character;
class CoinPool;
class GameStats;
class TrackObject;

class CoinBag : public IPickup {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void NotifyPickup(PickupParticles& pickupParticles) override;
    // The blob shadow goes with the coin.
    void SetVisible(bool visible) override;
    bool Bursting() const { return static_cast<bool>(burst_); }

    int bagCoinValue = 10;
    GameStats* gameStats = nullptr;
    int coinsNum = 10;
    std::vector<Ref<TrackObject>> coinObjs;
    Ref<CoinPool> coinPool;
    Ref<game::Character> character;
    float openCoinTimeSpeed = 2;
    Curve OpenCoinCurve = Curve::EaseInOut(0, 0, 1, 1);
    float closeCoinTimeSpeed = 4;
    Curve CloseCoinCurve = Curve::EaseInOut(0, 0, 1, 1);
    Ref<Node> coinParent;
    std::vector<Vec3> rotaVector, OriVector;
    Vec3 offsetCoinBagParent{};
    Ref<ParticleSystem> particleSystem;
    Ref<MeshRenderer> shadow;

protected:
    void Start() override;

private:
    static Routine Burst(Ref<CoinBag> bag);
    void Spin(int k);
    void GiveBack();
    Vec3 RingPoint(int k) const;

    RoutineHandle burst_;
};

}  // namespace game
