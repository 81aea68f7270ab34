/*
 * Slides a row of cells by moving the anchor they hang from. Swipes and taps only raise events;
 * the owner answers by choosing a cell to centre, and Update then eases the anchor towards it.
 */
#include "game/ui/collection/menu_carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/touch_dispatch.h"
#include "game/core/real_time_tracker.h"
#include "game/ui/carousel.h"

namespace game {

Node& MenuCarousel::AddCell(const std::string& name) {
    // The count before adding gives both place and index: at a width of 200 the third cell is
    // index 2 at x 400. Width, touch box and swipe threshold are read now, so set them before
    // adding cells.
    const float x = static_cast<float>(cells_.size()) * cellWidth;
    Node& cell = anchor ? anchor->AddChild(name, {x, 0, 0}) : node().AddChild(name, {x, 0, 0});
    TouchArea& area = cell.Add<TouchArea>();
    area.size = cellSize;
    area.center = cellCenter;
    TouchEvents& events = TouchEvents::On(cell);
    const int index = static_cast<int>(cells_.size());
    events.onClick.Subscribe(this, [index](MenuCarousel& self) { self.onCellTap(index); });
    UIDrag& drag = cell.Add<UIDrag>();
    drag.sensitivity = swipeThreshold;
    const Ref<MenuCarousel> self(this);
    drag.onHandleDir = [self](SwipeDir direction) {
        // Vertical swipes are dropped.
        if (self && (direction == SwipeDir::Left || direction == SwipeDir::Right))
            self->onSwipe(static_cast<int>(direction));
    };
    cells_.push_back(Ref<Node>(cell));
    return cell;
}

Ref<Node> MenuCarousel::cell(int index) const {
    if (index < 0 || index >= cellCount()) return {};
    return cells_[static_cast<std::size_t>(index)];
}

void MenuCarousel::CenterOn(int index, bool instant) {
    if (cells_.empty()) return;
    // With 7 cells, index 9 centres cell 6.
    target_ = std::clamp(index, 0, cellCount() - 1);
    if (instant && anchor) {
        Vec3 at = anchor->LocalPosition();
        // Cell 3 at width 200 puts the anchor at -600.
        at.x = -static_cast<float>(*target_) * cellWidth;
        anchor->SetLocalPosition(at);
    }
}

bool MenuCarousel::CenterOnClosestChildAtPosition(int index) {
    // Compared before CenterOn overwrites the target. A cell still sliding in counts as centred.
    const bool already = target_ && *target_ == index;
    CenterOn(index, false);
    return already;
}

float MenuCarousel::scrollOffset() const {
    return anchor ? anchor->LocalPosition().x : 0;
}

void MenuCarousel::Update() {
    if (!target_ || !anchor) return;
    Vec3 at = anchor->LocalPosition();
    const float goal = -static_cast<float>(*target_) * cellWidth;
    // Covers the same share of the distance per second at any frame rate: at rate 14 and 60 frames
    // a second about 21% a frame, so 200 units shrink to about 158.
    const float step = 1 - std::exp(-snapRate * RealTimeTracker::deltaTime());
    at.x += (goal - at.x) * step;
    // The easing alone only gets ever closer, so the last half unit is jumped.
    if (std::abs(goal - at.x) < 0.5f) at.x = goal;
    anchor->SetLocalPosition(at);
}

}  // namespace game
