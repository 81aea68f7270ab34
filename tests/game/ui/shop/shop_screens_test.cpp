/*
 * Drives the missions popup, the upgrade list, the achievements, the coin shop and the trial icon
 * through the real screen controller, then checks both the widgets and the saved player state. A
 * test opens a screen by name, takes it from the controller's cache, calls the click handlers
 * directly and lets frames run with Step or Wait before it reads what changed. PlayerInfo,
 * ShopManager and TasksManager are singletons shared by the screens and the tests, so a balance or
 * tier set there before a click decides what that click may do. A finished ad video is played by
 * calling the listener's event with a reward id, and long waits are passed by moving the fixture's
 * clock.
 */
#include <set>

#include "content/style/style.h"
#include "engine/host/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "game/economy/chests_data.h"
#include "game/economy/in_app.h"
#include "game/economy/level_exp_manager.h"
#include "game/economy/purchase_handler.h"
#include "game/economy/tasks_manager.h"
#include "game/economy/trial_manager.h"
#include "game/economy/upgrades.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/ui/collection/collection_fixture.h"
#include "game/ui/popups/chest_button.h"
#include "game/ui/shop/achievement_screen.h"
#include "game/ui/shop/promotion.h"
#include "game/ui/shop/task_list.h"
#include "game/ui/shop/task_popup.h"
#include "game/ui/shop/trial_helper.h"
#include "game/ui/shop/ui_shop_screen.h"
#include "game/ui/shop/upgrade_row.h"
#include "game/ui/shop/upgrade_screen.h"
#include "game/ui/tutorial_panel.h"
#include "game/ui/ui_pos_scales_and_atlas.h"

namespace game {
namespace {

// Opens the interface and moves the tutorial on to step 13, so the tests start from ordinary
// screens. The free chest test sets the step back to 2 to bring the guide up again.
class ShopScreens : public CollectionTest {
protected:
    void SetUp() override {
        Open();
        PlayerInfo::Instance().SetTutorialStep(13);
    }

    // The cast gives null when the cached screen is not a T. The pointer is borrowed from the
    // cache, so a test may keep it while the screen is hidden and shown again, but must not delete
    // it.
    template <class T>
    T* Screen(const std::string& name) {
        return dynamic_cast<T*>(screens->GetScreenFromCache(name).Get());
    }

    // The popup is queued, not opened on the spot, so half a second passes before the cache is
    // asked for it. The check is an EXPECT because gtest's ASSERT macros need a function that
    // returns void.
    TaskList& OpenMissions() {
        screens->QueuePopup("Task_popup");
        Wait(0.5f);
        auto* popup = Screen<TaskPopup>("Task_popup");
        EXPECT_NE(popup, nullptr);
        return *popup->taskList;
    }

    // Completes and claims every mission of the set, which begins the wait for the next.
    void ClaimTheWholeSet(TaskList& list) {
        // The missions are finished first and the list refreshed once, so that each click below
        // meets a row that can be claimed. A claim on an unfinished mission pays nothing, and the
        // set would then stay open.
        for (int i = 0; i < TaskList::kRows; ++i) CompleteMission(i);
        list.RefreshContents(false);
        for (int i = 0; i < TaskList::kRows; ++i) {
            list.OnClickGetReward(i);
            // Gives each claim a second to play out before the next row is clicked.
            Wait(1);
        }
    }

    // Reports the mission's whole aim in one call, which finishes it without playing a run. The
    // ASSERT leaves only this helper when it fails; the calling test goes on.
    void CompleteMission(int i) {
        TasksManager& tasks = TasksManager::Instance();
        const TaskInfo mission = tasks.GetTaskInfo(i);
        tasks.PlayerDidThis(mission.templ.taskTarget, mission.task.aim);
        ASSERT_TRUE(tasks.GetTaskInfo(i).complete);
    }

    // Finds the row by its power-up and not by its place in the list, so the tests don't depend on
    // the order of rows. The result is null when no row has that type.
    UpgradeHelper* Row(UpgradeScreen& upgrades, PropType type) {
        for (const Ref<UpgradeHelper>& row : upgrades.cachedUpgradeHelpers)
            if (row->type() == type) return row.Get();
        return nullptr;
    }

    // Raises one tier at a time and leaves a type alone that is already at or above the tier. The
    // tier asked for must be one the type can reach, because the loop ends only when it gets
    // there.
    static void RaiseTo(PropType type, int tier) {
        while (PlayerInfo::Instance().GetCurrentTier(type) < tier)
            PlayerInfo::Instance().IncreasePowerupTier(type);
    }
};

// A save made between the last claim and the start of the wait held three paid rows and no wait; the
// list must begin the wait when it shows, or the set would never end.
TEST_F(ShopScreens, ThreePaidRowsWithoutAWaitBeginTheWaitWhenShown) {
    PlayerInfo& player = PlayerInfo::Instance();
    // Sets the paid flags directly instead of claiming, since the last claim of a set would begin
    // the wait by itself. The assertion after it confirms that no wait is running before the list
    // opens.
    for (int i = 0; i < TaskList::kRows; ++i) player.SetCurrentTaskRewardTrue(i);
    ASSERT_FALSE(player.waitingNextTaskSet());
    TaskList& list = OpenMissions();
    // Nothing has been clicked since the popup opened, so showing the list is what began the wait.
    // The rows give way to the countdown view while it runs.
    EXPECT_TRUE(player.waitingNextTaskSet());
    EXPECT_FALSE(LevelExpManager::Instance().IsCoolingDownOver());
    EXPECT_TRUE(list.nextTaskViewGo->ActiveSelf());
    for (const Ref<Node>& row : list.taskGoes) EXPECT_FALSE(row->ActiveSelf());
    EXPECT_TRUE(list.freeGo->ActiveSelf()) << "the first wait may be skipped for free";
    Shot("missions_wait");

    const int set = player.currentTaskSet();
    // Skipping must do the whole change of set at once: the set number goes up by one, the wait
    // ends, the paid flags are cleared for the new missions, and the new number is stored under
    // TipTaskSet.
    list.OnClickFree();
    EXPECT_EQ(player.currentTaskSet(), set + 1);
    EXPECT_FALSE(player.waitingNextTaskSet());
    EXPECT_FALSE(player.TaskRewardAllPayed());
    EXPECT_EQ(Preferences::GetInt("TipTaskSet"), set + 1);
}

// Covers a claim made too early, a double click and a late click. The balance is read before the
// mission is completed, so the expected total also shows that finishing a mission pays nothing
// until it is claimed.
TEST_F(ShopScreens, AClaimPaysOnceAndOnlyForAFinishedMission) {
    PlayerInfo& player = PlayerInfo::Instance();
    TaskList& list = OpenMissions();
    const int coins = player.amountOfCoins();
    list.OnClickGetReward(1);
    EXPECT_EQ(player.amountOfCoins(), coins) << "mission 2 is not finished";
    EXPECT_FALSE(player.GetIndexTaskRewardPayedOut(1));

    CompleteMission(0);
    list.RefreshContents(false);
    ASSERT_GT(list.rewardCoinsNum, 0);
    list.OnClickGetReward(0);
    // The second click follows with no frame in between, so the first must mark the row as paid at
    // once. Waiting for the button to disappear would let a quick double click pay twice.
    list.OnClickGetReward(0);
    EXPECT_EQ(player.amountOfCoins(), coins + list.rewardCoinsNum);
    EXPECT_TRUE(player.GetIndexTaskRewardPayedOut(0));
    Wait(1);
    EXPECT_TRUE(list.CompleteGameObjs[0]->ActiveSelf());
    list.OnClickGetReward(0);
    EXPECT_EQ(player.amountOfCoins(), coins + list.rewardCoinsNum);
}

TEST_F(ShopScreens, TheLastClaimOfASetBeginsTheFourHourWait) {
    PlayerInfo& player = PlayerInfo::Instance();
    TaskList& list = OpenMissions();
    ClaimTheWholeSet(list);
    EXPECT_TRUE(player.waitingNextTaskSet());
    EXPECT_TRUE(list.nextTaskViewGo->ActiveSelf());
    Step();
    const std::string left = list.nextTaskTime->text();
    // Both texts are right: which one shows depends on whether a whole second has been counted off
    // since the wait began.
    EXPECT_TRUE(left == "03:59:59" || left == "04:00:00") << left;

    // Fewer than 4 gems: the wait goes on.
    player.SetAmountOfKeys(3);
    list.OnClickBuy();
    EXPECT_TRUE(player.waitingNextTaskSet());
    EXPECT_EQ(player.amountOfKeys(), 3);
    // Five gems less the price of four leaves one. The refused attempt above must leave all three
    // gems in place as well as the wait.
    player.SetAmountOfKeys(5);
    list.OnClickBuy();
    EXPECT_FALSE(player.waitingNextTaskSet());
    EXPECT_EQ(player.amountOfKeys(), 1);
}

// In the first wait the guide points at a copy of the free skip, its finger set off as tuned, and
// the copy takes the skip.
TEST_F(ShopScreens, TheFirstWaitPointsAtTheFreeSkip) {
    PlayerInfo& player = PlayerInfo::Instance();
    TaskList& list = OpenMissions();
    ClaimTheWholeSet(list);
    ASSERT_TRUE(player.waitingNextTaskSet());
    // The flag turns true once the free skip has been used, so it must be false here for the guide
    // to have something to point at.
    ASSERT_FALSE(player.hasFreeToNextTaskSet());
    // The guide's target is looked for with the missions popup in front, so the popups above it
    // are closed first. The limit of five ends the loop if that popup never comes back to the
    // front.
    for (int closed = 0; closed < 5 && screens->GetCurrentPopupName() != "Task_popup"; ++closed) {
        screens->ClosePopup();  // the level-up the claims earned
        Wait(0.5f);
    }
    EXPECT_TRUE(list.hasShowFreeTutrial);
    auto* overlay = dynamic_cast<TutorialPanel*>(screens->GetScreenFromCache("TutorialPanel").Get());
    ASSERT_NE(overlay, nullptr);
    const Ref<Node> copy = overlay->Target();
    ASSERT_TRUE(copy);
    // The root's active height spans two world units, so this is the size of one interface unit in
    // the world. With a height of 1000 it is 0.002, and a finger 0.1 away from the button is 50
    // interface units off, which can be compared with the tuned offset.
    const float unit = 2.0f / static_cast<float>(screens->root->activeHeight());
    const Vec3 offset = (overlay->mFinger->Position() - copy->Position()) / unit;
    const Vec3 tuned = UIPosScalesAndAtlas::Values().taskPopupButtoneFingerOffset;
    EXPECT_NEAR(offset.x, tuned.x, 0.5f);
    EXPECT_NEAR(offset.y, tuned.y, 0.5f);
    // Clicks the copy in the overlay and not the button in the list, so the copy must carry a
    // working handler of its own.
    copy->Get<Button>()->onClick();
    EXPECT_FALSE(player.waitingNextTaskSet());
    EXPECT_TRUE(player.hasFreeToNextTaskSet());
}

TEST_F(ShopScreens, UpgradeRowsShowTheirTiersAndNeverSellPastTheLast) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfCoins(1000000);
    Push("UpgradesUI_shop");
    auto* upgrades = Screen<UpgradeScreen>("UpgradesUI_shop");
    ASSERT_NE(upgrades, nullptr);
    ASSERT_EQ(upgrades->cachedUpgradeHelpers.size(), 6u);
    UpgradeHelper* headstart = Row(*upgrades, PropType::headstart2000);
    ASSERT_NE(headstart, nullptr);
    const UITierHelper& pips = *headstart->tierHelper;
    ASSERT_EQ(pips._slots.size(), 4u) << "five tiers, four steps";
    // The pips stand 71 apart starting from zero: 0, 71, 142 and 213.
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(pips._slots[static_cast<std::size_t>(i)]->node().LocalPosition().x, 71.0f * i);

    const Upgrade& row = Upgrades::Get(PropType::headstart2000);
    // Tiers count from zero, so the last of five is tier 4 and this stops at tier 3, leaving
    // exactly one to buy.
    RaiseTo(PropType::headstart2000, row.numberOfTiers - 2);
    // The free offer goes to another row, so that the head start's button sells for coins. On the
    // offered row inbuy() would be false and a click would not test the price.
    upgrades->freeType = PropType::flypack;
    upgrades->RefreshUpgrade();
    BuyButtonIngame& button = *headstart->button;
    ASSERT_TRUE(button.inbuy());
    const int coins = player.amountOfCoins();
    button.OnClick();
    EXPECT_EQ(player.GetCurrentTier(PropType::headstart2000), row.numberOfTiers - 1);
    // The price is looked up by the tier being bought, not by the tier already held: going from 3
    // to 4 costs getPrice(4).
    EXPECT_EQ(player.amountOfCoins(), coins - row.getPrice(row.numberOfTiers - 1));
    Wait(1);
    EXPECT_TRUE(button.hideGo->ActiveSelf()) << "the last tier shows the maxed mark";
    EXPECT_FALSE(button.showGo->ActiveSelf());
    EXPECT_FALSE(button.btnCollider->isEnabled());
    for (const Ref<Sprite>& filled : pips._activeSlots) EXPECT_TRUE(filled->node().ActiveSelf());
    Shot("upgrades_maxed");

    // Neither a further purchase nor a late video reward goes past it.
    button.OnClick();
    const int tierAfter = player.GetCurrentTier(PropType::headstart2000);
    EXPECT_EQ(tierAfter, row.numberOfTiers - 1);
    // A video can finish after the row was maxed by a purchase. The reward carries the right id
    // here, so the limit on tiers is what has to turn it down, and the direct free purchase below
    // must report failure for the same reason.
    button.OnFreeRewardCallback(AdEventType::RewardAdShowFinished, BuyButtonIngame::kRewardId, "", 2);
    EXPECT_EQ(player.GetCurrentTier(PropType::headstart2000), tierAfter);
    EXPECT_FALSE(PurchaseHandler::Instance().PurchaseUpgradeFreeTiers(PropType::headstart2000));
}

// The list rests where it was laid out, a little below the top of its window: a touch that does not
// drag leaves it there, and a pull past the top springs back to the same place.
TEST_F(ShopScreens, TheUpgradeListStaysWhereItWasLaidOutWhenTouched) {
    Push("UpgradesUI_shop");
    auto* upgrades = Screen<UpgradeScreen>("UpgradesUI_shop");
    ASSERT_NE(upgrades, nullptr);
    Wait(1);
    ScrollView& list = *upgrades->_parentDragPanel;
    // Read after a second, when the opening has settled, so that later differences come from
    // touches alone.
    const float laidOut = list.node().LocalPosition().y;
    list.Press(true);
    // Keeps the finger down for two frames, so the list has time to react to the press before the
    // release.
    Step(2);
    list.Press(false);
    Wait(1);
    EXPECT_NEAR(list.node().LocalPosition().y, laidOut, 0.01f) << "a touch moved the list";

    list.Press(true);
    // Pulls the list 60 down while it already rests at its top, which leaves a gap that the
    // release must close.
    list.Drag({0, -60});
    Step();
    list.Press(false);
    Wait(2);
    // Within a pixel: the list settles on whole pixels.
    EXPECT_NEAR(list.node().LocalPosition().y, laidOut, 1.5f) << "a pull past the top springs back home";
}

TEST_F(ShopScreens, TheFreeOfferIsOnlyForAPowerUpAtTierTwoOrBelow) {
    Push("UpgradesUI_shop");
    auto* upgrades = Screen<UpgradeScreen>("UpgradesUI_shop");
    // Tier 3 is the lowest tier that gets no offer, so with all the types there the refresh finds
    // no candidate. The choice is cleared first, as an earlier offer would otherwise hide the
    // result.
    for (const PropType type : upgrades->powerupPermanent) RaiseTo(type, 3);
    upgrades->freeType = PropType::_notset;
    upgrades->RefreshUpgrade();
    EXPECT_EQ(upgrades->freeType, PropType::_notset);
    for (const Ref<UpgradeHelper>& row : upgrades->cachedUpgradeHelpers) EXPECT_TRUE(row->button->inbuy());
}

TEST_F(ShopScreens, AchievementsShowClaimableFirstAndClaimedLast) {
    PlayerInfo& player = PlayerInfo::Instance();
    Push("AchievementScreen");
    auto* achievements = Screen<AchievementScreen>("AchievementScreen");
    ASSERT_NE(achievements, nullptr);
    // Marks achievement 0 as claimed, which sends it to the end. The others are neither finished
    // nor claimed and keep their index order, giving 1, 2, 3 and so on, then 0.
    player.SetCurrentAchivementReward(0, true);
    // Achievement 0 collects 5000 coins; the others are far off.
    std::vector<int> expected;
    for (int i = 1; i < Achievements::NUMBER_OF_ACHIEVEMENTS; ++i) expected.push_back(i);
    expected.push_back(0);
    EXPECT_EQ(AchievementScreen::Ordered(), expected);

    TasksManager::Instance().PlayerDidThis(TaskTarget::EarnCoin, 5000);
    // With its 5000 coins reached and the claimed mark taken off, achievement 0 can be claimed and
    // moves from last place to first. Show works out the order again, so it has to come after both
    // changes.
    player.SetCurrentAchivementReward(0, false);
    achievements->Show();
    ASSERT_EQ(achievements->orders.front(), 0);
    AchievementCell& cell = *achievements->achievementCells.front();
    EXPECT_EQ(cell.rewardFillSpr->spriteName, "AX_yellowBtn");
    EXPECT_EQ(cell.progressLabel->text(), Strings::Get(LanguageKey::UI_POPUP_ACHIEVEMENT_COMPLETED));
    Wait(0.5f);
    Shot("achievements_claimable");
    const int coins = player.amountOfCoins();
    const int reward = TasksManager::Instance().GetAchievementInfo(3)->rewardAmount;
    cell.OnClick();
    // A second click in the same frame, which must find the reward already marked as claimed.
    cell.OnClick();
    EXPECT_EQ(player.amountOfCoins(), coins + reward) << "paid once";
    EXPECT_TRUE(player.GetCurrentAchievementAward(0));
    EXPECT_TRUE(cell.hasGetReward->ActiveSelf());
    EXPECT_FALSE(cell.getRewardBtn->ActiveSelf());
    screens->CloseAllPopups();
    Wait(0.6f);
    Shot("achievements_claimed");

    // An open achievement's cell has a grey button that pays nothing.
    AchievementCell& open = *achievements->achievementCells[1];
    EXPECT_EQ(open.rewardFillSpr->spriteName, "AX_grayBtn");
    const int before = player.amountOfCoins();
    open.OnClick();
    EXPECT_EQ(player.amountOfCoins(), before);
}

TEST_F(ShopScreens, TheShopOpensAtTheChestSectionFromTheShortcutAndAtItsStartOtherwise) {
    Push("CoinsUI_shop");
    auto* shop = Screen<UIShopScreen>("CoinsUI_shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_FLOAT_EQ(shop->absolutes[0], -shop->origin);
    // The entries are heights for the scrolled panel, one for each section. A section lower in the
    // shop has a lower y, so the panel must move up to show it: with an origin of 100 and the
    // chests at -800, entry 0 is -100 and entry 3 is -100 + 800 - 50 = 650.
    EXPECT_FLOAT_EQ(shop->absolutes[3], -shop->origin - shop->chestParent->LocalPosition().y - 50);
    EXPECT_NEAR(shop->scrollView->node().LocalPosition().y, shop->absolutes[0], 0.5f);
    EXPECT_EQ(shop->promotionManager->payHelper1.Get(), nullptr) << "the packs are removed";

    Push("FrontUI");
    // The section must be chosen before the push, because the shop takes its position from
    // barIndex as it opens. Hiding the shop sets the index back to 0, so the next ordinary opening
    // starts at the beginning.
    ShopManager::Instance().barIndex = UIShopScreen::kChestSection;
    Push("CoinsUI_shop");
    EXPECT_NEAR(shop->scrollView->node().LocalPosition().y, shop->absolutes[3], 0.5f);
    Shot("shop_chests");
    Push("FrontUI");
    EXPECT_EQ(ShopManager::Instance().barIndex, 0) << "hiding forgets the section";
}

// Checks the boundary of a purchase, where the balance equals the price, and then a shortfall at
// zero coins. A click on a consumable fills in the confirmation; its buyCallback makes the
// purchase.
TEST_F(ShopScreens, AConsumableBoughtWithExactlyItsPrice) {
    PlayerInfo& player = PlayerInfo::Instance();
    Push("CoinsUI_shop");
    auto* shop = Screen<UIShopScreen>("CoinsUI_shop");
    UIUpgradeButton& booster = *shop->uiUpgradeButtons[2];
    ASSERT_EQ(booster.type, PropType::scorebooster);
    EXPECT_EQ(booster.titleLbl->text(), UpgradeTitle(PropType::scorebooster));
    EXPECT_NE(booster.titleLbl->text().find(
                  std::to_string(static_cast<int>(player.GetPowerupDuration(PropType::scorebooster)))),
              std::string::npos);
    // A tier bought elsewhere while the shop is open shows at once in the booster's title.
    const std::string before = booster.titleLbl->text();
    player.IncreasePowerupTier(PropType::scorebooster);
    // No frame has run since the tier went up, so the title must follow the change itself and not
    // wait for an update or for the shop to reopen.
    EXPECT_NE(booster.titleLbl->text(), before);
    EXPECT_EQ(booster.titleLbl->text(), UpgradeTitle(PropType::scorebooster));
    // Set after the tier was raised, and still price 0: a consumable is bought by the piece, so
    // its price does not follow the tier.
    const int price = Upgrades::Get(PropType::scorebooster).getPrice(0);
    player.SetAmountOfCoins(price);
    booster.OnClick();
    // This refers to the shop manager's own data, which the next button's click fills in anew. The
    // booster's purchase is therefore confirmed before the helmet is clicked.
    const ShopPopupData& confirmation = ShopManager::Instance().GetShopPopupData();
    EXPECT_EQ(confirmation.title, UpgradeTitle(PropType::scorebooster)) << "upper case for the booster";
    confirmation.buyCallback();
    EXPECT_EQ(player.amountOfCoins(), 0);
    EXPECT_EQ(player.GetUpgradeAmount(PropType::scorebooster), 1);

    UIUpgradeButton& boards = *shop->uiUpgradeButtons[0];
    const int owned = player.GetUpgradeAmount(PropType::helmet);
    boards.OnClick();
    EXPECT_EQ(ShopManager::Instance().GetShopPopupData().title,
              Strings::Get(Upgrades::Get(PropType::helmet).name))
        << "other consumables keep the text's own case";
    // The booster took the last coin, so this purchase must fail and leave the owned count as it
    // was.
    ShopManager::Instance().GetShopPopupData().buyCallback();
    EXPECT_EQ(player.GetUpgradeAmount(PropType::helmet), owned) << "nothing bought on a shortfall";
}

TEST_F(ShopScreens, ChestCellsShowHowEachKindIsOpened) {
    PlayerInfo& player = PlayerInfo::Instance();
    Push("CoinsUI_shop");
    auto* shop = Screen<UIShopScreen>("CoinsUI_shop");
    UIChestButton* normal = nullptr;
    UIChestButton* free = nullptr;
    for (const Ref<UIChestButton>& cell : shop->uiChestButtons) {
        if (cell->chestType() == ChestType::Normal) normal = cell.Get();
        if (cell->chestType() == ChestType::Free) free = cell.Get();
    }
    ASSERT_TRUE(normal && free);
    // Each kind has a drawing of its own, as its model in the preview has its own colours.
    std::set<std::string> drawings;
    for (const Ref<UIChestButton>& cell : shop->uiChestButtons)
        for (const Ref<Sprite>& sprite : cell->node().GetAllInChildren<Sprite>(Search::IncludeInactive))
            if (sprite->spriteName.starts_with("chest_")) drawings.insert(sprite->spriteName);
    // A set keeps equal names once, so two cells with the same drawing would make it smaller than
    // the number of cells.
    EXPECT_EQ(drawings.size(), shop->uiChestButtons.size());
    EXPECT_EQ(normal->type(), UIChestButton::Buy);
    const int price = ChestsData::GetChest(ChestType::Normal)->price;
    // One coin short hides the tip, and three times the price shows a 3: the tip tells how many
    // chests the balance can buy. It follows the balance at once, without a frame in between.
    player.SetAmountOfCoins(price - 1);
    EXPECT_FALSE(normal->tipGo->ActiveSelf());
    player.SetAmountOfCoins(price * 3);
    EXPECT_TRUE(normal->tipGo->ActiveSelf());
    EXPECT_EQ(normal->amountTipLbl->text(), "3");

    // Starts the free chest's cooling down. The cell reads that state in its update, so a step is
    // needed after this change and after the forced end below.
    ShopManager::Instance().SetNewTime();
    Step();
    EXPECT_EQ(free->type(), UIChestButton::FreeCoolingDown);
    ShopManager::Instance().ForceCoolingDownOver();
    Step();
    EXPECT_EQ(free->type(), UIChestButton::FreeReady);
    normal->OnClick();
    EXPECT_EQ(ShopManager::Instance().chestType, ChestType::Normal);
}

// The guided start's free chest: ready at once, and the finger points at a copy of its cell.
TEST_F(ShopScreens, TheFirstFreeChestIsReadyAndItsCellIsCopiedForTheGuide) {
    PlayerInfo::Instance().SetTutorialStep(2);
    // Begins a cooling down on purpose. The chest found ready after the push can then owe it to
    // the tutorial step alone.
    ShopManager::Instance().SetNewTime();
    Push("CoinsUI_shop");
    auto* shop = Screen<UIShopScreen>("CoinsUI_shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(ShopManager::Instance().IsCoolingDownOver());
    // Nothing here chose a section, so the guide did, and the shop scrolled to the chests as it
    // does from the shortcut.
    EXPECT_EQ(ShopManager::Instance().barIndex, UIShopScreen::kChestSection);
    EXPECT_NEAR(shop->scrollView->node().LocalPosition().y, shop->absolutes[3], 0.5f);
    EXPECT_TRUE(shop->uiFreeChest->Get<UIChestButton>()) << "the list keeps its own cell";
    const Ref<UIBaseScreen> overlay = UIScreenController::Instance()->GetScreenFromCache("TutorialPanel");
    ASSERT_TRUE(overlay);
    const Ref<UIChestButton> copy = overlay->node().GetInChildren<UIChestButton>();
    ASSERT_TRUE(copy) << "the copy lies in the guide's overlay";
    Shot("shop_free_chest_guide");
    // Puts a different kind in place first, so that finding Free afterwards proves the copy's
    // click set it.
    ShopManager::Instance().chestType = ChestType::Gold;
    copy->OnClick();
    Wait(0.5f);
    EXPECT_EQ(ShopManager::Instance().chestType, ChestType::Free);
    EXPECT_EQ(screens->GetCurrentPopupName(), "BoxPreviewPopup");
}

TEST_F(ShopScreens, TheTrialIconShowsWhileAnOfferRuns) {
    TrialManager& trials = Node::Create("trials").Add<TrialManager>();
    // Gives the manager its first frame before its fields are filled in below.
    Step();
    Node& holder = Node::Create("holder");
    // Stays inactive until the icon and the offer are in place, so the helper begins its work with
    // both set.
    holder.SetActive(false);
    TrialHelper& helper = holder.Add<TrialHelper>();
    Sprite& icon = holder.AddChild("icon").Add<Sprite>();
    icon.atlas = content::style::KitAtlas();
    helper.tryIcon = Ref<Sprite>(icon);
    TrialInfo offer;
    offer.icon = "Try_r_skill_icon1";
    trials.currentTrialInfo = offer;
    trials.nothingElse = false;
    // One day into an offer of three days, so it still runs. Four days ago, set further down, lies
    // past its end, and the next frame must both hide the icon and clear the offer in the manager.
    trials.begainDateTime = DateTime::UtcNow().AddDays(-1);
    PlayerInfo::Instance().SetTotalTrialDays(3);
    holder.SetActive(true);
    Step();
    EXPECT_TRUE(icon.node().ActiveSelf());
    EXPECT_EQ(icon.spriteName, "Try_r_skill_icon1");

    trials.begainDateTime = DateTime::UtcNow().AddDays(-4);  // Its days have run out.
    Step();
    EXPECT_FALSE(icon.node().ActiveSelf());
    EXPECT_FALSE(trials.currentTrialInfo.has_value());
}

TEST(PayHelperPrice, TheOldPriceReplacesTheNewInThePriceText) {
    EXPECT_EQ(PayHelper::OldPrice(14, 0.5f), "$1.98");
    // An argument with no old price to show gives an empty text.
    EXPECT_EQ(PayHelper::OldPrice(99, 0.5f), "");
}

// A wait that runs out while the list is open starts the next set on the next frame and uses up the
// free skip; later waits offer the video skip in its place, which only this list's video pays.
TEST_F(ShopScreens, AWaitEndsByItselfOrByTheListsOwnVideo) {
    PlayerInfo& player = PlayerInfo::Instance();
    TaskList& list = OpenMissions();
    ClaimTheWholeSet(list);
    ASSERT_TRUE(player.waitingNextTaskSet());
    const int set = player.currentTaskSet();
    // Moves the clock by the full four hours, 14400 seconds. The list looks at the clock in its
    // update, so one step is enough to start the next set.
    now = now.AddSeconds(4 * 3600);
    Step();
    EXPECT_FALSE(player.waitingNextTaskSet());
    EXPECT_TRUE(player.hasFreeToNextTaskSet()) << "the free skip lapses with the first wait";
    EXPECT_EQ(player.currentTaskSet(), set + 1);
    EXPECT_EQ(Preferences::GetInt("TipTaskSet"), set + 1);
    EXPECT_FALSE(list.nextTaskViewGo->ActiveSelf());
    for (const Ref<Node>& row : list.taskGoes) EXPECT_TRUE(row->ActiveSelf());

    // The next set's rewards, all paid: the list begins the wait as it refreshes.
    for (int i = 0; i < TaskList::kRows; ++i) player.SetCurrentTaskRewardTrue(i);
    list.RefreshContents(false);
    ASSERT_TRUE(player.waitingNextTaskSet());
    EXPECT_TRUE(list.freeViewGo->ActiveSelf());
    EXPECT_FALSE(list.freeGo->ActiveSelf());
    list.OnClickFree();
    EXPECT_TRUE(player.waitingNextTaskSet()) << "the free skip is spent";
    // The id next to this list's own stands for another placement's video. The event reaches all
    // listeners, so the list has to compare the id before it ends the wait.
    VeskSdkListener::OnAdEvent()(AdEventType::RewardAdShowFinished, TaskList::kRewardId + 1, "", 2);
    EXPECT_TRUE(player.waitingNextTaskSet());
    VeskSdkListener::OnAdEvent()(AdEventType::RewardAdShowFinished, TaskList::kRewardId, "", 2);
    EXPECT_FALSE(player.waitingNextTaskSet());
    EXPECT_TRUE(LevelExpManager::Instance().IsCoolingDownOver());
    // The first wait ended by time and the second by video, and each moved the set on by one.
    EXPECT_EQ(player.currentTaskSet(), set + 2);
}

// The free upgrade: only the offered row's own video grants it, one tier; the next offer waits two
// minutes, and three are given in a day.
TEST_F(ShopScreens, TheFreeUpgradeIsTheOfferedRowsAndComesThreeTimesADay) {
    PlayerInfo& player = PlayerInfo::Instance();
    Push("UpgradesUI_shop");
    auto* upgrades = Screen<UpgradeScreen>("UpgradesUI_shop");
    ASSERT_NE(upgrades, nullptr);
    // Adds up the tiers of all permanent power-ups, so a tier granted to the wrong row would show
    // as well.
    const auto tiers = [&] {
        int sum = 0;
        for (const PropType type : upgrades->powerupPermanent) sum += player.GetCurrentTier(type);
        return sum;
    };
    const auto video = [](int id) {
        VeskSdkListener::OnAdEvent()(AdEventType::RewardAdShowFinished, id, "", 2);
    };
    // A row with the free offer is not in buying mode, so counting such rows gives the number of
    // offers on screen.
    const auto offered = [&] {
        int free = 0;
        for (const Ref<UpgradeHelper>& row : upgrades->cachedUpgradeHelpers)
            free += row->button->inbuy() ? 0 : 1;
        return free;
    };
    for (int use = 0; use < 3; ++use) {
        // Names the offered type instead of leaving the choice to the refresh, so the test knows
        // which row the video must raise.
        upgrades->freeType = PropType::coinmagnet;
        upgrades->RefreshUpgrade();
        ASSERT_EQ(offered(), 1) << "free upgrade " << use + 1;
        EXPECT_FALSE(Row(*upgrades, PropType::coinmagnet)->button->inbuy());
        const int before = tiers();
        const int magnet = player.GetCurrentTier(PropType::coinmagnet);
        video(BuyButtonIngame::kRewardId - 1);
        EXPECT_EQ(tiers(), before) << "another placement's video";
        video(BuyButtonIngame::kRewardId);
        EXPECT_EQ(tiers(), before + 1);
        // The total and the magnet both rise by one, so no other row gained a tier.
        EXPECT_EQ(player.GetCurrentTier(PropType::coinmagnet), magnet + 1);
        Wait(1);
        EXPECT_EQ(offered(), 0) << "the next free upgrade is two minutes away";
        // One second past the two minutes. After the third use the wait is over too, but the day's
        // three are spent, so no offer returns until the date changes.
        now = now.AddSeconds(121);
        upgrades->RefreshUpgrade();
        if (use < 2) {
            EXPECT_EQ(offered(), 1) << "a new offer once the wait is over";
        }
    }
    EXPECT_EQ(offered(), 0) << "three a day";
    now = now.AddDays(1);
    upgrades->RefreshUpgrade();
    EXPECT_EQ(offered(), 1) << "three more the next day";
}

}  // namespace
}  // namespace game
