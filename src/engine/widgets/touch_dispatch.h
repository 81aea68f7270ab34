// Touches on widgets. A TouchArea makes its node touchable; each frame the finger is hit-tested
// against all of them, topmost first and clipped as drawn, and the components on the node that was
// hit hear of presses, clicks and drags through TouchListener.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/clone.h"
#include "engine/scene/component.h"

namespace engine {

class Node;
class ScrollView;
class UiRoot;

// Implemented by components that want to hear touches on their node.
class TouchListener {
public:
    virtual ~TouchListener() = default;
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnHover(bool /*over*/) {}
    virtual void OnDragStart() {}
    virtual void OnDrag(Vec2 /*delta*/) {}  // Screen pixels since the last call.
    virtual void OnDragEnd() {}
    virtual void OnScroll(float /*notches*/) {}
};

// The touchable box of a node: its widget's rectangle, or a size of its own.
class TouchArea : public Component {
public:
    CLONEABLE(TouchArea, Component)

    Vec2 center{};
    Vec2 size{};    // Zero follows the widget on the node.
    int depth = 0;  // Used when the node has no widget.

    Rect LocalRect() const;
    // Whether the world point lies in the box and inside every clipping panel above it.
    bool Contains(Vec3 world) const;
    // Panel depth, then widget depth: what is drawn on top is hit first.
    std::pair<int, int> Rank() const;
};

// Events for whoever does not want a component of its own: `Get<TouchEvents>()->onClick.Subscribe`.
class TouchEvents : public Component, public TouchListener {
public:
    CLONEABLE(TouchEvents, Component, onClick, onPress, onHover, onDragStart, onDrag, onDragEnd)

    static TouchEvents& On(Node& node);

    Event<> onClick;
    Event<bool> onPress;
    Event<bool> onHover;
    Event<> onDragStart;
    Event<Vec2> onDrag;
    Event<> onDragEnd;

    void OnPress(bool pressed) override { onPress(pressed); }
    void OnClick() override { onClick(); }
    void OnHover(bool over) override { onHover(over); }
    void OnDragStart() override { onDragStart(); }
    void OnDrag(Vec2 delta) override { onDrag(delta); }
    void OnDragEnd() override { onDragEnd(); }
};

class TouchDispatch {
public:
    static TouchDispatch& Instance();

    // A press that moves further than this, in interface units, is a drag and no longer a click.
    float dragThreshold = 12;

    // The topmost area under a point of the screen, in pixels from its bottom left corner.
    Ref<TouchArea> HitTest(Vec2 screen) const;
    // Where a tap would reach the button of that name, if one is shown, enabled and not covered. A
    // touch area that answers a click of its own counts as a button.
    std::optional<Vec2> TapPoint(std::string_view buttonName) const;
    // The names of the buttons that can be tapped now, in hierarchy order.
    std::vector<std::string> TappableButtons() const;

    Ref<Node> pressed() const { return pressed_; }
    bool dragging() const { return dragging_; }

    // Called by each root once a frame; only the first call of a frame counts.
    void Step(UiRoot& root);

private:
    std::optional<Vec2> TapPointOf(const Node& button) const;
    std::vector<Ref<Node>> Pressables() const;

    Ref<Node> pressed_;
    Ref<ScrollView> scroll_;
    Ref<Node> hovered_;
    bool dragging_ = false;
    Vec2 travel_{};                              // Pixels since the press.
    mutable std::vector<Ref<TouchArea>> areas_;  // Reused by each hit test, which runs every frame.
    std::int64_t lastFrame_ = -1;
};

}  // namespace engine
