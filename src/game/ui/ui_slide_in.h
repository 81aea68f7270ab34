// A banner card that slides in from above, stays a moment and slides back, on the unscaled clock so
// that it moves while the game is paused; and the views for the kinds of banner this part owns.
#pragma once

#include <functional>
#include <string>

#include "game/core/language_key.h"
#include "game/prelude.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

class UISlideIn : public Component {
public:
    static constexpr float kSpringStrength = 10;

    Vec3 posOff{0, 250, 0};
    Vec3 posOn{};

    virtual void ReadyForNewMessage();
    virtual void SlideIn(std::function<void()> onDidShowCallback = {});
    virtual void SlideOut();
    // Shows a view that has no labels.
    void SetupSlideIn();
    // Runs the start-up hook while the view is briefly active, then hides it again.
    Routine PreloadSlideIn();

protected:
    void Start() override;
    void Update() override;

private:
    Routine InvokeDidShowCallback(float waitTime);

    std::function<void()> _onDidShowCallback;
    float _readyForNextTimer = 1;
    float _slideOutTimer = 3;
    bool _triggerReadyForNext = false;
    bool _triggerSlideOut = false;
};

class UISlideInErrorMessage : public UISlideIn {
public:
    Ref<Label> messageLabel;
    void SetupErrorMessage(const std::string& message);
};

class UISlideInUnlock : public UISlideIn {
public:
    Ref<Label> youUnlockLbl, UnlockName;
    void SetupSlideInUnlock(const std::string& message);
};

class UISlideInTaskSetHelper : public UISlideIn {
public:
    Ref<Label> line1, lineReward, lineRewardShadow;
    Ref<Sprite> superChest, coinIcon;
    Ref<Label> coinLabel;

    void SetupSlideInTaskSet(int multiplier);
    int CalculateTheDisplayedMultiplierNumber(int multiplier);
    void EnableCoinLabel(bool enable);

protected:
    void Awake() override;

private:
    int _displayedMultiplier = 0;
    int _tasksInStoryLineSet = 0;
    bool _multiplierIsIncrementing = false;
    int _queuedTaskSetSlideIns = 0;
};

// The banner of a finished mission or achievement: its text over what it was.
class UISlideInTaskHelper : public UISlideIn {
public:
    Ref<Label> line1, line2;
    void SetupSlideInTask(const std::string& message);
    void SetupSlideInAchievement(const std::string& message);

private:
    void Setup(const std::string& message, LanguageKey kind);
};

// The banner of a tip about the leaderboard, such as a redeemed code.
class UISlideInTopRunTip : public UISlideIn {
public:
    Ref<Label> tipLabel;
    void SetupSlideTopRunTip(const std::string& text);
};

}  // namespace game
