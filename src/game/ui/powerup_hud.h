// The power-up parts of the in-run screen: one timer bar per running power-up, laid out in the two
// bottom corners every frame (the score doubler's also pulses the multiplier), and the run-start
// offers, which slide in for five seconds and spend one head start or score booster from the stock.
#pragma once

#include <memory>
#include <vector>

#include "game/economy/prop_type.h"
#include "game/prelude.h"
#include "game/ui/ui_buttons.h"

namespace engine {
class Anchor;
class Sprite;
}  // namespace engine

namespace game {

class IngameScreen;
class ProgressBar;
class SlideinPowerupHelper;
struct ActiveProp;

class UIPowerupHelper : public Component {
public:
    enum class FadeTarget { white = 0, green = 1, darkgreen = 2, none = 3 };

    Ref<ProgressBar> slider;
    Ref<Sprite> sliderBG, icon, iconBG;
    Ref<Node> container;
    Ref<Anchor> anchor;

    void SetPowerupSlot(const std::shared_ptr<ActiveProp>& p);
    void setContainerPosition(float x, float y);
    void HidePowerupSlot() { ReturnToNormalIfDoubler(); }
    int getSliderHeight() const;
    int getHalfIconBGWidth() const;
    int getSliderWidth() const;
    bool showsDoubler() const;
    void ReturnToNormalIfDoubler();
    // An idle slot gives the multiplier its colour back if it pulsed it, and lets go of the power-up,
    // which may be pulsing from another slot by now.
    void Release();

    // The bar's fill for time left of a full duration; 0 when the duration is not known.
    static float BarValue(float timeLeft, float duration);

protected:
    void OnDisable() override { ReturnToNormalIfDoubler(); }

private:
    void Pulse();
    void ReturnToNormal();
    Ref<IngameScreen> Hud();

    Ref<IngameScreen> _ingameScreen;
    std::shared_ptr<ActiveProp> _powerup;
    PropType iconType_ = PropType::_notset;  // The kind whose icon the slot shows.
    Color colorTargets[3] = {Color(1, 1, 1, 1), Color(149 / 255.0f, 192 / 255.0f, 34 / 255.0f, 1),
                             Color(84 / 255.0f, 118 / 255.0f, 64 / 255.0f, 1)};
    FadeTarget oldFadeTarget = FadeTarget::none;
    bool inverse = false;
    float lerpTime = 1;
    Color storedColor = kWhite;
};

class UIPowerupHandler : public Component {
public:
    static constexpr int MaxPowerupHelperCount = 4;
    int _bottomOffset = 5;
    Vec3 _offScreenPosition{0, -1000, 0};
    int _screenOffset = 26;
    Template PowerupPrefab;

    const std::vector<Ref<UIPowerupHelper>>& slots() const { return _powerupSlots; }

protected:
    void Awake() override;
    void Update() override;

private:
    void AddSlot();
    std::vector<Ref<UIPowerupHelper>> _powerupSlots;
};

class SlideinPowerupButton : public UIButtonSender {
public:
    Ref<Sprite> _background;
    Ref<Label> _amount;
    int index = 0;
    PropType propType = PropType::_notset;
    Color INACTIVE_BUTTON_BACKGROUND_COLOR{0, 0, 0, 128 / 255.0f};
    Color ACTIVE_BUTTON_BACKGROUND_COLOR{253 / 255.0f, 225 / 255.0f, 15 / 255.0f, 229 / 255.0f};

    void InitSlideinButton(SlideinPowerupHelper& owner, int index, PropType type, Vec3 position);
    void UpdateAmount();
    void Show(Vec3 from, Vec3 to, std::function<void(PropType)> onFinished);
    void Hide(bool immediately, Vec3 to);
    bool touchable() const;
    void Send() override;
    // The back lights up while a finger is on the button and fades back over half a second after.
    void OnPressButton();
    void OnReleaseButton();
    void ResetPowerupButtonColor();
    void OnPress(bool isPressed) override;

protected:
    void OnDisable() override { ResetPowerupButtonColor(); }
    void Update() override;

private:
    void SetTouchable(bool on);
    Ref<SlideinPowerupHelper> _helper;
    bool hasInit = false;
    float fadeBack_ = 1;  // 0 just released, 1 back to the resting colour.
};

class SlideinPowerupHelper : public Component {
public:
    static constexpr float kShowSeconds = 5;

    std::vector<Ref<SlideinPowerupButton>> powerupButtons;
    std::vector<PropType> types;
    Ref<Node> tutorialRoot, finger;
    Vec3 positionOff{-100, 255, 0};
    Vec3 positionOn{100, 255, 0};
    float yOff = 200;

    static Event<>& OnScoreBoostActivated();

    void ShowPowerups();
    void HidePowerups() { HidePowerups(false, true); }
    void HidePowerups(bool immediately) { HidePowerups(immediately, false); }
    void ShowPowerup(int index);
    void HidePowerup(bool immediately, int index);
    void SlideinPowerupClicked(int index);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void InitHelper();
    void HidePowerups(bool immediately, bool hint);
    void OnFinished(PropType type);
    void OnPopupShown(std::string name);
    Vec3 Parked(int i) const { return positionOff + Vec3{0, yOff * static_cast<float>(i), 0}; }
    Vec3 Shown(int i) const { return positionOn + Vec3{0, yOff * static_cast<float>(i), 0}; }

    int _currentHeadstartGear = 0;
    bool _hasInited = false;
    float showDuration = 0;
    bool counting_ = false;
    PropType typeInTutorial = PropType::_notset;
};

}  // namespace game
