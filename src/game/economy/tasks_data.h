// The mission sets (three missions each), the per-kind mission templates and the 20 achievements:
// packaged data, loaded once at start-up and read by the mission engine.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/language_key.h"
#include "game/economy/reward_type.h"
#include "game/economy/task_target.h"
#include "game/economy/task_type.h"

namespace game {

struct Task {
    TaskType type = TaskType::none;
    std::int32_t aim = 0;  // "goal" in the data

    static Task Parse(std::string_view json);
    std::string ToJson() const;
};

// How one mission kind is counted and described.
struct TaskTemplate {
    LanguageKey description{};
    LanguageKey descriptionSingle{};
    LanguageKey ultraShortDescription{};  // a pattern whose {0} is the goal
    LanguageKey ultraShortDescriptionSingle{};
    TaskTarget taskTarget = TaskTarget::none;
    bool singleRun = false;        // progress counts within one run only
    bool completeIfLess = false;   // complete while staying at or under the goal
    bool completeIfEqual = false;  // complete on hitting the goal exactly

    static TaskTemplate Parse(std::string_view json);
    std::string ToJson() const;
};

struct AchievementInfo {
    std::string icon;
    RewardType rewardType = RewardType::notset;
    std::int32_t rewardAmount = 0;

    AchievementInfo& Parse(std::string_view json);  // the field-name form, enumerations as numbers
    std::string ToJson() const;
};

using TaskSet = std::array<Task, 3>;

namespace TasksData {

inline constexpr std::string_view folder = "Text/Task/";

std::vector<TaskSet>& singleuseTasks();  // the storyline, played once
std::vector<TaskSet>& repeatableTasks();
std::optional<std::map<TaskType, TaskTemplate>>& taskTemplates();

// Repeatable sets, storyline sets, then the templates.
void LoadFiles();
std::vector<TaskSet> ParseSets(std::string_view text);
std::map<TaskType, TaskTemplate> ParseTemplates(std::string_view text);

// Null when the kind has no template.
const TaskTemplate* FindTemplate(TaskType type);

}  // namespace TasksData

namespace Achievements {

inline constexpr int NUMBER_OF_ACHIEVEMENTS = 20;
inline constexpr std::string_view path = "Text/Task/Achievements";

// Empty until loaded; then exactly NUMBER_OF_ACHIEVEMENTS entries, padded with goals of 0.
std::vector<Task>& achievementArray();
std::vector<AchievementInfo>& achievementInfo();

const std::vector<Task>& LoadFile();
void LoadFromText(std::string_view text);

}  // namespace Achievements
}  // namespace game
