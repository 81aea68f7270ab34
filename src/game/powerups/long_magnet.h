// The super shoes' long-range suction: while any holder has it on, coins entering the runner's wide
// trigger fly to the shoes, and other collectables there are taken at once.
#pragma once

#include "game/core/variable.h"
#include "game/prelude.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class IPickup;

class LongMagnet : public Component {
public:
    void Activate() { longMagnetSuction.Add(this); }
    void Deactivate() { longMagnetSuction.Remove(this); }
    void CoinHit(Collider& collider);

    VariableBool longMagnetSuction;
    float pullSpeed = 200;

protected:
    void Start() override;

private:
    void SuctionChanged(bool on);
    void InGameChanged(bool inGame);
    static Routine LongPull(Ref<LongMagnet> self, Ref<Node> pivot, Ref<game::IPickup> coin,
                            Ref<Collider> collider);
};

}  // namespace game
