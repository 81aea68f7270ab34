/*
 * Computes the list's height as the root's active height minus `_staticObjectsHeight` and writes
 * it to the clip region, the drag box and the scroll bar. Start runs the first pass, and either
 * getter runs it sooner if it is asked before then. Later passes come from setting `rearrange`,
 * which Update serves once and clears. The blockers are built from the drag box's final place, so
 * they come last.
 */
#include "game/ui/scroll_view_height_resizer.h"

#include <cmath>

#include "engine/host/screen.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_bar.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "game/ui/ui_screen_controller.h"

namespace game {

// A pass that found a part missing leaves `isCalculated` false, so the next call tries again;
// without a panel the answer is all zeros.
Vec4 ScrollViewHeightResizer::clipping() {
    if (!isCalculated) RearrangeWidgets();
    return _scrollPanel ? _scrollPanel->finalClipRegion() : Vec4{};
}

Vec3 ScrollViewHeightResizer::scrollPanelPosition() {
    if (!isCalculated) RearrangeWidgets();
    return _scrollPanel ? _scrollPanel->node().LocalPosition() : Vec3{};
}

void ScrollViewHeightResizer::Start() {
    // The pass below serves any request made before Start, so the first Update need not repeat it.
    rearrange = false;
    if (!_scrollBar) Log::Error("ScrollBar not set in ScrollViewHeightResizer");
    if (!_scrollCollider) Log::Error("ScrollCollider not set in ScrollViewHeightResizer");
    if (!_scrollPanel) Log::Error("ScrollPanel not set in ScrollViewHeightResizer");
    if (!_grid) Log::Error("Grid not set in ScrollViewHeightResizer");
    RearrangeWidgets();
}

void ScrollViewHeightResizer::Update() {
    if (!rearrange) return;
    Log::Info("ScrollViewResizer update (rearrange){}", node().name);
    RearrangeWidgets();
    rearrange = false;
}

void ScrollViewHeightResizer::RearrangeWidgets() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    const Ref<UiRoot> root = screens ? screens->root : Ref<UiRoot>();
    if (!root) Log::Warning("Root is not set in the UIScreenController");
    const Ref<ScrollBar> bar = _scrollBar ? _scrollBar->Get<ScrollBar>() : Ref<ScrollBar>();
    // Leaves before anything is moved, so a missing part never gives a half-finished layout.
    if (!root || !bar || !_scrollPanel || !_grid || !_scrollCollider) return;

    // With an active height of 1500 and 300 units of fixed content, the list gets 1200.
    const int rootHeight = root->activeHeight();
    const float h = static_cast<float>(rootHeight) - _staticObjectsHeight;

    Panel& panel = *_scrollPanel;
    panel.baseClipRegion.w = h;
    Node& window = panel.node();
    // Sets the node's y opposite to the clip offset, so the two cancel out and the window stays in
    // place however far the list was scrolled.
    window.SetLocalPosition({window.LocalPosition().x, -panel.clipOffset.y, window.LocalPosition().z});
    _grid->SetLocalPosition({_grid->LocalPosition().x, 0, _grid->LocalPosition().z});

    Node& collider = *_scrollCollider;
    collider.SetLocalPosition({collider.LocalPosition().x, _centerOffset + static_cast<float>(rootHeight / 2),
                               collider.LocalPosition().z});
    // The box is one unit high, so the node's scale is its height in root units.
    collider.SetLocalScale({collider.LocalScale().x, h, collider.LocalScale().z});

    const int rounded = static_cast<int>(std::lround(h));
    for (const Ref<Widget>& part : {bar->background, bar->foreground})
        if (part) part->size.y = static_cast<float>(rounded);
    Node& barNode = *_scrollBar;
    barNode.SetLocalPosition(
        {barNode.LocalPosition().x, static_cast<float>(rounded / 2), barNode.LocalPosition().z});

    // Blockers are added on the first completed pass only; without this check each rearrange would
    // add another pair.
    if (!isCalculated) {
        // The screen in the root's units: its height is the root's, its width follows the window.
        const float screenHeight = static_cast<float>(rootHeight);
        const float screenWidth = Screen::Height() > 0 ? screenHeight * static_cast<float>(Screen::Width()) /
                                                             static_cast<float>(Screen::Height())
                                                       : static_cast<float>(root->manualWidth());
        const float colliderY = collider.LocalPosition().y;
        const float colliderHalf = collider.LocalScale().y / 2;
        if (_addTopCollider) {
            // The gap between the drag box and the screen's top. With height 1500, box centre 770
            // and box height 1200, the box ends at 1370, so the gap is 130 and its centre 1435.
            // The bottom gap is 170, centred at 85.
            const float g = screenHeight - (colliderY + colliderHalf);
            AddBlocker(kTopBlocker, g, screenHeight - g / 2, screenWidth);
        }
        if (_addBottomcollider) {
            const float g = colliderY - colliderHalf;
            AddBlocker(kBottomBlocker, g, g / 2, screenWidth);
        }
    }
    isCalculated = true;
}

void ScrollViewHeightResizer::AddBlocker(const char* name, float height, float y, float width) {
    Node& blocker = node().AddChild(name, {0, y, node().LocalPosition().z});
    blocker.SetLocalScale({width, height, 1});
    TouchArea& box = blocker.Add<TouchArea>();
    box.size = {1, 1};
    // Negated because a lower `_zDepth` must be hit first; the cast drops the fraction.
    box.depth = -static_cast<int>(_zDepth);
}

}  // namespace game
