// Keeps a panel from being treated as static for a few frames after it wakes or is shown again, so
// that the widgets a screen makes or switches on as it opens are all in its list.
#pragma once

#include "game/prelude.h"

namespace engine {
class Panel;
}  // namespace engine

namespace game {

class UIPanelStaticDelayer : public Component {
public:
    Ref<Panel> _panel;
    int framesToWait = 2;
    bool inited = false;
    bool refreshOnEnable = false;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void StartDelay();
    Routine Delay(Ref<Panel> panel, int frames);
};

}  // namespace game
