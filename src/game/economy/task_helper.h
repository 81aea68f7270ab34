// The badge on the menu button that opens the mission popup: shown while a completed mission waits
// for its reward, or once for each new mission set that has become available.
#pragma once

#include "game/prelude.h"

namespace game {

class TaskHelper : public Component {
public:
    Ref<Node> tip;

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnClick();

    static bool ShouldShow();  // and remembers a new set as badged
};

}  // namespace game
