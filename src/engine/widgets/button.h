// A control that answers a tap. It tints or swaps the picture of its target for hover, press and
// disabled, and can sink its face while held, as a fat button does over its lip.
#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/clone.h"
#include "engine/scene/node.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/widget.h"

namespace engine {

class Sprite;
class Widget;

class Button : public Component, public TouchListener {
public:
    CLONEABLE(Button, Component, tweenTarget, face, onClick)

    enum class State { Normal, Hover, Pressed, Disabled };

    // The widget whose look follows the state; the one on the button's node when unset.
    Ref<Widget> tweenTarget;
    std::optional<Color> hoverColor, pressedColor;
    Color disabledColor = Color::Hex(0x9AA0A8);
    // Sprite names per state; empty keeps the normal one.
    std::string hoverSprite, pressedSprite, disabledSprite;
    // Moved by pressedOffset while held.
    Ref<Node> face;
    Vec3 pressedOffset{0, -8, 0};

    Event<> onClick;

    bool isEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool enabled);
    State state() const { return state_; }

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnHover(bool over) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void SetState(State state);
    Ref<Widget> Target() const;

    State state_ = State::Normal;
    bool isEnabled_ = true;
    bool hovered_ = false;
    bool lookTaken_ = false;
    Color normalColor_ = kWhite;
    std::string normalSprite_;
    Vec3 faceRest_{};
};

}  // namespace engine
