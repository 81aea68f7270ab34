// The mine's bound jump: launches the runner out of (or over) the cart in an arc.
#pragma once

#include "game/prelude.h"
#include "game/run/character_state.h"

namespace game {

class MineBoundJump : public CharacterState {
public:
    static Ref<MineBoundJump> Instance();

    Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    bool PauseActiveModifiers() const override { return true; }

    void SetBoundJumpData(float jumpHeight, float jumpDistance, float totalDistance, Vec3 position,
                          bool isoutCtl, float curspeed, Ref<Node> endpos);

    Event<> OnMineBoundStart;
};

}  // namespace game
