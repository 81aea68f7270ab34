// The horizontal carousel of the character and hoverboard screens: a row of invisible cells, one per
// item, that slides so that one cell sits in the middle. A swipe, told by each cell's UIDrag as soon
// as a drag is long enough, steps one cell; a tap on a cell brings it to the middle, and says whether
// it was there already.
#pragma once

#include <optional>
#include <vector>

#include "game/prelude.h"
#include "game/run/swipe_dir.h"

namespace game {

class MenuCarousel : public Component {
public:
    enum Direction : int {
        Left = static_cast<int>(SwipeDir::Left),
        Right = static_cast<int>(SwipeDir::Right)
    };

    Ref<Node> anchor;  // Holds the items; its local x is minus the scroll offset.
    float cellWidth = 200;
    float snapRate = 14;        // Per second, of the distance left.
    float swipeThreshold = 40;  // Screen pixels a drag must cover to count as a swipe.
    Vec2 cellSize{200, 300};    // Touch box of a cell, around cellCenter.
    Vec2 cellCenter{};

    Event<int> onSwipe;    // Direction.
    Event<int> onCellTap;  // Cell index.

    // One invisible cell for the next position, under the carousel.
    Node& AddCell(const std::string& name);
    int cellCount() const { return static_cast<int>(cells_.size()); }
    Ref<Node> cell(int index) const;

    // The cell being snapped to; none until the first centring.
    std::optional<int> centeredObject() const { return target_; }
    void CenterOn(int index, bool instant);
    // Snaps to the cell; true only when it was the centred one already.
    bool CenterOnClosestChildAtPosition(int index);
    float scrollOffset() const;

protected:
    void Update() override;

private:
    std::vector<Ref<Node>> cells_;
    std::optional<int> target_;
};

}  // namespace game
