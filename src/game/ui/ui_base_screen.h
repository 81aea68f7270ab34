// The base of every screen and popup: created once from its template, then shown and hidden many
// times by the screen controller, losing and regaining touch focus while popups cover it, and saying
// through the one-shot Closed callback when it has really finished hiding, which may be after an
// exit animation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace engine {
class Tweener;
class TouchArea;
}  // namespace engine

namespace game {

class CoinBoxSizer;
class UIAnimatorController;
class UIButtonOverlayOff;
class UIFooterHandler;

// Marks a touch area that only swallows touches, such as a popup's full-screen dim. Its screen keeps
// it on while covered: switching it off would open a way for touches to whatever lies under the
// screen and was made after it, like a store's rows under a popup under a toast that takes no touches.
class UITouchBlocker : public Component {};

class UIBaseScreen : public Component {
public:
    // Built as children when the screen is initialised.
    std::vector<Template> dynamicallyLoadedElements;
    // The footer bar, made at the first show; and which of its items this screen is: 1 character,
    // 2 hoverboard, 3 upgrades, 4 store.
    Template FooterPrefab;
    int selectedFooterButton = 0;
    Ref<UIAnimatorController> animatorCtrl;
    // Played forward to show and backward to hide, when there is no animator.
    Ref<Tweener> tween;

    std::vector<Ref<TouchArea>> colliders;
    std::vector<Ref<UIButtonOverlayOff>> uiButtonColors;
    std::vector<bool> collidersActivate;

    std::function<void()> Closed;
    bool isActive = false;
    std::string parentScreen;
    std::string screenName;

    virtual void GainFocus() { Collider(true); }
    virtual void TryHide();
    virtual void PrepareHide() {}
    virtual void Hide();
    virtual void Init();
    virtual void InitFooter();
    virtual void LooseFocus() { Collider(false); }
    virtual void Show();
    virtual void AfterShow() {}

    void Collider(bool enable);
    // The currency top bar's template, "Prefabs/DynamicLoad/CoinboxQuick", built as a child; empty
    // when there is none. The bar itself sets up from there.
    Ref<Node> InstantiateCoinbox();
    // The top bar built as above and set up with which of its parts show and whether it follows the
    // profile by itself; empty when there is no template.
    Ref<CoinBoxSizer> InitializeCoinbox(bool fundsEnabled, bool coinsEnabled, bool keysEnabled,
                                        bool updateAutomatically);

    // Taller than 16:9 in portrait.
    static bool IsOutOfProportion();
    static bool IsOutOfProportion(int width, int height);

protected:
    void Awake() override;

private:
    enum class TweenEnd { Nothing, AfterShow, Hide };
    void TweenFinished();

    Ref<UIFooterHandler> _footerHandler;
    bool _footerInited = false;
    bool _hasSetCollidersFalse = false;
    TweenEnd tweenEnd_ = TweenEnd::Nothing;
    bool tweenWatched_ = false;
};

}  // namespace game
