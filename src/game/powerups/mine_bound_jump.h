// The mine's bound jump: launches the runner out of the cart in an arc, to a set landing point at a
// set speed, without lane changes.
#pragma once

#include "game/powerups/bound_jump.h"
#include "game/prelude.h"

namespace game {

class MineBoundJump : public BoundArc {
public:
    static Ref<MineBoundJump> Instance();

    Routine Begin() override;
    // Ignores every swipe.
    void HandleSwipe(SwipeDir swipeDir) override;

    void SetBoundJumpData(float jumpHeight, float jumpDistance, float totalDistance, Vec3 position,
                          bool isoutCtl, float curspeed, Ref<Node> endpos);

    float jumpSpeedCur = 110;
    Ref<Node> EndTrans;     // The landing point.
    bool IsOutCtl = false;  // Stored; nothing reads it.
    Event<> OnMineBoundStart, OnMineBoundStop;
};

}  // namespace game
