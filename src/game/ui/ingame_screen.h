// The heads-up display of a run ("IngameUI"): the zero-padded score, the run's coins, the score
// multiplier with its count-up while a score booster runs, the pause button, and the three-second
// resume countdown after the pause screen or a revive, the chest badge, a trial run's progress bar
// and the banner advertisement of a run. Hidden and idle during the run intro.
//
// NumberSprite writes a number of up to three digits with the digit sprites "A_sz0".."A_sz9".
#pragma once

#include <optional>
#include <string>

#include "game/economy/trial_manager.h"
#include "game/platform/sdk_results.h"
#include "game/prelude.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Anchor;
class Label;
class Panel;
class Sprite;
}  // namespace engine

namespace game {

class Game;
class HelmetButtonHelp;
class IngameChestPickedHelper;
class ProgressBar;
class RecordHelp;
class SlideinPowerupHelper;

class IngameScreen : public UIBaseScreen {
public:
    static constexpr float kCountdownSeconds = 3;
    static constexpr float kCountdownSpeed = 1.75f;   // Countdown seconds per real second.
    static constexpr float kIPhoneXBannerDrop = 132;  // Pixels the top corners drop on that device.

    Ref<Panel> panel;
    Ref<ProgressBar> slider;  // The trial's progress, 0..1.
    Ref<Label> sliderLbl;
    Ref<Sprite> sliderIcon;
    Ref<Label> scoreLabel, multiplierLabel, coinLabel;
    Ref<Label> countdownStartingLabel, countdownLabel;
    Ref<Node> pauseButton;
    Ref<SlideinPowerupHelper> slideinPowerupHelper;
    Ref<HelmetButtonHelp> helmetBtnHelp;
    Ref<IngameChestPickedHelper> chestPickedHelper;
    Ref<Anchor> topLeft, topRight;  // The top corners, moved down below a banner.
    Ref<RecordHelp> recordBtnHelp;
    Color SCOREBOOSTER_ACTIVE_COLOR = Color(191 / 255.0f, 233 / 255.0f, 253 / 255.0f, 1);
    Color MULTIPLIER_LABEL_ORIGINAL_COLOR = Color(1, 219 / 255.0f, 0, 1);
    Color SCOREBOOSTER_ELECTRICBLUE = Color(0, 156 / 255.0f, 1, 1);
    Color SCOREBOOSTER_WHITE = kWhite;

    void GainFocus() override;
    void Hide() override;
    void Init() override;
    void LooseFocus() override;
    void Show() override;

    void CountDown();
    void SetPauseButtonVisibility(bool visible);
    void ResetMultiplierLabelColour();
    // The banner's analytics: only banner events (ad kind 3) count.
    void OnFreeReward(AdEventType type, int id, std::string tag, int eventType);

    bool countingDown() const { return _countingDown; }
    bool started() const { return start; }
    bool showsBanner() const { return mShowBanner; }
    // Zeros before the score up to six digits: 0 reads "000000", 1234567 reads "1234567".
    static std::string PaddedScore(int score);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void resetMultiplierLabel();
    void StepMultiplier();
    void StepCountdown();
    float UnscaledDelta();
    void SetScoreLabel(int value);
    void OnCoinsChanged();
    void OnGameStarted();
    void ClearCountdownLabels();
    void OnChestsChanged();
    void ShowBannerIfAllowed();
    void StartTrialHelmet();
    void StartTrialBar();
    void StepCharacterTrial();
    void OnCoinsWithHelmetChanged();
    void ShowTrialProgress(float value, int shown, int aim);

    Ref<Game> game;
    Vec3 _cachedCountdownLabelScale{};
    float _countdownSeconds = 0;
    bool _countingDown = false;
    bool _isMultiplierLabelUpdated = false;
    bool start = false;
    bool doLastIteration = false;
    float lerpFactor = 0;
    bool mTimeStarted = false;
    double mTimeCarry = 0;  // Milliseconds lost to rounding, carried into the next frame.
    int score = -1;
    std::optional<TrialInfo> info;
    bool trialCharge = true;   // No trial progress to follow: no trial, or its aim is reached.
    bool mShowBanner = false;  // This screen asked for the banner, so it alone closes and reshows it.
    bool subscribed_ = false;
};

class NumberSprite : public Component {
public:
    Ref<Sprite> x, num1, num2, num3;

    void SetLevelNumber(int number);
};

}  // namespace game
