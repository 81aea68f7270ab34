// The mission engine on a small table: how each completion rule counts, the per-run record, the
// achievements' silence during a run and the walk through the mission sets.
#include "game/economy/tasks_manager.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/economy_screens.h"
#include "support/app_test.h"

namespace game {
namespace {

// Builds a table row from a target and the per-run flag. The other fields keep TaskTemplate's
// defaults, so rows that need completeIfEqual or completeIfLess have it set afterwards.
TaskTemplate Counting(TaskTarget target, bool singleRun = false) {
    TaskTemplate row;
    row.taskTarget = target;
    row.singleRun = singleRun;
    return row;
}

// Refills the shared task tables before each test body runs. Slots 0 to 2 are the current set's
// missions, and slot 3 is the first achievement.
class MissionEngine : public AppTest {
protected:
    MissionEngine() {
        Strings::SetDocumentFormat(Strings::DocumentFormat::CSV);
        Strings::SetLanguage("english");
        std::map<TaskType, TaskTemplate> templates;
        templates[TaskType::EarnCoin] = Counting(TaskTarget::EarnCoin);
        templates[TaskType::ScoreSingleRun] = Counting(TaskTarget::Score, true);
        templates[TaskType::GetExactlyAmountOfCoins] = Counting(TaskTarget::GetExactlyAmountOfCoins);
        templates[TaskType::GetExactlyAmountOfCoins].completeIfEqual = true;
        templates[TaskType::TimeDeath] = Counting(TaskTarget::TimeDeath, true);
        templates[TaskType::TimeDeath].completeIfLess = true;
        templates[TaskType::SpendCoin] = Counting(TaskTarget::SpendCoin);
        templates[TaskType::NoCoinsWithoutScore] = Counting(TaskTarget::NoCoinsWithoutScore);
        templates[TaskType::Jump] = Counting(TaskTarget::Jump);
        TasksData::taskTemplates() = templates;
        const auto set = [](TaskType a, int ga, TaskType b, int gb, TaskType c, int gc) {
            return TaskSet{Task{a, ga}, Task{b, gb}, Task{c, gc}};
        };
        // Story sets come first in the numbering, as 0 and 1, and the repeatable sets follow as 2
        // and 3. Tests pick a mission by its slot, so reordering a set changes what their indexes
        // mean.
        TasksData::singleuseTasks() = {
            set(TaskType::EarnCoin, 50, TaskType::ScoreSingleRun, 20, TaskType::GetExactlyAmountOfCoins, 300),
            set(TaskType::TimeDeath, 3, TaskType::SpendCoin, 100, TaskType::NoCoinsWithoutScore, 500)};
        TasksData::repeatableTasks() = {
            set(TaskType::Jump, 5, TaskType::SpendCoin, 100, TaskType::EarnCoin, 10),
            set(TaskType::Jump, 6, TaskType::SpendCoin, 200, TaskType::EarnCoin, 20)};
        // Of the twenty achievements just the first gets a goal here: 100 coins against 50 for the
        // mission in slot 0, so the same coins can finish the mission while the achievement stays
        // open.
        Achievements::achievementArray() = std::vector<Task>(20);
        Achievements::achievementInfo() = std::vector<AchievementInfo>(20);
        Achievements::achievementArray()[0] = Task{TaskType::EarnCoin, 100};
        // Counting the events lets a test tell a mission completed twice from one completed once,
        // which the complete flag cannot show.
        tasks().onTaskComplete.Subscribe(&listener, [this](const std::string&) { ++missionsCompleted; });
        tasks().onAchievementComplete.Subscribe(&listener,
                                                [this](const std::string&) { ++achievementsCompleted; });
        EconomyScreens::Instance().queueChest = [this] { ++chestsQueued; };
    }

    static TasksManager& tasks() { return TasksManager::Instance(); }
    static int Progress(int index) { return tasks().GetTaskInfo(index).progress; }

    Tracked listener;
    int missionsCompleted = 0;
    int achievementsCompleted = 0;
    int chestsQueued = 0;
};

// The reports add up to 45 + 10 + 10 = 65. The mission stops at 50 on the second report, and the
// third must not complete it again, while the achievement, with its goal of 100, keeps the full
// 65.
TEST_F(MissionEngine, ACumulativeGoalCompletesOnceAndStaysAtItsGoal) {
    tasks().PlayerDidThis(TaskTarget::EarnCoin, 45);
    EXPECT_EQ(Progress(0), 45);
    tasks().PlayerDidThis(TaskTarget::EarnCoin, 10);
    tasks().PlayerDidThis(TaskTarget::EarnCoin, 10);
    EXPECT_EQ(Progress(0), 50);
    EXPECT_EQ(missionsCompleted, 1);
    EXPECT_EQ(PlayerInfo::Instance().completeTaskCount(), 1);
    EXPECT_TRUE(PlayerInfo::Instance().hasTaskCompleted());
    EXPECT_EQ(Progress(3), 65) << "the achievement counts the same coins";
}

// The first 15 points arrive outside a run and are dropped. In the last run 15 + 10 = 25 passes
// the goal of 20, and the stored progress is held at 20.
TEST_F(MissionEngine, ASingleRunGoalCountsOnlyWithinOneRun) {
    tasks().PlayerDidThis(TaskTarget::Score, 15);
    EXPECT_EQ(Progress(1), 0);
    tasks().SetInRun(true);
    tasks().PlayerDidThis(TaskTarget::Score, 15);
    EXPECT_EQ(Progress(1), 15);
    tasks().SetInRun(false);
    tasks().SetInRun(true);
    EXPECT_EQ(Progress(1), 0) << "a new run starts from nothing";
    tasks().PlayerDidThis(TaskTarget::Score, 15);
    tasks().PlayerDidThis(TaskTarget::Score, 10);
    EXPECT_TRUE(tasks().GetTaskInfo(1).complete);
    EXPECT_EQ(PlayerInfo::Instance().GetCurrentTaskProgress(1), 20);
}

// The reported value is compared with the goal, not added to the 120 already stored: 299 completes
// nothing, and each report of 300 completes the mission again.
TEST_F(MissionEngine, AnExactGoalCompletesOnEveryExactReport) {
    PlayerInfo::Instance().SetCurrentTaskProgress(2, 120);
    tasks().PlayerDidThis(TaskTarget::GetExactlyAmountOfCoins, 299);
    EXPECT_EQ(missionsCompleted, 0);
    tasks().PlayerDidThis(TaskTarget::GetExactlyAmountOfCoins, 300);
    tasks().PlayerDidThis(TaskTarget::GetExactlyAmountOfCoins, 300);
    EXPECT_EQ(missionsCompleted, 2);
    EXPECT_EQ(Progress(2), 300);
}

TEST_F(MissionEngine, StayingUnderAGoalCompletesWhenTheRunEndsButNotWhenItIsAbandoned) {
    tasks().SetNewTaskSet();  // the second set holds the stay-under goal
    ASSERT_EQ(tasks().currentTaskSet(), 1);
    // The hook reads this flag when it is called, so clearing it below changes the answer without
    // setting the hook again. A run that ends with the pause screen on top counts as abandoned.
    bool onPause = true;
    EconomyScreens::Instance().isPauseScreenOnTop = [&] { return onPause; };
    tasks().SetInRun(true);
    tasks().SetInRun(false);
    EXPECT_FALSE(tasks().GetTaskInfo(0).complete);

    onPause = false;
    tasks().SetInRun(true);
    tasks().PlayerDidThis(TaskTarget::TimeDeath, 5);
    tasks().SetInRun(false);
    EXPECT_FALSE(tasks().GetTaskInfo(0).complete) << "went over the goal";

    // With nothing reported, this run ends at 0, under the goal of 3. The 5 from the run before
    // must not carry over.
    tasks().SetInRun(true);
    tasks().SetInRun(false);
    EXPECT_TRUE(tasks().GetTaskInfo(0).complete);
    EXPECT_EQ(missionsCompleted, 1);
}

TEST_F(MissionEngine, AchievementsCompletedInARunStaySilent) {
    tasks().SetInRun(true);
    tasks().PlayerDidThis(TaskTarget::EarnCoin, 100);
    tasks().SetInRun(false);
    EXPECT_TRUE(tasks().GetTaskInfo(3).complete);
    EXPECT_EQ(achievementsCompleted, 0);

    // Clearing the stored progress reopens the achievement, so the same 100 coins can complete it
    // a second time, now outside a run and with its event.
    PlayerInfo::Instance().SetCurrentTaskProgress(3, 0);
    tasks().PlayerDidThis(TaskTarget::EarnCoin, 100);
    EXPECT_EQ(achievementsCompleted, 1);
}

// The sets go 0, 1, 2, 3 and then back to 2, never to the story. Leaving a story set queues no
// chest; leaving a repeatable one queues one.
TEST_F(MissionEngine, TheStorylinePlaysOnceThenTheRepeatableSetsCycleWithAChest) {
    EXPECT_EQ(tasks().taskSetStoryCount(), 2);
    EXPECT_EQ(tasks().taskSetCount(), 4);
    tasks().PlayerDidThis(TaskTarget::EarnCoin, 30);
    tasks().SetNewTaskSet();
    EXPECT_EQ(tasks().currentTaskSet(), 1);
    EXPECT_EQ(PlayerInfo::Instance().GetCurrentTaskProgress(0), 0) << "a new set starts from nothing";
    tasks().SetNewTaskSet();
    EXPECT_EQ(tasks().currentTaskSet(), 2);
    EXPECT_EQ(chestsQueued, 0);
    EXPECT_EQ(tasks().GetTaskInfo(0).task.type, TaskType::Jump);
    tasks().SetNewTaskSet();
    EXPECT_EQ(tasks().currentTaskSet(), 3);
    EXPECT_EQ(chestsQueued, 1);
    tasks().SetNewTaskSet();
    EXPECT_EQ(tasks().currentTaskSet(), 2);
    EXPECT_EQ(chestsQueued, 2);
}

// The third argument names the slot to leave out. In the second set slot 1 holds the spending
// goal, so the first 60 coins are ignored and the same report without a slot counts.
TEST_F(MissionEngine, ASkippedMissionDoesNotCountTheCoinsSpentOnIt) {
    tasks().SetNewTaskSet();
    tasks().PlayerDidThis(TaskTarget::SpendCoin, 60, 1);
    EXPECT_EQ(Progress(1), 0);
    tasks().PlayerDidThis(TaskTarget::SpendCoin, 60);
    EXPECT_EQ(Progress(1), 60);
}

// Removing progress has to work both before a run starts and during one. The mission stays active
// afterwards, at zero, while a target that no mission of the set uses is reported as inactive.
TEST_F(MissionEngine, ABrokenStreakResetsAtTheMenuToo) {
    tasks().SetNewTaskSet();
    tasks().PlayerDidThis(TaskTarget::NoCoinsWithoutScore, 200);
    tasks().RemoveProgressForThis(TaskTarget::NoCoinsWithoutScore);
    EXPECT_EQ(Progress(2), 0);
    tasks().SetInRun(true);
    tasks().PlayerDidThis(TaskTarget::NoCoinsWithoutScore, 200);
    tasks().RemoveProgressForThis(TaskTarget::NoCoinsWithoutScore);
    EXPECT_EQ(Progress(2), 0);
    EXPECT_TRUE(tasks().IsTaskTargetActive(TaskTarget::NoCoinsWithoutScore));
    EXPECT_FALSE(tasks().IsTaskTargetActive(TaskTarget::Raft));
}

}  // namespace
}  // namespace game
