// Shows where a scroll view's window lies along its content, with a thumb as long as the window's
// share of it, and lets the finger move the content by dragging along the bar.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/clone.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/widget.h"

namespace engine {

class ScrollBar : public Component, public TouchListener {
public:
    CLONEABLE(ScrollBar, Component, background, foreground, onChange, area_)

    enum class Direction { Horizontal, Vertical };

    Ref<Widget> background;  // The track, centred on the bar's node.
    Ref<Widget> foreground;  // The thumb, a child of the bar's node.
    Direction direction = Direction::Vertical;

    // Raised only by the finger: 0 at the top or left end, 1 at the other.
    Event<float> onChange;

    float value() const { return value_; }
    float barSize() const { return barSize_; }
    // For the scroll view, which knows where its content lies. Raises nothing.
    void Show(float value, float barSize);

    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;

protected:
    void Awake() override;

private:
    void FollowFinger();
    void Place();

    Ref<TouchArea> area_;
    float value_ = 0;
    float barSize_ = 1;
};

}  // namespace engine
