// The trial offer on the real interface: its slots and countdown, the play-again form that starts
// the run on closing, and the video that grants exactly one trial run.
#include "game/ui/popups/trial_popup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "game/economy/characters.h"
#include "game/economy/trial_manager.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/ui/collection/collection_fixture.h"
#include "game/ui/collection/ui_model_controller.h"

namespace game {
namespace {

TEST(TrialPopupSlots, FollowTheRunsDoneAndTheAim) {
    using testing::ElementsAre;
    // The arguments are runs done, the aim and the number of slots. The first slot and the one at
    // the aim have end pieces of their own, numbered 1 and 3, and those between share number 2.
    EXPECT_THAT(TrialPopup::SlotSprites(0, 5, 5),
                ElementsAre("Try_progress_bg1", "Try_progress_bg2", "Try_progress_bg2", "Try_progress_bg2",
                            "Try_progress_bg3"));
    EXPECT_THAT(TrialPopup::SlotSprites(2, 5, 5),
                ElementsAre("Try_progress_bar1", "Try_progress_bar2", "Try_progress_bg2", "Try_progress_bg2",
                            "Try_progress_bg3"));
    // An aim of 3 among 5 slots puts the closing piece in the third slot; the two beyond the aim
    // get empty sprite names.
    EXPECT_THAT(TrialPopup::SlotSprites(1, 3, 5),
                ElementsAre("Try_progress_bar1", "Try_progress_bg2", "Try_progress_bg3", "", ""));
}

class TrialPopupTest : public CollectionTest {
protected:
    // Sets up an offer with both a helmet and a character filled in, so the type alone decides
    // which one is offered and a test can switch it later. The offer must be in place before the
    // popup is pushed.
    void Start(TrialInfo::TrialType type = TrialInfo::TrialType::Helmet) {
        Open();
        trials = &Node::Create("trials").Add<TrialManager>();
        TrialInfo info;
        info.type = type;
        info.helmetType = Helmets::HelmType::bouncer;
        info.characterType = Characters::CharacterType::slick;
        info.aim = 5;
        trials->currentTrialInfo = info;
        Step();
    }

    // Opens the popup and waits for it to settle. The screen comes from the cache, not from the
    // queue, and the cast gives null for a missing or different screen, so callers that use the
    // result assert it first.
    TrialPopup* Show() {
        screens->PushPopup("TryHoverboardPopup");
        Wait(0.6f);
        return dynamic_cast<TrialPopup*>(screens->GetScreenFromCache("TryHoverboardPopup").Get());
    }

    TrialManager* trials = nullptr;
};

TEST_F(TrialPopupTest, FromPlayAgainTheBuyButtonGoesAndClosingStartsTheRun) {
    Start();
    // This static flag is set before the push because it decides the form the popup takes: no buy
    // button, and the try button centred at x 0.
    TrialPopup::startNewGame() = true;
    TrialPopup* popup = Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->buyGo->ActiveSelf());
    EXPECT_EQ(popup->tryGo->LocalPosition().x, 0);
    EXPECT_EQ(popup->sliderLbl->text(), "0/5");
    screens->ClosePopup("TryHoverboardPopup");
    Wait(0.6f);
    // Closing uses up the flag as well as starting the run; left set, it would carry over into the
    // next opening.
    EXPECT_FALSE(TrialPopup::startNewGame());
    EXPECT_EQ(screens->GetTopScreenName(), std::optional<std::string>("IngameUI"));
}

TEST_F(TrialPopupTest, OnlyItsOwnVideoGrantsTheTrialAndOnlyOnce) {
    Start();
    TrialPopup* popup = Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->buyGo->ActiveSelf());
    // The same event and ad type under another reward id must leave the trial ungranted.
    VeskSdkListener::OnAdEvent()(AdEventType::RewardAdShowFinished, 6, "", VeskSdk::ADTYPE_VIDEO);
    EXPECT_FALSE(trials->IsInTest());
    VeskSdkListener::OnAdEvent()(AdEventType::RewardAdShowFinished, TrialPopup::kRewardId, "",
                                 VeskSdk::ADTYPE_VIDEO);
    EXPECT_TRUE(trials->IsTestHelm);
    EXPECT_EQ(PlayerInfo::Instance().currentHelmet(), Helmets::HelmType::bouncer);
    Wait(0.6f);
    EXPECT_FALSE(screens->IsPopupAlreadyQueued("TryHoverboardPopup"));
    EXPECT_EQ(screens->GetTopScreenName(), std::optional<std::string>("IngameUI"));
    // Cleared by hand so that a second grant would show; the popup has closed by now, and a repeat
    // of its own video must not set it again.
    trials->IsTestHelm = false;
    VeskSdkListener::OnAdEvent()(AdEventType::RewardAdShowFinished, TrialPopup::kRewardId, "",
                                 VeskSdk::ADTYPE_VIDEO);
    EXPECT_FALSE(trials->IsTestHelm) << "a closed offer grants nothing";
}

TEST_F(TrialPopupTest, AnOfferClearedWhileQueuedClosesAtOnce) {
    Start();
    // With no offer left the popup must take itself off the queue during the wait in Show, whose
    // result is not needed here.
    trials->currentTrialInfo.reset();
    Show();
    EXPECT_FALSE(screens->IsPopupAlreadyQueued("TryHoverboardPopup"));
}

// Its heading alone, in a well closed up around it; a board's two skills open it again. Neither
// offer's own picture is drawn, so the corner shows the character's portrait, then the boards' icon.
TEST_F(TrialPopupTest, ACharacterWithoutFreeRevivesShowsNoSkillLines) {
    Start(TrialInfo::TrialType::Character);
    TrialPopup* popup = Show();
    ASSERT_NE(popup, nullptr);
    // The empty skill lines below depend on this character having no free revives, so the test
    // stops here if the character data changes.
    ASSERT_EQ(Characters::Get(Characters::CharacterType::slick).freeReviveCount, 0);
    EXPECT_EQ(popup->skill1Lbl->text(), "");
    EXPECT_FALSE(popup->skill1Icon->node().ActiveSelf());
    EXPECT_FALSE(popup->skill2Icon->node().ActiveSelf());
    const float headingOnly = popup->skillBox->size.y;
    EXPECT_EQ(headingOnly, popup->skillBoxHeadingOnlyHeight);
    EXPECT_EQ(popup->skillLbl->node().LocalPosition().y, 0);
    EXPECT_EQ(popup->thingIcon->spriteName,
              Characters::Get(Characters::CharacterType::slick).buttonIconSpriteName);

    screens->ClosePopup("TryHoverboardPopup");
    Wait(0.6f);
    // Only the type changes; the cached popup must lay itself out afresh when opened again,
    // undoing the closed-up box of the character offer.
    trials->currentTrialInfo->type = TrialInfo::TrialType::Helmet;
    Show();
    EXPECT_NE(popup->skill2Lbl->text(), "");
    // The box must grow by more than the two labels' heights, which leaves room for spacing
    // between the lines.
    EXPECT_GT(popup->skillBox->size.y, headingOnly + popup->skill1Lbl->size.y + popup->skill2Lbl->size.y);
    EXPECT_GT(popup->skillLbl->node().LocalPosition().y, popup->skill1Lbl->node().LocalPosition().y);
    EXPECT_EQ(popup->thingIcon->spriteName, "menu_hoverboard");
}

TEST_F(TrialPopupTest, ClosingWithTheModelHiddenLeavesLaterModelsVisible) {
    Start();
    TrialPopup* popup = Show();
    ASSERT_NE(popup, nullptr);
    popup->OnQuestionClick();
    const Ref<UIModelController> stage = UIModelController::Instance();
    EXPECT_FALSE(stage->TutorialPopupAnchor->ActiveSelf());
    screens->ClosePopup("TryHoverboardPopup");
    Wait(0.6f);
    // The question click hid the shared stage's anchor, and closing the popup must undo that. The
    // check is on the whole hierarchy, since a hidden parent would also keep the model out of
    // sight.
    stage->ActivateDailyRoleModel(Characters::CharacterType::slick, 0);
    EXPECT_TRUE(stage->TutorialPopupAnchor->ActiveInHierarchy());
}

TEST_F(TrialPopupTest, TheCountdownShowsDaysAndHoursOrDashesOnceOver) {
    Start();
    EXPECT_EQ(TrialPopup::TimeText(TimeSpan::FromSeconds(-1)), "----");
    // The span is 77.5 hours: three whole days and 5.5 hours, shown as 5 because the half hour is
    // dropped. The unit texts are looked up, so the check holds in any language.
    EXPECT_EQ(TrialPopup::TimeText(TimeSpan::FromHours(3 * 24 + 5.5)),
              "3" + Strings::Get(LanguageKey::UI_POPUP_TRY_HOVERBOARD_TIME_D) + " 5" +
                  Strings::Get(LanguageKey::UI_POPUP_TRY_HOVERBOARD_TIME_H));
}

}  // namespace
}  // namespace game
