// The speed-up state: a zone throws the runner forward at a higher speed for a while.
#pragma once

#include "game/prelude.h"
#include "game/run/character_state.h"

namespace game {

class SpeedUp : public CharacterState {
public:
    static Ref<SpeedUp> Instance();

    Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;

    Event<> OnStart, OnStop;
};

}  // namespace game
