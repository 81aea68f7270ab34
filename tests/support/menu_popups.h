// Puts away what the menu shows on its own after a launch (the login reward, say), so that a test
// can go on from the bare menu.
#pragma once

#include "game/ui/ui_screen_controller.h"

// Closes the popup on top, ten at the most, letting `wait` pass a second of play after each.
template <class Wait>
void PutTheMenusPopupsAway(Wait wait) {
    const engine::Ref<game::UIScreenController> screens = game::UIScreenController::Instance();
    for (int left = 10; left > 0 && !screens->GetCurrentPopupName().empty(); --left) {
        screens->CloseOwnPopup(screens->GetCurrentPopupName());
        wait();
    }
}
