// The main menu's fold-out side menu: a toggle slides its items in or out and turns the arrow;
// whether it is open is kept in the profile, so it comes back as the player left it. A touch
// blocker is on while it moves.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Sprite;
class TouchArea;
}  // namespace engine

namespace game {

class MenuSlider : public Component {
public:
    enum class ScrollDirection { Up = 0, Down = 1, Left = 2, Right = 3, Stationary = 4 };

    struct MenuTween {
        Ref<Node> tween;
        Vec3 showLocalPos{};
        Vec3 hideLocalPos{};
    };

    ScrollDirection direction = ScrollDirection::Down;
    Ref<Sprite> menuBg;
    Ref<Node> menuArrow;  // The toggle's arrow, turned between 0 and 180 degrees about z.
    Ref<TouchArea> _menuMask;
    Ref<Node> menuTip;
    std::vector<MenuTween> tweens;
    float menuBgHideValue = 2;
    float duration = 2;  // Seconds of a fold.
    int menuBgInitialValue = 0;

    void Show();             // The toggle.
    void TweenIn(float t);   // Closing, 0..1.
    void TweenOut(float t);  // Opening, 0..1.

    bool animating() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    Routine Fold(bool closing);
    void Snap();
    void SetBackgroundSize(float size);
    void SetMask(bool on);
};

}  // namespace game
