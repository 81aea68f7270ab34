/*
 * Turns pointer events into what a button does and how it looks. The basic and sender buttons
 * compare each event with their configured trigger before calling Send; the Send methods here pass
 * a screen change to the controller or start a run through ScreenLinks. UIButtonOverlayOff
 * remembers its resting fill on first use and works out its pressed look from that, with other
 * states taken from the colour scheme. SoundButton writes the sound option and then shows the
 * picture that matches it.
 */
#include "game/ui/ui_buttons.h"

#include <algorithm>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tween.h"
#include "game/core/global_init.h"
#include "game/core/profile_services.h"
#include "game/core/strings.h"
#include "game/ui/screen_links.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

// How much a held button's fill darkens, in each of red, green and blue, of 255.
constexpr int kPressDarkening = 30;

// A channel of 0.5 rounds to 128 and comes out as 98; one of 0.05 rounds to 13 and is held at 0
// instead of going negative. Alpha is carried over unchanged.
Color Darkened(Color color) {
    const auto channel = [](float value) {
        return std::clamp(static_cast<int>(std::lround(value * 255)) - kPressDarkening, 0, 255);
    };
    return Color::Bytes(channel(color.r), channel(color.g), channel(color.b)).WithAlpha(color.a);
}

}  // namespace

void UIBasicButton::OnClick() {
    if (trigger == Trigger::OnClick) Send();
}

void UIBasicButton::OnHover(bool isOver) {
    if ((isOver && trigger == Trigger::OnMouseOver) || (!isOver && trigger == Trigger::OnMouseOut)) Send();
}

void UIBasicButton::OnPress(bool isPressed) {
    // One pointer event can match only one of the two triggers, so a full press and release sends
    // once.
    if ((isPressed && trigger == Trigger::OnPress) || (!isPressed && trigger == Trigger::OnRelease)) Send();
}

void UIButtonSender::OnClick() {
    if (trigger == Trigger::OnClick) Send();
}

void UIButtonSender::OnHover(bool isOver) {
    if ((isOver && trigger == Trigger::OnMouseOver) || (!isOver && trigger == Trigger::OnMouseOut)) Send();
}

void UIButtonSender::OnPress(bool isPressed) {
    // Both edges go out under the OnPress trigger, true for the press and false for the release,
    // so a receiver can follow a hold.
    if (trigger == Trigger::OnPress) Send(isPressed);
}

void UIButtonChangeScreen::Send() {
    if (!useSend) return;
    const ScreenLinks& run = ScreenLinks::Instance();
    // Runs ahead of the enabled and visible test, so the hook is called even when that test stops
    // the screen change.
    if (ScreenNameToOpen == "PauseUI" && run.setButtonClicked) run.setButtonClicked();
    if (!Enabled() || !node().ActiveInHierarchy()) return;
    // An empty name is only logged; the request below still goes to the controller.
    if (ScreenNameToOpen.empty() && (screenChangeType == ScreenChangeType::PushScreen ||
                                     screenChangeType == ScreenChangeType::SwitchScreen ||
                                     screenChangeType == ScreenChangeType::QueuePopup))
        Log::Error("{} tried to send an empty Change Screen message", node().name);
    const Ref<UIScreenController> controller = UIScreenController::Instance();
    if (!controller) return;
    switch (screenChangeType) {
        case ScreenChangeType::PushScreen: controller->PushScreen(ScreenNameToOpen); break;
        case ScreenChangeType::SwitchScreen: controller->SwitchScreen(ScreenNameToOpen); break;
        case ScreenChangeType::QueuePopup: controller->QueuePopup(ScreenNameToOpen); break;
        case ScreenChangeType::PushPopup: controller->PushPopup(ScreenNameToOpen); break;
        case ScreenChangeType::ClosePopup: controller->ClosePopup(ScreenNameToOpen); break;
        case ScreenChangeType::None: break;
    }
}

void UIButtonGame::Send() {
    if (messageType != GameMessage::StartNewRun) return;
    const Ref<UIScreenController> controller = UIScreenController::Instance();
    const ScreenLinks& run = ScreenLinks::Instance();
    if (run.GameExists()) {
        // The run is started before its screen is pushed, and the save-me state is reset last.
        if (run.startNewRun) run.startNewRun();
        if (controller) controller->PushScreen("IngameUI");
        if (run.resetSaveMeForNewRun) run.resetSaveMeForNewRun();
        return;
    }
    // With no game to start a run in, the gameover screen is opened instead and the case is logged
    // as an error.
    if (controller) controller->PushScreen("GameoverUI");
    Log::Error("UIButtonGame:Send");
}

void UIButtonSendCount::OnClick() {
    if (IdString.empty()) {
        Log::Error("Idstring is null!!");
        return;
    }
    // Ids "menu" and "shop" with the panel string "store" are counted as "menu_store" and
    // "shop_store".
    for (const std::string& id : IdString) ProfileServices::Instance().Count(id + "_" + toPanelString, 0);
}

void UIButtonOverlayOff::InitIfNeeded() {
    // Runs once, on first use. The methods that rely on the resting fill or the scheme call it
    // first, because until then both hold nothing from this button.
    if (_initDone) return;
    _initDone = true;
    if (!fillSprite && fillWithPrimeColor) fillSprite = fillWithPrimeColor->Get<Widget>();
    buttonColorScheme = GlobalColors::GetButtonColorScheme(buttonType, node().name);
    if (fillSprite && buttonColorScheme.original) fillSprite->color = *buttonColorScheme.original;
    // Read after the scheme's colour is applied, so the resting fill is the scheme's original
    // where there is one and the sprite's own colour otherwise.
    if (fillSprite) originalFillColor = fillSprite->color;
    if (overlay) {
        overlay->SetEnabled(true);
        if (buttonColorScheme.light) overlay->color = *buttonColorScheme.light;
    }
}

void UIButtonOverlayOff::TweenFill(Color color) {
    if (!fillSprite) return;
    // A zero or negative duration sets the colour at once, with no tween.
    if (DURATION <= 0) {
        fillSprite->color = color;
        return;
    }
    TweenColor& tween = TweenColor::Begin(fillSprite->node(), DURATION, color);
    // Starts from the colour on screen, so a release in the middle of the darkening fades back
    // without a jump.
    tween.from = fillSprite->color;
}

void UIButtonOverlayOff::TweenOverlay(Color color) {
    if (!overlay) return;
    if (DURATION <= 0) {
        overlay->color = color;
        return;
    }
    TweenColor& tween = TweenColor::Begin(overlay->node(), DURATION, color);
    tween.from = overlay->color;
}

void UIButtonOverlayOff::EnableCollider(bool enabled) {
    if (const Ref<TouchArea> area = node().Get<TouchArea>()) area->SetEnabled(enabled);
}

void UIButtonOverlayOff::OnPress(bool pressed) {
    if (Enabled()) ButtonPressed(pressed);
}

void UIButtonOverlayOff::ButtonPressed(bool pressed) {
    InitIfNeeded();
    // A press fades the light overlay to transparent instead of disabling it, so the release can
    // fade it in again.
    if (overlay && buttonColorScheme.light)
        TweenOverlay(pressed ? buttonColorScheme.light->WithAlpha(0) : *buttonColorScheme.light);
    // Darkens the remembered colour, not the current one, so quick repeated presses do not add up:
    // a channel of 200 goes to 170 each time, never to 140.
    TweenFill(pressed ? Darkened(originalFillColor) : originalFillColor);
}

void UIButtonOverlayOff::GoToNormalState() {
    // While the lock is set, none of the three state changes touches the colours or the touch
    // area.
    if (_buttonStateLocked) return;
    InitIfNeeded();
    EnableCollider(true);
    if (fillSprite) fillSprite->color = originalFillColor;
    if (buttonColorScheme.light && overlay) overlay->SetEnabled(true);
}

void UIButtonOverlayOff::GoToNotAvailableState() {
    if (_buttonStateLocked) return;
    InitIfNeeded();
    // Touches stop even when the scheme has no colour for this state; only the tint is optional.
    EnableCollider(false);
    if (fillSprite && buttonColorScheme.unavailable) fillSprite->color = *buttonColorScheme.unavailable;
}

void UIButtonOverlayOff::GoToSelectedState() {
    if (_buttonStateLocked) return;
    InitIfNeeded();
    EnableCollider(false);
    if (buttonColorScheme.selected) {
        if (fillSprite) fillSprite->color = *buttonColorScheme.selected;
    } else {
        Log::Warning("No 'selected' color found for button type: {} ({})", EnumName(buttonType),
                     node().Path());
    }
}

void UIButtonOverlayOff::ResetTweens() {
    // A disabled button keeps whatever colours it has.
    if (!Enabled()) return;
    if (overlay && buttonColorScheme.light) TweenOverlay(*buttonColorScheme.light);
    TweenFill(originalFillColor);
}

void UIButtonOverlayOff::SetButtonType(ButtonType type) {
    buttonType = type;
    InitIfNeeded();
    ButtonPressed(false);
}

void UIButtonOverlayOff::OnDisable() {
    // A button turned off while held or tinted would come back in that colour. GoToNormalState
    // also switches the touch area on again, so an unavailable or selected button returns to
    // normal here unless it is locked.
    if (fillSprite && !(fillSprite->color == originalFillColor)) GoToNormalState();
}

void SoundButton::Refresh() {
    if (on) on->SetActive(Settings::optionSound());
    if (off) off->SetActive(!Settings::optionSound());
}

void SoundButton::OnEnable() {
    // Read again at each enable, so the labels take the texts in force at that moment.
    if (musicLbl) musicLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_SETTING_MUSIC));
    if (onLbl) onLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_SETTING_MUSIC_OPEN));
    if (offLbl) offLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_SETTING_MUSIC_CLOSE));
}

void SoundButton::ClickON() {
    // The option is written only when it changes, but the pictures are refreshed either way, so a
    // click also corrects a picture that did not match.
    if (!Settings::optionSound()) Settings::SetOptionSound(true);
    Refresh();
}

void SoundButton::ClickOFF() {
    if (Settings::optionSound()) Settings::SetOptionSound(false);
    Refresh();
}

}  // namespace game
