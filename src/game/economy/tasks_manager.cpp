/*
 * Tracks missions and achievements in one index space: 0 to 2 are the current set's missions and 3
 * to 22 the achievements. PlayerDidThis matches an action's target against the templates, writes
 * progress through Store and announces through Complete. Combined supplies the goals and refreshes
 * the parallel templates_ array when the profile's set number changes, so it has to run before
 * templates_ is read. SetInRun opens and closes the per-run record, and SetNewTaskSet moves the
 * profile to the next set.
 */
#include "game/economy/tasks_manager.h"

#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/core/strings.h"
#include "game/economy/economy_screens.h"
#include "game/economy/notifications_observer.h"
#include "game/economy/upgrades.h"
#include "game/platform/vesk_sdk.h"

namespace game {
namespace {

constexpr float kGroundHeight = 1.0f;  // landings below this touch the ground

const TaskTemplate& NoTemplate() {
    static const TaskTemplate none;
    return none;
}

}  // namespace

TasksManager& TasksManager::Instance() {
    return Shared<TasksManager>();
}

TasksManager::TasksManager() : playerinfo_(PlayerInfo::Instance()) {
    // A set number of -1 marks a profile that has not started any set. The storyline table should
    // be loaded before the first Instance call, because an empty one starts set 0 with a mission
    // count of 0.
    if (playerinfo_.currentTaskSet() == -1) {
        const auto& sets = TasksData::singleuseTasks();
        playerinfo_.InitCurrentTaskSet(0, sets.empty() ? 0 : kMissions, true);
    }
}

int TasksManager::currentTaskSet() const {
    return playerinfo_.currentTaskSet();
}

// Joins storyline and repeatable sets once and keeps the copy, so tables loaded afterwards are not
// seen here. With 10 storyline and 5 repeatable sets, 0 to 9 are storyline and 10 to 14
// repeatable.
const std::vector<TaskSet>& TasksManager::Tasks() {
    if (!tasks_) {
        tasks_ = TasksData::singleuseTasks();
        tasks_->insert(tasks_->end(), TasksData::repeatableTasks().begin(),
                       TasksData::repeatableTasks().end());
    }
    return *tasks_;
}

int TasksManager::taskSetCount() {
    return static_cast<int>(Tasks().size());
}

int TasksManager::taskSetStoryCount() {
    return taskSetCount() - static_cast<int>(TasksData::repeatableTasks().size());
}

const std::vector<Task>& TasksManager::Combined() {
    const int set = currentTaskSet();
    // The mission slots are rewritten only when the set number differs from the loaded one.
    // Achievements do not depend on the set and are copied on the first build alone, so their
    // table must be loaded by then.
    if (set == currentTaskSetLoaded_) return combinedArray_;
    const bool first = currentTaskSetLoaded_ == -1 && currentTaskTemplateSetLoaded_ == -1;
    combinedArray_.resize(kMissions + Achievements::NUMBER_OF_ACHIEVEMENTS);
    templates_.resize(combinedArray_.size());
    const bool inRange = set >= 0 && set < taskSetCount();
    for (int i = 0; i < kMissions; ++i) {
        combinedArray_[i] = inRange ? Tasks()[set][i] : Task{};
        const TaskTemplate* row = TasksData::FindTemplate(combinedArray_[i].type);
        templates_[i] = row ? *row : NoTemplate();
    }
    if (first) {
        const auto& goals = Achievements::achievementArray();
        for (int a = 0; a < Achievements::NUMBER_OF_ACHIEVEMENTS; ++a) {
            const int i = kMissions + a;
            combinedArray_[i] = a < static_cast<int>(goals.size()) ? goals[a] : Task{};
            const TaskTemplate* row = TasksData::FindTemplate(combinedArray_[i].type);
            templates_[i] = row ? *row : NoTemplate();
        }
    }
    currentTaskSetLoaded_ = set;
    currentTaskTemplateSetLoaded_ = set;
    return combinedArray_;
}

const TaskTemplate& TasksManager::TemplateAt(int index) {
    Combined();
    return templates_[static_cast<std::size_t>(index)];
}

int TasksManager::Stored(int index) const {
    return playerinfo_.GetCurrentTaskProgress(index);
}
void TasksManager::Store(int index, int value) {
    playerinfo_.SetCurrentTaskProgress(index, value);
}

// Walks the combined goals and applies the action to those whose template has this target. Take a
// single-run goal of 50 with 40 in the run record and a magnitude of 15: next is 55, the profile
// gets 50 and Complete runs because 40 was below the goal. A further action starts from the stored
// 50 and does not announce again.
void TasksManager::PlayerDidThis(TaskTarget myTask, int magnitude, int taskToIgnore) {
    const std::vector<Task>& combined = Combined();
    for (int i = 0; i < static_cast<int>(combined.size()); ++i) {
        if (i == taskToIgnore) continue;
        const TaskTemplate& row = templates_[i];
        if (row.singleRun && !inRun()) continue;
        if (row.taskTarget != myTask) continue;
        const int goal = combined[i].aim;
        const int stored = Stored(i);
        int noRun = 0;  // single-run rules only write the record while a run is open
        int& runValue = currentRunProgress_ ? (*currentRunProgress_)[i] : noRun;
        // A single-run goal counts from the run record until the profile holds the goal; from then
        // on the stored value wins, so a new run with an empty record does not reopen it.
        const int p = row.singleRun && stored < goal ? runValue : stored;
        int next = p + magnitude;
        if (row.completeIfLess) {
            if (next <= goal) {
                if (row.singleRun) runValue = next;
                // The goal itself is stored, not the smaller count, because completion is judged
                // elsewhere as stored progress at or above the goal. With a goal of 10 and a count
                // of 4, storing 4 would read as unfinished.
                Store(i, goal);
                Complete(i, 1, false);
            } else if (row.singleRun) {
                runValue = next;
            } else {
                Store(i, next);
            }
        } else if (row.completeIfEqual) {
            // For this kind the magnitude is the total to compare, not an increment, so whatever
            // is stored must not be added to it.
            if (combined[i].type == TaskType::GetExactlyAmountOfCoins) next = magnitude;
            if (next == goal) {
                Store(i, goal);
                Complete(i, 1, false);
            }
        } else if (next >= goal) {
            Store(i, goal);
            if (p < goal) Complete(i, 1, false);
        } else if (row.singleRun) {
            runValue = next;
        } else {
            if (inRun()) runValue = next;
            Store(i, next);
        }
    }
}

std::string TasksManager::CompletionMessage(int index) {
    return Format(Strings::Get(TemplateAt(index).ultraShortDescription), Combined()[index].aim);
}

// Callers store the goal before calling this, so a listener such as the badge in TaskHelper
// already finds the mission complete when onTaskComplete reaches it.
void TasksManager::Complete(int index, int completedFactor, bool sendEvenIfInRun) {
    if (completedFactor != 1) return;
    if (index < kMissions) {
        if (TemplateAt(index).taskTarget == TaskTarget::RecordShare) {
            VeskSdk::Instance().TrackEvent("shareTaskComplete", "type,video");
            ProfileServices::Instance().Count("shareTaskComplete");
        }
        playerinfo_.SetCompleteTaskCount(playerinfo_.completeTaskCount() + 1);
        onTaskComplete(CompletionMessage(index));
        playerinfo_.SetHasTaskCompleted(true);
        playerinfo_.stats.Set(Stat::TaskCompleted, playerinfo_.stats[Stat::TaskCompleted] + 1);
        return;
    }
    // An achievement reached during a run stays unannounced here unless the caller overrides it;
    // its progress is already in the profile.
    if (inRun() && !sendEvenIfInRun) return;
    onAchievementComplete(CompletionMessage(index));
    NotificationsObserver::Instance().NotifyNotificationDataChange(NotificationType::AchiementFinished);
}

void TasksManager::RemoveProgressForThis(TaskTarget myTask) {
    const int count = combinedCount();
    for (int i = 0; i < count; ++i) {
        // Finished goals are skipped, since writing 0 over them would take the completion back.
        if (TemplateAt(i).taskTarget != myTask || GetTaskInfo(i).complete) continue;
        Store(i, 0);
        // Streaks are also broken at the menu, where no run record exists.
        if (currentRunProgress_) (*currentRunProgress_)[i] = 0;
    }
}

bool TasksManager::IsTaskTargetActive(TaskTarget target) {
    const int count = combinedCount();
    for (int i = 0; i < count; ++i) {
        if (TemplateAt(i).taskTarget != target) continue;
        return Stored(i) < Combined()[i].aim;
    }
    return false;
}

// A landing at height 0.4 ends the airborne coin streak, while one at exactly 1.0 does not.
void TasksManager::OnChangeIsCharacterOnGround(float groundHeight) {
    if (groundHeight < kGroundHeight) RemoveProgressForThis(TaskTarget::EarnCoinWithoutTouchingGround);
}

TaskInfo TasksManager::GetTaskInfo(int taskNumber) {
    TaskInfo info;
    info.task = Combined()[taskNumber];
    info.templ = TemplateAt(taskNumber);
    info.progress = Stored(taskNumber);
    info.complete = info.progress >= info.task.aim;
    // The profile holds no partial count for a single-run goal, so during a run the figure shown
    // comes from the run record. Completion is still decided by the stored value.
    if (!info.complete && info.templ.singleRun && currentRunProgress_)
        info.progress = (*currentRunProgress_)[taskNumber];
    return info;
}

std::vector<TaskInfo> TasksManager::GetTaskInfo() {
    std::vector<TaskInfo> all;
    for (int i = 0; i < combinedCount(); ++i) all.push_back(GetTaskInfo(i));
    return all;
}

const AchievementInfo* TasksManager::GetAchievementInfo(int index) {
    const auto& infos = Achievements::achievementInfo();
    const int achievement = index - kMissions;
    if (achievement < 0 || achievement >= static_cast<int>(infos.size())) return nullptr;
    return &infos[achievement];
}

void TasksManager::SetInRun(bool value) {
    if (value) {
        // Opening a run always starts from zeros, so calling this with true during a run discards
        // the counts so far.
        currentRunProgress_ = std::vector<int>(Combined().size(), 0);
        return;
    }
    if (!currentRunProgress_) return;
    const EconomyScreens& screens = EconomyScreens::Instance();
    // Goals of staying under a limit are settled when the run ends, but not if it is closed from
    // the pause screen, so quitting early does not earn them.
    if (!(screens.isPauseScreenOnTop && screens.isPauseScreenOnTop())) {
        for (int i = 0; i < combinedCount(); ++i) {
            const TaskTemplate& row = TemplateAt(i);
            const int goal = Combined()[i].aim;
            if (!row.singleRun || !row.completeIfLess || (*currentRunProgress_)[i] >= goal) continue;
            Store(i, goal);
            Complete(i, 1, false);
        }
    }
    // The lane time is reported while the run record still exists, because single-run goals ignore
    // actions outside a run. The unfinished streak is then cleared, and the record is dropped
    // last.
    PlayerDidThis(TaskTarget::StayInOneLane, screens.secondsInLane ? screens.secondsInLane() : 0);
    RemoveProgressForThis(TaskTarget::StayInOneLane);
    currentRunProgress_.reset();
}

void TasksManager::SetNewTaskSet() {
    // Reported before the switch, so it counts against the set being left. ReachTaskSet at the end
    // is reported after the switch, so the new set's missions can react to it.
    PlayerDidThis(TaskTarget::TaskSet, 1);
    if (currentRunProgress_)
        for (int i = 0; i < kMissions; ++i) (*currentRunProgress_)[i] = 0;
    const int set = currentTaskSet();
    const EconomyScreens& screens = EconomyScreens::Instance();
    // True only when the set just finished is a repeatable one: with 10 storyline sets, finishing
    // set 9 gives 10 > 10 and no chest, finishing set 10 gives 11 > 10.
    if (set + 1 > taskSetStoryCount() && !inRun() && screens.queueChest) screens.queueChest();
    int next = set + 1;
    // After the last set the number falls back to the first repeatable one: with 10 storyline and
    // 5 repeatable sets, set 14 leads to 15 - 5 = 10.
    if (set >= taskSetCount() - 1) next -= static_cast<int>(TasksData::repeatableTasks().size());
    playerinfo_.SetTaskCompletedSum(playerinfo_.taskCompletedSum() + 1);
    const bool inRange = next >= 0 && next < taskSetCount();
    playerinfo_.InitCurrentTaskSet(next, inRange ? kMissions : 0, true);
    PlayerDidThis(TaskTarget::ReachTaskSet, 1);
}

// Supplies the player's current set and the storyline length to the overload that works out the
// price.
std::int32_t Upgrade::getPrice(int tier) const {
    TasksManager& tasks = TasksManager::Instance();
    return getPrice(tier, tasks.currentTaskSet(), tasks.taskSetStoryCount());
}

}  // namespace game
