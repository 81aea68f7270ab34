// What the screen controller asks of the tutorial overlay, whose screen belongs to the run's tutorial:
// park the finger, and point it at a button moved into the overlay.
#pragma once

#include "game/ui/ui_base_screen.h"

namespace game {

class TutorialOverlay : public UIBaseScreen {
public:
    virtual void Ready() = 0;
    // The finger at the button's position plus `offset`, in interface units (the screen is 1280
    // high), turned `angle` degrees about the screen axis.
    virtual void Show(Ref<Node> target, Vec3 offset, float angle) = 0;
    // The button the finger points at, while the overlay shows one.
    virtual Ref<Node> Target() const = 0;
    using UIBaseScreen::Show;
};

}  // namespace game
