// A control that is on or off, showing a checkmark while on. Toggles sharing a group number other
// than 0 form a choice of one.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/clone.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/widget.h"

namespace engine {

class Widget;

class Toggle : public Component, public TouchListener {
public:
    CLONEABLE(Toggle, Component, checkmark, onChange)

    Ref<Widget> checkmark;
    int group = 0;
    bool optionCanBeNone = false;  // In a group: whether tapping the chosen one turns it off.

    Event<bool> onChange;

    bool value() const { return value_; }
    void Set(bool value);

    void OnClick() override;

protected:
    void Awake() override;

private:
    bool value_ = false;
};

}  // namespace engine
