// A value from 0 to 1, set by pressing or dragging along the control: a filled or stretched bar and
// an optional thumb show it.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/clone.h"
#include "engine/scene/node.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_dispatch.h"

namespace engine {

class Sprite;

class Slider : public Component, public TouchListener {
public:
    CLONEABLE(Slider, Component, foreground, thumb, onChange)

    enum class Direction { Horizontal, Vertical };

    Ref<Sprite> foreground;  // Filled by the value if it is a filled sprite, else stretched.
    Ref<Node> thumb;
    Direction direction = Direction::Horizontal;
    int numberOfSteps = 0;  // 0 or 1 for a smooth value; else that many values from 0 to 1.

    Event<float> onChange;

    float value() const { return value_; }
    void SetValue(float value);

    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;

protected:
    void Awake() override;

private:
    void FollowFinger();
    void Show();

    float value_ = 1;
    float fullLength_ = 0;
};

}  // namespace engine
