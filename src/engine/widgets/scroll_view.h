// Lets the finger move the content of a clipping panel: the panel moves one way and its clip region
// the other, so the window stays still. A fling carries on and slows; content pulled past its ends
// springs back. Presses, drags and wheel turns on anything below the panel reach the nearest scroll
// view above it. Bounds, start-up and each move may be overridden, as a recycling list does.
#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/clone.h"
#include "engine/scene/component.h"
#include "engine/widgets/scroll_bar.h"
#include "engine/widgets/touch_dispatch.h"

namespace engine {

class Panel;
class TouchArea;

class ScrollView : public Component {
public:
    CLONEABLE(ScrollView, Component, area_, horizontalScrollBar, verticalScrollBar, onDragStarted,
              onMomentumMove, onStoppedMoving)

    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    Movement movement = Movement::Vertical;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float momentumAmount = 35;
    float dampenStrength = 9;
    float scrollWheelFactor = 60;  // Units a notch.
    float springStrength = 13;     // Back inside the bounds.

    Vec3 currentMomentum{};
    Ref<ScrollBar> horizontalScrollBar, verticalScrollBar;

    Event<> onDragStarted;
    std::function<void()> onDragFinished;  // One callback, which a snapping component may replace.
    Event<> onMomentumMove;
    Event<> onStoppedMoving;

    Panel& panel() const;
    bool canMoveHorizontally() const { return movement != Movement::Vertical; }
    bool canMoveVertically() const { return movement != Movement::Horizontal; }
    bool isDragging() const { return pressed_ && dragged_; }

    // The content's extent in the panel's space: every widget below the panel.
    virtual Bounds bounds();
    void InvalidateBounds() { boundsStale_ = true; }
    // Moves the content by `relative` in the panel's space.
    virtual void MoveRelative(Vec3 relative);
    void MoveAbsolute(Vec3 absolute);  // A move given in world space.
    // How far the content must move to sit within the clip region.
    Vec3 ConstrainOffset();
    // Brings the content back within the clip region, at once or by spring; false if it already was.
    bool RestrictWithinBounds(bool instant);
    bool shouldMove();
    void ResetPosition();  // Back to where it was at start-up.
    void UpdateScrollbars();
    // Places the content so that the window lies that far along it, 0..1 on each axis.
    void SetDragAmount(float x, float y);

    // From the touch dispatch, for touches on anything below the panel.
    void Press(bool pressed);
    void Drag(Vec2 screenDelta);
    void Scroll(float notches);

protected:
    void Awake() override;
    void Start() override;  // Records the start position; call it first when overriding.
    void LateUpdate() override;

private:
    void SyncArea();
    void HorizontalBarMoved(float x) { SetDragAmount(x, -1); }
    void VerticalBarMoved(float y) { SetDragAmount(-1, y); }

    Ref<TouchArea> area_;  // Catches drags on the empty parts of the window.
    bool pressed_ = false;
    bool dragged_ = false;
    bool moving_ = false;
    bool boundsStale_ = true;
    Bounds bounds_{};
    Vec3 startPosition_{};
    Vec2 startClipOffset_{};
};

}  // namespace engine
