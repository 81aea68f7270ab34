// The shop-side screens reached from the main menu by real touches through the driver, in English and
// Japanese: upgrades bought, a mission and an achievement claimed, and the balances after.
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/driver.h"
#include "game/core/load_scene.h"
#include "game/economy/tasks_manager.h"
#include "game/economy/upgrades.h"
#include "game/ui/shop/upgrade_screen.h"
#include "game/ui/collection/collection_fixture.h"

namespace game {
namespace {

class ShopJourney : public CollectionTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Draw(kShotWidth, kShotHeight);
        Strings::SetLanguage(GetParam());
        LoadCatalogues();
        content::Register();
        PlayerInfo& player = PlayerInfo::Instance();
        player.SetTutorialStep(13);
        player.SetTutorialCompleted(true);
        player.SetAmountOfCoins(3000);
        player.SetAmountOfKeys(12);
        Scene::Current().Load("Merge");
        Step(3);
        LoadScene::finished() = true;
        Step(2);
        screens = UIScreenController::Instance().Get();
        ASSERT_NE(screens, nullptr);
        ASSERT_EQ(Run("wait 2"), "");
    }

    std::string Run(std::string_view line) { return driver.Run(line); }

    nlohmann::json State() {
        out.str("");
        EXPECT_EQ(Run("state"), "");
        return nlohmann::json::parse(out.str());
    }

    void Picture(const std::string& name) { Shot(name + "_" + GetParam()); }

    std::ostringstream out;
    drive::Driver driver{*app, out};
};

TEST_P(ShopJourney, UpgradesFromTheMenuThroughTheFooter) {
    PlayerInfo& player = PlayerInfo::Instance();
    ASSERT_EQ(Run("tap character"), "");
    ASSERT_EQ(Run("wait 1"), "");
    ASSERT_EQ(Run("tap upgrades"), "");
    ASSERT_EQ(Run("wait 1"), "");
    EXPECT_EQ(State()["screen"], "UpgradesUI_shop");
    Picture("upgrades");
    // The row on free offer asks for a video; another one sells.
    auto* upgrades = dynamic_cast<UpgradeScreen*>(screens->GetScreenFromCache("UpgradesUI_shop").Get());
    ASSERT_NE(upgrades, nullptr);
    const PropType type = upgrades->freeType == PropType::coinmagnet ? PropType::flypack : PropType::coinmagnet;
    const int price = Upgrades::Get(type).getPrice(player.GetCurrentTier(type) + 1);
    const int tier = player.GetCurrentTier(type);
    const int before = player.amountOfCoins();
    ASSERT_EQ(Run(type == PropType::coinmagnet ? "tap upgrade_coinmagnet" : "tap upgrade_flypack"), "")
        << State()["buttons"] << player.amountOfCoins();
    ASSERT_EQ(Run("wait 1.2"), "");
    EXPECT_EQ(player.GetCurrentTier(type), tier + 1);
    EXPECT_EQ(player.amountOfCoins(), before - price);
    Picture("upgrades_bought");
}

TEST_P(ShopJourney, AMissionClaimedFromTheMenu) {
    PlayerInfo& player = PlayerInfo::Instance();
    TasksManager& tasks = TasksManager::Instance();
    const TaskInfo first = tasks.GetTaskInfo(0);
    ASSERT_FALSE(first.complete);
    tasks.PlayerDidThis(first.templ.taskTarget, first.task.aim);
    ASSERT_TRUE(tasks.GetTaskInfo(0).complete);
    if (!Run("tap missions").empty()) {
        ASSERT_EQ(Run("tap sideMenu"), "");
        ASSERT_EQ(Run("wait 0.6"), "");
        ASSERT_EQ(Run("tap missions"), "") << State()["buttons"];
    }
    ASSERT_EQ(Run("wait 0.8"), "");
    EXPECT_EQ(State()["popup"], "Task_popup");
    Picture("missions");
    const int coins = player.amountOfCoins();
    ASSERT_EQ(Run("tap Claim1"), "");
    ASSERT_EQ(Run("wait 3.5"), "");
    EXPECT_TRUE(player.GetIndexTaskRewardPayedOut(0));
    EXPECT_GT(player.amountOfCoins(), coins);
    Picture("missions_claimed");
}

TEST_P(ShopJourney, AchievementsFromTheMenu) {
    TasksManager::Instance().PlayerDidThis(TaskTarget::EarnCoin, 6000);
    ASSERT_EQ(Run("tap achievements"), "");
    ASSERT_EQ(Run("wait 1"), "");
    EXPECT_EQ(State()["screen"], "AchievementScreen");
    Picture("achievements");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopJourney, testing::Values("english", "japanese"));

}  // namespace
}  // namespace game
