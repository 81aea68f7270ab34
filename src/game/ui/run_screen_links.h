// Joins the run and the screens, which are built apart: fills the run's screen hooks with this
// controller's operations and the screens' run hooks with the run controller's, and empties both
// when it goes. It sits beside the screen controller in the shared scene.
#pragma once

#include "game/prelude.h"

namespace game {

class RunScreenLinks : public Component {
protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
