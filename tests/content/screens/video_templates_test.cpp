#include "content/content.h"
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "desktop/sdk/stand_in_sdk.h"
#include "engine/host/input.h"
#include "engine/host/preferences.h"
#include "engine/render/camera.h"
#include "game/core/load_scene.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/core/strings.h"
#include "game/platform/check_reward_video.h"
#include "game/platform/record_help.h"
#include "game/platform/vesk_sdk.h"
#include "game/run/game.h"
#include "game/ui/reward_fly.h"
#include "game/ui/ui_screen_controller.h"
#include "support/interface_test.h"
#include "support/png_file.h"

namespace content {
namespace {

// The shop's free reward panel over the game's interface, with the desktop SDK behind it.
class VideoTemplates : public InterfaceTest {
protected:
    VideoTemplates() {
        screens = UIScreenController::Instance().Get();
        sdk = std::make_shared<desktop::StandInSdk>(AppConfig{}, dataDirectory.Path());
        VeskSdk::Instance().SetBridge(sdk);
        VeskSdk::Instance().Init();
        // The run controller closes the loading popup as the advert begins.
        Node::Create("game").Add<Game>();

        UiRoot::Instance()->node().InstantiateChild(
            [](Node& sheet) {
                style::AddScreenPanel(sheet, depth::Screen);
                BuildShopFreeRewardPanel(sheet);
            },
            "sheet");
        Step();
    }

    // The run's record panel over the interface, for a player past the tutorial to whom recording
    // has been shown.
    Node& RecordPanel() {
        Game::Instance()->firstrecordshowed = true;
        PlayerInfo::Instance().SetTutorialStep(3);
        return UiRoot::Instance()->node().InstantiateChild(
            [](Node& root) {
                style::AddScreenPanel(root, depth::Screen + 5);
                BuildRecordPanel(root);
            },
            "record");
    }

    Image Shot(const std::string& name) {
        Camera& sky = Node::Create("sky").Add<Camera>();
        sky.clear = Camera::Clear::SolidColor;
        sky.background = Color::Hex(0x5FB4F5);
        sky.cullingMask = 0;
        Image image = Draw(540, 960);
        if (const auto directory = PictureDirectory()) WritePng(image, *directory / (name + ".png"));
        return image;
    }

    void Tap(const std::string& name) {
        const std::optional<Vec2> at = TouchDispatch::Instance().TapPoint(name);
        ASSERT_TRUE(at) << name << " cannot be tapped";
        Input::Instance().Press(*at);
        Step();
        Input::Instance().Release(*at);
        Step();
    }

    int Won() const {
        const PlayerInfo& profile = PlayerInfo::Instance();
        return (profile.amountOfCoins() - coins) / 400 + (profile.amountOfKeys() - gems) / 2;
    }

    UIScreenController* screens = nullptr;
    std::shared_ptr<desktop::StandInSdk> sdk;
    int coins = PlayerInfo::Instance().amountOfCoins();
    int gems = PlayerInfo::Instance().amountOfKeys();
};

TEST_F(VideoTemplates, TheShopPanelsVideoWaitsPlaysAndPaysOnce) {
    Shot("shop_free_reward_panel");
    Tap("FreeRewardVideo");
    EXPECT_EQ(screens->GetCurrentPopupName(), "VideoLoadingPopup");
    Wait(0.3f);
    Shot("video_loading_popup");
    Wait(1.2f);  // The request goes out within a second; the card comes up.
    EXPECT_EQ(sdk->Showing(), "video");
    EXPECT_NE(screens->GetCurrentPopupName(), "VideoLoadingPopup") << "closed as the video began";
    Wait(desktop::StandInSdk::kVideoSeconds + 0.5f);
    EXPECT_EQ(Won(), 1);
    Wait(2);
    EXPECT_EQ(Won(), 1);

    // Skipped on its card: nothing.
    screens->ClosePopup();
    Wait(0.5f);
    Tap("FreeRewardVideo");
    Wait(1.2f);
    ASSERT_EQ(sdk->Showing(), "video");
    sdk->Answer("skip");
    Wait(1);
    EXPECT_EQ(Won(), 1);
}

}  // namespace
}  // namespace content

namespace content {
namespace {

using RecordTemplate = VideoTemplates;

// The record panel of a run where recording is unlocked, with its guide dialog open.
TEST_F(RecordTemplate, TheRecordPanelOffersTheShareRewardAndExplainsThePermission) {
    const Ref<RecordHelp> help = RecordPanel().GetInChildren<RecordHelp>();
    help->Init();
    help->Show();
    for (int frame = 0; frame < 40; ++frame) {  // As the in-run screen steps it.
        Step();
        help->OnUpdate();
    }
    EXPECT_EQ(help->animatingState, RecordHelp::AnimatingState::OnScreen);
    Shot("record_panel");
    Tap("RecordGuide");
    EXPECT_TRUE(help->Showrecordingguidedlg->ActiveSelf());
    Time::SetScale(1);  // So the picture's frame is drawn settled.
    Shot("record_guide");
    Tap("guide_ok");
    EXPECT_FALSE(help->Showrecordingguidedlg->ActiveSelf());
    EXPECT_TRUE(Preferences::HasKey("firstrequestphotowritepermit_pro")) << "the settings toggle may show";
    Tap("RecordButton");
    EXPECT_TRUE(sdk->CalledWith("startRecording"));
}

}  // namespace
}  // namespace content

namespace content {
namespace {

using VideoButtonLooks = VideoTemplates;

// The video button's three looks side by side: usable, waiting, and offline in the disabled cyan.
TEST_F(VideoButtonLooks, UsableWaitingAndOffline) {
    std::vector<Ref<CheckRewardVideo>> buttons;
    UiRoot::Instance()->node().InstantiateChild(
        [&buttons](Node& sheet) {
            style::AddScreenPanel(sheet, depth::Screen + 5);
            Node& panel = style::AddPanelFrame(sheet, "looks", {560, 520}, {0, -330, 0});
            for (int i = 0; i < 3; ++i)
                buttons.emplace_back(AddVideoButton(panel, "look" + std::to_string(i), "Watch", {340, 110},
                                                    {0, 150 - i * 150.0f, 0}));
        },
        "looks");
    Step();
    buttons[0]->ShowSpecail();
    buttons[1]->ShowSpecail();
    buttons[1]->videobtn_normal->SetActive(false);
    buttons[1]->videobtn_loading->SetActive(true);
    ProfileServices::Instance().hasNetwork = [] { return false; };
    buttons[2]->ShowSpecail();
    Wait(0.3f);
    Shot("video_button_looks");
    EXPECT_TRUE(buttons[2]->videobtn_nonetworking->ActiveSelf());
    EXPECT_FALSE(buttons[2]->btn_collider->Enabled()) << "offline, it takes no taps";
    ProfileServices::Instance().hasNetwork = nullptr;
}

}  // namespace
}  // namespace content

namespace content {
namespace {

using RecordIntro = VideoTemplates;

// The first run with recording unlocked: the intro holds the run, then its icon flies to the button.
TEST_F(RecordIntro, HoldsTheRunThenFliesItsIconToTheRecordButton) {
    const Ref<RecordHelp> help = RecordPanel().GetInChildren<RecordHelp>(Search::IncludeInactive);
    ASSERT_TRUE(help && help->flyHelper && help->flycoin);
    help->Init();
    help->showrecordingicon();
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    Shot("record_intro");
    Wait(3.4f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(help->Showrecordingicondlg->Find("Tween")->ActiveSelf());
    EXPECT_TRUE(help->flyHelper->item->ActiveSelf()) << "the icon is on its way";
    Shot("record_intro_flight");
    Wait(1.2f);
    EXPECT_FALSE(help->flyHelper->item->ActiveSelf());
    EXPECT_TRUE(help->node().ActiveSelf()) << "the panel takes the icon's place";
    EXPECT_FALSE(help->Showrecordingicondlg->ActiveSelf());
    Shot("record_intro_landed");
}

}  // namespace
}  // namespace content
