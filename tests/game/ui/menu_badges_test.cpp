// The main menu's red dots: the mission button's, the achievement button's and the character
// button's, each lit by what waits behind its button and put out once it has been taken.
#include "engine/host/preferences.h"
#include "game/economy/notifications_observer.h"
#include "game/economy/task_helper.h"
#include "game/economy/tasks_manager.h"
#include "game/ui/collection/collection_fixture.h"
#include "game/ui/main_screen.h"

namespace game {
namespace {

class MenuBadges : public CollectionTest {
protected:
    void SetUp() override {
        Open();
        PlayerInfo::Instance().SetTutorialStep(13);
        Push("FrontUI");
        menu = dynamic_cast<MainScreen*>(screens->GetScreenFromCache("FrontUI").Get());
        ASSERT_NE(menu, nullptr);
    }

    Node& Dot(const std::string& button) {
        const Ref<Node> found = menu->node().FindDeep(button);
        EXPECT_TRUE(found) << button;
        const Ref<Node> dot = found ? found->Find("dot") : Ref<Node>();
        EXPECT_TRUE(dot) << button;
        return *dot;
    }

    // Shows the menu again, as coming back from another screen does.
    void Return() {
        Push("CharacterScreen");
        Push("FrontUI");
    }

    MainScreen* menu = nullptr;
};

TEST_F(MenuBadges, AnAchievementAwardAndAnAffordablePurchaseLightTheirButtons) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfCoins(0);
    player.SetAmountOfKeys(0);
    Return();
    EXPECT_FALSE(Dot("achievements").ActiveSelf());
    // A new profile may still take its first upgrade free.
    EXPECT_EQ(Dot("character").ActiveSelf(), NotificationController::CanShowCharacterTip());

    TasksManager& tasks = TasksManager::Instance();
    const int first = TasksManager::kMissions;
    const TaskInfo goal = tasks.GetTaskInfo(first);
    tasks.PlayerDidThis(goal.templ.taskTarget, goal.task.aim);
    ASSERT_TRUE(tasks.GetTaskInfo(first).complete);
    EXPECT_TRUE(Dot("achievements").ActiveSelf()) << "the completion lights it at once";
    player.SetCurrentAchivementReward(0, true);
    Return();
    EXPECT_FALSE(Dot("achievements").ActiveSelf()) << "collected";

    player.SetAmountOfCoins(1000000);
    player.SetAmountOfKeys(10000);
    Return();
    EXPECT_TRUE(Dot("character").ActiveSelf());
    for (int i = 0; i < 4 && !screens->GetCurrentPopupName().empty(); ++i) {
        screens->ClosePopup();
        Wait(0.6f);
    }
    Shot("menu_badges");
}

TEST_F(MenuBadges, TheMissionDotShowsAnUnclaimedMissionAndANewSetOnce) {
    TasksManager& tasks = TasksManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    Preferences::SetInt("TipTaskSet", tasks.currentTaskSet());
    Return();
    EXPECT_FALSE(Dot("missions").ActiveSelf());

    const TaskInfo mission = tasks.GetTaskInfo(0);
    tasks.PlayerDidThis(mission.templ.taskTarget, mission.task.aim);
    ASSERT_TRUE(tasks.GetTaskInfo(0).complete);
    EXPECT_TRUE(Dot("missions").ActiveSelf()) << "a completion refreshes the dot";

    // Claimed in the popup: the dot goes out when the popup closes, without the menu being shown again.
    player.SetCurrentTaskRewardTrue(0);
    screens->QueuePopup("Task_popup");
    Wait(0.5f);
    screens->ClosePopup();
    Wait(0.5f);
    EXPECT_FALSE(Dot("missions").ActiveSelf());

    // A set not yet seen is badged at the next refresh, and only then.
    Preferences::SetInt("TipTaskSet", tasks.currentTaskSet() + 7);
    for (const bool lit : {true, false}) {
        screens->QueuePopup("SettingsPopup");
        Wait(0.5f);
        screens->ClosePopup();
        Wait(0.5f);
        EXPECT_EQ(Dot("missions").ActiveSelf(), lit);
    }
}

}  // namespace
}  // namespace game
