// The chest shortcut on the menu and the result screen: it leads to the shop's chest tab, and
// glows while a free chest is ready and, on the result screen, on the first visit of a day until a
// video chest has been opened or the shortcut used.
#pragma once

#include "game/prelude.h"

namespace engine {
class Label;
class Sprite;
class Tweener;
}  // namespace engine

namespace game {

class BoxHelper : public Component {
public:
    static constexpr int kChestTab = 3;

    Ref<Sprite> fillSpr;
    Ref<Node> tipGo;
    Ref<Label> freeLbl;
    Ref<Tweener> boxAnim;
    // When set, the glow turns this fat button green and the plain look blue.
    Ref<class FatButton> look;

    void OnClick();
    bool animating() const { return animating_; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    int clickCount = 0;
    bool animating_ = false;
};

}  // namespace game
