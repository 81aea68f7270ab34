// A collectable coin. Coins are not part of the authored pieces: they live in the scene-wide pool and
// the layouts of a laid piece borrow them. The drawn part is the first child, the pivot, which stands
// above the root so that the root can sit on the surface the coin belongs to.
#pragma once

#include "game/prelude.h"
#include "game/world/i_pickup.h"

namespace game {

class Character;
class GameStats;

class Coin : public IPickup {
public:
    void OnActivate() override;
    void NotifyPickup(PickupParticles& pickupParticles) override;
    // The blob shadow goes with the coin.
    void SetVisible(bool visible) override;
    // What the magnets pull.
    Ref<Node> PivotTransform() const { return pivot; }

    Ref<game::Character> character;
    GameStats* gameStats = nullptr;
    Ref<Node> pivot;
    Ref<MeshRenderer> shadow;
    Vec3 initialPivotPosition{};
    Vec3 initialGlowPosition{};

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
