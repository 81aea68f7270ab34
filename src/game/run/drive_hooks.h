// Lets the driver read the run and play it: the run's values for `state`, whether the runner is
// dead, and the swipe a simple bot makes from what lies ahead in the runner's lane.
#pragma once

#include <optional>

#include "engine/host/input.h"
#include "game/prelude.h"

namespace game {

class DriveHooks : public Component {
public:
    // The gesture for this frame: up over a low barrier, down under a raised board, sideways out of
    // a lane that something tall blocks, to a lane that is free. Nothing while no run is under way.
    static std::optional<Gesture> BotMove();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
