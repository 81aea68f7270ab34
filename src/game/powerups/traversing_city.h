// The city change: a portal carries the runner through a fade into the next city.
#pragma once

#include "game/prelude.h"
#include "game/run/character_state.h"

namespace game {

class TraversingCity : public CharacterState {
public:
    static Ref<TraversingCity> Instance();

    Routine Begin() override;
};

}  // namespace game
