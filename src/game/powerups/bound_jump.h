// The bound-jump state: a pad launches the runner in arcs of set height and length.
#pragma once

#include "game/prelude.h"
#include "game/run/character_state.h"

namespace game {

class BoundJump : public CharacterState {
public:
    static Ref<BoundJump> Instance();

    Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    bool PauseActiveModifiers() const override { return true; }

    void SetBoundJumpData(float jumpHeight, float jumpDistance, float totalDistance, Vec3 position);

    Event<> OnStart, OnStop;
};

}  // namespace game
