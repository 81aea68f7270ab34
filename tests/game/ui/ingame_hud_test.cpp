#include <set>

#include "content/screens/screens.h"
#include "engine/host/input.h"
#include "engine/scene/resources.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/touch_dispatch.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/core/strings.h"
#include "game/economy/catalogues.h"
#include "game/economy/characters.h"
#include "game/economy/helmets.h"
#include "game/economy/prop_type.h"
#include "game/economy/trial_manager.h"
#include "game/platform/ad_strategy.h"
#include "game/platform/check_reward_video.h"
#include "game/platform/platform_fixture.h"
#include "game/platform/platform_screens.h"
#include "game/powerups/helmet.h"
#include "game/run/game_stats.h"
#include "game/run/save_me_manager.h"
#include "game/ui/game_over_new_ui.h"
#include "game/ui/game_over_screen.h"
#include "game/ui/helmet_button_help.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/pause_screen.h"
#include "game/ui/powerup_hud.h"
#include "game/ui/save_me_popup.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/ui_slide_in.h"
#include "game/ui/ui_slider_in_controller.h"
#include "game/world/chest_effects.h"

namespace game {
namespace {

using testing::ElementsAre;

// The run's screen over a real run, with an SDK that keeps every call.
class IngameHud : public PlatformTest {
protected:
    IngameHud() {
        content::RegisterScreens(Resources::Instance());
        content::BuildInterface(false);
        Step();
        screens = UIScreenController::Instance();
        PlayerInfo& player = PlayerInfo::Instance();
        player.SetHighestScore(1 << 30);
        if (player.tutorialStep() == 0) player.SetTutorialStep(1);
        screens->SwitchScreen("FrontUI");
        Step(2);
    }

    void StartFromMenu() {
        const std::optional<Vec2> at = TouchDispatch::Instance().TapPoint("start");
        ASSERT_TRUE(at);
        Input::Instance().Press(*at);
        Step();
        Input::Instance().Release(*at);
        Step();  // The release starts the run; until then the last run's marks still stand.
        StepUntil([this] { return game->IsIntroEnd && Hud() && Hud()->started(); });
        ASSERT_TRUE(Hud() && Hud()->started());
    }

    // Dies on a train and waits for the save-me popup, with only `button` of its offers shown;
    // empty if the popup never came.
    Ref<SaveMePopup> DieIntoSaveMeOffering(Ref<Node> SaveMePopup::*button) {
        DieOnATrain();
        StepUntil([this] { return screens->GetCurrentPopupName() == "SaveMePopup"; }, 5);
        EXPECT_EQ(screens->GetCurrentPopupName(), "SaveMePopup");
        if (screens->GetCurrentPopupName() != "SaveMePopup") return {};
        Wait(0.4f);
        const Ref<SaveMePopup> popup = screens->GetScreenFromCache("SaveMePopup").As<SaveMePopup>();
        popup->FreeBtn->SetActive(false);
        ((*popup).*button)->SetActive(true);
        Step();
        bridge->calls.clear();
        return popup;
    }

    // The banner comes only with a network and ads not bought away; the top corners make room for
    // it, and it goes when the screen does.
    void ExpectBanner(bool reachable, bool removeAd, bool shown) {
        PlatformScreens::Instance().checkNetwork = [reachable] { return reachable; };
        PlayerInfo::Instance().SetHasRemoveAd(removeAd);
        StartFromMenu();
        const Ref<IngameScreen> hud = Hud();
        EXPECT_EQ(hud->showsBanner(), shown);
        EXPECT_EQ(bridge->Named("showBanner").size(), shown ? 1u : 0u);
        const float drop = shown ? -screens->bannerHeight : 0;
        EXPECT_FLOAT_EQ(hud->topLeft->pixelOffset.y, drop);
        EXPECT_FLOAT_EQ(hud->topRight->pixelOffset.y, drop);
        hud->Hide();
        EXPECT_EQ(bridge->Named("closeBanner").size(), shown ? 1u : 0u);
    }

    Ref<IngameScreen> Hud() const { return screens->GetScreenFromCache("IngameUI").As<IngameScreen>(); }

    Ref<UIScreenController> screens;
};

TEST_F(IngameHud, TheBannerShowsWithANetwork) {
    ExpectBanner(true, false, true);
}
TEST_F(IngameHud, NoBannerWithoutANetwork) {
    ExpectBanner(false, false, false);
}
TEST_F(IngameHud, NoBannerOnceAdsWereBoughtAway) {
    ExpectBanner(true, true, false);
}

// The banner's placement label and ad-unit code come from the settings.
TEST_F(IngameHud, OnlyBannerEventsAreCounted) {
    AppConfig::Instance().ingameBannerLabel = "run banner";
    AppConfig::Instance().generalAdCodeId = "77";
    StartFromMenu();
    bridge->calls.clear();
    const Ref<IngameScreen> hud = Hud();
    hud->OnFreeReward(AdEventType::AdShown, 0, "", VeskSdk::ADTYPE_VIDEO);
    hud->OnFreeReward(AdEventType::AdLoadCompleted, 0, "", VeskSdk::ADTYPE_NATIVE);
    EXPECT_TRUE(bridge->Events("gt_ad_show").empty());
    EXPECT_TRUE(bridge->Events("gt_ad_send").empty());
    hud->OnFreeReward(AdEventType::AdLoadCompleted, 0, "", VeskSdk::ADTYPE_BANNER);
    hud->OnFreeReward(AdEventType::AdShown, 0, "", VeskSdk::ADTYPE_BANNER);
    EXPECT_THAT(bridge->Events("gt_ad_send"),
                ElementsAre("ad_type,bannerad,ad_position,ingame,ad_reason,ingame,ad_reasonid,0"));
    EXPECT_THAT(
        bridge->Events("gt_ad_show"),
        ElementsAre("ad_type,bannerad,ad_position,ingame,ad_reason,ingame,ad_reasonid,0,ad_position_type,"
                    "run banner,code_id,77,lev," +
                    std::to_string(PlayerInfo::Instance().amountOfLevel())));
}

// Each chest picked up pops the badge with the run's count; showing the screen again hides it.
TEST_F(IngameHud, AChestPickedUpPopsTheBadgeWithTheCount) {
    StartFromMenu();
    const Ref<IngameScreen> hud = Hud();
    ASSERT_TRUE(hud->chestPickedHelper);
    const Ref<Node> badge = hud->chestPickedHelper->parent;
    EXPECT_FALSE(badge->ActiveInHierarchy());
    int reactions = 0;
    struct Spy : Tracked {
    } spy;
    IngameChestPickedHelper::OnPickedChest().Subscribe(&spy, [&reactions] { ++reactions; });
    Stats().SetChestPickups(1);
    Step();
    EXPECT_TRUE(badge->ActiveInHierarchy());
    Wait(0.6f);
    EXPECT_EQ(hud->chestPickedHelper->numberLbl->text(), "x1");
    EXPECT_EQ(reactions, 1);
    Wait(2);
    EXPECT_FALSE(badge->ActiveInHierarchy());
    EXPECT_EQ(reactions, 1);
}

// A trial hoverboard's run starts on the board without costing one from the stock, and the bar
// shows the stored progress against the goal.
TEST_F(IngameHud, AHoverboardTrialStartsOnTheBoardForFreeWithItsBar) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.IncreaseUpgradeAmount(PropType::helmet, 2 - player.GetUpgradeAmount(PropType::helmet));
    TrialManager& trials = Node::Create("trials").Add<TrialManager>();
    Step();
    TrialInfo trial;
    trial.type = TrialInfo::TrialType::Helmet;
    trial.taskAim = 50;
    trial.icon = "icon_helmet";
    trials.currentTrialInfo = trial;
    trials.Begin();
    int boards = 0;
    struct Spy : Tracked {
    } spy;
    Helmet::Instance().OnStartHelmet.Subscribe(&spy, [&boards] { ++boards; });
    StartFromMenu();
    const Ref<IngameScreen> hud = Hud();
    EXPECT_EQ(boards, 1);
    EXPECT_EQ(player.GetUpgradeAmount(PropType::helmet), 2);
    EXPECT_TRUE(hud->slider->node().ActiveInHierarchy());
    EXPECT_EQ(hud->sliderLbl->text(), "0/50");
    Stats().SetCoinsWithHelmet(12);
    EXPECT_EQ(hud->sliderLbl->text(), "12/50");
}

// A character trial counts the time run: once the run reaches the aim the bar goes and the goal is
// announced, once.
TEST_F(IngameHud, ACharacterTrialFillsWithTheTimeRunAndIsAnnouncedOnce) {
    TrialManager& trials = Node::Create("trials").Add<TrialManager>();
    Step();
    TrialInfo trial;
    trial.type = TrialInfo::TrialType::Character;
    trial.taskAim = 1;  // Seconds.
    trials.currentTrialInfo = trial;
    trials.Begin();
    StartFromMenu();
    const Ref<IngameScreen> hud = Hud();
    EXPECT_TRUE(hud->slider->node().ActiveInHierarchy());
    EXPECT_EQ(hud->sliderLbl->text(), "0/1");
    Wait(0.5f);
    EXPECT_GT(hud->slider->value(), 0.4f);
    EXPECT_LT(hud->slider->value(), 0.6f);

    const Ref<UISliderInController> banners = UISliderInController::Instance();
    Wait(0.6f);
    EXPECT_FALSE(hud->slider->node().ActiveInHierarchy());
    EXPECT_EQ(hud->sliderLbl->text(), "1/1");
    EXPECT_EQ(banners->errorMessageSlide->messageLabel->text(),
              Strings::Get(LanguageKey::UI_TOP_TIP_FILL_COMPLETED));
    EXPECT_TRUE(banners->errorMessageSlide->node().ActiveSelf());
    Wait(2.2f);
    EXPECT_FALSE(banners->errorMessageSlide->node().ActiveSelf()) << "the goal was announced again";
    EXPECT_TRUE(banners->queueSliderIn.empty());
}

// While a booster raises the multiplier the label climbs one step a quarter second of game time,
// flashing blue, and settles in the booster's colour; with double score it jumps at once.
TEST_F(IngameHud, TheBoosterCountsTheMultiplierUpAStepAQuarterSecond) {
    LoadCatalogues();  // The booster adds the points of its upgrade.
    StartFromMenu();
    const Ref<Label> label = Hud()->multiplierLabel;
    PlayerInfo& player = PlayerInfo::Instance();
    const int before = player.scoreMultiplier();
    EXPECT_EQ(label->text(), "x" + std::to_string(before));
    Stats().SetScoreBooster5Activated(true);
    const int target = player.scoreMultiplier();
    ASSERT_GE(target, before + 3);
    EXPECT_EQ(label->text(), "x" + std::to_string(before + 1));
    Wait(0.3f);
    EXPECT_EQ(label->text(), "x" + std::to_string(before + 2));
    EXPECT_LT(label->color.r, 0.9f);  // On its way from white to blue.

    Time::SetScale(0);
    Wait(1);
    EXPECT_EQ(label->text(), "x" + std::to_string(before + 2));
    Time::SetScale(1);
    Wait(0.25f * static_cast<float>(target - before) + 0.3f);
    EXPECT_EQ(label->text(), "x" + std::to_string(target));
    const Color settled = label->color;
    Wait(0.5f);
    EXPECT_EQ(label->color, settled) << "the label kept flashing at its target";
    EXPECT_NEAR(settled.r, Hud()->SCOREBOOSTER_ACTIVE_COLOR.r, 0.03f);
    EXPECT_NEAR(settled.g, Hud()->SCOREBOOSTER_ACTIVE_COLOR.g, 0.03f);

    player.SetDoubleScore(true);
    EXPECT_EQ(label->text(), "x" + std::to_string(player.scoreMultiplier()));
}

// The HUD stays invisible and idle through the intro; when the run starts it shows, and once the
// intro's pan has ended the hoverboard button comes in, once.
TEST_F(IngameHud, HiddenThroughTheIntroThenTheHoverboardButtonComesInOnce) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.IncreaseUpgradeAmount(PropType::helmet, 1 - player.GetUpgradeAmount(PropType::helmet));
    const std::optional<Vec2> at = TouchDispatch::Instance().TapPoint("start");
    ASSERT_TRUE(at);
    Input::Instance().Press(*at);
    Step();
    Input::Instance().Release(*at);
    Step();
    const Ref<IngameScreen> hud = Hud();
    ASSERT_EQ(screens->GetTopScreenName().value_or(""), "IngameUI");
    EXPECT_FALSE(hud->started());
    EXPECT_FLOAT_EQ(hud->panel->alpha, 0);
    StepUntil([&] { return hud->started(); });
    EXPECT_FLOAT_EQ(hud->panel->alpha, 1);
    Step();
    EXPECT_EQ(hud->scoreLabel->text().size(), 6u);
    StepUntil([&] { return !game->isReadyForSlideinPowerups; });
    Wait(1);
    using Slide = HelmetButtonHelp::AnimatingState;
    EXPECT_EQ(hud->helmetBtnHelp->animatingState, Slide::OnScreen);
    hud->helmetBtnHelp->AnimateOut();
    Wait(1);
    EXPECT_EQ(hud->helmetBtnHelp->animatingState, Slide::OffScreen) << "the button came in a second time";
}

TEST_F(IngameHud, WithoutATrialThereIsNoBar) {
    StartFromMenu();
    EXPECT_FALSE(Hud()->slider->node().ActiveInHierarchy());
}

// The pause screen asks for its native ad unless ads were bought away, closes it while something
// covers it and asks again when it is back on top; without it the missions sit higher.
TEST_F(IngameHud, ThePauseScreensNativeAdFollowsItsFocusAndTheAdsBought) {
    for (const bool removeAd : {false, true}) {
        SCOPED_TRACE(removeAd);
        PlayerInfo::Instance().SetHasRemoveAd(removeAd);
        if (!Hud() || !Hud()->started()) StartFromMenu();
        bridge->calls.clear();
        screens->PushScreen("PauseUI");
        Step(2);
        ASSERT_EQ(screens->GetTopScreenName().value_or(""), "PauseUI");
        const Ref<PauseScreen> pause = screens->GetScreenFromCache("PauseUI").As<PauseScreen>();
        EXPECT_EQ(bridge->Named("showNativeBanner").size(), removeAd ? 0u : 1u);
        // Without the advert the missions rise into the room it would take.
        EXPECT_EQ(pause->missionPanel->LocalPosition(),
                  removeAd ? pause->missionPanelWithoutAdsAt : pause->missionPanelAt);
        EXPECT_GT(pause->missionPanelWithoutAdsAt.y, pause->missionPanelAt.y);
        pause->LooseFocus();
        pause->GainFocus();
        EXPECT_EQ(bridge->Named("showNativeBanner").size(), removeAd ? 0u : 2u);
        EXPECT_EQ(bridge->Named("closeNativeBanner").size(), removeAd ? 0u : 1u);
        screens->SwitchScreen("IngameUI");
        Wait(2.5f);
    }
}

TEST_F(IngameHud, OnlyNativeAdEventsOfThePauseAreCounted) {
    StartFromMenu();
    screens->PushScreen("PauseUI");
    Step(2);
    const Ref<PauseScreen> pause = screens->GetScreenFromCache("PauseUI").As<PauseScreen>();
    bridge->calls.clear();
    pause->OnFreeReward(AdEventType::AdShown, 0, "", VeskSdk::ADTYPE_BANNER);
    pause->OnFreeReward(AdEventType::AdLoadCompleted, 0, "", VeskSdk::ADTYPE_NATIVE);
    pause->OnFreeReward(AdEventType::AdShown, 0, "", VeskSdk::ADTYPE_NATIVE);
    EXPECT_THAT(bridge->Events("gt_ad_send"),
                ElementsAre("ad_type,nativead,ad_position,pausescreen,ad_reason,pausescreen,ad_reasonid,0"));
    ASSERT_EQ(bridge->Events("gt_ad_show").size(), 1u);
    EXPECT_TRUE(bridge->Events("gt_ad_show")[0].starts_with(
        "ad_type,nativead,ad_position,pausescreen,ad_reason,pausescreen,ad_reasonid,0,ad_position_type,"));
}

// Leaving through the menu ends the recording and drops the run without a score.
TEST_F(IngameHud, ThePausesMenuButtonEndsTheRecording) {
    StartFromMenu();
    screens->PushScreen("PauseUI");
    Step(2);
    bridge->calls.clear();
    screens->GetScreenFromCache("PauseUI").As<PauseScreen>()->OnMenuClick();
    EXPECT_EQ(bridge->Named("stopRecording").size(), 1u);
    EXPECT_EQ(game->haveVideoRecorded, ScreenRecordResult::EditingProgress);
    ASSERT_EQ(bridge->Events("gt_end_play").size(), 1u);
    EXPECT_NE(bridge->Events("gt_end_play")[0].find("result,uncompleted,score,0,duration,0"),
              std::string::npos);
}

// A revive by video is counted as a click and remembered, so that no interstitial follows the
// run that it saved.
TEST_F(IngameHud, AVideoReviveIsCountedAndKeepsTheNextInterstitialAway) {
    StartFromMenu();
    SaveMeManager::IncrementNumberOfUsedKeys();
    const Ref<SaveMePopup> popup = DieIntoSaveMeOffering(&SaveMePopup::WatchVideoBtn);
    ASSERT_TRUE(popup);
    popup->WatchVideoBtn->Get<SaveMeButton>()->WatchVideoOnClick();
    ASSERT_EQ(bridge->Events("gt_ad_button_click").size(), 1u);
    EXPECT_TRUE(bridge->Events("gt_ad_button_click")[0].starts_with(
        "ad_type,videoad,ad_position,revive,ad_reason,savemepopup,ad_reasonid,0,ad_position_type,"));
    EXPECT_FALSE(AdStrategy::Instance()->reviveByView);
    VeskSdkListener::OnAdEvent()(AdEventType::RewardAdShowFinished, SaveMePopup::kReviveRewardId, "", 2);
    EXPECT_TRUE(AdStrategy::Instance()->reviveByView);
}

// The revive's analytics place the character and the board by their positions in the catalogues'
// display order, which differ from their stored values.
TEST_F(IngameHud, ARevivesAnalyticsNameTheCharacterAndBoardByTheirPlaceInTheCatalogue) {
    LoadCatalogues();
    PlayerInfo& player = PlayerInfo::Instance();
    const std::vector<Characters::CharacterType>& order = Characters::characterOrder();
    ASSERT_GE(order.size(), 2u);
    const Characters::CharacterType second = order[1];
    ASSERT_NE(static_cast<int>(second), 1) << "a character whose place is not its value";
    player.SetCurrentCharacter(static_cast<int>(second));
    const std::vector<Helmets::HelmType>& boards = Helmets::helmOrder();
    ASSERT_GE(boards.size(), 3u);
    player.SetCurrentHelmet(boards[2]);
    player.SetAmountOfKeys(10);
    StartFromMenu();
    const Ref<SaveMePopup> popup = DieIntoSaveMeOffering(&SaveMePopup::UseKeysBtn);
    ASSERT_TRUE(popup);
    popup->UseKeysBtn->Get<SaveMeButton>()->OnClick();
    ASSERT_EQ(bridge->Events("gt_revive").size(), 1u);
    EXPECT_TRUE(bridge->Events("gt_revive")[0].starts_with(
        "ectype_type,endless,ectype_role_id,1,ectype_board_id,2 ,method,key,lev"))
        << bridge->Events("gt_revive")[0];
}

using PowerupBars = IngameHud;

// Five running power-ups make a fifth slot; the newest sits in slot 0, the rows fill from the bottom
// with the oldest, even slots in the left corner and odd ones in the right; idle slots are parked.
TEST_F(PowerupBars, FivePowerupsFillTheCornersBottomUpWithTheNewestInTheFirstSlot) {
    LoadCatalogues();
    StartFromMenu();
    const Ref<UIPowerupHandler> handler = Hud()->node().GetInChildren<UIPowerupHandler>();
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->slots().size(), std::size_t(UIPowerupHandler::MaxPowerupHelperCount));
    const PropType kinds[] = {PropType::flypack, PropType::supershoes, PropType::coinmagnet,
                              PropType::doubleMultiplier, PropType::helmet};
    for (const PropType kind : kinds) Stats().RegisterPowerup(kind)->timeLeft = 30;
    Step();
    const auto& slots = handler->slots();
    ASSERT_EQ(slots.size(), 5u);
    const int gap = handler->_screenOffset / 4;
    for (int j = 0; j < 5; ++j) {
        SCOPED_TRACE(j);
        const UIPowerupHelper& slot = *slots[static_cast<std::size_t>(j)];
        const int row = (4 - j) / 2;
        const bool left = j % 2 == 0;
        EXPECT_EQ(slot.anchor->side, left ? Anchor::Side::BottomLeft : Anchor::Side::BottomRight);
        const Vec3 at = slot.container->LocalPosition();
        EXPECT_FLOAT_EQ(at.x, left ? slot.getHalfIconBGWidth() + handler->_screenOffset
                                   : -(handler->_screenOffset + slot.getSliderWidth()));
        EXPECT_FLOAT_EQ(at.y, gap * (row + 1) + row * slot.getSliderHeight() + handler->_bottomOffset);
        EXPECT_EQ(slot.showsDoubler(), kinds[4 - j] == PropType::doubleMultiplier);
    }
    EXPECT_FLOAT_EQ(slots[4]->container->LocalPosition().y, 11) << "the lowest row";

    Stats().ClearPowerups();
    Stats().RegisterPowerup(PropType::coinmagnet)->timeLeft = 30;
    Step();
    EXPECT_EQ(slots[0]->container->LocalPosition().y, 11);
    for (std::size_t j = 1; j < slots.size(); ++j)
        EXPECT_EQ(slots[j]->container->LocalPosition(), handler->_offScreenPosition) << j;
}

// The score doubler's slot pulses the multiplier green; when the doubler ends the label takes its own
// colour back, whichever slot the doubler held and whatever takes that slot next.
TEST_F(PowerupBars, TheDoublersPulseEndsWithTheDoubler) {
    LoadCatalogues();
    StartFromMenu();
    const Ref<IngameScreen> hud = Hud();
    for (const bool doublerIsNewest : {false, true}) {
        SCOPED_TRACE(doublerIsNewest);
        Stats().ClearPowerups();
        const PropType order[] = {doublerIsNewest ? PropType::coinmagnet : PropType::doubleMultiplier,
                                  doublerIsNewest ? PropType::doubleMultiplier : PropType::coinmagnet};
        std::shared_ptr<ActiveProp> doubler;
        for (const PropType kind : order) {
            const std::shared_ptr<ActiveProp> prop = Stats().RegisterPowerup(kind);
            prop->timeLeft = 30;
            if (kind == PropType::doubleMultiplier) doubler = prop;
        }
        Wait(0.1f);
        EXPECT_NE(hud->multiplierLabel->color, hud->MULTIPLIER_LABEL_ORIGINAL_COLOR) << "no pulse";
        doubler->timeLeft = 0.001f;
        Wait(0.3f);
        ASSERT_EQ(Stats().GetActivePowerups().size(), 1u);
        EXPECT_EQ(hud->multiplierLabel->color, hud->MULTIPLIER_LABEL_ORIGINAL_COLOR);
    }
}

// When the power-up beside the doubler ends first, the doubler moves to the first slot and goes on
// pulsing: the slot it left, parked, does not keep taking the label's colour back.
TEST_F(PowerupBars, TheDoublersPulseGoesOnWhenTheOtherEndsFirst) {
    LoadCatalogues();
    StartFromMenu();
    const Ref<IngameScreen> hud = Hud();
    Stats().RegisterPowerup(PropType::doubleMultiplier)->timeLeft = 30;
    const std::shared_ptr<ActiveProp> magnet = Stats().RegisterPowerup(PropType::coinmagnet);
    magnet->timeLeft = 30;
    Wait(0.1f);
    magnet->timeLeft = 0.001f;
    Wait(0.2f);
    ASSERT_EQ(Stats().GetActivePowerups().size(), 1u);
    std::set<std::uint32_t> colours;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        const Color c = hud->multiplierLabel->color;
        colours.insert(static_cast<std::uint32_t>(c.r * 255) << 16 |
                       static_cast<std::uint32_t>(c.g * 255) << 8 | static_cast<std::uint32_t>(c.b * 255));
        EXPECT_NE(c, hud->MULTIPLIER_LABEL_ORIGINAL_COLOR) << frame;
    }
    EXPECT_GT(colours.size(), 5u) << "the label pulses";
}

// A hoverboard cooling down after it ran out has no bar, and its icon pulses grey and white twice a
// second; a running one shows its bar in white.
TEST_F(PowerupBars, ACoolingHoverboardPulsesWithoutABar) {
    LoadCatalogues();
    StartFromMenu();
    const Ref<UIPowerupHandler> handler = Hud()->node().GetInChildren<UIPowerupHandler>();
    UIPowerupHelper& slot = *handler->slots().front();
    struct Case {
        float timeLeft;
        bool bar;
        float red;  // Of the icon and its back.
    };
    for (const Case c :
         {Case{5, true, 1}, Case{-0.25f, false, 0.5f}, Case{-0.5f, false, 1}, Case{-0.125f, false, 0.75f}}) {
        SCOPED_TRACE(c.timeLeft);
        slot.SetPowerupSlot(std::make_shared<ActiveProp>(ActiveProp{PropType::helmet, c.timeLeft, 0}));
        EXPECT_EQ(slot.slider->node().ActiveSelf(), c.bar);
        EXPECT_NEAR(slot.icon->color.r, c.red, 0.01f);
        EXPECT_NEAR(slot.iconBG->color.r, c.red, 0.01f);
    }
}

using RunStartOffers = IngameHud;

// What is in stock slides in by itself once the intro ends, with the finger on the head start the
// first time; five seconds later the offers are parked again. A head start used from its offer starts
// the boost, spends one, counts and reports it, and the finger is not shown again.
TEST_F(RunStartOffers, SlideInAfterTheIntroForFiveSecondsAndAHeadStartTakesOneFromTheStock) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.IncreaseUpgradeAmount(PropType::headstart2000,
                                 2 - player.GetUpgradeAmount(PropType::headstart2000));
    player.IncreaseUpgradeAmount(PropType::scorebooster, 1 - player.GetUpgradeAmount(PropType::scorebooster));
    player.SetHasHeadStartTutorial(false);
    const auto canTap = [](const char* name) { return TouchDispatch::Instance().TapPoint(name).has_value(); };
    StartFromMenu();
    const Ref<SlideinPowerupHelper> offers = Hud()->slideinPowerupHelper;
    StepUntil([&] { return canTap("headstart") && canTap("scorebooster"); }, 3);
    EXPECT_TRUE(canTap("headstart"));
    EXPECT_TRUE(canTap("scorebooster"));
    ASSERT_TRUE(offers->tutorialRoot);
    StepUntil([&] { return offers->tutorialRoot->ActiveSelf(); }, 4);
    EXPECT_TRUE(offers->tutorialRoot->ActiveSelf()) << "the finger on the head start, once it is in";
    Wait(5);
    EXPECT_FALSE(canTap("headstart"));
    EXPECT_FALSE(canTap("scorebooster"));

    // Shown again, as at the next run's start.
    int boosts = 0;
    struct Spy : Tracked {
    } spy;
    game->OnTurboHeadstartInput.Subscribe(&spy, [&boosts] { ++boosts; });
    offers->ShowPowerups();
    Wait(1);
    bridge->calls.clear();
    TapButton("headstart");
    EXPECT_EQ(boosts, 1);
    EXPECT_EQ(player.GetUpgradeAmount(PropType::headstart2000), 1);
    EXPECT_TRUE(player.hasHeadStartTutorial());
    EXPECT_FALSE(offers->tutorialRoot && offers->tutorialRoot->ActiveSelf());
    EXPECT_THAT(bridge->Events("gt_cost_item"),
                ElementsAre("item_type,powerup,item_name,headstart2000,method,ingame,item_num,1,lev," +
                            std::to_string(player.amountOfLevel())));
    Wait(1);
    EXPECT_FALSE(canTap("headstart")) << "once per slide-in";
}

// A crash while the offers are up parks them before the save-me popup shows.
TEST_F(RunStartOffers, ACrashParksThem) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.IncreaseUpgradeAmount(PropType::scorebooster, 1 - player.GetUpgradeAmount(PropType::scorebooster));
    StartFromMenu();
    StepUntil([] { return TouchDispatch::Instance().TapPoint("scorebooster").has_value(); }, 3);
    const Ref<SlideinPowerupButton> button = Hud()->slideinPowerupHelper->powerupButtons[1];
    ASSERT_TRUE(button->touchable());
    DieOnATrain();
    EXPECT_FALSE(button->touchable()) << "parked as the runner dies";
    EXPECT_NE(screens->GetCurrentPopupName(), "SaveMePopup");
    EXPECT_EQ(player.GetUpgradeAmount(PropType::scorebooster), 1);
}

using SaveMe = IngameHud;

// Which way back the popup offers, first match wins: a free revive while the character has one left
// (used up by being offered), else a video with a network (alone and centred at the first price,
// beside the gem button once a revive was bought), else the gems alone, centred.
TEST_F(SaveMe, OffersAFreeReviveThenAVideoThenGems) {
    struct Case {
        const char* what;
        int freeRevives;
        bool video, network;
        int price;
        bool free, watch, keys;
    };
    const Case cases[] = {
        {"after a revive", 0, true, true, 4, false, true, true},
        {"a free revive left", 1, true, true, 2, true, false, false},
        {"the first paid revive", 0, true, true, 2, false, true, false},
        {"no network", 0, true, false, 4, false, false, true},
        {"no video", 0, false, true, 2, false, false, true},
    };
    std::optional<float> rowY;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFromMenu();
        Stats().SetReviveCount(c.freeRevives);
        while (SaveMeManager::GetNumberOfKeysToSaveMe() < c.price) SaveMeManager::IncrementNumberOfUsedKeys();
        bridge->answers["hasRewardAd"] = c.video;
        ProfileServices::Instance().hasNetwork = [network = c.network] { return network; };
        DieOnATrain();
        StepUntil([this] { return screens->GetCurrentPopupName() == "SaveMePopup"; }, 5);
        ASSERT_EQ(screens->GetCurrentPopupName(), "SaveMePopup");
        const Ref<SaveMePopup> popup = screens->GetScreenFromCache("SaveMePopup").As<SaveMePopup>();
        EXPECT_EQ(popup->FreeBtn->ActiveSelf(), c.free);
        EXPECT_EQ(popup->WatchVideoBtn->ActiveSelf(), c.watch);
        EXPECT_EQ(popup->UseKeysBtn->ActiveSelf(), c.keys);
        EXPECT_EQ(Stats().reviveCount(), 0) << "an offered free revive is used up";
        const float watchX = popup->WatchVideoBtn->LocalPosition().x;
        const float keysX = popup->UseKeysBtn->LocalPosition().x;
        if (c.watch && c.keys) {
            EXPECT_LT(watchX, 0);
            EXPECT_GT(keysX, 0);
            rowY = popup->WatchVideoBtn->LocalPosition().y;
        } else if (c.watch || c.keys) {
            const Ref<Node> alone = c.watch ? popup->WatchVideoBtn : popup->UseKeysBtn;
            EXPECT_FLOAT_EQ(alone->LocalPosition().x, 0) << "centred";
            if (rowY) {
                EXPECT_FLOAT_EQ(alone->LocalPosition().y, *rowY) << "at its own height";
            }
        }
        if (c.keys) {
            EXPECT_EQ(popup->UseKeysBtn->Get<SaveMeButton>()->saveMePrice->text(), std::to_string(c.price));
        }
        // Let it run out, and go back to the menu for the next case.
        StepUntil([this] { return screens->GetTopScreenName() == "GameoverUI"; }, 12);
        ASSERT_EQ(screens->GetTopScreenName(), "GameoverUI");
        EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);
        StepUntil([] { return TouchDispatch::Instance().TapPoint("menu").has_value(); }, 6);
        TapButton("menu");
        StepUntil([this] { return screens->GetTopScreenName() == "FrontUI"; }, 3);
        ASSERT_EQ(screens->GetTopScreenName(), "FrontUI") << screens->GetCurrentPopupName();
        ProfileServices::Instance().hasNetwork = nullptr;
    }
}

// The close button takes no tap in the popup's first second, nor the gem button in its last; short of
// gems, the gem button opens the shop's offer of gems over the popup and spends nothing.
TEST_F(SaveMe, TheCloseAndGemButtonsKeepTheirLocksAndShortOfGemsNothingIsSpent) {
    bridge->answers["hasRewardAd"] = false;
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfKeys(3);
    StartFromMenu();
    SaveMeManager::IncrementNumberOfUsedKeys();  // 4
    const Ref<SaveMePopup> popup = DieIntoSaveMeOffering(&SaveMePopup::UseKeysBtn);
    ASSERT_TRUE(popup);
    const Ref<SaveMeCancelButton> close = popup->node().GetInChildren<SaveMeCancelButton>();
    ASSERT_TRUE(close);
    close->OnClick();
    Step();
    EXPECT_EQ(screens->GetCurrentPopupName(), "SaveMePopup") << "a tap in the first second";

    popup->UseKeysBtn->Get<SaveMeButton>()->OnClick();
    Step();
    EXPECT_EQ(player.amountOfKeys(), 3);
    EXPECT_TRUE(SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME());
    EXPECT_NE(screens->GetCurrentPopupName(), "SaveMePopup") << "the offer of gems comes over it";
    screens->ClosePopup();
    StepUntil([this] { return screens->GetCurrentPopupName() == "SaveMePopup"; }, 1);
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME() = false;

    player.SetAmountOfKeys(10);
    StepUntil([&] { return popup->getAnimationTimeLeft() < 0.5f; }, 12);
    ASSERT_EQ(screens->GetCurrentPopupName(), "SaveMePopup");
    popup->UseKeysBtn->Get<SaveMeButton>()->OnClick();
    EXPECT_EQ(player.amountOfKeys(), 10) << "a gem tap in the last second";
    StepUntil([this] { return screens->GetTopScreenName() == "GameoverUI"; }, 2);
    EXPECT_EQ(screens->GetTopScreenName(), "GameoverUI");
    EXPECT_EQ(player.amountOfKeys(), 10);
}

using NumberSprites = AppTest;

// The sign stands at the origin and the digits follow it; three digits overlap by ten pixels at
// each joint.
TEST_F(NumberSprites, OneTwoOrThreeDigitsFollowTheSign) {
    Node& root = Node::Create("number");
    NumberSprite& number = root.Add<NumberSprite>();
    const auto add = [&root](const char* name, float width) {
        Sprite& sprite = root.AddChild(name).Add<Sprite>();
        sprite.size = {width, 50};
        return Ref<Sprite>(sprite);
    };
    number.x = add("x", 40);
    number.num1 = add("units", 30);
    number.num2 = add("tens", 30);
    number.num3 = add("hundreds", 30);
    struct Case {
        int number;
        std::vector<std::pair<std::string, float>> shown;  // Units, tens, hundreds: name and x.
    };
    for (const Case& shown : {Case{7, {{"A_sz7", 40}}}, Case{42, {{"A_sz2", 70}, {"A_sz4", 40}}},
                              Case{105, {{"A_sz5", 70}, {"A_sz0", 50}, {"A_sz1", 30}}}}) {
        SCOPED_TRACE(shown.number);
        number.SetLevelNumber(shown.number);
        const Ref<Sprite> digits[] = {number.num1, number.num2, number.num3};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(digits[i]->Enabled(), i < shown.shown.size());
            if (i >= shown.shown.size()) continue;
            EXPECT_EQ(digits[i]->spriteName, shown.shown[i].first);
            EXPECT_FLOAT_EQ(digits[i]->node().LocalPosition().x, shown.shown[i].second);
        }
    }
}

class GameOverAds : public IngameHud {
protected:
    // Dies on a train, declines the revive once its close button takes a touch, and gives the results.
    Ref<GameOverScreen> DieAndDeclineTheRevive() {
        DieOnATrain();
        StepUntil([this] { return screens->GetCurrentPopupName() == "SaveMePopup"; }, 5);
        Wait(1.2f);
        SaveMeCancelButton::CloseSaveMe();
        StepUntil([this] { return screens->GetTopScreenName().value_or("") == "GameoverUI"; }, 3);
        EXPECT_EQ(screens->GetTopScreenName().value_or(""), "GameoverUI");
        return screens->GetScreenFromCache("GameoverUI").As<GameOverScreen>();
    }

    // The same, and on to the lower panel's payout buttons.
    Ref<GameOverScreen> ReachThePayout() {
        const Ref<GameOverScreen> over = DieAndDeclineTheRevive();
        if (!over) return over;
        StepUntil([over] { return over->selectUI->downGo->ActiveInHierarchy(); }, 8);
        Wait(1);
        return over;
    }
};

// The multiplied payout's video button is announced with its placement as the results come, and
// takes no touch until the lower panel offers it.
TEST_F(GameOverAds, ThePayoutsVideoButtonIsAnnouncedUntouchableWithTheResults) {
    StartFromMenu();
    GameStats::Instance().SetCoins(30);
    DieOnATrain();
    StepUntil([this] { return screens->GetCurrentPopupName() == "SaveMePopup"; }, 5);
    Wait(1.2f);
    bridge->calls.clear();
    SaveMeCancelButton::CloseSaveMe();
    StepUntil([this] { return screens->GetTopScreenName().value_or("") == "GameoverUI"; }, 3);
    ASSERT_EQ(screens->GetTopScreenName().value_or(""), "GameoverUI");
    Step();
    const std::vector<std::string> shown = bridge->Events("gt_ad_button_show");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].starts_with("ad_type,videoad,ad_position,doublecoin,ad_reason,gameoverscreen,"))
        << shown[0];
    const Ref<GameOverScreen> over = screens->GetScreenFromCache("GameoverUI").As<GameOverScreen>();
    EXPECT_FALSE(over->m_checkrewardvideo->btn_collider->Enabled());
    StepUntil([over] { return over->selectUI->downGo->ActiveInHierarchy(); }, 8);
    Wait(0.5f);
    EXPECT_TRUE(over->m_checkrewardvideo->btn_collider->Enabled());
}

// The results get their own banner, counted under the game over's placement, and it goes with them.
TEST_F(GameOverAds, TheResultsShowTheirBannerAndCountItsEvents) {
    StartFromMenu();
    const Ref<GameOverScreen> over = DieAndDeclineTheRevive();
    ASSERT_TRUE(over);
    Wait(1);
    EXPECT_TRUE(over->showsBanner());
    bridge->calls.clear();
    over->RewardAdSuc(AdEventType::AdLoadCompleted, 0, "", VeskSdk::ADTYPE_BANNER);
    over->RewardAdSuc(AdEventType::AdShown, 0, "", VeskSdk::ADTYPE_NATIVE);
    EXPECT_THAT(bridge->Events("gt_ad_send"),
                ElementsAre("ad_type,bannerad,ad_position,gameover,ad_reason,gameover,ad_reasonid,0"));
    EXPECT_TRUE(bridge->Events("gt_ad_show").empty());
    over->LooseFocus();
    over->GainFocus();
    over->Hide();
    EXPECT_EQ(bridge->Named("closeBanner").size(), 2u);
    EXPECT_EQ(bridge->Named("showBanner").size(), 1u);
}

// The first multiplied payout of a profile's life asks first, with "do not remind me" already ticked;
// left ticked, the next tap asks for the video at once, and unticked, the question comes back.
TEST_F(GameOverAds, TheFirstPayoutAsksFirstWithTheReminderTickedAndThenOnlyWhenUnticked) {
    bridge->answers["hasRewardAd"] = true;
    PlatformScreens::Instance().checkNetwork = [] { return true; };
    PlayerInfo& player = PlayerInfo::Instance();
    ASSERT_TRUE(player.firstGameOverNoRemind());
    ASSERT_FALSE(player.gameOverDoubleConfirmNoRemind());
    StartFromMenu();
    GameStats::Instance().SetCoins(30);
    const Ref<GameOverScreen> over = ReachThePayout();
    ASSERT_TRUE(over);
    const auto tapPayout = [&] {
        over->selectUI->OnDoubleClick();
        Wait(0.4f);
        const std::string popup = screens->GetCurrentPopupName();
        screens->ClosePopup();
        Wait(0.4f);
        return popup;
    };

    over->selectUI->OnDoubleClick();
    Wait(0.4f);
    ASSERT_EQ(screens->GetCurrentPopupName(), "ConfirmPopup");
    const Ref<GameOverDoubleConfirmPopup> confirm =
        screens->GetScreenFromCache("ConfirmPopup").As<GameOverDoubleConfirmPopup>();
    EXPECT_TRUE(confirm->toggle->value());
    EXPECT_FALSE(player.firstGameOverNoRemind());
    screens->ClosePopup();
    Wait(0.4f);
    EXPECT_EQ(tapPayout(), "VideoLoadingPopup");

    player.SetGameOverDoubleConfirmNoRemind(false);  // As unticking the box does.
    EXPECT_EQ(tapPayout(), "ConfirmPopup");
    EXPECT_FALSE(confirm->toggle->value()) << "no longer ticked for the player";
}

// The payout button shrinks away once its video is asked for; the next game over brings it back
// whole, its video look's pulse notwithstanding.
TEST_F(GameOverAds, ThePayoutButtonIsWholeAgainAtTheNextGameOver) {
    bridge->answers["hasRewardAd"] = true;
    PlatformScreens::Instance().checkNetwork = [] { return true; };
    PlayerInfo::Instance().SetGameOverDoubleConfirmNoRemind(true);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        StartFromMenu();
        Wait(3);  // Past the intro of this run, whatever the last one left.
        GameStats::Instance().SetCoins(30);
        const Ref<GameOverScreen> over = ReachThePayout();
        ASSERT_TRUE(over);
        const Ref<Node> payout = Ref<Node>(over->selectUI->doubleViewGo->node());
        EXPECT_GT(payout->LocalScale().x, 0.9f);
        over->selectUI->OnDoubleClick();
        Wait(0.5f);
        EXPECT_LT(payout->LocalScale().x, 0.1f) << "it shrank away once the video was asked for";
        for (int i = 0; i < 4 && !screens->GetCurrentPopupName().empty(); ++i) {
            screens->ClosePopup();
            Wait(0.4f);
        }
        screens->SwitchScreen("FrontUI");
        Wait(1);
    }
}

}  // namespace
}  // namespace game
