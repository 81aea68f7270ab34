/*
 * Places a node's children in rows and columns by writing their local x and y and keeping their z.
 * Grid and Table both take their children from Arranged; Grid then steps by fixed cell sizes,
 * while Table first measures each child with WidgetBounds. A layout runs from Start, from an
 * Update that finds repositionNow set, or from a direct call to Reposition. Nothing here watches
 * the children, so one added or resized later stays where it is until the next layout.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

std::vector<Ref<Node>> Arranged(const Node& parent, bool hideInactive, bool sorting) {
    std::vector<Ref<Node>> children;
    for (const Ref<Node>& child : parent.Children()) {
        if (!hideInactive || child->ActiveSelf()) children.push_back(child);
    }
    // Stable, so children of equal name keep their sibling order.
    if (sorting) std::ranges::stable_sort(children, {}, [](const Ref<Node>& n) { return n->name; });
    return children;
}

}  // namespace

Bounds WidgetBounds(const Node& relativeTo, const Node& node) {
    bool any = false;
    Bounds result{};
    for (const Ref<Widget>& widget : node.GetAllInChildren<Widget>()) {
        for (const Vec3 corner : widget->WorldCorners()) {
            const Vec3 local = relativeTo.InverseTransformPoint(corner);
            // The first corner seeds the bounds; growing the default value instead would pull its
            // own place into the result.
            if (!any) result = {local, local};
            result.Encapsulate(local);
            any = true;
        }
    }
    return result;
}

void Grid::Update() {
    if (repositionNow) {
        // Cleared before the layout, so that a callback which sets it again gets another layout at
        // a later Update.
        repositionNow = false;
        Reposition();
    }
}

void Grid::Reposition() {
    const std::vector<Ref<Node>> children = Arranged(node(), hideInactive, sorting);
    const int count = static_cast<int>(children.size());
    const int perLine = maxPerLine > 0 ? maxPerLine : std::max(count, 1);
    const int lines = (count + perLine - 1) / perLine;
    // Counts only cells in use: two children with maxPerLine 5 are centred as two, not five.
    const int across = std::min(count, perLine);
    const int columnsUsed = arrangement == Arrangement::Horizontal ? across : lines;
    const int rowsUsed = arrangement == Arrangement::Horizontal ? lines : across;
    // Cell centres run right and down from the first; the pivot then moves the whole block.
    const Vec2 extent((columnsUsed - 1) * cellWidth, (rowsUsed - 1) * cellHeight);
    // With three columns and two rows of 200 and a pivot of (0.5, 0.5), the extent is (400, 200)
    // and the shift (-200, 100), so the centres run from (-200, 100) to (200, -100).
    const Vec2 shift(-pivot.x * extent.x, (1 - pivot.y) * extent.y);
    for (int i = 0; i < count; ++i) {
        const int along = i % perLine, line = i / perLine;
        const int column = arrangement == Arrangement::Horizontal ? along : line;
        const int row = arrangement == Arrangement::Horizontal ? line : along;
        const Vec3 old = children[static_cast<std::size_t>(i)]->LocalPosition();
        children[static_cast<std::size_t>(i)]->SetLocalPosition(
            {column * cellWidth + shift.x, -row * cellHeight + shift.y, old.z});
    }
    if (onReposition) onReposition();
}

void Table::Update() {
    if (repositionNow) {
        repositionNow = false;
        Reposition();
    }
}

void Table::Reposition() {
    const std::vector<Ref<Node>> children = Arranged(node(), hideInactive, sorting);
    const int count = static_cast<int>(children.size());
    const int perRow = columns > 0 ? columns : std::max(count, 1);
    const int rows = (count + perRow - 1) / perRow;
    std::vector<Bounds> bounds;
    // Measured in the child's own space, so its present position does not matter and repeating the
    // layout does not make it drift.
    for (const Ref<Node>& child : children) bounds.push_back(WidgetBounds(*child, *child));
    std::vector<float> widths(static_cast<std::size_t>(perRow), 0),
        heights(static_cast<std::size_t>(rows), 0);
    for (int i = 0; i < count; ++i) {
        const Vec3 size = bounds[static_cast<std::size_t>(i)].Size();
        float& w = widths[static_cast<std::size_t>(i % perRow)];
        float& h = heights[static_cast<std::size_t>(i / perRow)];
        w = std::max(w, size.x);
        h = std::max(h, size.y);
    }
    float y = 0;
    for (int row = 0; row < rows; ++row) {
        float x = 0;
        const float h = heights[static_cast<std::size_t>(row)];
        for (int column = 0; column < perRow; ++column) {
            const int i = row * perRow + column;
            if (i >= count) break;
            const Bounds& b = bounds[static_cast<std::size_t>(i)];
            Node& child = *children[static_cast<std::size_t>(i)];
            const Vec3 old = child.LocalPosition();
            // The child's widgets' top left corner goes to the cell's, inside the padding.
            const float left = x + padding.x - b.min.x;
            // Going up, the bottom edge is what lines up. Going down, a centred 100 by 40 widget
            // with padding (10, 5) lands at (60, -25) in the first cell, and the next row starts
            // at y 50.
            const float top =
                direction == Direction::Down ? -(y + padding.y) - b.max.y : y + padding.y - b.min.y;
            child.SetLocalPosition({left, top, old.z});
            x += widths[static_cast<std::size_t>(column)] + padding.x * 2;
        }
        y += h + padding.y * 2;
    }
    if (onReposition) onReposition();
}

}  // namespace engine
