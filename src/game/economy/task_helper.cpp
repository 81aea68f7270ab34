/*
 * Recomputes a menu badge when the component is enabled, a mission completes, a popup closes or
 * the button is clicked. Refresh is the common path and applies what ShouldShow answers to the tip
 * node. ShouldShow also writes a preference, so two calls in a row can give different answers.
 */
#include "game/economy/task_helper.h"

#include "engine/host/preferences.h"
#include "game/core/player_info.h"
#include "game/economy/economy_screens.h"
#include "game/economy/level_exp_manager.h"
#include "game/economy/tasks_manager.h"

namespace game {
namespace {

constexpr std::string_view kTipTaskSet = "TipTaskSet";

}  // namespace

void TaskHelper::OnEnable() {
    TasksManager::Instance().onTaskComplete.Subscribe(this, [this](const std::string&) { Refresh(); });
    // A claim or a new set in the mission popup shows on the badge once the popup has gone.
    const EconomyScreens& screens = EconomyScreens::Instance();
    if (screens.unsubscribePopupClosed) screens.unsubscribePopupClosed(this);
    if (screens.subscribePopupClosed) screens.subscribePopupClosed(this, [this] { Refresh(); });
    Refresh();
}

void TaskHelper::OnDisable() {
    TasksManager::Instance().onTaskComplete.Unsubscribe(this);
    const EconomyScreens& screens = EconomyScreens::Instance();
    if (screens.unsubscribePopupClosed) screens.unsubscribePopupClosed(this);
}

bool TaskHelper::ShouldShow() {
    TasksManager& tasks = TasksManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    for (int i = 0; i < TasksManager::kMissions; ++i)
        if (tasks.GetTaskInfo(i).complete && !player.GetIndexTaskRewardPayedOut(i)) return true;
    // Recording the set makes its badge one-shot: with 4 stored and set 5 current, the first call
    // returns true and the next returns false. A waiting reward returns earlier and leaves the set
    // unrecorded.
    if (LevelExpManager::Instance().IsCoolingDownOver() &&
        Preferences::GetInt(kTipTaskSet, 0) != tasks.currentTaskSet()) {
        Preferences::SetInt(kTipTaskSet, tasks.currentTaskSet());
        return true;
    }
    return false;
}

void TaskHelper::Refresh() {
    const bool show = ShouldShow();
    if (tip) tip->SetActive(show);
}

void TaskHelper::OnClick() {
    Refresh();
    EconomyScreens::Instance().Push("Task_popup");
}

}  // namespace game
