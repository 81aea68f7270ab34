#include "game/ui/scroll_view_optimize.h"

namespace game {

void ScrollViewOptimize::Start() {
    ScrollView::Start();
    onDragStarted.Subscribe(this, &ScrollViewOptimize::DragStarted);
    const Ref<ScrollViewOptimize> self(*this);
    onDragFinished = [self] {
        if (self) self->DragFinished();
    };
    if (panelTrans) originPanelY = panelTrans->LocalPosition().y;
}

void ScrollViewOptimize::DragStarted() {
    // The rows may have changed while the view slept, and its bounds are kept between frames.
    InvalidateBounds();
    SetEnabled(true);
}

void ScrollViewOptimize::DragFinished() {
    SetEnabled(false);
}

}  // namespace game
