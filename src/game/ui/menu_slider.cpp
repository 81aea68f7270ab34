/*
 * Folds a menu in and out by moving its items between their laid-out places and the origin, while
 * the background is resized and the arrow turns. PlayerInfo holds whether the menu is open; Show
 * flips that at once and Fold plays the change. Snap stops any animation and jumps to the stored
 * state.
 */
#include "game/ui/menu_slider.h"

#include "engine/scene/time.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_dispatch.h"
#include "game/core/player_info.h"
#include "game/presentation/audio_player.h"

namespace game {

// The items' places in the layout become their open positions, so this must run before Snap first
// moves them.
void MenuSlider::Awake() {
    SetMask(false);
    for (MenuTween& item : tweens) {
        if (!item.tween) continue;
        item.showLocalPos = item.tween->LocalPosition();
        item.hideLocalPos = Vec3{};
    }
    if (!menuBg) return;
    if (direction == ScrollDirection::Left || direction == ScrollDirection::Right)
        menuBgInitialValue = static_cast<int>(menuBg->size.x);
    else if (direction == ScrollDirection::Up || direction == ScrollDirection::Down)
        menuBgInitialValue = static_cast<int>(menuBg->size.y);
}

void MenuSlider::Start() {
    Snap();
}
// Show has already stored the new state, so an animation cut short here ends where it was heading.
void MenuSlider::OnDisable() {
    Snap();
}

void MenuSlider::Snap() {
    StopAllRoutines();
    if (PlayerInfo::Instance().menuSliderShow())
        TweenOut(1);
    else
        TweenIn(1);
}

bool MenuSlider::animating() const {
    return _menuMask && _menuMask->Enabled();
}

void MenuSlider::SetMask(bool on) {
    if (_menuMask) _menuMask->SetEnabled(on);
}

void MenuSlider::Show() {
    PlayerInfo& player = PlayerInfo::Instance();
    const bool open = player.menuSliderShow();
    SetMask(true);
    StopAllRoutines();
    StartRoutine(Fold(open));
    if (const Ref<AudioPlayer> audio = AudioPlayer::Instance()) audio->PlaySound("chilun", true);
    // Stored after Fold has been given the old value: an open menu is closing.
    player.SetMenuSliderShow(!open);
}

Routine MenuSlider::Fold(bool closing) {
    // The loop stays below t = 1, so the call after it sets the exact end and lifts the mask. With
    // a duration of 0.5 and frames of 0.25, t runs 0, 0.5, 1; a duration of 0 goes straight to the
    // end.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float t = duration > 0 ? elapsed / duration : 1;
        closing ? TweenIn(t) : TweenOut(t);
        co_await NextFrame{};
    }
    closing ? TweenIn(1) : TweenOut(1);
}

void MenuSlider::SetBackgroundSize(float size) {
    if (!menuBg) return;
    // Sizes are cut to whole units: 120.7 becomes 120.
    const float whole = static_cast<float>(static_cast<int>(size));
    if (direction == ScrollDirection::Left || direction == ScrollDirection::Right)
        menuBg->size.x = whole;
    else if (direction == ScrollDirection::Up || direction == ScrollDirection::Down)
        menuBg->size.y = whole;
}

void MenuSlider::TweenIn(float t) {
    for (const MenuTween& item : tweens)
        if (item.tween) item.tween->SetLocalPosition(Lerp(item.showLocalPos, item.hideLocalPos, t));
    SetBackgroundSize(Lerp(static_cast<float>(menuBgInitialValue), menuBgHideValue, t));
    if (menuArrow) menuArrow->SetLocalEulerAngles({0, 0, Lerp(180.0f, 0.0f, t)});
    // Only the final call goes further, so the mask stays on during the movement and the tip
    // appears only on a folded menu.
    if (t < 1) return;
    SetMask(false);
    if (menuTip && !menuTip->ActiveInHierarchy() && PlayerInfo::Instance().GetAllAchievementAward())
        menuTip->SetActive(true);
}

void MenuSlider::TweenOut(float t) {
    for (const MenuTween& item : tweens)
        if (item.tween) item.tween->SetLocalPosition(Lerp(item.hideLocalPos, item.showLocalPos, t));
    SetBackgroundSize(Lerp(menuBgHideValue, static_cast<float>(menuBgInitialValue), t));
    if (menuArrow) menuArrow->SetLocalEulerAngles({0, 0, Lerp(0.0f, 180.0f, t)});
    if (t < 1) return;
    SetMask(false);
    if (menuTip && menuTip->ActiveInHierarchy()) menuTip->SetActive(false);
}

}  // namespace game
