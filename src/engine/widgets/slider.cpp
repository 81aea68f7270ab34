/*
 * Keeps one value from 0 to 1 and shows it through the foreground and the thumb. Presses and drags
 * are turned into a value by FollowFinger and go through SetValue, the same way in that code uses,
 * so both are clamped, stepped and announced alike.
 */
#include "engine/widgets/slider.h"

#include <cmath>

#include "engine/host/input.h"
#include "engine/scene/node.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"

namespace engine {

void Slider::Awake() {
    if (!node().Get<TouchArea>()) node().Add<TouchArea>();
    // Taken before Show first shrinks the bar, so the foreground must be laid out at full length.
    if (foreground)
        fullLength_ = direction == Direction::Horizontal ? foreground->size.x : foreground->size.y;
    Show();
}

void Slider::SetValue(float value) {
    value = Clamp01(value);
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
    if (numberOfSteps > 1)
        value = std::round(value * (numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    // Dragging within one step raises nothing, and a listener that sets the same value again does
    // not recurse.
    if (value == value_) return;
    value_ = value;
    Show();
    onChange(value_);
}

void Slider::OnPress(bool pressed) {
    if (pressed) FollowFinger();
}

void Slider::OnDrag(Vec2) {
    FollowFinger();
}

void Slider::FollowFinger() {
    const std::optional<Touch>& touch = Input::CurrentTouch();
    const Ref<UiRoot> root = node().GetInParent<UiRoot>();
    const Ref<TouchArea> area = node().Get<TouchArea>();
    if (!touch || !root || !area) return;
    const Vec3 local = node().InverseTransformPoint(root->ScreenToWorld(touch->position));
    const Rect r = area->LocalRect();
    // For an area from -100 to 100, a finger at 50 gives 0.75. A vertical slider grows with local
    // y, so 0 is at the bottom.
    SetValue(direction == Direction::Horizontal ? InverseLerp(r.x, r.x + r.width, local.x)
                                                : InverseLerp(r.y, r.y + r.height, local.y));
}

void Slider::Show() {
    if (foreground) {
        if (foreground->type == Sprite::Type::Filled) {
            foreground->fillAmount = value_;
        } else if (direction == Direction::Horizontal) {
            foreground->size.x = fullLength_ * value_;
        } else {
            foreground->size.y = fullLength_ * value_;
        }
    }
    if (thumb) {
        const Ref<TouchArea> area = node().Get<TouchArea>();
        if (!area) return;
        const Rect r = area->LocalRect();
        // The area's coordinates are used as the thumb's local position, so the thumb belongs
        // directly under the slider's node. Its place across the track is kept.
        Vec3 at = thumb->LocalPosition();
        if (direction == Direction::Horizontal)
            at.x = r.x + r.width * value_;
        else
            at.y = r.y + r.height * value_;
        thumb->SetLocalPosition(at);
    }
}

}  // namespace engine
