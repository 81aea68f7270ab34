// The shared background behind full screens, with two pictures: the controller picks which one
// the next show uses.
#pragma once

#include "game/ui/ui_base_screen.h"

namespace game {

class ShopBackgroundScreen : public UIBaseScreen {
public:
    Ref<Node> background1, background2;

    // Which picture the next show uses: true the first.
    static bool& one();

    void Show() override;
    void Hide() override;
};

}  // namespace game
