// Arranging the children of a node: a grid of equal cells, or a table whose rows and columns fit the
// widgets in them, with a callback once the table has been laid out.
#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/scene/clone.h"
#include "engine/scene/component.h"

namespace engine {

class Grid : public Component {
public:
    CLONEABLE(Grid, Component)

    enum class Arrangement { Horizontal, Vertical };  // Which way a line runs.

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200, cellHeight = 200;
    int maxPerLine = 0;    // 0: one line.
    bool sorting = false;  // By name, rather than by sibling order.
    bool hideInactive = true;
    Vec2 pivot{0, 1};  // Which point of the whole grid sits at the node: the top left by default.
    bool repositionNow = false;
    std::function<void()> onReposition;

    void Reposition();

protected:
    void Start() override { Reposition(); }
    void Update() override;
};

class Table : public Component {
public:
    CLONEABLE(Table, Component)

    enum class Direction { Down, Up };

    int columns = 0;  // 0: one row.
    Direction direction = Direction::Down;
    Vec2 padding{};
    bool sorting = false;
    bool hideInactive = true;
    bool repositionNow = false;
    std::function<void()> onReposition;  // After each layout.

    void Reposition();

protected:
    void Start() override { Reposition(); }
    void Update() override;
};

// The extent of every widget at or below `node`, in the space of `relativeTo`. Empty bounds if none.
Bounds WidgetBounds(const Node& relativeTo, const Node& node);

}  // namespace engine
