/*
 * Scrolls by moving the panel's node and shifting its clip offset the opposite way, so the content
 * keeps its coordinates in the panel's space while the window slides over it. Drag moves the
 * content directly and builds up currentMomentum, Scroll only adds momentum, and LateUpdate spends
 * it once the finger is up. ConstrainOffset measures how far the content is out of place;
 * RestrictWithinBounds corrects that at once or hands it to a SpringPanel, whose steps come back
 * through MoveRelative.
 */
#include "engine/widgets/scroll_view.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_bar.h"
#include "engine/widgets/spring.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

// A fling slower than this counts as stopped.
constexpr float kRestMomentum = 0.0001f;
constexpr float kMomentumBlend = 0.67f;
constexpr float kOutsideResistance = 0.5f;  // Share of a drag that counts beyond the bounds.
constexpr int kBehindEverything = -1000000;

}  // namespace

// Needs a Panel on this node. Awake adds one if there is none, so anything that reads the window
// must wait until Awake has run.
Panel& ScrollView::panel() const {
    return *node().Get<Panel>();
}

void ScrollView::Awake() {
    if (!node().Get<Panel>()) node().Add<Panel>().clipping = true;
    area_ = node().Get<TouchArea>();
    // An area already on the node keeps its depth, though SyncArea may still resize it.
    if (!area_) {
        area_ = node().Add<TouchArea>();
        area_->depth = kBehindEverything;
    }
    SyncArea();
}

void ScrollView::Start() {
    startPosition_ = node().LocalPosition();
    startClipOffset_ = panel().clipOffset;
    UpdateScrollbars();
}

// Content 500 high in a window of 200 has a range of 300; scrolled down by 75, the bar shows value
// 0.25 and size 0.4. Content that fits gives size 1, which hides the thumb and makes the bar
// ignore the finger. Content pulled past an end gives a value outside 0..1, which Show clamps.
void ScrollView::UpdateScrollbars() {
    // Bars may be given at any time; subscribing twice changes nothing.
    if (horizontalScrollBar) horizontalScrollBar->onChange.Subscribe(this, &ScrollView::HorizontalBarMoved);
    if (verticalScrollBar) verticalScrollBar->onChange.Subscribe(this, &ScrollView::VerticalBarMoved);
    const Bounds content = bounds();
    const Vec4 clip = panel().finalClipRegion();
    if (horizontalScrollBar) {
        const float range = content.Size().x - clip.z;
        const float left = clip.x - clip.z * 0.5f;
        horizontalScrollBar->Show(range > 0 ? (left - content.min.x) / range : 0,
                                  range > 0 ? clip.z / content.Size().x : 1);
    }
    if (verticalScrollBar) {
        const float range = content.Size().y - clip.w;
        const float top = clip.y + clip.w * 0.5f;
        verticalScrollBar->Show(range > 0 ? (content.max.y - top) / range : 0,
                                range > 0 ? clip.w / content.Size().y : 1);
    }
}

// A negative amount leaves its axis alone, which is how each bar moves only its own. The offset is
// the wanted distance less the distance already scrolled: with a range of 300 and 75 already
// scrolled, y = 0.5 moves the content up by 150 - 75 = 75.
void ScrollView::SetDragAmount(float x, float y) {
    const Bounds content = bounds();
    const Vec4 clip = panel().finalClipRegion();
    Vec3 offset{};
    if (x >= 0 && canMoveHorizontally() && content.Size().x > clip.z) {
        const float left = clip.x - clip.z * 0.5f;
        offset.x = (left - content.min.x) - Clamp01(x) * (content.Size().x - clip.z);
    }
    if (y >= 0 && canMoveVertically() && content.Size().y > clip.w) {
        const float top = clip.y + clip.w * 0.5f;
        offset.y = Clamp01(y) * (content.Size().y - clip.w) - (content.max.y - top);
    }
    // Leftover momentum or a running spring would carry the content away from the place just set.
    currentMomentum = {};
    if (const Ref<SpringPanel> spring = node().Get<SpringPanel>()) spring->SetEnabled(false);
    MoveRelative(offset);
    InvalidateBounds();
}

void ScrollView::SyncArea() {
    // Where the node has a widget of its own, the area is left as it is.
    if (!area_ || node().Get<Widget>()) return;
    const Vec4 clip = panel().finalClipRegion();
    area_->center = {clip.x, clip.y};
    area_->size = {clip.z, clip.w};
}

// The result is cached until InvalidateBounds or the next LateUpdate. Scrolling alone does not
// spoil it, since the corners are measured in the panel's space and move with the panel. With no
// widgets below, the bounds are empty and lie at the origin.
Bounds ScrollView::bounds() {
    if (!boundsStale_) return bounds_;
    boundsStale_ = false;
    bool any = false;
    Bounds result{};
    for (const Ref<Widget>& widget : node().GetAllInChildren<Widget>()) {
        // A widget on the panel's own node is not content.
        if (&widget->node() == &node()) continue;
        for (const Vec3 corner : widget->WorldCorners()) {
            const Vec3 local = node().InverseTransformPoint(corner);
            // Starting from the first corner keeps the origin out of the bounds unless the content
            // reaches it.
            if (!any) result = {local, local};
            result.Encapsulate(local);
            any = true;
        }
    }
    bounds_ = result;
    return bounds_;
}

void ScrollView::MoveRelative(Vec3 relative) {
    node().SetLocalPosition(node().LocalPosition() + relative);
    // The opposite shift holds the window still on screen; changing one without the other would
    // drag the window along with the content.
    panel().clipOffset -= Vec2(relative);
    SyncArea();
}

void ScrollView::MoveAbsolute(Vec3 absolute) {
    // Taking the difference of two transformed points cancels the node's own position and leaves a
    // pure displacement.
    const Vec3 a = node().InverseTransformPoint(Vec3{});
    const Vec3 b = node().InverseTransformPoint(absolute);
    MoveRelative(b - a);
}

Vec3 ScrollView::ConstrainOffset() {
    const Bounds content = bounds();
    const Vec4 clip = panel().finalClipRegion();
    const float left = clip.x - clip.z * 0.5f, right = clip.x + clip.z * 0.5f;
    const float bottom = clip.y - clip.w * 0.5f, top = clip.y + clip.w * 0.5f;
    // Content that fits the window goes back to where it was laid out; longer content may not leave
    // a gap at either end.
    const Vec3 home = startPosition_ - node().LocalPosition();
    Vec3 offset{};
    if (canMoveHorizontally()) {
        if (content.Size().x <= clip.z)
            offset.x = home.x;
        else if (content.min.x > left)
            offset.x = left - content.min.x;
        else if (content.max.x < right)
            offset.x = right - content.max.x;
    }
    if (canMoveVertically()) {
        // Rows laid out a little below the top of the window rest there, not flush with the top.
        const float topLimit = std::min(top, content.max.y + home.y);
        if (content.Size().y <= clip.w)
            offset.y = home.y;
        else if (content.max.y < topLimit)
            offset.y = topLimit - content.max.y;
        else if (content.min.y > bottom)
            offset.y = bottom - content.min.y;
    }
    return offset;
}

bool ScrollView::RestrictWithinBounds(bool instant) {
    const Vec3 offset = ConstrainOffset();
    // Errors under a tenth of a unit count as inside, so rounding does not restart the correction
    // again and again.
    if (glm::length(offset) < 0.1f) return false;
    if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
        SpringPanel::Begin(node(), node().LocalPosition() + offset, springStrength);
    } else {
        MoveRelative(offset);
        // Only the corrected axis loses its momentum; the other keeps gliding.
        if (std::abs(offset.x) > 0.01f) currentMomentum.x = 0;
        if (std::abs(offset.y) > 0.01f) currentMomentum.y = 0;
    }
    return true;
}

bool ScrollView::shouldMove() {
    if (!disableDragIfFits) return true;
    const Bounds content = bounds();
    const Vec4 clip = panel().finalClipRegion();
    // Half a unit of slack keeps content that only just overflows from being draggable.
    return (canMoveHorizontally() && content.Size().x > clip.z + 0.5f) ||
           (canMoveVertically() && content.Size().y > clip.w + 0.5f);
}

void ScrollView::ResetPosition() {
    currentMomentum = {};
    MoveRelative(startPosition_ - node().LocalPosition());
    // Must follow MoveRelative, which shifts the clip offset itself. The area was placed with that
    // shifted offset, so it is synced again.
    panel().clipOffset = startClipOffset_;
    SyncArea();
}

void ScrollView::Press(bool pressed) {
    // A disabled view still follows the finger; only its momentum and springing wait for it.
    if (!node().ActiveInHierarchy() && pressed) return;
    if (pressed) {
        pressed_ = true;
        dragged_ = false;
        currentMomentum = {};
        if (const Ref<SpringPanel> spring = node().Get<SpringPanel>()) spring->SetEnabled(false);
        return;
    }
    // A release counts only after an accepted press, and is let through even if the node has since
    // been switched off, so that pressed_ cannot stick.
    if (!pressed_) return;
    pressed_ = false;
    if (restrictWithinPanel && panel().clipping) RestrictWithinBounds(dragEffect == DragEffect::None);
    if (dragged_) {
        dragged_ = false;
        if (onDragFinished) {
            // Called through a copy, because the callback may replace onDragFinished while it
            // runs.
            const std::function<void()> finished = onDragFinished;
            finished();
        }
    }
}

void ScrollView::Drag(Vec2 screenDelta) {
    if (!pressed_ || !node().ActiveInHierarchy() || !shouldMove()) return;
    if (!dragged_) {
        dragged_ = true;
        onDragStarted();
    }
    // The finger's travel, into the space of the panel's parent, where the panel's position lives.
    const Ref<UiRoot> root = node().GetInParent<UiRoot>();
    Vec3 worldDelta(screenDelta, 0);
    if (root) worldDelta = root->ScreenToWorld(screenDelta) - root->ScreenToWorld({});
    Vec3 offset = worldDelta;
    if (const Ref<Node> parent = node().Parent())
        offset = parent->InverseTransformPoint(worldDelta) - parent->InverseTransformPoint(Vec3{});
    if (!canMoveHorizontally()) offset.x = 0;
    if (!canMoveVertically()) offset.y = 0;
    offset.z = 0;
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) {
        // Past an end the content follows the finger only part way, as if on elastic.
        const Vec3 outside = ConstrainOffset();
        // Opposite signs mean the drag leads further out; a drag back towards the bounds counts in
        // full.
        if (outside.x * offset.x < 0) offset.x *= kOutsideResistance;
        if (outside.y * offset.y < 0) offset.y *= kOutsideResistance;
    }
    // At the default momentumAmount a drag of 10 units adds 10 * 0.35 * 0.67, about 2.3, to the
    // momentum.
    if (dragEffect != DragEffect::None)
        currentMomentum = LerpUnclamped(currentMomentum, currentMomentum + offset * (0.01f * momentumAmount),
                                        kMomentumBlend);
    MoveRelative(offset);
    if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring && panel().clipping)
        RestrictWithinBounds(true);
}

void ScrollView::Scroll(float notches) {
    if (!node().ActiveInHierarchy() || !shouldMove()) return;
    Vec3 offset{};
    // Turning away from the user moves the content down the list, as on any desktop.
    if (canMoveVertically())
        offset.y = -notches * scrollWheelFactor;
    else
        offset.x = notches * scrollWheelFactor;
    // Nothing moves here; LateUpdate turns the momentum into travel. With the defaults a notch
    // adds 60 * 0.07 = 4.2, which carries the content about 28 units before it dies away.
    currentMomentum += offset * (0.01f * momentumAmount * 0.2f);
}

void ScrollView::LateUpdate() {
    const float delta = Time::RealDelta();
    boundsStale_ = true;  // Content may come and go between frames.
    SyncArea();           // And the window may have been resized.
    if (horizontalScrollBar || verticalScrollBar) UpdateScrollbars();
    if (pressed_) {
        // Holding still lets the fling die away.
        SpringDampen(currentMomentum, dampenStrength, delta);
        return;
    }
    if (glm::length(currentMomentum) > kRestMomentum) {
        moving_ = true;
        const Vec3 offset = SpringDampen(currentMomentum, dampenStrength, delta);
        MoveRelative(offset);
        onMomentumMove();
        // Past an end the fling is dropped before the correction, or it would go on pushing
        // outward against the spring.
        if (restrictWithinPanel && panel().clipping && glm::length(ConstrainOffset()) >= 0.1f) {
            currentMomentum = {};
            RestrictWithinBounds(dragEffect == DragEffect::None);
        }
        return;
    }
    currentMomentum = {};
    // Reached on the first frame without momentum, so onStoppedMoving is raised once for each
    // glide.
    if (moving_) {
        moving_ = false;
        onStoppedMoving();
    }
}

}  // namespace engine
