// The popup that a fatal hit opens ("SaveMePopup"): for ten seconds of game time it offers one way
// back into the run (a free revive while the character has one, a rewarded video, or gems at the
// run's revive price); declining or letting the clock run out ends the run.
//
// Each opening ends in exactly one outcome: the first revive, cancel or time-out settles it, stops
// the clock and closes the popup; anything arriving after that (a second video grant heard by the
// other button, a tap during the exit) is ignored.
#pragma once

#include <string>

#include "game/platform/vesk_sdk.h"
#include "game/prelude.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
class Sprite;
class TouchArea;
}  // namespace engine

namespace game {

class SaveMeAnimateClock : public Component {
public:
    Ref<Sprite> clockSprite;
    Ref<Label> timeLabel;

    void FillSpriteAmount(float amount);
};

class SaveMePopup : public UIBaseScreen {
public:
    static constexpr float ANIMATION_DURATION = 10;
    static constexpr int kReviveRewardId = 3;

    Ref<SaveMeAnimateClock> saveMeAnimateClock;
    Ref<Label> titleLabel;
    Ref<Node> WatchVideoBtn, UseKeysBtn, FreeBtn;

    void GainFocus() override;
    void LooseFocus() override;

    float getAnimationDuration() const { return ANIMATION_DURATION; }
    float getAnimationTimeLeft() const { return timeLeft; }

    // Claims the outcome of this opening: true for the first caller only, which then closes it.
    bool Settle();
    bool settled() const { return settled_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Routine Clock();
    void LayOutButtons();

    float timeLeft = ANIMATION_DURATION;
    Vec3 watchVideoOriginePos{}, useKeyOriginePos{};
    bool settled_ = false;
};

// One class for the three revive buttons; each button's click goes to its own operation.
class SaveMeButton : public Component {
public:
    Ref<Label> freeLbl, watchLbl, adLbl, saveMePrice;
    Ref<SaveMePopup> saveMePopup;
    Ref<TouchArea> cancleCollider;
    std::string characterID, helmetID;

    static bool& ColliderEnable();

    void OnClick();
    void WatchVideoOnClick();
    void OnFreeReviveClick();
    void OnFreeReward(VeskSdk::AdEventType type, int id, std::string tag, int eventType);
    void ReviveGameSuc();
    // Puts `unit` at the origin, then moves it along x until its widgets are centred on `x`.
    static void CenterUnit(Node& unit, float x);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TrackRevive(const char* method);
};

class SaveMeCancelButton : public Component {
public:
    Ref<SaveMePopup> saveMePopup;

    void OnClick();
    static void CloseSaveMe();
};

}  // namespace game
