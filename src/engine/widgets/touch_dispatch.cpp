/*
 * Finds the touch area under a screen point and turns the frame's touch, pointer and wheel into
 * listener calls. A touch belongs to the node it began on: Step remembers that node and its scroll
 * view, sends them the later phases wherever the finger goes, and clears them on release. HitTest
 * decides presses, clicks, hover and scrolling alike, and the search for tappable buttons uses it
 * too, so a button counts only where a finger would really reach it.
 */
#include "engine/widgets/touch_dispatch.h"

#include <algorithm>

#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/shared.h"
#include "engine/scene/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

// Only what lies under a root can be touched, so the rest of the scene is never searched.
template <class T>
void UnderRoots(std::vector<Ref<T>>& found) {
    found.clear();
    for (const Ref<UiRoot>& root : UiRoot::All()) root->node().AppendAllInChildren(found);
}

template <class T>
std::vector<Ref<T>> UnderRoots() {
    std::vector<Ref<T>> found;
    UnderRoots(found);
    return found;
}

// The listeners are gathered before the first call because a call may add or remove components.
// Each Ref is tested again at its turn, but a listener disabled by an earlier one is still called.
template <class Call>
void Send(Node& node, Call call) {
    std::vector<Ref<Component>> listeners;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (dynamic_cast<TouchListener*>(&component) && component.IsActiveAndEnabled())
            listeners.emplace_back(component);
    }
    for (const Ref<Component>& listener : listeners) {
        if (listener) call(*dynamic_cast<TouchListener*>(listener.Get()));
    }
}

}  // namespace

// A size set on the area wins over the widget's rectangle. With neither, the rectangle is empty
// and Contains refuses every point.
Rect TouchArea::LocalRect() const {
    if (size.x > 0 || size.y > 0) return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    if (const Ref<Widget> widget = node().Get<Widget>()) return widget->LocalRect();
    return {};
}

bool TouchArea::Contains(Vec3 world) const {
    const Rect r = LocalRect();
    if (r.width <= 0 || r.height <= 0) return false;
    // A node scaled to nothing, such as a button its tween has shrunk away, covers no point: the
    // inverse of its pose would bring every point onto its middle.
    if (glm::determinant(glm::mat3(node().WorldMatrix())) == 0) return false;
    const Vec3 local = node().InverseTransformPoint(world);
    if (local.x < r.x || local.x > r.x + r.width || local.y < r.y || local.y > r.y + r.height) return false;
    // A point inside the area still misses if the enclosing panel does not show it there, so
    // content scrolled out of a window cannot be pressed.
    const Ref<Panel> panel = node().GetInParent<Panel>();
    return !panel || panel->IsVisible(world);
}

// Pairs compare by their first number, so panel depth decides before widget depth: (2, 1) lies
// over (1, 50). The area's own depth counts only on a node without a widget.
std::pair<int, int> TouchArea::Rank() const {
    const Ref<Panel> panel = node().GetInParent<Panel>();
    const Ref<Widget> widget = node().Get<Widget>();
    return {panel ? panel->depth : 0, widget ? widget->depth : depth};
}

TouchEvents& TouchEvents::On(Node& node) {
    return node.GetOrAdd<TouchEvents>();
}

TouchDispatch& TouchDispatch::Instance() {
    return Shared<TouchDispatch>();
}

Ref<TouchArea> TouchDispatch::HitTest(Vec2 screen) const {
    Ref<TouchArea> best;
    std::pair<int, int> bestRank{};
    // The list is a member that is refilled at each call, so nothing inside the loop may lead to
    // another HitTest.
    UnderRoots(areas_);
    for (const Ref<TouchArea>& area : areas_) {
        if (!area->IsActiveAndEnabled()) continue;
        const Ref<UiRoot> root = area->node().GetInParent<UiRoot>();
        if (!root || !area->Contains(root->ScreenToWorld(screen))) continue;
        // Ties go to the later one in the hierarchy, which is drawn later too.
        const std::pair<int, int> rank = area->Rank();
        if (!best || rank >= bestRank) {
            best = area;
            bestRank = rank;
        }
    }
    return best;
}

// Gives a screen point at which a press would land on this button or on something inside it, or
// nullopt if it is disabled, outside a root, faded out, off the screen or covered at all the
// points tried.
std::optional<Vec2> TouchDispatch::TapPointOf(const Node& button) const {
    const Ref<TouchArea> area = button.Get<TouchArea>();
    const Ref<UiRoot> root = button.GetInParent<UiRoot>();
    if (!area || !area->IsActiveAndEnabled() || !root) return std::nullopt;
    if (const Ref<Widget> widget = button.Get<Widget>(); widget && widget->FinalAlpha() <= 0.01f)
        return std::nullopt;
    const Rect r = area->LocalRect();
    // The middle first, then points further out, in case something small lies over the middle.
    for (const Vec2 at :
         {Vec2(0.5f, 0.5f), Vec2(0.25f, 0.5f), Vec2(0.75f, 0.5f), Vec2(0.5f, 0.25f), Vec2(0.5f, 0.75f)}) {
        // The fractions are of the local rectangle: for one from -50 to 50 across, 0.25 is x =
        // -25. Going through the node's pose keeps the points right when it is moved or scaled.
        const Vec3 world = button.TransformPoint({r.x + r.width * at.x, r.y + r.height * at.y, 0});
        const Vec2 screen = root->WorldToScreen(world);
        if (screen.x < 0 || screen.y < 0 || screen.x >= Screen::Width() || screen.y >= Screen::Height())
            continue;
        const Ref<TouchArea> hit = HitTest(screen);
        if (hit && hit->node().IsWithin(button)) return screen;
    }
    return std::nullopt;
}

// What a finger can press by name: buttons, and the touch areas that answer a click of their own.
std::vector<Ref<Node>> TouchDispatch::Pressables() const {
    std::vector<Ref<Node>> pressables;
    for (const Ref<Button>& button : UnderRoots<Button>())
        if (button->IsActiveAndEnabled() && button->isEnabled()) pressables.emplace_back(button->node());
    // A node that has a Button is left to the loop above. It is then not listed twice, and a
    // disabled button does not come back in through its events.
    for (const Ref<TouchEvents>& events : UnderRoots<TouchEvents>())
        if (events->IsActiveAndEnabled() && events->onClick.HasSubscribers() && !events->node().Get<Button>())
            pressables.emplace_back(events->node());
    return pressables;
}

std::optional<Vec2> TouchDispatch::TapPoint(std::string_view buttonName) const {
    // Several nodes may share the name; the first with a reachable point answers, so a covered one
    // does not hide another that is free.
    for (const Ref<Node>& node : Pressables()) {
        if (node->name != buttonName) continue;
        if (const std::optional<Vec2> point = TapPointOf(*node)) return point;
    }
    return std::nullopt;
}

std::vector<std::string> TouchDispatch::TappableButtons() const {
    std::vector<std::string> names;
    for (const Ref<Node>& node : Pressables()) {
        // Checked before the costlier hit tests. A name is taken only once a node bearing it
        // proves reachable, so a covered namesake does not block a later one.
        if (std::ranges::find(names, node->name) != names.end()) continue;
        if (TapPointOf(*node)) names.push_back(node->name);
    }
    return names;
}

void TouchDispatch::Step(UiRoot& root) {
    // Any root may call this, but only the first call in a frame does the work; a second would
    // send the same touch twice. The drag threshold is therefore measured with that first root's
    // scale.
    if (Time::FrameCount() == lastFrame_) return;
    lastFrame_ = Time::FrameCount();

    const std::optional<Touch>& touch = Input::CurrentTouch();
    if (touch && !touch->fromKeyboard) {
        switch (touch->phase) {
            case TouchPhase::Began:
                // Cleared before the hit test, so a touch that lands on nothing does not inherit
                // the previous press.
                dragging_ = false;
                travel_ = {};
                pressed_ = nullptr;
                scroll_ = nullptr;
                if (const Ref<TouchArea> hit = HitTest(touch->position)) {
                    pressed_ = hit->node();
                    scroll_ = pressed_->GetInParent<ScrollView>();
                    Send(*pressed_, [](TouchListener& l) { l.OnPress(true); });
                    if (scroll_) scroll_->Press(true);
                }
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (!pressed_) break;
                // Movements are summed as vectors, so this is the offset from the starting point
                // and not the path's length. With a threshold of 10 units at 2 pixels a unit, a
                // drag starts beyond 20 pixels; until then the listeners hear of no movement.
                travel_ += touch->deltaPosition;
                if (!dragging_ && glm::length(travel_) > dragThreshold * root.PixelsPerUnit()) {
                    dragging_ = true;
                    Send(*pressed_, [](TouchListener& l) { l.OnDragStart(); });
                    // The travel so far is the drag's first step, so nothing is lost to the threshold.
                    const Vec2 sofar = travel_;
                    // OnDragStart may have destroyed the node, so it is tested again before the
                    // first step is sent.
                    if (pressed_) Send(*pressed_, [sofar](TouchListener& l) { l.OnDrag(sofar); });
                    if (scroll_) scroll_->Drag(sofar);
                } else if (dragging_ && touch->deltaPosition != Vec2{}) {
                    const Vec2 delta = touch->deltaPosition;
                    Send(*pressed_, [delta](TouchListener& l) { l.OnDrag(delta); });
                    if (scroll_) scroll_->Drag(delta);
                }
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: {
                // The state is copied and cleared before anyone is told, so a listener that
                // changes the scene finds no press still held here.
                const Ref<Node> released = pressed_;
                const bool wasDragging = dragging_;
                const Ref<ScrollView> scroll = scroll_;
                pressed_ = nullptr;
                scroll_ = nullptr;
                dragging_ = false;
                if (scroll) scroll->Press(false);
                if (!released) break;
                if (wasDragging) Send(*released, [](TouchListener& l) { l.OnDragEnd(); });
                // Sent on cancel and after a drag too, so each node still alive that heard
                // OnPress(true) is let go. The order is drag end, release, click.
                if (released) Send(*released, [](TouchListener& l) { l.OnPress(false); });
                if (touch->phase == TouchPhase::Ended && !wasDragging && released) {
                    // Tested afresh after the release was sent, as listeners may have changed what
                    // lies there. The hit must be the very node that was pressed; a child's area
                    // under the finger does not count.
                    const Ref<TouchArea> hit = HitTest(touch->position);
                    if (hit && &hit->node() == released.Get())
                        Send(*released, [](TouchListener& l) { l.OnClick(); });
                }
                break;
            }
        }
    }

    // Hover follows the pointer while no finger is down.
    if (!touch) {
        const Ref<TouchArea> under = HitTest(Input::PointerPosition());
        const Ref<Node> now = under ? Ref<Node>(under->node()) : Ref<Node>();
        // Tested each frame, so a node moving under a resting pointer changes the hover too. The
        // old node hears that it lost the pointer before the new one hears that it has it.
        if (now.Get() != hovered_.Get()) {
            if (hovered_) Send(*hovered_, [](TouchListener& l) { l.OnHover(false); });
            hovered_ = now;
            if (hovered_) Send(*hovered_, [](TouchListener& l) { l.OnHover(true); });
        }
    }
    // The wheel needs no press: the listeners on the node under the pointer hear it first, then
    // the scroll view around it moves.
    if (const float notches = Input::Wheel(); notches != 0) {
        if (const Ref<TouchArea> under = HitTest(Input::PointerPosition())) {
            Send(under->node(), [notches](TouchListener& l) { l.OnScroll(notches); });
            if (const Ref<ScrollView> scroll = under->node().GetInParent<ScrollView>())
                scroll->Scroll(notches);
        }
    }
}

}  // namespace engine
