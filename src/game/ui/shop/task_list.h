// The three missions of the current set, with progress and reward. In the mission popup a finished
// mission's reward is claimed here, and once all three are paid the list waits for the next set
// behind a cool-down that can be skipped once for free, for a video or for gems. In the pause screen
// the same list only shows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/economy/tasks_manager.h"
#include "game/platform/sdk_results.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Label;
class Tweener;
class UiTexture;
}  // namespace engine

namespace game {

class CheckRewardVideo;
class ProgressBar;
struct VideoPlacement;

class TaskList : public Component {
public:
    static constexpr int kRows = TasksManager::kMissions;
    static constexpr int kSkipGems = 4;
    static constexpr int kRewardId = 17;
    static constexpr float kCountUpDelay = 0.15f;

    bool inFrontUI = true;  // The mission popup, with claims and skips; false in the pause screen.

    std::array<Ref<Node>, kRows> taskGoes, CompleteGameObjs;
    std::array<Ref<Label>, kRows> taskDescriptions, completeLabel, progressLabel, getRewardLabel,
        taskReward_Coin, taskReward_Exp, rewardTitleLabel;
    std::array<Ref<ProgressBar>, kRows> taskProgressSilders;
    std::array<Ref<Button>, kRows> getRewardButtons;  // named "Claim1" to "Claim3"
    std::array<Ref<Tweener>, kRows> getRewardPar;

    Ref<Node> nextTaskViewGo;
    Ref<Label> nextTaskDescription, nextTaskTime;
    Ref<Node> freeViewGo, freeGo, buyGo;
    Ref<Label> buyLbl, waitNextTaskBtnLabel, adLbl, nextTaskFreeBtnLabel;
    Ref<Node> fly;               // The reward flourish, placed at the claimed row.
    Vec3 flyTarget{};            // Where it goes: the currency bar, in the same space.
    Ref<UiTexture> headTexture;  // The player's own picture.
    Ref<Label> levelLabel, expLabel;
    Ref<ProgressBar> expSlider;
    Ref<Button> closeCollider;
    Ref<CheckRewardVideo> m_checkrewardvideo;

    std::vector<TaskInfo> _currentTasks;
    int rewardCoinsNum = 0, rewardExpNum = 0;
    int oriExp = 0, oriLevel = 1;
    bool hasShowFreeTutrial = false;

    static const VideoPlacement& Placement();

    void Show();
    void AfterShow();
    void RefreshContents(bool waiting);
    void RefreshHeadUI();

    void OnClickGetReward(int row);
    void OnClickSkipWaitTime();
    void OnClickFree();
    void OnClickBuy();
    void OnFreeView(AdEventType type, int id, std::string tag, int adType);

    bool claiming() const { return _claiming; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateRow(int row);
    void ShowExp(int level, float amount);
    void StartNextSet();
    void StartWaiting();
    void SetClaimable(bool on);
    Routine FlyRoutine();
    Routine CountUpExp(int amount);

    bool _claiming = false;
};

}  // namespace game
