// Holds a node at a side or corner of the visible interface, or of a container widget, so that a
// layout made for one screen shape suits another.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/clone.h"
#include "engine/scene/component.h"
#include "engine/widgets/widget.h"

namespace engine {

class Widget;

class Anchor : public Component {
public:
    CLONEABLE(Anchor, Component, container)

    enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

    Side side = Side::Center;
    Ref<Widget> container;     // The visible area of the root when unset.
    Vec2 relativeOffset{};     // In parts of the container's size.
    Vec2 pixelOffset{};        // Interface units.
    bool runOnlyOnce = false;  // Otherwise it follows every frame, and screen changes with it.

    void Apply();

protected:
    void Start() override { Apply(); }
    void Update() override;

private:
    bool applied_ = false;
};

}  // namespace engine
