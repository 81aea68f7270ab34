/*
 * Browses, buys, equips and tries hoverboards through the screen, its button and the popup, then
 * reads the results back from the player's profile, the button's state and the counters.
 * OpenScreen builds the interface and keeps the pointers that the helpers need; a test that must
 * prepare something before the screen shows calls Open and fetches them itself. Browse brings a
 * board to the centre by way of PositionOf and Cell, and the button then speaks for that board.
 */
#include "game/ui/collection/helm_screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"
#include "game/economy/trial_manager.h"
#include "game/platform/app_counter.h"
#include "game/platform/platform_fixture.h"
#include "game/platform/video_loading_popup.h"
#include "game/ui/collection/collection_fixture.h"
#include "game/ui/collection/helmet_popup.h"
#include "game/ui/collection/helmet_select_button.h"
#include "game/ui/kit_widgets.h"

namespace game {
namespace {

using Helmets::HelmType;
using State = HelmetSelectButton::State;

class HelmScreenTest : public CollectionTest {
protected:
    // The counters are subscribed to before the push, so what the screen reports while opening is
    // recorded too.
    void OpenScreen() {
        Open();
        OnAppCounter().Subscribe(&watcher, [this](std::string name) { counters.push_back(name); });
        Push("HelmScreen");
        screen = dynamic_cast<HelmScreen*>(screens->GetScreenFromCache("HelmScreen").Get());
        // A failed assertion leaves only this helper, not the test that called it, and button then
        // stays null.
        ASSERT_NE(screen, nullptr);
        button = screen->selectBtn.Get();
    }

    // The place in scrollHelms also serves as the child index in the grid, so both must keep the
    // same order. A board that is not listed gives -1, which is no valid cell, so callers pass
    // listed boards only.
    int PositionOf(HelmType type) const {
        const auto& helms = screen->scrollHelms();
        for (int i = 0; i < static_cast<int>(helms.size()); ++i)
            if (helms[static_cast<std::size_t>(i)].type == type) return i;
        return -1;
    }

    Ref<Node> Cell(int position) const { return Ref<Node>(&screen->scrollGrid->node().Child(position)); }
    // Where a finger on the board's cell touches the screen.
    Vec2 At(HelmType type) const {
        return UiRoot::Instance()->WorldToScreen(Cell(PositionOf(type))->Position());
    }

    // Two frames are enough here for the button to follow, where the picture test passes false and
    // waits a second.
    void Browse(HelmType type) {
        screen->_centerer->CenterOnTransform(Cell(PositionOf(type)), true);
        Step(2);
    }

    HelmScreen* screen = nullptr;
    HelmetSelectButton* button = nullptr;
    Tracked watcher;
    // Names are kept in order of arrival, so a test can check the whole sequence.
    std::vector<std::string> counters;
};

TEST_F(HelmScreenTest, TheCarouselListsTheBoardsOnSaleAndCentresOnTheEquippedOne) {
    OpenScreen();
    std::vector<HelmType> listed;
    for (const HelmScreen::HelmState& state : screen->scrollHelms()) listed.push_back(state.type);
    EXPECT_THAT(listed,
                testing::ElementsAre(HelmType::normal, HelmType::bouncer, HelmType::snowhelm, HelmType::miami,
                                     HelmType::monster, HelmType::rome, HelmType::star))
        << "the hidden row stays out";
    EXPECT_EQ(screen->currentHelmShown(), HelmType::normal);
    EXPECT_EQ(button->activeState, State::select);
    // The equipped board gives 0; one that is owned but not equipped gives 1, as the buying test
    // shows.
    EXPECT_EQ(button->selectInt, 0);

    screen->OnHandleDir(SwipeDir::Right);
    // Thirty frames let the scroll settle before the centred board is read.
    Step(30);
    EXPECT_EQ(screen->currentHelmShown(), HelmType::normal) << "nothing lies left of the first board";
    screen->OnHandleDir(SwipeDir::Left);
    Step(30);
    EXPECT_EQ(screen->currentHelmShown(), HelmType::bouncer);
}

TEST_F(HelmScreenTest, ALevelLockHoldsEvenWhenThePlayerCouldPay) {
    OpenScreen();
    PlayerInfo& player = PlayerInfo::Instance();
    // The bouncer costs 3000, so 50000 coins rule out the price as the reason for the refusal.
    player.SetAmountOfCoins(50000);
    Browse(HelmType::bouncer);
    EXPECT_EQ(button->activeState, State::level);
    button->OnClick();
    EXPECT_EQ(player.amountOfCoins(), 50000);
    EXPECT_FALSE(player.IsHelmetUnlocked(HelmType::bouncer));
}

TEST_F(HelmScreenTest, BuyingForCoinsOrGemsThenEquipping) {
    OpenScreen();
    PlayerInfo& player = PlayerInfo::Instance();
    // At this level both boards below are open for sale, so price alone decides. The 3500 coins
    // cover the bouncer's 3000 and leave 500, while 10 gems fall short of the monster's 60.
    player.SetAmountOfLevel(13);
    player.SetAmountOfCoins(3500);
    player.SetAmountOfKeys(10);

    Browse(HelmType::monster);
    ASSERT_EQ(button->activeState, State::buy);
    EXPECT_TRUE(button->buykeySprite->node().ActiveSelf());
    button->OnClick();
    EXPECT_FALSE(player.IsHelmetUnlocked(HelmType::monster)) << "60 gems are more than 10";
    // A refused purchase must not leave the button marked as busy.
    EXPECT_FALSE(button->purchaseInProgress());

    Browse(HelmType::bouncer);
    EXPECT_EQ(button->buypriceSprite->text(), "3000");
    button->OnClick();
    EXPECT_EQ(player.amountOfCoins(), 500);
    EXPECT_TRUE(player.IsHelmetUnlocked(HelmType::bouncer));
    // The not-enough popup of the gem attempt reports its video button as shown.
    EXPECT_THAT(counters, testing::ElementsAre("show_video_not_enough", "get_helmet2nd"));
    EXPECT_EQ(player.currentHelmet(), HelmType::normal) << "bought, not yet equipped";

    // The state is asked for again now that the board is owned, which turns the button from buying
    // to equipping.
    button->UpdateSelectState(HelmType::bouncer);
    EXPECT_EQ(button->selectInt, 1);
    EXPECT_EQ(button->fillSprite->colorName, "green");
    button->OnClick();
    EXPECT_EQ(player.currentHelmet(), HelmType::bouncer);
    EXPECT_EQ(button->fillSprite->colorName, "blue");

    // The profile is looked up afresh after the relaunch, not through the earlier reference, so
    // these checks read what was stored.
    KillAndRelaunch();
    EXPECT_TRUE(PlayerInfo::Instance().IsHelmetUnlocked(HelmType::bouncer));
    EXPECT_EQ(PlayerInfo::Instance().amountOfCoins(), 500);
}

TEST_F(HelmScreenTest, TappingTheCentredBoardEquipsItOnlyWhenOwned) {
    OpenScreen();
    PlayerInfo& player = PlayerInfo::Instance();
    // First case: the board is centred but not owned, so the tap must leave the equipped one
    // alone.
    Browse(HelmType::bouncer);
    screen->ScrollClicked(At(HelmType::bouncer));
    EXPECT_EQ(player.currentHelmet(), HelmType::normal);
    player.UnlockHelmet(HelmType::bouncer);
    screen->ScrollClicked(At(HelmType::snowhelm));
    EXPECT_EQ(player.currentHelmet(), HelmType::normal) << "a tap off centre only scrolls";
    // The tap off centre may have moved the carousel, so the bouncer is centred again before the
    // tap that equips it.
    Browse(HelmType::bouncer);
    screen->ScrollClicked(At(HelmType::bouncer));
    EXPECT_EQ(player.currentHelmet(), HelmType::bouncer);
}

TEST_F(HelmScreenTest, TheTryButtonShowsForABoardOnTrialThatIsNotOwned) {
    Open();
    // The trial has to be in place before the screen is pushed, which is why this test does not
    // use OpenScreen.
    TrialManager& trials = Node::Create("trials").Add<TrialManager>();
    TrialInfo board;
    board.type = TrialInfo::TrialType::Helmet;
    board.helmetType = HelmType::snowhelm;
    trials.infos = {board};
    // The 0 is the position in infos of the one trial set up above.
    trials.orders = {0};
    Push("HelmScreen");
    screen = dynamic_cast<HelmScreen*>(screens->GetScreenFromCache("HelmScreen").Get());
    button = screen->selectBtn.Get();
    OnAppCounter().Subscribe(&watcher, [this](std::string name) { counters.push_back(name); });
    auto bridge = std::make_shared<RecordingBridge>();
    // The recording bridge goes in before the board is browsed to, so that the report of the
    // button being shown reaches it.
    VeskSdk::Instance().SetBridge(bridge);
    VeskSdk::Instance().Init();
    Browse(HelmType::snowhelm);
    EXPECT_TRUE(button->tryGo->ActiveSelf());
    EXPECT_THAT(counters, testing::Contains("show_video_try_helmet"));
    // Only the start of the event is pinned down; the fields after the placement label are left
    // open.
    EXPECT_THAT(
        bridge->Events("gt_ad_button_show"),
        testing::Contains(testing::StartsWith("ad_type,videoad,ad_position,tryhelmet,ad_reason,"
                                              "helmetscreen,ad_reasonid,0,ad_position_type,滑板试玩,")));
    button->OnTryClick();
    EXPECT_THAT(counters, testing::Contains("click_video_try_helmet"));
    EXPECT_EQ(VideoLoadingPopup::Latest().rewardId, 13);
    screens->CloseAllPopups();
    Step(30);
    // Two cases hide the button: the bouncer has no trial, and the snowhelm, still on trial, is
    // owned by the time it is centred again.
    Browse(HelmType::bouncer);
    EXPECT_FALSE(button->tryGo->ActiveSelf());
    PlayerInfo::Instance().UnlockHelmet(HelmType::snowhelm);
    Browse(HelmType::snowhelm);
    EXPECT_FALSE(button->tryGo->ActiveSelf());
}

TEST_F(HelmScreenTest, APackCostsItsSizeTimesOneBoardAndTheCountFollows) {
    Open();
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfCoins(2000);
    screens->PushPopup("HelmetPopup");
    Wait(0.4f);
    auto* popup = dynamic_cast<HelmetPopup*>(screens->GetScreenFromCache("HelmetPopup").Get());
    ASSERT_NE(popup, nullptr);
    const Ref<BuyHelmetButton> pack = popup->node().GetInChildren<BuyHelmetButton>();
    // The stock is read first, so the checks hold whatever number the profile starts with.
    const int before = player.GetUpgradeAmount(PropType::helmet);
    EXPECT_EQ(popup->coinsLabel->text(), "2000");
    TapButton("buyPack");
    // One board costs 300. A pack of five takes 1500 of the 2000 coins and leaves 500, too few for
    // the second tap below.
    EXPECT_EQ(player.amountOfCoins(), 2000 - 300 * pack->number);
    EXPECT_EQ(player.GetUpgradeAmount(PropType::helmet), before + pack->number);
    EXPECT_EQ(popup->helmetAmountLabel->text(), std::to_string(before + pack->number));
    EXPECT_EQ(popup->coinsLabel->text(), std::to_string(player.amountOfCoins()));
    TapButton("buyPack");
    EXPECT_EQ(player.GetUpgradeAmount(PropType::helmet), before + pack->number) << "500 coins buy no pack";
}

// The boards are drawn above the interface: a popup over the screen hides them, from the screen's
// first frame when it comes up under one.
TEST_F(HelmScreenTest, PopupsHideTheCarouselEvenWhenTheScreenOpensUnderOne) {
    Open();
    screens->PushPopup("HelmetPopup");
    Step(2);
    Push("HelmScreen");
    screen = dynamic_cast<HelmScreen*>(screens->GetScreenFromCache("HelmScreen").Get());
    ASSERT_NE(screen, nullptr);
    // Without a popup still up after the push, the two checks that follow would prove nothing.
    ASSERT_TRUE(screens->isShowingPopup());
    EXPECT_FALSE(screen->scrollAnchor->ActiveSelf());
    EXPECT_FALSE(screen->modelsEnabled());
    screens->ClosePopup();
    Wait(0.5f);
    EXPECT_TRUE(screen->scrollAnchor->ActiveSelf());
    EXPECT_TRUE(screen->modelsEnabled());
    // The rider was built while the popup hid the stage; its board hangs from its feet all the same,
    // and none lies loose in the scene, drawn huge in front of the screen.
    for (const Ref<MeshRenderer>& mesh : Scene::Current().Top().GetAllInChildren<MeshRenderer>()) {
        // Climbs from the mesh to the node without a parent; a mesh that was never attached to the
        // interface ends at some other root.
        const Node* top = &mesh->node();
        while (top->Parent()) top = top->Parent().Get();
        EXPECT_EQ(top->name, "UI Root") << mesh->node().name << " lies outside the interface";
    }

    // The other order: the popup now comes up over a screen that is already showing its boards.
    screens->PushPopup("HelmetPopup");
    Step(2);
    EXPECT_FALSE(screen->scrollAnchor->ActiveSelf());
    screens->ClosePopup();
    Wait(0.5f);
    EXPECT_TRUE(screen->scrollAnchor->ActiveSelf());
}

TEST_F(HelmScreenTest, TheCountLabelStepsUpOneByOneAndFallsAtOnce) {
    Open();
    PlayerInfo& player = PlayerInfo::Instance();
    // Adding the difference sets the stock to exactly 2 whatever it was; from 5, for example, it
    // adds -3.
    player.IncreaseUpgradeAmount(PropType::helmet, 2 - player.GetUpgradeAmount(PropType::helmet));
    UIHelmetUpdateLabel* made = nullptr;
    // The label's parts are filled in while the node is being made, before the first frame runs.
    // The pointer is captured by reference so that it can be used afterwards.
    Node::Instantiate([&made](Node& node) {
        made = &node.Add<UIHelmetUpdateLabel>();
        made->amountLabel = Ref<Label>(node.AddChild("text").Add<Label>());
        made->blinkSprite = Ref<Sprite>(node.AddChild("flash").Add<Sprite>());
    });
    UIHelmetUpdateLabel& label = *made;
    Step();
    EXPECT_EQ(label.amountLabel->text(), "2");
    // The stock jumps from 2 to 5, but the label shows 3 first. At about 0.35 seconds a step, 4 is
    // up after the 0.45 second wait and 5 after the further 0.6.
    player.IncreaseUpgradeAmount(PropType::helmet, 3);
    Step(2);
    EXPECT_EQ(label.amountLabel->text(), "3");
    Wait(0.45f);  // a quarter-second flash and a tenth of a second's pause a step
    EXPECT_EQ(label.amountLabel->text(), "4");
    Wait(0.6f);
    EXPECT_EQ(label.amountLabel->text(), "5");
    // From 5 down to 1 takes a single frame, with none of the numbers between.
    player.IncreaseUpgradeAmount(PropType::helmet, -4);
    Step();
    EXPECT_EQ(label.amountLabel->text(), "1");
}

}  // namespace
}  // namespace game
