// "CelebrationPopup": presents the rewards waiting in the profile one after another, each with its
// own show. A chest's content comes out of a box the player taps open; a character or a hoverboard
// arrives on the model stage in rays and confetti; a new high score is shown with its panel. Each
// reward is paid at a fixed step of its show, removed from the pending list and saved; over the
// result screen a video may pay it once more.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/economy/celebration_reward.h"
#include "game/platform/sdk_results.h"
#include "game/prelude.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
class MeshRenderer;
class Panel;
class Sprite;
class TouchArea;
}  // namespace engine

namespace game {

class CelebrationPopupLabelTemplate;
class ConfettiBurst;
class SuperChestEffect;

class CelebrationPopup : public UIBaseScreen {
public:
    static constexpr int kDoubleRewardId = 20;
    static constexpr Vec3 FIRST_SLOT_POSITION{0, 15, -50};
    static constexpr Vec3 OTHER_SLOT_OFFSET{0, 0, 9370};
    static constexpr const char* kNewHighScorePanel = "Prefabs/DynamicLoad/NewHighScorePanel";

    Ref<Node> boxParent;
    Template rewardLabelTemplate;
    Ref<TouchArea> openButton, continueButton, watchDoubleButton;
    std::vector<Ref<Sprite>> watchSprites;
    Template tapToStartLabelTemplate;
    Ref<Node> watchDoublePanel;
    Template chestTemplate, superChestTemplate, miniChestTemplate;
    Template superChestEffectTemplate;
    Template rewardCoins, rewardSymbolLee, rewardSymbolTurtlefok, rewardPowerupHeadstart2000,
        rewardPowerupScoreBooster, rewardKey;
    Ref<MeshRenderer> GlowEffect;
    Ref<Panel> _backgroundPanel;
    std::string newHighScoreHandlerTemplate = kNewHighScorePanel;  // a resource path
    Ref<Label> doubleLabe, doubleScriptLabel;
    // What parents the label block, the prompt and the high-score panel, drawn over the stage.
    Ref<Node> overlay;
    // The flourish of an arrival: rays behind the stage and a burst of confetti.
    Ref<Node> rays;
    Ref<ConfettiBurst> confetti;

    Vec3 _boxRotation{0, 250, 20};
    Vec3 _boxScale{6, 6, 6};
    Vec3 _continueLabelPosition{0, -330, -5};
    Vec3 _continueHighestscoreLabelPosition{0, -400, -5};
    Vec3 _labelPosition{0, -110, -5};
    Vec3 _labelPositionUnlock{0, -160, -5};
    Vec3 _outOfScreenPosition{0, -500, 0};
    Vec3 _rewardLocalPosition{0, 20, 0};
    Vec3 _rewardStartScale{4, 4, 4};
    Vec3 _rewardStartRotation{0, -10.5f, 0};
    Vec3 _rewardEndScale{10, 10, 10};
    Vec3 SUPERBOX_EFFECT_POSITION{0, 0, -180};

    void Show() override;
    void Hide() override;

    void OnPressed();
    void OnReleased();
    void StartOneStepUnlock() { OnReleased(); }
    void SkipNow();
    void OnDoubleClick();
    void OnFreeReward(AdEventType type, int rewardId, std::string tag, int eventType);
    void OnWatchPressed(bool pressed);

    // Seconds the coin count-up takes: 1.5 s for none, 4 s from 100,000 up.
    static float CountUpSeconds(int amount);
    // Whether a reward of this type may be doubled by a video, the other conditions holding.
    static bool IsDoubleable(CelebrationRewardType type);

    // State, read by tests.
    bool waitingForInput() const { return isWaitingForInput; }
    const CelebrationReward* doubleOffer() const { return canDoubleReward ? &*canDoubleReward : nullptr; }
    Ref<CelebrationPopupLabelTemplate> labelBlock() const { return celPopLabelTemple; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetupCelebrationScreen();
    void InitTapToStart();
    void InitEffect();
    void ToggleSuperChestEffect(CelebrationRewardOrigin origin);
    void UpdateGui(const CelebrationReward& reward);
    bool IsTwoStepsCelebration(int index) const;
    void StartIdleAnim(Ref<Node> slot);
    Routine IdleBob(Ref<Node> slot);
    Routine _ShowReward(int index);
    Routine _NextBox();
    void _FinishOpening();
    Template ChooseRewardModel(const CelebrationReward& reward) const;
    Ref<CelebrationPopupLabelTemplate> InitRewardLabelTemplate(const CelebrationReward& reward);
    // Pays the reward; `first` false is the second payment of a double.
    void PayoutReward(const CelebrationReward& reward, bool first = true);
    Routine CountUpCoins(int amount, Ref<CelebrationPopupLabelTemplate> block);
    void DecideDoubleOffer(const CelebrationReward& reward);
    void ShowDoubleOffer(bool shown);
    void SetControls(bool open, bool cont);
    void SetGlowColor(Color color);
    void PlayJingle(const char* name);
    void Arrival();
    bool PointerReleased();

    static Routine AnimateAlpha(Ref<Label> label, float from, float to, float seconds);
    static Routine AnimateBlockAlpha(Ref<CelebrationPopupLabelTemplate> block, float to, float seconds);
    static Routine AnimateColor(Ref<MeshRenderer> glow, Color from, Color to, float seconds);
    static Routine MoveObject(Ref<Node> target, Vec3 from, Vec3 to, float seconds);
    static Routine ScaleObject(Ref<Node> target, Vec3 from, Vec3 to, float seconds);
    static Routine RotateObject(Ref<Node> target, Vec3 angles, float seconds);

    std::vector<Ref<Node>> _celebrationRewardContainer;
    Ref<Node> _currentNewHighScoreHandler;
    int _currentReward = 0;
    bool _isFingerPressed = false;
    bool _maySetTimeScale = false;
    int _numberOfRewards = 0;
    Ref<SuperChestEffect> _containerEffect;
    Ref<Node> _effectNode;
    float _timeScaleBeforeCelebrationPopup = 1;
    bool anotherReward = true;
    bool celebrationHasStarted = false;
    bool isWaitingForInput = false;
    std::vector<CelebrationReward> rewardsToUnlock_;
    bool skipWaitBackButtonPressed = false;
    std::vector<Ref<Node>> slots;
    bool stopIdleAnim = false;
    Ref<Node> tapToStartGo;
    Ref<Label> tapToStartLabel;
    std::optional<CelebrationReward> canDoubleReward;
    Ref<CelebrationPopupLabelTemplate> celPopLabelTemple;
    Ref<Node> rewardModel_;
    Color glowColor_ = kBlack;
    bool watchPressed_ = false;
    RoutineHandle reveal_, idle_, next_;
};

}  // namespace game
