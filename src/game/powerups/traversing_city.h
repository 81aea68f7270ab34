// The city change: a portal carries the runner through a fade into the next city. Leaving the mine
// goes without the fade.
#pragma once

#include "game/prelude.h"
#include "game/run/character_state.h"

namespace game {

class CameraCulling;

class TraversingCity : public CharacterState {
public:
    static Ref<TraversingCity> Instance();

    Routine Begin() override;

    Ref<CameraCulling> cameraCulling;  // The run camera's fade.
    Vec3 position{};                   // The runner's place after the change.

private:
    // Entering the mine: the ride starts a moment later, if the run is still on foot by then.
    void StartMineRide();
};

}  // namespace game
