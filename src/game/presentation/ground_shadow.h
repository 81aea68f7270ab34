// Keeps the runner's blob shadow on the ground beneath it while the runner is in the air, smaller
// the higher it is, so that a jump reads as a rise over the track and not as a step away from the
// camera. A model that is not the runner's, or a runner on the ground, keeps the shadow as it was
// built.
#pragma once

#include "game/prelude.h"

namespace game {

class GroundShadow : public Component {
public:
    float reach = 120;      // How far below the runner the ground is looked for.
    float lift = 0.3f;      // Over the ground, so that the shadow is not lost in it.
    float fullHeight = 40;  // At this height over the ground the shadow has shrunk to its least.
    float leastScale = 0.5f;
    float airborne = 1.5f;  // Feet higher than this over the ground are in the air.

protected:
    void LateUpdate() override;

private:
    void Rest();
};

}  // namespace game
