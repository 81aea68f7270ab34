// The guided start's overlay: a dim over the screen that takes every touch, one button moved into it
// that still answers, and a finger pointing at that button.
#pragma once

#include "game/ui/tutorial_overlay.h"

namespace game {

class TutorialPanel : public TutorialOverlay {
public:
    Ref<Node> mParent;  // Receives the button.
    Ref<Node> mFinger;
    Ref<Node> _tutorialButton;

    // Drops the button shown before and parks the finger out of view.
    void Ready() override;
    void Show(Ref<Node> target, Vec3 offset, float angle) override;
    void Hide() override;
    Ref<Node> Target() const override;
    using TutorialOverlay::Show;

private:
    void DropButton();
};

}  // namespace game
