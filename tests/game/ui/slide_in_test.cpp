/*
 * Checks how short banners and tutorial messages queue up, show and give way to each other. The
 * fixture builds a small interface with one label for each kind of view, and the tests queue texts
 * and read the label that is active. A banner that can show at once leaves the queue immediately,
 * so the queue's size counts only those still waiting. Banners run on real time and messages on
 * game time, which the tests tell apart by setting the time scale to zero.
 */
#include "engine/scene/resources.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/label.h"
#include "game/core/player_info.h"
#include "game/economy/catalogues.h"
#include "game/economy/characters.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_message_helper.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/ui_slide_in.h"
#include "game/ui/ui_slider_in_controller.h"
#include "support/app_test.h"

namespace game {
namespace {

using Kind = UISliderInController::SlideInType;
using SlideIn = UISliderInController::SlideIn;

// Builds the controllers and views in code instead of loading a screen. Each view's label sits on
// the view's own node, which Shown relies on when it looks a view up by name.
class SlideIns : public AppTest {
protected:
    SlideIns() {
        Node::Instantiate(
            [this](Node& root) {
                UIScreenController& controller = root.Add<UIScreenController>();
                controller.screenAnchor = Ref<Node>(root.AddChild("screens"));
                screens = &controller;
                UISliderInController& slider = root.AddChild("banners").Add<UISliderInController>();
                UISlideInTaskHelper& task = root.AddChild("task").Add<UISlideInTaskHelper>();
                task.line1 = Ref<Label>(task.node().Add<Label>());
                slider.taskHelperSlide = Ref<UISlideInTaskHelper>(task);
                UISlideInTopRunTip& tip = root.AddChild("tip").Add<UISlideInTopRunTip>();
                tip.tipLabel = Ref<Label>(tip.node().Add<Label>());
                slider.topRunTipSlide = Ref<UISlideInTopRunTip>(tip);
                UISlideInErrorMessage& error = root.AddChild("error").Add<UISlideInErrorMessage>();
                error.messageLabel = Ref<Label>(error.node().Add<Label>());
                slider.errorMessageSlide = Ref<UISlideInErrorMessage>(error);
                Node& line = root.AddChild("message");
                label = &line.Add<Label>();
                slider.messageHelper = Ref<UIMessageHelper>(line.Add<UIMessageHelper>());
                banners = &slider;
            },
            "UI");
        Step(3);  // The views' start-up preload.
    }

    // Gives the text on screen, or an empty text while the view is hidden, so one comparison
    // covers both.
    std::string Shown(const char* view) {
        const Ref<Node> node = screens->node().Find(view);
        return node->ActiveSelf() ? node->Get<Label>()->text() : "";
    }

    UIScreenController* screens = nullptr;
    UISliderInController* banners = nullptr;
    Label* label = nullptr;
};

// The first banner goes straight to the screen, so its twin finds nothing like it waiting and is
// queued. The second jump and the second task set each find their like in the queue and are
// dropped, which leaves three: run, jump and task set.
TEST_F(SlideIns, ALikeBannerIsDroppedOnlyWhileTheFirstStillWaits) {
    banners->QueueSlideIn(SlideIn(Kind::Task, "run 500 m"));
    banners->QueueSlideIn(SlideIn(Kind::Task, "run 500 m"));  // The first is on screen: both show.
    banners->QueueSlideIn(SlideIn(Kind::Task, "jump 10"));
    banners->QueueSlideIn(SlideIn(Kind::Task, "jump 10"));
    banners->QueueSlideIn(SlideIn(Kind::TaskSet));
    banners->QueueSlideIn(SlideIn(Kind::TaskSet));
    EXPECT_EQ(banners->queueSliderIn.size(), 3u);
    EXPECT_EQ(banners->NumberOfTaskSetSlideIns(), 1);
    EXPECT_EQ(Shown("task"), "run 500 m");

    // Each banner takes two seconds, on the unscaled clock.
    Time::SetScale(0);
    Wait(2.05f);
    // The label reads the same, but this is the second banner: the queue has gone from three to
    // two.
    EXPECT_EQ(Shown("task"), "run 500 m");
    EXPECT_EQ(banners->queueSliderIn.size(), 2u);
    Wait(2);
    EXPECT_EQ(Shown("task"), "jump 10");
}

TEST_F(SlideIns, StoppedBannersWaitAndAreReleasedTogether) {
    banners->SetStop(true);
    // While stopped, banners are still accepted and only held back. Releasing them shows the first
    // at once, without a frame passing.
    for (const char* text : {"one", "two", "three"}) banners->OnErrorMessage(text);
    Wait(1);
    EXPECT_EQ(Shown("error"), "");
    banners->SetStop(false);
    EXPECT_EQ(Shown("error"), "one");
    Wait(2.05f);
    EXPECT_EQ(Shown("error"), "two");

    // Only the error view takes redeem failures; a success is a tip.
    banners->OnRecodeStatusPickedUp(true);
    banners->OnRecodeStatusPickedUp(false);
    EXPECT_EQ(banners->queueSliderIn.back().type(), Kind::ErrorMessage);
    // With "two" on screen, the queue holds "three" at 0, the success tip at 1 and the failure
    // last.
    EXPECT_EQ(banners->queueSliderIn[1].type(), Kind::TopRunTip);
}

TEST_F(SlideIns, ErrorsAreHeldBackOverTheGameOverScreenButMissingVideosAreNot) {
    // The controller finds a screen by this resource path, so a bare screen registered under it is
    // enough to switch to.
    Resources::Instance().AddTemplate("Prefabs/screens/GameoverUI",
                                      [](Node& node) { node.Add<UIBaseScreen>(); });
    screens->SwitchScreen("GameoverUI");
    // With the banners stopped, anything accepted would stay in the queue. An empty queue
    // therefore proves that the four calls below were refused, not that they were shown and
    // finished.
    banners->SetStop(true);
    banners->OnNetErrorPickedUp();
    banners->OnDataErrorPickedUp();
    banners->OnGetSuccessPickedUp();
    banners->OnTrialFinished();
    EXPECT_TRUE(banners->queueSliderIn.empty());
    banners->OnNoFreeViewPickedUp();
    banners->OnNeedEnoughLevel(7);
    EXPECT_EQ(banners->queueSliderIn.size(), 2u);
}

TEST_F(SlideIns, AMessageShowsForTwoSecondsSquashesAndHandsOverOnTheGameClock) {
    banners->QueueMessage("Swipe up to jump");
    banners->QueueMessage("Swipe down to roll");
    EXPECT_EQ(label->text(), "Swipe up to jump");
    Time::SetScale(0);
    // Five seconds with the game clock standing still must not use up the message's time.
    Wait(5);
    EXPECT_EQ(label->text(), "Swipe up to jump");
    Time::SetScale(1);
    // The first message is still there after 2.6 seconds of game time and gone after 2.8: its two
    // seconds are followed by the squash before the next takes over.
    Wait(2.6f);
    EXPECT_EQ(label->text(), "Swipe up to jump");
    Wait(0.2f);
    EXPECT_EQ(label->text(), "Swipe down to roll");

    // A screen change hides it; the next message shows again.
    screens->messageHelper = banners->messageHelper;
    Resources::Instance().AddTemplate("Prefabs/screens/FrontUI",
                                      [](Node& node) { node.Add<UIBaseScreen>(); });
    screens->SwitchScreen("FrontUI");
    EXPECT_FALSE(label->Enabled());
    // Lets the hidden message run out, so the next one starts from an empty queue.
    Wait(3);
    banners->QueueMessage("Collect coins");
    EXPECT_TRUE(label->Enabled());
}

// During a run the banners come down below the ad strip; over any other screen they keep to the edge.
TEST_F(SlideIns, OverTheRunTheBannersMakeRoomForTheAdStrip) {
    Anchor& anchor = banners->node().Add<Anchor>();
    // A strip 50 high moves the banners down by 50 over the run. Leaving the run must take the
    // offset back to zero.
    screens->bannerHeight = 50;
    for (const char* name : {"IngameUI", "GameoverUI"})
        Resources::Instance().AddTemplate(std::string("Prefabs/screens/") + name,
                                          [](Node& node) { node.Add<UIBaseScreen>(); });
    screens->SwitchScreen("IngameUI");
    EXPECT_EQ(anchor.pixelOffset, Vec2(0, -50));
    screens->SwitchScreen("GameoverUI");
    EXPECT_EQ(anchor.pixelOffset, Vec2(0, 0));
}

// A token that reaches or passes the character's price counts toward the characters owned; one
// below it does not, and neither shows a banner.
TEST_F(SlideIns, ATokenAtTheCharactersPriceCountsItAsOwned) {
    LoadCatalogues();
    using Characters::CharacterType;
    PlayerInfo& player = PlayerInfo::Instance();
    const int price = Characters::Get(CharacterType::lee).Price;
    ASSERT_GT(price, 1);
    const int owned = player.stats[Stat::OwnCharacters];
    // Tops the tokens up to one below the price, whatever the player holds: at a price of 100 with
    // 20 held it collects 79, making 99. The single token after it then reaches the price exactly.
    player.CollectSymbol(CharacterType::lee, price - 1 - player.GetCollectedSymbols(CharacterType::lee));
    EXPECT_EQ(player.stats[Stat::OwnCharacters], owned);
    player.CollectSymbol(CharacterType::lee, 1);
    EXPECT_EQ(player.stats[Stat::OwnCharacters], owned + 1);
    EXPECT_TRUE(banners->queueSliderIn.empty());
    // An empty queue is not enough, since a lone banner goes straight to the screen. The view
    // itself must be hidden too.
    EXPECT_FALSE(banners->errorMessageSlide->node().ActiveSelf());
}

}  // namespace
}  // namespace game
