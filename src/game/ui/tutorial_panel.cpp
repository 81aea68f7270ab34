#include "game/ui/tutorial_panel.h"

#include "game/ui/ui_pos_scales_and_atlas.h"

namespace game {

namespace {

constexpr Vec3 kParked{10, 10, 10};  // World units: far outside the interface's view.

}  // namespace

void TutorialPanel::DropButton() {
    if (_tutorialButton) _tutorialButton->Destroy();
    _tutorialButton = {};
}

void TutorialPanel::Ready() {
    DropButton();
    if (mFinger) mFinger->SetPosition(kParked);
}

void TutorialPanel::Show(Ref<Node> target, Vec3 offset, float angle) {
    DropButton();
    if (!target || !mParent) return;
    _tutorialButton = target;
    // The button keeps its place on the screen, so that the finger finds it wherever its own screen
    // had laid it out; it comes to the overlay's depth and its natural size.
    target->SetParent(mParent);
    Vec3 local = target->LocalPosition();
    local.z = 0;
    target->SetLocalPosition(local);
    target->SetLocalScale(Vec3(1));
    target->SetActive(true);
    if (mFinger) UIPosScalesAndAtlas::PlaceFinger(*mFinger, *target, offset, angle);
}

Ref<Node> TutorialPanel::Target() const {
    const bool pointing = node().ActiveInHierarchy() && mFinger && mFinger->ActiveInHierarchy();
    return pointing && _tutorialButton && _tutorialButton->ActiveInHierarchy() ? _tutorialButton
                                                                               : Ref<Node>();
}

void TutorialPanel::Hide() {
    DropButton();
    UIBaseScreen::Hide();
}

}  // namespace game
