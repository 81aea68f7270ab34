// The one progress engine: three missions of the current set followed by the 20 achievements. Every
// observed player action is reported once through PlayerDidThis; the engine advances the goals whose
// template listens to it, stores their progress in the profile and announces completions. It also
// keeps the per-run record that single-run goals count in, and advances the mission set.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/tasks_data.h"
#include "game/prelude.h"

namespace game {

class PlayerInfo;

struct TaskInfo {
    Task task;
    TaskTemplate templ;  // `template` in the data model; a keyword here
    int progress = 0;
    bool complete = false;
};

class TasksManager : public Tracked {
public:
    static constexpr int kMissions = 3;

    static TasksManager& Instance();
    TasksManager();

    Event<> onTaskSetComplete;  // declared for listeners; nothing raises it
    Event<std::string> onTaskComplete;
    Event<std::string> onAchievementComplete;

    // `taskToIgnore` is a combined index left out, -1 for none (a mission skip passes its mission).
    void PlayerDidThis(TaskTarget myTask, int magnitude = 1, int taskToIgnore = -1);
    void RemoveProgressForThis(TaskTarget myTask);
    bool IsTaskTargetActive(TaskTarget target);
    // The runner landed on something whose local height is `groundHeight`.
    void OnChangeIsCharacterOnGround(float groundHeight);

    TaskInfo GetTaskInfo(int taskNumber);
    std::vector<TaskInfo> GetTaskInfo();
    const AchievementInfo* GetAchievementInfo(int index);

    bool inRun() const { return currentRunProgress_.has_value(); }
    void SetInRun(bool value);
    void SetNewTaskSet();

    int currentTaskSet() const;
    int taskSetCount();
    int taskSetStoryCount();
    int combinedCount() { return static_cast<int>(Combined().size()); }

private:
    const std::vector<TaskSet>& Tasks();
    const std::vector<Task>& Combined();
    const TaskTemplate& TemplateAt(int index);
    int Stored(int index) const;
    void Store(int index, int value);
    void Complete(int index, int completedFactor, bool sendEvenIfInRun);
    std::string CompletionMessage(int index);

    PlayerInfo& playerinfo_;
    std::vector<Task> combinedArray_;
    std::vector<TaskTemplate> templates_;
    int currentTaskSetLoaded_ = -1;
    int currentTaskTemplateSetLoaded_ = -1;
    std::optional<std::vector<int>> currentRunProgress_;
    std::optional<std::vector<TaskSet>> tasks_;
};

}  // namespace game
