/*
 * Converts between the finger's place on the track, the bar's value and the thumb's place. Show
 * takes value and size from outside and raises nothing, while presses and drags go through
 * FollowFinger, which raises onChange; a listener that answers by calling Show therefore starts no
 * loop. Both paths end in Place, which lays out the thumb.
 */
#include "engine/widgets/scroll_bar.h"

#include "engine/host/input.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_root.h"

namespace engine {

void ScrollBar::Awake() {
    // The track's box catches the finger when the bar's own node has no widget.
    if (!node().Get<TouchArea>() && !node().Get<Widget>()) area_ = node().Add<TouchArea>();
    Place();
}

void ScrollBar::Show(float value, float barSize) {
    value_ = Clamp01(value);
    barSize_ = Clamp01(barSize);
    Place();
}

void ScrollBar::OnPress(bool pressed) {
    if (pressed) FollowFinger();
}

void ScrollBar::OnDrag(Vec2) {
    FollowFinger();
}

void ScrollBar::FollowFinger() {
    const std::optional<Touch>& touch = Input::CurrentTouch();
    const Ref<UiRoot> root = node().GetInParent<UiRoot>();
    // A thumb as long as its track has no travel, and the division below would be by zero.
    if (!touch || !root || !background || barSize_ >= 1) return;
    const Vec3 local = node().InverseTransformPoint(root->ScreenToWorld(touch->position));
    const bool vertical = direction == Direction::Vertical;
    const float track = vertical ? background->size.y : background->size.x;
    const float thumb = track * barSize_;
    // The thumb's middle follows the finger, from one end of its travel to the other.
    const float along = vertical ? track * 0.5f - local.y : local.x + track * 0.5f;
    value_ = Clamp01((along - thumb * 0.5f) / (track - thumb));
    Place();
    onChange(value_);
}

void ScrollBar::Place() {
    // Set only if Awake added the area; one already on the node keeps its own size.
    if (area_ && background) {
        area_->size = background->size;
        area_->center = Vec2(background->node().LocalPosition());
    }
    if (!background || !foreground) return;
    const bool vertical = direction == Direction::Vertical;
    const float track = vertical ? background->size.y : background->size.x;
    const float thumb = track * barSize_;
    // With a track of 200 and a size of 0.25 the thumb is 50 long, and values 0, 0.5 and 1 put its
    // middle at -75, 0 and 75. A vertical bar negates this so that 0 is at the top.
    const float centre = -track * 0.5f + thumb * 0.5f + (track - thumb) * value_;
    Vec3 at = foreground->node().LocalPosition();
    if (vertical) {
        foreground->size.y = thumb;
        at.y = -centre;
    } else {
        foreground->size.x = thumb;
        at.x = centre;
    }
    foreground->node().SetLocalPosition(at);
    foreground->SetEnabled(barSize_ < 1);
}

}  // namespace engine
