// The unscaled clock, for whatever must keep moving while the game is paused.
#pragma once

#include "game/prelude.h"

namespace game {

class RealTimeTracker : public Component {
public:
    static float time();       // Seconds, as of the tracker's last step.
    static float deltaTime();  // At most 1, however long the application was away.

private:
    static Ref<RealTimeTracker> Spawn();

    void Awake() override;
    void Update() override;

    float mRealTime = 0;
    float mRealDelta = 0;
};

}  // namespace game
