// The shop-side screens reached from the main menu by real touches through the driver, in English and
// Japanese: upgrades bought, a mission and an achievement claimed, and the balances after.
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/driver.h"
#include "engine/host/screen.h"
#include "game/core/load_scene.h"
#include "game/economy/in_app.h"
#include "game/economy/tasks_manager.h"
#include "game/economy/upgrades.h"
#include "game/ui/shop/upgrade_screen.h"

#include "game/ui/collection/collection_fixture.h"
#include "support/drive_state.h"

namespace game {
namespace {

// The parameter is the language, and it also goes into the names of the pictures. The tests start
// from the same prepared player on the main menu and act through driver commands, reading the
// results from the driver's state and from PlayerInfo.
class ShopJourney : public CollectionTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Draw(kShotWidth, kShotHeight);
        Strings::SetLanguage(GetParam());
        LoadCatalogues();
        content::Register();
        // The player's progress and balances are in place before the scene loads, so that the menu
        // comes up with them.
        PlayerInfo& player = PlayerInfo::Instance();
        player.SetTutorialStep(13);
        player.SetTutorialCompleted(true);
        player.ReceiveDailyLandingPayout(1, {});  // today's login reward is taken: no popup on the menu
        player.SetAmountOfCoins(3000);
        player.SetAmountOfKeys(12);
        Scene::Current().Load("Merge");
        Step(3);
        // The scene was loaded directly, so the test sets this flag by hand and gives the menu two
        // more frames to act on it.
        LoadScene::finished() = true;
        Step(2);
        screens = UIScreenController::Instance().Get();
        // Stops the setup here, as the tests use this pointer without checking it.
        ASSERT_NE(screens, nullptr);
        ASSERT_EQ(Run("wait 2"), "");
    }

    // An empty result means that the command worked; otherwise the text is shown by the failed
    // comparison.
    std::string Run(std::string_view line) { return driver.Run(line); }

    nlohmann::json State() { return DriveState(driver, out); }

    // Adds the language, so the second run does not overwrite the pictures of the first.
    void Picture(const std::string& name) { Shot(name + "_" + GetParam()); }

    // A finger drawn up the middle of the list by `units` of the interface.
    void DragList(float units) {
        // The interface is taken as 1280 units high: on a screen of 1920 pixels, one unit is 1.5
        // pixels.
        const float perUnit = static_cast<float>(Screen::Height()) / 1280.0f;
        Vec2 at{static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) * 0.6f};
        Input::Instance().Press(at);
        Step();
        // Twenty moves, a frame apart, make this a drag rather than a jump: 700 units go in steps
        // of 35.
        for (int i = 0; i < 20; ++i) {
            at.y += units * perUnit / 20;
            Input::Instance().Move(at);
            Step();
        }
        Input::Instance().Release(at);
        // Lets the list come to rest before the next tap looks for a button on it.
        ASSERT_EQ(Run("wait 1.5"), "");
    }

    // Declared before the driver, which is built with a reference to it; members are initialised
    // in the order they are declared.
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
    // Avoids the row on free offer, where no coins would be spent: coinmagnet is used unless it is
    // the free one, and then flypack.
    const PropType type =
        upgrades->freeType == PropType::coinmagnet ? PropType::flypack : PropType::coinmagnet;
    // The price belongs to the tier being bought, one above the current one. It is read before the
    // tap, because the purchase raises the tier.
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
    // Reports the task's entire aim in one go, which completes it. `first` is a copy from before,
    // so the state is asked for again below.
    tasks.PlayerDidThis(first.templ.taskTarget, first.task.aim);
    ASSERT_TRUE(tasks.GetTaskInfo(0).complete);
    // The button may not be on the menu itself. If the first tap fails, the side menu is opened,
    // given time to slide in, and the tap repeated.
    if (!Run("tap missions").empty()) {
        ASSERT_EQ(Run("tap sideMenu"), "");
        ASSERT_EQ(Run("wait 0.6"), "");
        ASSERT_EQ(Run("tap missions"), "") << State()["buttons"];
    }
    ASSERT_EQ(Run("wait 0.8"), "");
    EXPECT_EQ(State()["popup"], "Task_popup");
    Picture("missions");
    const int coins = player.amountOfCoins();
    // The buttons count from 1 and the tasks from 0, so Claim1 pays out task 0.
    ASSERT_EQ(Run("tap Claim1"), "");
    // Short enough to catch the reward in flight for the picture; the longer wait after it lets
    // the coins arrive before the balance is compared.
    ASSERT_EQ(Run("wait 0.3"), "");
    Picture("missions_flying");
    ASSERT_EQ(Run("wait 3.2"), "");
    EXPECT_TRUE(player.GetIndexTaskRewardPayedOut(0));
    EXPECT_GT(player.amountOfCoins(), coins);
    Picture("missions_claimed");
}

TEST_P(ShopJourney, AchievementsFromTheMenu) {
    Picture("menu");
    // Progress is made before the screen is opened, so the claim button is there to tap.
    TasksManager::Instance().PlayerDidThis(TaskTarget::EarnCoin, 6000);
    ASSERT_EQ(Run("tap achievements"), "");
    ASSERT_EQ(Run("wait 1"), "");
    EXPECT_EQ(State()["screen"], "AchievementScreen");
    Picture("achievements");
    PlayerInfo& player = PlayerInfo::Instance();
    const int coins = player.amountOfCoins();
    ASSERT_EQ(Run("tap claim000"), "");
    ASSERT_EQ(Run("wait 0.5"), "");
    EXPECT_TRUE(player.GetCurrentAchievementAward(0));
    EXPECT_EQ(player.amountOfCoins(), coins + TasksManager::Instance().GetAchievementInfo(3)->rewardAmount);
    Picture("achievements_claimed");
}

TEST_P(ShopJourney, AConsumableBoughtInTheShop) {
    PlayerInfo& player = PlayerInfo::Instance();
    ASSERT_EQ(Run("tap shop"), "");
    ASSERT_EQ(Run("wait 1"), "");
    EXPECT_EQ(State()["screen"], "CoinsUI_shop");
    Picture("shop");
    // Stock and balance are read before the purchase, since the checks below compare against them.
    const int boards = player.GetUpgradeAmount(PropType::helmet);
    const int coins = player.amountOfCoins();
    // The power-ups lie at the end of the list.
    DragList(700);
    Picture("shop_scrolled");
    ASSERT_EQ(Run("tap buy_helmet"), "");
    // The confirmation holds the purchase until the player agrees.
    EXPECT_EQ(player.amountOfCoins(), coins);
    const ShopPopupData& confirmation = ShopManager::Instance().GetShopPopupData();
    EXPECT_EQ(confirmation.unlockType, 1);
    EXPECT_EQ(confirmation.num, 1);
    // Checked with ASSERT because the next line calls it. The test agrees through the callback
    // itself rather than by tapping the popup.
    ASSERT_TRUE(confirmation.buyCallback);
    confirmation.buyCallback();
    ASSERT_EQ(Run("wait 0.5"), "");
    EXPECT_EQ(player.GetUpgradeAmount(PropType::helmet), boards + 1);
    // A consumable has no tiers to climb here, so its price is the one at tier 0.
    EXPECT_EQ(player.amountOfCoins(), coins - Upgrades::Get(PropType::helmet).getPrice(0));
    Picture("shop_bought");
}

TEST_P(ShopJourney, ThePauseScreenShowsTheMissionsWithoutClaims) {
    TasksManager& tasks = TasksManager::Instance();
    const TaskInfo first = tasks.GetTaskInfo(0);
    // The mission is completed first, so a claim would be due; with nothing to claim, the missing
    // button would prove little.
    tasks.PlayerDidThis(first.templ.taskTarget, first.task.aim);
    // The menu's own scene has no track to run on: the screen is opened as the run would open it.
    screens->PushScreen("PauseUI");
    ASSERT_EQ(Run("wait 1"), "");
    const nlohmann::json state = State();
    EXPECT_EQ(state["screen"], "PauseUI");
    // rfind with position 0 looks only at the start of the name. It returns 0 for "Claim1" and
    // npos for a name that does not begin with "Claim".
    for (const auto& button : state["buttons"]) EXPECT_NE(button.get<std::string>().rfind("Claim", 0), 0u);
    Picture("pause");
}

// Runs the whole set of journeys once in each language.
INSTANTIATE_TEST_SUITE_P(Languages, ShopJourney, testing::Values("english", "japanese"));

}  // namespace
}  // namespace game
