/*
 * Switches a panel's static flag off, refreshes the panel over framesToWait frames and then
 * switches the flag on.
 */
#include "game/ui/panel_static_delayer.h"

#include "engine/widgets/panel.h"

namespace game {

void UIPanelStaticDelayer::Awake() {
    _panel = node().Get<Panel>();
    if (!_panel) {
        Log::Warning("{}: no panel is set for the static delay", node().name);
        return;
    }
    if (framesToWait < 0) {
        Log::Warning("{}: the frames to wait cannot be negative", node().name);
        return;
    }
    StartDelay();
    // Both early returns leave inited false, so OnEnable does not reach StartDelay with an empty
    // panel.
    inited = true;
}

void UIPanelStaticDelayer::OnEnable() {
    if (inited && refreshOnEnable) StartDelay();
}

void UIPanelStaticDelayer::StartDelay() {
    if (_panel->widgetsAreStatic) _panel->widgetsAreStatic = false;
    StartRoutine(Delay(_panel, framesToWait));
}

// With 2 frames the panel is refreshed three times, the last just before it turns static; with 0
// it is refreshed once and turns static immediately.
Routine UIPanelStaticDelayer::Delay(Ref<Panel> panel, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (panel) panel->Refresh();
        co_await NextFrame{};
    }
    if (panel) {
        panel->Refresh();
        panel->widgetsAreStatic = true;
    }
}

}  // namespace game
