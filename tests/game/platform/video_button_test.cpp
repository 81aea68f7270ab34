#include "desktop/sdk/stand_in_sdk.h"
#include "engine/widgets/widgets.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/platform/check_reward_video.h"
#include "game/platform/platform_screens.h"
#include "game/platform/restore_purchase_helper.h"
#include "game/platform/video_loading_popup.h"
#include "platform_fixture.h"

namespace game {
namespace {

using State = Globals::RewardVideoState;
using desktop::StandInSdk;

// The shop's free reward panel with its video button, and a popup controller that opens the loading
// popup on a node of its own.
class VideoButton : public RunTest {
protected:
    VideoButton() {
        PlatformScreens& screens = PlatformScreens::Instance();
        screens.pushPopup = [this](std::string_view name) {
            pushed.emplace_back(name);
            // Other popups are noted by name but not built; popup refers to the latest loading
            // popup, so tests can read its delay and frame count.
            if (name != VideoLoadingPopup::kName) return;
            popup = Node::Create("VideoLoadingPopup").Add<VideoLoadingPopup>();
            popup->Show();
        };
        screens.closePopup = [this](std::string_view name) {
            closed.emplace_back(name);
            // The close is recorded even with no popup open. Hiding comes before destroying, while
            // the component still exists.
            if (name == VideoLoadingPopup::kName && popup) {
                popup->Hide();
                popup->node().Destroy();
            }
        };
        screens.noFreeViewMessage = [this] { ++noVideoMessages; };

        // Wired before it wakes, as a template would.
        Node& panel = Node::Instantiate(
            [](Node& node) {
                Node& go = node.AddChild("Go");
                auto& video = go.Add<CheckRewardVideo>();
                video.videobtn_normal = go.AddChild("normal");
                video.videobtn_loading = go.AddChild("loading");
                video.videobtn_nonetworking = go.AddChild("nonetworking");
                video.btn_collider = go.Add<Button>();
                auto& panelHelper = node.Add<RestorePurchaseHelper>();
                panelHelper.m_checkrewardvideo = video;
                panelHelper.btnGo = video.btn_collider;
            },
            "FreeRewardPanel");
        helper = panel.Get<RestorePurchaseHelper>();
        button = helper->m_checkrewardvideo;
    }

    void UseStandIn() {
        standIn = std::make_shared<StandInSdk>(AppConfig{}, dataDirectory.Path());
        standIn->drawsCards = false;
        VeskSdk::Instance().SetBridge(standIn);
        VeskSdk::Instance().Init();
    }

    // Coins and gems won so far, in free-video units.
    int Rewards() const {
        // One unit is 400 coins or 2 gems, so a payout of either kind reads as 1: 400 / 400 + 0 /
        // 2. Whole-number division drops the rest, so 399 coins would read as 0.
        const PlayerInfo& profile = PlayerInfo::Instance();
        return (profile.amountOfCoins() - coins) / 400 + (profile.amountOfKeys() - gems) / 2;
    }

    std::vector<std::string> pushed, closed;
    int noVideoMessages = 0;
    Ref<CheckRewardVideo> button;
    Ref<RestorePurchaseHelper> helper;
    Ref<VideoLoadingPopup> popup;
    std::shared_ptr<StandInSdk> standIn;
    // These initialisers run before the constructor's body, so the balances are noted before the
    // panel exists.
    int coins = PlayerInfo::Instance().amountOfCoins();
    int gems = PlayerInfo::Instance().amountOfKeys();
};

TEST_F(VideoButton, AFinishedVideoPaysTheShopRewardOnceAndASkippedOrFailedOneNothing) {
    struct Case {
        StandInSdk::VideoOutcome outcome;
        int rewards;
    };
    UseStandIn();
    for (const Case& c : {Case{StandInSdk::VideoOutcome::Finish, 1}, Case{StandInSdk::VideoOutcome::Skip, 0},
                          Case{StandInSdk::VideoOutcome::Fail, 0}}) {
        standIn->scriptedVideo = c.outcome;
        const auto videosAsked = [this] {
            return std::count_if(standIn->Calls().begin(), standIn->Calls().end(),
                                 [](const auto& call) { return call.operation == "showRewardAd"; });
        };
        const auto asked = videosAsked();
        // The first case pays; without a new starting balance its reward would still be counted in
        // the Skip and Fail cases, which expect 0.
        coins = PlayerInfo::Instance().amountOfCoins();
        gems = PlayerInfo::Instance().amountOfKeys();
        closed.clear();
        helper->OnFreeRewardClick();
        ASSERT_TRUE(popup);
        // The wait is at least 10 frames and under 60, so the 70 frames stepped below outlast it
        // and leave time for the outcome to come back.
        EXPECT_GE(popup->delay, 10);
        EXPECT_LT(popup->delay, 60);
        EXPECT_EQ(VideoLoadingPopup::Latest().rewardId, RestorePurchaseHelper::kRewardId);
        Step(70);
        EXPECT_EQ(videosAsked(), asked + 1);
        EXPECT_EQ(Rewards(), c.rewards);
        EXPECT_THAT(closed, testing::ElementsAre(VideoLoadingPopup::kName)) << "the advert began or failed";
        EXPECT_FALSE(game->closePopupOnAdEvent);
        Step(10);
        EXPECT_EQ(Rewards(), c.rewards) << "paid once only";
    }
}

TEST_F(VideoButton, TheClickFollowsTheButtonsState) {
    auto bridge = std::make_shared<RecordingBridge>();
    VeskSdk::Instance().SetBridge(bridge);
    VeskSdk::Instance().Init();

    button->ClickClose();
    EXPECT_EQ(button->ClickCheckVideoState(), State::None) << "ignored until refreshed";
    button->RefreshvideoBtn("");
    EXPECT_EQ(button->ClickCheckVideoState(), State::Hasvideo) << "even with no video loaded";
    EXPECT_TRUE(button->videobtn_normal->ActiveSelf());
    EXPECT_FALSE(button->videobtn_loading->ActiveSelf());

    // Asked again: no network and no advert shows the message and stays, to ask again next time.
    PlatformScreens::Instance().checkNetwork = [] { return false; };
    button->CurRewardVideoState = State::CheckVideoAndADNO;
    EXPECT_EQ(button->ClickCheckVideoState(), State::None);
    EXPECT_EQ(noVideoMessages, 1);
    EXPECT_EQ(button->CurRewardVideoState, State::CheckVideoAndADNO);

    // An interstitial in the video's place: the panel pays when it closes, once. Its click is reported
    // under the placement's label and the general ad-unit code of the settings.
    PlatformScreens::Instance().checkNetwork = [] { return true; };
    bridge->answers["hasFull"] = true;
    AppConfig::Instance().shopFreeVideoLabel = "shop free";
    AppConfig::Instance().generalAdCodeId = "77";
    // The button still holds CheckVideoAndADNO from the click before. With the network back and
    // hasFull answered true, the check now leads to an interstitial.
    helper->OnFreeRewardClick();
    EXPECT_TRUE(button->clickVideoBtn);
    EXPECT_THAT(bridge->Events("gt_ad_button_click"),
                testing::ElementsAre(fmt::format("ad_type,videoad,ad_position,restore,ad_reason,shopscreen,"
                                                 "ad_reasonid,0,ad_position_type,shop free,code_id,77,lev,{}",
                                                 PlayerInfo::Instance().amountOfLevel())));
    EXPECT_EQ(VideoLoadingPopup::Latest().adType, VeskSdk::ADTYPE_INTERTITIAL);
    // Sent twice on purpose: the first close pays one unit, the second must add nothing. Nothing
    // was paid earlier in this test, so the balances noted by the fixture still serve as the
    // start.
    VeskSdkListener::Instance()->Receive("onFullAdClosed", "passlevel");
    VeskSdkListener::Instance()->Receive("onFullAdClosed", "passlevel");
    EXPECT_EQ(Rewards(), 1);
    // Another owner's video pays nothing here.
    VeskSdkListener::Instance()->Receive("onReceiveReward", "0|6");
    EXPECT_EQ(Rewards(), 1);
}

TEST_F(VideoButton, TheLoadingPopupWaitsOutThePauseAndGivesUpAfterItsFrames) {
    auto bridge = std::make_shared<RecordingBridge>();
    VeskSdk::Instance().SetBridge(bridge);
    VeskSdk::Instance().Init();
    StartRun();
    // Paused before the popup is asked for, so no frame is counted ahead of the pause.
    game->TriggerPause(true);
    VideoLoadingPopup::Request(VeskSdk::ADTYPE_VIDEO, 18, "video_box", "watchfreeviewpopup");
    Step(100);
    EXPECT_EQ(popup->frame, 0) << "the count halts while the run is paused";
    EXPECT_TRUE(bridge->Named("showRewardAd").empty());
    game->TriggerPause(false);
    // The count stood at 0 through the pause, so the delay plus one frame is enough to bring the
    // single showRewardAd call.
    Step(popup->delay + 1);
    EXPECT_EQ(bridge->Named("showRewardAd").size(), 1u);
    EXPECT_THAT(bridge->Events("gt_ad_request"),
                testing::ElementsAre(
                    "ad_type,videoad,ad_position,video_box,ad_reason,watchfreeviewpopup,ad_reasonid,0"));
    // The test sends no answer to the request, so the popup has to close by its own frame limit,
    // which 1800 more frames go past.
    Step(1800);
    EXPECT_THAT(closed, testing::ElementsAre(VideoLoadingPopup::kName));

    // Waiting for a clip ends with the recorder's answer.
    closed.clear();
    VideoLoadingPopup::Request(0, 0, "share", "gameover");
    // No frame is stepped after this, so the popup must close within the listener's call.
    VeskSdkListener::Instance()->Receive("onRecordingStoped", "/clips/c.avi");
    EXPECT_THAT(closed, testing::ElementsAre(VideoLoadingPopup::kName));
}

}  // namespace
}  // namespace game
