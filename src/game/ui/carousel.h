// The pieces the character and hoverboard carousels are built from: snapping the row so that one
// child sits in the middle (after a drag, on a click, or on request), one swipe direction per drag,
// forwarding a click on the scroll area, a page dot, and a two-sprite card.
#pragma once

#include <functional>

#include "engine/widgets/touch_dispatch.h"
#include "game/prelude.h"
#include "game/run/swipe_dir.h"

namespace engine {
class ScrollView;
class Sprite;
}  // namespace engine

namespace game {

class CenterOnChild : public Component {
public:
    static constexpr float kSpringStrength = 8;

    bool characterWasClicked = false;

    Ref<Node> centeredObject() const { return mSelectedObject; }
    Ref<Node> restingObject() const { return mCenteredObject; }
    void Recenter();
    void CenterOnTransform(Ref<Node> target, bool immediately);
    bool CenterOnClosestChildAtPosition(Vec2 screenPosition);
    void CharacterFocusedFromClick() { characterWasClicked = false; }
    void ClearCenterObject() { mSelectedObject = {}; }
    void OnStringFinished() { mCenteredObject = mSelectedObject; }

protected:
    void OnEnable() override { Recenter(); }

private:
    bool FindScrollView();
    Vec3 ViewCentre(Vec3 shift = {}) const;
    void MoveTo(Node& target, bool immediately);

    Ref<Node> mCenteredObject;
    Ref<ScrollView> mDrag;
    Ref<Node> mSelectedObject;
};

class UIDrag : public Component, public TouchListener {
public:
    float sensitivity = 30;  // Screen pixels of drag that make a swipe.
    std::function<void(SwipeDir)> onHandleDir;

    static SwipeDir Direction(Vec2 movement, float sensitivity);

    void OnDragStart() override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override { mDragStart = false; }

private:
    Vec2 mMovemont{};
    bool mDragStart = false;
};

class IScrollClick {
public:
    virtual ~IScrollClick() = default;
    virtual void ScrollClicked(Vec2 screenPosition) = 0;
};

// Hears clicks through its node's touch events, so that what it stands on can be tapped by name.
class UIScrollClick : public Component {
public:
    Ref<Node> target;
    IScrollClick* scollClick = nullptr;  // Found on `target`, which owns it.

    void OnClick();

protected:
    void Awake() override;

private:
    void FindScrollClick();
};

class OverlayIndex : public Component {
public:
    int index = 0;

    void Refresh(bool lit);
    void Hide();

private:
    Ref<Sprite> tip;
};

class UICard : public Component {
public:
    Ref<Sprite> bg, icon;

    void Set(const std::string& background, const std::string& iconName);
};

}  // namespace game
