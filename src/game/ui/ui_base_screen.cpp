/*
 * Carries a screen from set-up through showing to hiding. Init builds the extra children and
 * records the touch areas, which Collider later switches off and restores as a group. Show and
 * TryHide hand the timing to the animator or the tween, whose callbacks lead back to AfterShow,
 * PrepareHide and Hide; with neither, TryHide hides at once. Each way out ends in Hide, which runs
 * the Closed callback.
 */
#include "game/ui/ui_base_screen.h"

#include "engine/host/screen.h"
#include "engine/scene/resources.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/tween.h"
#include "game/ui/coin_box_sizer.h"
#include "game/ui/ui_animator_controller.h"
#include "game/ui/ui_buttons.h"
#include "game/ui/ui_footer_handler.h"

namespace game {
namespace {

constexpr const char* kCoinboxTemplate = "Prefabs/DynamicLoad/CoinboxQuick";
// The vertical pixel offset of the footer and coin box on this device class.
constexpr float kDeviceAnchorOffset = 0;

void SetAnchorOffsets(Node& node) {
    for (const Ref<Anchor>& anchor : node.GetAllInChildren<Anchor>(Search::IncludeInactive))
        anchor->pixelOffset.y = kDeviceAnchorOffset;
}

}  // namespace

void UIBaseScreen::Awake() {
    if (screenName.empty()) screenName = node().name;
}

void UIBaseScreen::Init() {
    // Built before the search below, so that their touch areas are found too.
    for (const Template& element : dynamicallyLoadedElements) node().InstantiateChild(element);
    colliders = node().GetAllInChildren<TouchArea>(Search::ActiveOnly);
    std::erase_if(colliders, [](const Ref<TouchArea>& area) { return area->node().Get<UITouchBlocker>(); });
    // The three lists share one index, so anything added to or removed from one has to be matched
    // in the others. Blockers are dropped first for that reason.
    uiButtonColors.assign(colliders.size(), {});
    collidersActivate.assign(colliders.size(), false);
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        if (!colliders[i]) continue;
        collidersActivate[i] = colliders[i]->Enabled();
        uiButtonColors[i] = colliders[i]->node().Get<UIButtonOverlayOff>();
    }
    _hasSetCollidersFalse = false;
}

void UIBaseScreen::Collider(bool enable) {
    if (colliders.empty()) return;
    if (!enable) {
        // A second disable must not record again: the areas are already off, so every saved state
        // would become false and enabling would bring none of them back.
        if (_hasSetCollidersFalse) return;
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            if (!colliders[i]) continue;
            collidersActivate[i] = colliders[i]->Enabled();
            colliders[i]->SetEnabled(false);
        }
        _hasSetCollidersFalse = true;
        return;
    }
    // Each area returns to its saved state, so one that was off before the screen was covered
    // stays off.
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        if (!colliders[i]) continue;
        colliders[i]->SetEnabled(collidersActivate[i]);
        // A button pressed as the popup came up must not stay dark.
        if (collidersActivate[i] && uiButtonColors[i]) uiButtonColors[i]->GoToNormalState();
    }
    _hasSetCollidersFalse = false;
}

void UIBaseScreen::Show() {
    // TryHide switched the touch areas off, so a screen shown again needs them back.
    Collider(true);
    node().SetActive(true);
    isActive = true;
    if (animatorCtrl) {
        const Ref<UIBaseScreen> screen(this);
        // AfterShow comes part way through the enter state, PrepareHide as the exit state gets
        // going, and Hide when that state ends.
        animatorCtrl->OnEnter([screen] { screen->AfterShow(); }, [screen] { screen->PrepareHide(); },
                              [screen] { screen->Hide(); });
    }
    if (tween) {
        // The subscription lasts across shows, so the flag keeps it to one; tweenEnd_ tells the
        // shared handler what the current run was for.
        if (!tweenWatched_) {
            tween->onFinished.Subscribe(this, &UIBaseScreen::TweenFinished);
            tweenWatched_ = true;
        }
        tweenEnd_ = TweenEnd::AfterShow;
        tween->PlayForward();
    }
    if (!_footerInited) {
        InitFooter();
        _footerInited = true;
    }
}

void UIBaseScreen::TryHide() {
    Collider(false);
    if (animatorCtrl) {
        // True means the exit state will call PrepareHide and Hide itself. Otherwise nothing
        // would, so both are called here.
        if (animatorCtrl->OnExit()) return;
        PrepareHide();
        Hide();
    } else if (tween) {
        PrepareHide();
        if (!tweenWatched_) {
            tween->onFinished.Subscribe(this, &UIBaseScreen::TweenFinished);
            tweenWatched_ = true;
        }
        // Replaces an AfterShow still pending, so a screen told to hide while its tween plays in
        // skips that call and only hides.
        tweenEnd_ = TweenEnd::Hide;
        tween->PlayReverse();
    } else {
        PrepareHide();
        Hide();
    }
}

void UIBaseScreen::TweenFinished() {
    // The mark is reset before the call: an AfterShow that calls TryHide sets it to Hide, and that
    // must survive until the reverse run ends.
    switch (std::exchange(tweenEnd_, TweenEnd::Nothing)) {
        case TweenEnd::AfterShow: AfterShow(); break;
        case TweenEnd::Hide: Hide(); break;
        case TweenEnd::Nothing: break;
    }
}

// The callback is taken out before it runs, so that one it sets meanwhile (the same screen asked to
// hide again, as the next popup in the queue that closes itself on showing) is kept for its own turn.
void UIBaseScreen::Hide() {
    // The screen is off and marked inactive before Closed runs, so a callback that shows it again
    // is not undone here.
    node().SetActive(false);
    isActive = false;
    if (std::function<void()> closed = std::exchange(Closed, nullptr)) closed();
}

void UIBaseScreen::InitFooter() {
    if (!FooterPrefab) return;
    Node& footer = node().InstantiateChild(FooterPrefab, "Footer");
    _footerHandler = footer.GetInChildren<UIFooterHandler>(Search::IncludeInactive);
    if (_footerHandler) _footerHandler->OnButtonClick(selectedFooterButton);
    SetAnchorOffsets(footer);
}

Ref<Node> UIBaseScreen::InstantiateCoinbox() {
    const Ref<Node> coinbox = Resources::Instance().Instantiate(kCoinboxTemplate, Ref<Node>(&node()));
    if (coinbox) SetAnchorOffsets(*coinbox);
    return coinbox;
}

Ref<CoinBoxSizer> UIBaseScreen::InitializeCoinbox(bool fundsEnabled, bool coinsEnabled, bool keysEnabled,
                                                  bool updateAutomatically) {
    const Ref<Node> coinbox = InstantiateCoinbox();
    const Ref<CoinBoxSizer> bar =
        coinbox ? coinbox->GetInChildren<CoinBoxSizer>(Search::IncludeInactive) : Ref<CoinBoxSizer>();
    if (bar) bar->Init(fundsEnabled, coinsEnabled, keysEnabled, updateAutomatically);
    return bar;
}

// At 1080 by 1920 both sides are 17280, so exactly 16:9 is false; at 1080 by 2340 it is 21060
// against 17280, so true. The wider type keeps the products from overflowing.
bool UIBaseScreen::IsOutOfProportion(int width, int height) {
    // height / width > 16 / 9, in integers.
    return static_cast<long long>(height) * 9 > static_cast<long long>(width) * 16;
}

bool UIBaseScreen::IsOutOfProportion() {
    return IsOutOfProportion(Screen::Width(), Screen::Height());
}

}  // namespace game
