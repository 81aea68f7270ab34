// "LotteryPopup": the prize wheel. A spin, once its button has granted it, draws a prize by weight,
// pays it at once, then turns the wheel so that it stops with that prize under the pointer while
// the pointer ticks against the pegs; the reward popup then shows the prize without paying again.
// On the menu a spin is free every few hours, else by video, else for coins; on the result screen
// two spins by video, the very first one of an installation winning a fixed prize.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "game/economy/free_reward_manager.h"
#include "game/prelude.h"
#include "game/ui/popups/wheel_motion.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

class LotteryButtonHelp;

struct RewardUI {
    Ref<Sprite> icon;
    Ref<Label> count;
};

class WheelSurfPopup : public UIBaseScreen {
public:
    static constexpr const char* kName = "LotteryPopup";
    static constexpr const char* kFirstGameOverSpinKey = "NewPlayerFirstClickGameoverLottery";
    static constexpr float kSlotIconWidth = 80;

    enum class ScreenUI { FrontUI = 0, GameOverUI = 1 };
    static ScreenUI& screenUI();

    Ref<Label> titleLbl, freeSpinLbl, spinLbl;
    Ref<Sprite> luckySpr;
    Ref<Label> coinLabel;
    Ref<Node> mask;  // Swallows taps while the wheel turns.
    Ref<Node> pointer, wheel;
    bool willInitUI = true;
    std::vector<int> rewardDisplayWeights;
    std::vector<WheelReward> rewardItems_FrontUI, rewardItems_GameOverUI;
    std::vector<RewardUI> rewardUIs;
    int targetAngel = 1800;
    float targetVelocity = 720;
    int pointerTargetAngel = 30;
    int pointerFrequency = 16;
    float acc = 900, dec = 240;
    bool isClockWise = true;
    Ref<LotteryButtonHelp> buttonHelp;
    std::vector<int> bestGameoverRewards{0, 0};

    void Init() override;
    void Show() override;
    void GainFocus() override;
    void Hide() override;

    void UpdateCoinUI();
    void UpdateButton();
    void RefreshLabel();
    void RefreshUI();
    void OnStartRoll();
    void OnEnd();

    int currentId() const { return currentId_; }
    bool spinning() const { return spinning_; }
    float wheelAngle() const { return wheelAngle_; }
    const std::vector<WheelReward>& rewardItems_Selected() const { return rewardItems_Selected_; }
    // The draw's source, for tests that need a known sequence.
    RandomSource& randomGen() { return randomGen_; }

private:
    void Roll();
    void PayPrize(const WheelReward& prize);
    void GoTo(int id);
    Routine Rotate(float travel);
    void SetWheelAngle(float z);
    void AfterReward();

    std::vector<WheelReward> rewardItems_Selected_;
    std::vector<float> probability_, probability_FrontUI_, probability_GameOverUI_;
    int currentId_ = 0;
    float pointerDeltaAngel_ = 0;
    int total_ = 0;
    float wheelAngle_ = 0;
    bool spinning_ = false;
    RandomSource randomGen_{1};
};

}  // namespace game
