// The small components that screens put on their buttons: a base that turns a chosen touch into
// one Send, the navigation button that opens or closes screens and popups by name, the new-run
// button, the click counter, and the colour behaviour of the standard buttons.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/touch_dispatch.h"
#include "game/core/global_colors.h"
#include "game/prelude.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace game {

class UIBasicButton : public Component, public TouchListener {
public:
    enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease };

    Trigger trigger = Trigger::OnClick;

    void OnClick() override;
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    virtual void Send() {}
};

// The same, but a press trigger hears both the press and the release.
class UIButtonSender : public Component, public TouchListener {
public:
    enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease };

    Trigger trigger = Trigger::OnClick;

    void OnClick() override;
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    virtual void Send() {}
    virtual void Send(bool /*isPressed*/) {}
};

class UIButtonChangeScreen : public UIBasicButton {
public:
    enum class ScreenChangeType { PushScreen, SwitchScreen, None, QueuePopup, ClosePopup, PushPopup };

    ScreenChangeType screenChangeType = ScreenChangeType::PushScreen;
    std::string ScreenNameToOpen;
    bool useSend = true;

    void Send() override;
};

class UIButtonGame : public UIBasicButton {
public:
    enum class GameMessage { _notSet, StartNewRun, RestartFromPause };

    GameMessage messageType = GameMessage::StartNewRun;

    void Send() override;
};

// Reports one counter per id, named by the id, an underscore and the panel.
class UIButtonSendCount : public Component, public TouchListener {
public:
    std::vector<std::string> IdString = std::vector<std::string>(2);
    std::string toPanelString;

    void OnClick() override;
};

// Darkens the fill while pressed, and gives the normal, selected and unavailable looks.
class UIButtonOverlayOff : public Component, public TouchListener {
public:
    Ref<Node> fillWithPrimeColor;
    Ref<Sprite> overlay;
    ButtonType buttonType = ButtonType::Custom;
    ButtonColorScheme buttonColorScheme;
    float DURATION = 0;  // Seconds of the colour tweens.
    Ref<Widget> fillSprite;
    Color originalFillColor = kWhite;

    void OnPress(bool pressed) override;
    void ButtonPressed(bool pressed);
    void GoToNormalState();
    void GoToNotAvailableState();
    void GoToSelectedState();
    void LockState(bool locked) { _buttonStateLocked = locked; }
    void ResetTweens();
    void SetButtonType(ButtonType type);

protected:
    void Awake() override { InitIfNeeded(); }
    void OnDisable() override;

private:
    void InitIfNeeded();
    void TweenFill(Color color);
    void TweenOverlay(Color color);
    void EnableCollider(bool enabled);

    bool _buttonStateLocked = false;
    bool _initDone = false;
};

// The music switch of the settings popup.
class SoundButton : public Component {
public:
    Ref<Label> musicLbl, onLbl, offLbl;
    Ref<Node> on, off;

    void ClickON();
    void ClickOFF();

protected:
    void Awake() override { Refresh(); }
    void OnEnable() override;

private:
    void Refresh();
};

}  // namespace game
