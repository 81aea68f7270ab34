/*
 * Measures the snapping factor once in Start, then each frame shifts the scroll view by the gap
 * between its y and the snapped y, through the virtual MoveRelative, so an override sees the shift
 * too.
 */
#include "game/ui/scroll_view_recycle.h"

#include <cmath>

#include "engine/host/screen.h"
#include "engine/widgets/ui_root.h"

namespace game {

// Factor 2 gives steps of 0.5: 10.3 becomes 10.5.
float ScrollPanelPixelPerfect::Snapped(float y, float pixelFactor) {
    return pixelFactor > 0 ? std::nearbyint(y * pixelFactor) / pixelFactor : y;
}

void ScrollPanelPixelPerfect::Start() {
    const Ref<UiRoot> root = UiRoot::Instance();
    if (root && Screen::Height() > 0)
        _pixelFactor = static_cast<float>(root->activeHeight()) / static_cast<float>(Screen::Height());
    dragPanel = node().Get<ScrollView>();
}

void ScrollPanelPixelPerfect::Update() {
    if (!dragPanel) return;
    const float y = node().LocalPosition().y;
    const float t = Snapped(y, _pixelFactor);
    if (t != y) dragPanel->MoveRelative({0, t - y, 0});
}

}  // namespace game
