/*
 * Turns touch and hover events into one of four states, and each state into a look for the target
 * widget and the face. The event methods all end in SetState, which remembers the resting look on
 * the way out of Normal and builds every other look from it. While disabled, the button still
 * records hovering but neither changes its look nor raises onClick.
 */
#include "engine/widgets/button.h"

#include "engine/scene/node.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"

namespace engine {

Ref<Widget> Button::Target() const {
    return tweenTarget ? tweenTarget : node().Get<Widget>();
}

void Button::Awake() {
    if (!node().Get<TouchArea>()) node().Add<TouchArea>();
    if (!isEnabled_) SetState(State::Disabled);
}

// Forgets the hover and goes back to rest, so a button switched off while held or hovered does not
// come back in that look. A disabled one keeps its disabled look.
void Button::OnDisable() {
    hovered_ = false;
    if (isEnabled_) SetState(State::Normal);
}

void Button::SetIsEnabled(bool enabled) {
    isEnabled_ = enabled;
    if (const Ref<TouchArea> area = node().Get<TouchArea>()) area->SetEnabled(enabled);
    SetState(enabled ? (hovered_ ? State::Hover : State::Normal) : State::Disabled);
}

void Button::OnPress(bool pressed) {
    if (!isEnabled_) return;
    SetState(pressed ? State::Pressed : hovered_ ? State::Hover : State::Normal);
}

void Button::OnClick() {
    if (isEnabled_) onClick();
}

// While held, the hover is only recorded; OnPress(false) then picks Hover or Normal from it.
void Button::OnHover(bool over) {
    hovered_ = over;
    if (isEnabled_ && state_ != State::Pressed) SetState(over ? State::Hover : State::Normal);
}

void Button::SetState(State state) {
    // The resting look is taken as it stands whenever the button leaves it, so that a template or a
    // screen may change it freely while the button is at rest.
    if (state_ == State::Normal && state != State::Normal) {
        if (const Ref<Widget> target = Target()) {
            normalColor_ = target->color;
            if (const Ref<Sprite> sprite = target.As<Sprite>()) normalSprite_ = sprite->spriteName;
        }
        if (face) faceRest_ = face->LocalPosition();
        lookTaken_ = true;
    }
    if (state_ == state) return;
    state_ = state;
    if (!lookTaken_) return;
    if (const Ref<Widget> target = Target()) {
        Color tint = normalColor_;
        if (state == State::Hover && hoverColor) tint = *hoverColor;
        if (state == State::Pressed && pressedColor) tint = *pressedColor;
        if (state == State::Disabled) tint = disabledColor.WithAlpha(normalColor_.a);
        // The target keeps the alpha it has now: if something faded it to 0.4, a hover tint is
        // applied at 0.4 too.
        target->color = tint.WithAlpha(target->color.a);
        if (const Ref<Sprite> sprite = target.As<Sprite>()) {
            const std::string* name = &normalSprite_;
            if (state == State::Hover && !hoverSprite.empty()) name = &hoverSprite;
            if (state == State::Pressed && !pressedSprite.empty()) name = &pressedSprite;
            if (state == State::Disabled && !disabledSprite.empty()) name = &disabledSprite;
            if (!name->empty()) sprite->spriteName = *name;
        }
    }
    // Worked out from the rest position, so repeated presses do not add up: a face resting at y 4
    // sinks to -4 with the default offset and returns to 4.
    if (face) face->SetLocalPosition(state == State::Pressed ? faceRest_ + pressedOffset : faceRest_);
}

}  // namespace engine
