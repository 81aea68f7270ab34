// Wall walking: the runner runs along a wall beside the track, then jumps back down.
#pragma once

#include "game/prelude.h"
#include "game/run/character_state.h"

namespace game {

class WallWalking : public CharacterState {
public:
    static Ref<WallWalking> Instance();

    Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;

    // The side swiped to, the wall's height and the far z of its bounds.
    void SetData(SwipeDir dir, float height, float endZ);

    Event<> OnLeaveWall, OnJumpAheadStart, OnJumpAheadEnd;
};

}  // namespace game
