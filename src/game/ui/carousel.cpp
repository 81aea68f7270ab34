/*
 * Keeps a scrolling row settled on one child and turns touches into choices on it. A drag's end, a
 * tap or a direct request picks a child, which counts as selected from then on; the panel moves
 * there in one jump or by a spring, whose end marks the child as resting. The swipe detector adds
 * up drag deltas until a direction is clear, and the click forwarder hands the pointer position to
 * a handler found on its target.
 */
#include "game/ui/carousel.h"

#include <limits>

#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/spring.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"
#include "game/ui/ui_screen_controller.h"

namespace game {

// The release handler is installed once, when the scroll view is first found. Callers go on only
// when this returns true, since ViewCentre and MoveTo use mDrag and its panel unchecked.
bool CenterOnChild::FindScrollView() {
    if (!mDrag) {
        mDrag = node().GetInParent<ScrollView>();
        if (!mDrag) {
            Log::Warning("CenterOnChild requires ScrollView on a parent object in order to work");
            SetEnabled(false);
            return false;
        }
        const Ref<CenterOnChild> self(this);
        mDrag->onDragFinished = [self] {
            if (self && self->Enabled()) self->Recenter();
        };
    }
    return mDrag->node().Get<Panel>() != nullptr;
}

// The middle of the view in world space: the clip region's centre, moved with the panel, and
// `shift` (in the space the panel moves in) beyond it.
Vec3 CenterOnChild::ViewCentre(Vec3 shift) const {
    const Node& panelNode = mDrag->node();
    const Vec4 clip = mDrag->panel().finalClipRegion();
    const Vec3 at = panelNode.LocalPosition();
    const Vec3 local = Vec3{clip.x + at.x, clip.y + at.y, at.z} + shift;
    const Ref<Node> parent = panelNode.Parent();
    return parent ? parent->TransformPoint(local) : local;
}

// Both points are taken into the panel's own space and the panel moves by minus their difference:
// a child 200 right of the middle sends a panel at x 0 to -200. Locked axes keep their place.
void CenterOnChild::MoveTo(Node& target, bool immediately) {
    Node& panelNode = mDrag->node();
    Vec3 offset =
        panelNode.InverseTransformPoint(target.Position()) - panelNode.InverseTransformPoint(ViewCentre());
    if (!mDrag->canMoveHorizontally()) offset.x = 0;
    if (!mDrag->canMoveVertically()) offset.y = 0;
    offset.z = 0;
    if (!immediately) {
        const Ref<CenterOnChild> self(this);
        // The child becomes the resting one when the spring ends; the immediate path below leaves
        // mCenteredObject as it was.
        SpringPanel::Begin(panelNode, panelNode.LocalPosition() - offset, kSpringStrength).onFinished =
            [self] {
                if (self) self->OnStringFinished();
            };
        return;
    }
    // A spring still under way would carry the row back to its own target.
    if (const Ref<SpringPanel> spring = panelNode.Get<SpringPanel>()) spring->SetEnabled(false);
    panelNode.SetLocalPosition(panelNode.LocalPosition() - offset);
    // Panel and clip offset change by opposite amounts, so the row slides while the window onto it
    // stays put.
    mDrag->panel().clipOffset += Vec2{offset.x, offset.y};
    mDrag->UpdateScrollbars();
}

// Where a fling would carry the row, not where it is at release. The momentum is in the units the
// panel moves by, so it is taken beyond the centre before both go to world space.
void CenterOnChild::Recenter() {
    if (!FindScrollView()) return;
    // The sign is reversed because a row flung right brings in what lies to the left: momentum 100
    // with momentumAmount 35 looks 350 left of the middle.
    const Vec3 pick = ViewCentre(-mDrag->currentMomentum * (mDrag->momentumAmount * 0.1f));
    mDrag->currentMomentum = Vec3{};
    Ref<Node> best;
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<Node>& child : node().Children()) {
        const Vec3 d = child->Position() - pick;
        const float distance = glm::dot(d, d);
        if (distance < nearest) {
            nearest = distance;
            best = child;
        }
    }
    mSelectedObject = best;
    if (best) MoveTo(*best, false);
}

void CenterOnChild::CenterOnTransform(Ref<Node> target, bool immediately) {
    if (!target || target->Parent().Get() != &node() || !FindScrollView()) return;
    mDrag->currentMomentum = Vec3{};
    mSelectedObject = target;
    MoveTo(*target, immediately);
}

// Returns true only if the tapped child was already selected, so a caller can treat one tap as a
// move and the next as a choice.
bool CenterOnChild::CenterOnClosestChildAtPosition(Vec2 screenPosition) {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (!screens || !screens->root || !FindScrollView() || Screen::Width() <= 0) return false;
    const float width = static_cast<float>(Screen::Width());
    // Pixels become interface units: on a screen 1080 wide with manualWidth 720, a tap at 810
    // gives (810 - 540) x 720 / 1080 = 180.
    const float dx =
        (screenPosition.x - width / 2) * (static_cast<float>(screens->root->manualWidth()) / width);
    const float wanted = mDrag->panel().finalClipRegion().x + dx;
    Ref<Node> best;
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<Node>& child : node().Children()) {
        const float distance = std::abs(child->LocalPosition().x - wanted);
        if (distance < nearest) {
            nearest = distance;
            best = child;
        }
    }
    if (!best) return false;
    if (best == mSelectedObject && best == mCenteredObject) return true;
    mCenteredObject = {};
    characterWasClicked = true;
    MoveTo(*best, false);
    if (best == mSelectedObject) return true;
    mSelectedObject = best;
    return false;
}

// (20, -30) at sensitivity 30 has length 36 and gives Down, which scores 0.83 against 0.55 for
// Right. The separate zero test matters at sensitivity 0, where normalizing would divide by zero.
// An exact diagonal goes to the axis listed first.
SwipeDir UIDrag::Direction(Vec2 movement, float sensitivity) {
    if (glm::length(movement) < sensitivity || glm::length(movement) == 0) return SwipeDir::None;
    const Vec2 n = glm::normalize(movement);
    const std::pair<Vec2, SwipeDir> directions[] = {{{0, 1}, SwipeDir::Up},
                                                    {{1, 0}, SwipeDir::Right},
                                                    {{0, -1}, SwipeDir::Down},
                                                    {{-1, 0}, SwipeDir::Left}};
    SwipeDir result = SwipeDir::None;
    float best = 0;
    for (const auto& [axis, direction] : directions) {
        const float dot = glm::dot(n, axis);
        if (dot > best) {
            best = dot;
            result = direction;
        }
    }
    return result;
}

void UIDrag::OnDragStart() {
    mDragStart = true;
    mMovemont = {};
}

void UIDrag::OnDrag(Vec2 delta) {
    if (!mDragStart) return;
    // Deltas of 12, 12 and 12 along one axis at sensitivity 30 report on the third, at 36; the
    // cleared flag then mutes the rest of the drag.
    mMovemont += delta;
    const SwipeDir direction = Direction(mMovemont, sensitivity);
    if (direction == SwipeDir::None) return;
    mDragStart = false;
    if (onHandleDir) onHandleDir(direction);
}

void UIScrollClick::Awake() {
    TouchEvents::On(node()).onClick.Subscribe(this, &UIScrollClick::OnClick);
    FindScrollClick();
}

// A target given after the component woke is looked for at the first click.
void UIScrollClick::FindScrollClick() {
    if (!target) return;
    // The first component that implements the interface is kept, so a later change of target is
    // not followed.
    for (int i = 0; i < target->ComponentCount() && !scollClick; ++i)
        scollClick = dynamic_cast<IScrollClick*>(&target->ComponentAt(i));
}

void UIScrollClick::OnClick() {
    if (!scollClick) FindScrollClick();
    if (scollClick) scollClick->ScrollClicked(Input::PointerPosition());
}

// The dot is looked up by name on first use, so that child may be added after this component.
void OverlayIndex::Refresh(bool lit) {
    if (!tip) {
        if (const Ref<Node> found = node().Find("tip")) tip = found->Get<Sprite>();
    }
    if (tip) tip->SetEnabled(lit);
}

void OverlayIndex::Hide() {
    if (tip) tip->SetEnabled(false);
}

void UICard::Set(const std::string& background, const std::string& iconName) {
    if (bg) bg->spriteName = background;
    if (icon) icon->spriteName = iconName;
}

}  // namespace game
