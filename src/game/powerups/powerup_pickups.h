// The track pickups of the power-ups and movement modes. Each grants its reward, then calls the base
// reaction, which switches it off; `canPickup` guards every reward.
#pragma once

#include "engine/physics/collider.h"
#include "game/prelude.h"
#include "game/world/i_pickup.h"

namespace game {

class CoinMagnetPickup : public IPickup {
public:
    void NotifyPickup(PickupParticles& pickupParticles) override;
};

class SuperShoesPickup : public IPickup {
public:
    void NotifyPickup(PickupParticles& pickupParticles) override;
};

class DoubleScoreMultiplierPickup : public IPickup {
public:
    void NotifyPickup(PickupParticles& pickupParticles) override;
};

// No flash and no base reaction: it only switches itself off and hides its look.
class RaftPickup : public IPickup {
public:
    void NotifyPickup(PickupParticles& pickupParticles) override;
};

// Taken in any state, flight included.
class FlypackPickup : public IPickup {
public:
    void NotifyPickup(PickupParticles& pickupParticles) override;
};

// Ignored in flight, where it stays collectable.
class SpringJumpPickup : public IPickup {
public:
    void NotifyPickup(PickupParticles& pickupParticles) override;
    bool willShowPickup = false;
};

class BoundJumpPickup : public IPickup {
public:
    void NotifyPickup(PickupParticles& pickupParticles) override;
    float jumpHeight = 70, jumpDistance = 400, totalDistance = 400;
};

class MineBoundJumpPickUp : public IPickup {
public:
    void NotifyPickup(PickupParticles& pickupParticles) override;
    float jumpHeight = 70, jumpDistance = 400, totalDistance = 400;
    float curJumpSpeed = 110;
    Ref<Node> EndTrans;
    bool IsOutCtl = false;
};

// Puts the runner into a cart when `IsEnter` is set.
class MineCarPickUP : public IPickup {
public:
    void NotifyPickup(PickupParticles& pickupParticles) override;
    bool IsEnter = false;
};

// The end of a cart ride, across all lanes.
class MineCarExitPickUp : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override;
};

// A portal: leads to the city its track piece names.
class TransltionPickup : public IPickup {
public:
    void NotifyPickup(PickupParticles& pickupParticles) override;
    int nextTrackOrder = 0;

protected:
    void Start() override;
};

}  // namespace game
