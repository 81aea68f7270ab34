/*
 * Turns packaged JSON text into the mission sets, mission templates and achievements, all held in
 * one shared MissionTables. The load functions fetch the text and hand it to the parsers inside
 * ReadTable, while the accessors return references straight into the shared tables. Parsers build
 * their result in local variables and deliver it at the end, so callers never see a half-filled
 * table. Errors in inner rows are caught and reported again with the row's position or name added.
 */
#include "game/economy/tasks_data.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/shared.h"
#include "game/economy/table_json.h"

namespace game {
namespace {

constexpr std::string_view kMissing = "The file is not exist.";
constexpr std::string_view kStoryline = "storylineTasks";
constexpr std::string_view kRepeatable = "repeatableTasks";
constexpr std::string_view kTemplates = "taskTemplates";

struct MissionTables {
    std::vector<TaskSet> storyline;
    std::vector<TaskSet> repeatable;
    // Empty until a template table has been loaded, which is a different state from a loaded table
    // that lacks a kind; FindTemplate answers null for both.
    std::optional<std::map<TaskType, TaskTemplate>> templates;
    std::vector<Task> achievements;
    std::vector<AchievementInfo> achievementInfo;
};

MissionTables& Tables() {
    return engine::Shared<MissionTables>();
}

std::string PathOf(std::string_view table) {
    return std::string(TasksData::folder) + std::string(table);
}

// A missing table empties the sets, so nothing from an earlier load lingers. LoadFiles treats a
// missing template table differently and leaves the previous templates in place.
void LoadSets(std::string_view table, std::vector<TaskSet>& sets) {
    const std::string path = PathOf(table);
    const std::optional<std::string> text = LoadTable(path);
    if (!text) {
        sets.clear();
        engine::Log::Error("{} {}", kMissing, path);
        return;
    }
    sets = ReadTable(path, [&] { return TasksData::ParseSets(*text); });
}

}  // namespace

// Starts from a default Task, type none and goal 0, and reads the two fields over it. The aim
// field is called "goal" in the data, here and in ToJson.
Task Task::Parse(std::string_view json) {
    using namespace table;
    const Json object = table::Parse(json);
    if (!object.is_object()) Fail("mission", "not an object");
    Task task;
    Optional(object, "type", task.type, EnumByName<TaskType>);
    Optional(object, "goal", task.aim, Int32);
    return task;
}

std::string Task::ToJson() const {
    return Json{{"type", engine::EnumName(type)}, {"goal", aim}}.dump();
}

TaskTemplate TaskTemplate::Parse(std::string_view json) {
    using namespace table;
    const Json object = table::Parse(json);
    if (!object.is_object()) Fail("template", "not an object");
    TaskTemplate row;
    Optional(object, "description", row.description, EnumByName<LanguageKey>);
    Optional(object, "descriptionSingle", row.descriptionSingle, EnumByName<LanguageKey>);
    Optional(object, "ultraShortDescription", row.ultraShortDescription, EnumByName<LanguageKey>);
    Optional(object, "ultraShortDescriptionSingle", row.ultraShortDescriptionSingle, EnumByName<LanguageKey>);
    Optional(object, "taskTarget", row.taskTarget, EnumByName<TaskTarget>);
    Optional(object, "singleRun", row.singleRun, Bool);
    Optional(object, "completeIfLess", row.completeIfLess, Bool);
    Optional(object, "completeIfEqual", row.completeIfEqual, Bool);
    return row;
}

std::string TaskTemplate::ToJson() const {
    return Json{{"description", engine::EnumName(description)},
                {"descriptionSingle", engine::EnumName(descriptionSingle)},
                {"ultraShortDescription", engine::EnumName(ultraShortDescription)},
                {"ultraShortDescriptionSingle", engine::EnumName(ultraShortDescriptionSingle)},
                {"taskTarget", engine::EnumName(taskTarget)},
                {"singleRun", singleRun},
                {"completeIfLess", completeIfLess},
                {"completeIfEqual", completeIfEqual}}
        .dump();
}

// Fills this object in place and returns it, unlike the other Parse functions, which build a new
// value. The reward type is read as a number, so ToJson casts it to int, whereas mission types
// travel as names.
AchievementInfo& AchievementInfo::Parse(std::string_view json) {
    using namespace table;
    const Json object = table::Parse(json);
    if (!object.is_object()) Fail("achievement reward", "not an object");
    Optional(object, "icon", icon, Text);
    Optional(object, "rewardType", rewardType, EnumByNumber<RewardType>);
    Optional(object, "rewardAmount", rewardAmount, Int32);
    return *this;
}

std::string AchievementInfo::ToJson() const {
    return Json{{"icon", icon}, {"rewardType", int(rewardType)}, {"rewardAmount", rewardAmount}}.dump();
}

namespace TasksData {

std::vector<TaskSet>& singleuseTasks() {
    return Tables().storyline;
}
std::vector<TaskSet>& repeatableTasks() {
    return Tables().repeatable;
}
std::optional<std::map<TaskType, TaskTemplate>>& taskTemplates() {
    return Tables().templates;
}

void LoadFiles() {
    LoadSets(kRepeatable, repeatableTasks());
    LoadSets(kStoryline, singleuseTasks());
    const std::string path = PathOf(kTemplates);
    const std::optional<std::string> text = LoadTable(path);
    if (!text) {
        engine::Log::Error("{} {}", kMissing, path);
        return;
    }
    taskTemplates() = ReadTable(path, [&] { return ParseTemplates(*text); });
}

// The nesting is deliberate in the format: each set goes through ParseNested, and each mission
// inside it is a string that itself holds a JSON object for Task::Parse.
std::vector<TaskSet> ParseSets(std::string_view text) {
    using namespace table;
    const Json root = table::Parse(text);
    if (!root.is_array()) Fail("top level", "not an array of sets");
    std::vector<TaskSet> sets(root.size());
    for (std::size_t i = 0; i < root.size(); ++i) {
        const std::string what = "set " + std::to_string(i);
        const Json missions = ParseNested(root[i], what);
        // The size compared against is that of the fixed array, 3. A set listing two missions
        // fails here, while in a set of four the last one is ignored.
        if (!missions.is_array() || missions.size() < sets[i].size())
            Fail(what, "a set needs three missions");
        for (std::size_t m = 0; m < sets[i].size(); ++m) {
            try {
                sets[i][m] = Task::Parse(Text(missions[m], what));
            } catch (const TableFormatError& error) {
                // Adds the position to the inner message, for example "set 2 mission 1", both
                // counted from 0.
                Fail(what + " mission " + std::to_string(m), error.what());
            }
        }
    }
    return sets;
}

std::map<TaskType, TaskTemplate> ParseTemplates(std::string_view text) {
    using namespace table;
    const Json root = ParseKeyed(text);
    if (!root.is_object()) Fail("top level", "not an object");
    std::map<TaskType, TaskTemplate> templates;
    for (const auto& [name, value] : root.items()) {
        // The key is wrapped in a Json value because the enumeration readers take JSON, not plain
        // strings.
        const TaskType type = EnumByName<TaskType>(Json(name), "mission kind");
        try {
            templates[type] = TaskTemplate::Parse(Text(value, name));
        } catch (const TableFormatError& error) {
            Fail(name, error.what());
        }
    }
    return templates;
}

// The pointer refers into the shared map, so it must not be kept across another LoadFiles, which
// replaces the map.
const TaskTemplate* FindTemplate(TaskType type) {
    const auto& templates = taskTemplates();
    if (!templates) return nullptr;
    const auto found = templates->find(type);
    return found == templates->end() ? nullptr : &found->second;
}

}  // namespace TasksData

namespace Achievements {

std::vector<Task>& achievementArray() {
    return Tables().achievements;
}
std::vector<AchievementInfo>& achievementInfo() {
    return Tables().achievementInfo;
}

// An absent file is only logged as information, and the array is returned as it stands, empty if
// nothing was loaded before.
const std::vector<Task>& LoadFile() {
    const std::optional<std::string> text = engine::Resources::Instance().Text(path);
    if (!text) {
        engine::Log::Info("{}", kMissing);
        return achievementArray();
    }
    ReadTable(path, [&] { LoadFromText(*text); });
    return achievementArray();
}

void LoadFromText(std::string_view text) {
    using namespace table;
    const Json root = table::Parse(text);
    if (!root.is_array()) Fail("top level", "not an array");
    // Returns before anything is assigned, so an empty list leaves earlier achievements untouched.
    if (root.empty()) {
        engine::Log::Error("Error, the file is empty.");
        return;
    }
    // Sizing both vectors to 20 up front gives the padding: 5 rows leave 15 entries at their
    // defaults, and a 21st row is never read.
    std::vector<Task> tasks(NUMBER_OF_ACHIEVEMENTS);
    std::vector<AchievementInfo> infos(NUMBER_OF_ACHIEVEMENTS);
    for (std::size_t i = 0; i < root.size() && i < tasks.size(); ++i) {
        const std::string what = "achievement " + std::to_string(i);
        const std::vector<std::string> pieces = engine::Split(Text(root[i], what), '-');
        // One row is the goal object, a hyphen, then the reward object. Neither half may contain a
        // hyphen itself: a goal of -5 or a hyphen in the icon name would split the row into more
        // than two pieces and be rejected.
        if (pieces.size() != 2) Fail(what, "needs one hyphen between the goal and the reward");
        try {
            tasks[i] = Task::Parse(pieces[0]);
            infos[i].Parse(pieces[1]);
        } catch (const TableFormatError& error) {
            Fail(what, error.what());
        }
    }
    // Both arrays are replaced together after the last row has parsed, which keeps a goal and its
    // reward at the same index.
    achievementArray() = std::move(tasks);
    achievementInfo() = std::move(infos);
}

}  // namespace Achievements
}  // namespace game
