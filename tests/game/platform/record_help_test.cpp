/*
 * Drives the in-run record panel against a bridge that answers from a table, and checks both what
 * the player sees and what is asked of the SDK. The fixture builds the panel's nodes by hand,
 * starts a run, and then steps game and panel together, so that intro and clip lengths are
 * measured through the panel's own updates. The tests set the bridge's answers first, act through
 * the panel's methods or a listener message, and then read the recorded calls, the game's record
 * result and the time scale.
 */
#include "game/platform/record_help.h"

#include "engine/host/preferences.h"
#include "engine/widgets/widgets.h"
#include "game/core/global_init.h"
#include "game/economy/tasks_manager.h"
#include "game/ui/reward_fly.h"
#include "platform_fixture.h"

namespace game {
namespace {

// The in-run record panel during a run, with a recorder that answers from a table.
class RecordPanel : public PlatformTest {
protected:
    RecordPanel() {
        // Permission is granted by default. The test of a missing permission overwrites this
        // answer before it shows the panel.
        bridge->answers["hasPhotoWritePermission"] = true;
        Settings::SetOptionRecord(true);
        PlayerInfo::Instance().SetTutorialStep(3);
        Node& panelNode = Node::Instantiate(
            [](Node& node) {
                auto& help = node.Add<RecordHelp>();
                help.recordingGo = node.AddChild("recording");
                help.ShowGoSettingPagedlg = node.AddChild("settings");
                // Starts hidden, so that finding it active later proves that the tap opened it.
                help.ShowGoSettingPagedlg->SetActive(false);
                help.target = node.AddChild("target");
                help.onScreen = {0, 0, 0};
                help.offScreen = {-300, 0, 0};
                Node& num = node.AddChild("num");
                help.rewardLabel = num.Add<Label>();
            },
            "RecordPanel");
        panel = panelNode.Get<RecordHelp>();
        panel->Init();
        StartRun();
        game->firstrecordshowed = true;
        TasksManager::Instance().SetInRun(true);
    }

    // Steps the panel as the in-run screen does.
    void Run(float seconds) {
        // OnUpdate is called by hand after each game step. The loop goes on until the summed
        // frames reach the asked time, so the time covered is rounded up to a whole frame.
        for (float t = 0; t < seconds; t += kFrame) {
            Step();
            panel->OnUpdate();
        }
    }

    Ref<RecordHelp> panel;
};

// Once per installation: the game stands still for three seconds of real time while the intro
// shows, then the icon flies to the panel and the panel takes its place.
TEST_F(RecordPanel, TheIntroHoldsTheRunThenFliesTheIconToThePanel) {
    Node& intro = panel->node().AddChild("intro");
    // Both children begin inactive, so the checks after the call show that showrecordingicon
    // turned them on.
    intro.AddChild("Tween").SetActive(false);
    intro.AddChild("0Background").SetActive(false);
    intro.SetActive(false);
    panel->Showrecordingicondlg = intro;
    Node& flight = Node::Create("flight");
    FlyHelper& fly = flight.Add<FlyHelper>();
    fly.item = flight.AddChild("icon");
    fly.start = flight.AddChild("from");
    fly.end = flight.AddChild("to", {100, 0, 0});
    panel->flyHelper = fly;
    // With one share already counted the label has to read 100; with none it would read 800.
    PlayerInfo::Instance().SetVideoRecordShareCount(1);
    // This key marks the intro as shown. It is cleared so that the first call plays the intro, and
    // its return is why the second call leaves the time scale at 1.
    Preferences::DeleteKey("firstrequestphotowritepermit");

    panel->showrecordingicon();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(intro.Find("Tween")->ActiveSelf());
    EXPECT_TRUE(intro.Find("0Background")->ActiveSelf());
    EXPECT_TRUE(Preferences::HasKey("firstrequestphotowritepermit"));
    // Stops a tenth of a second short of the intro's length; the next 0.2 seconds cross it. The
    // two runs together bracket the moment at which the time scale goes back to 1.
    Run(RecordHelp::kIntroRealSeconds - 0.1f);
    EXPECT_EQ(Time::Scale(), 0) << "still held";
    Run(0.2f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(intro.Find("Tween")->ActiveSelf());
    EXPECT_FALSE(panel->node().ActiveSelf()) << "the icon is on its way";
    EXPECT_EQ(panel->animatingState, RecordHelp::AnimatingState::OnScreen);
    EXPECT_EQ(panel->rewardLabel->text(), "100");
    // Waits at most 120 frames for the icon to land, so a flight that never ends fails the next
    // check instead of hanging the test.
    for (int frame = 0; frame < 120 && !panel->node().ActiveSelf(); ++frame) Step();
    EXPECT_TRUE(panel->node().ActiveSelf());
    EXPECT_FALSE(intro.ActiveSelf());
    EXPECT_TRUE(panel->Enabled());
    EXPECT_EQ(panel->target->LocalPosition(), panel->onScreen);

    // Never again on this installation.
    panel->showrecordingicon();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RecordPanel, RecordsFromTheTapAndStopsAfterTheClipLength) {
    // A remote value of 0 stands for no setting and gives the 30 second clip, while 15 is taken as
    // it is.
    for (const auto& [remote, seconds] :
         {std::pair{std::int32_t{0}, 30.f}, std::pair{std::int32_t{15}, 15.f}}) {
        SCOPED_TRACE(seconds);
        bridge->answers["getRemoteConfigInt"] = remote;
        game->hasRecordedComplete = false;
        // Cleared in each round, so the counts of one start and one stop hold for a single clip.
        bridge->calls.clear();
        panel->Show();
        EXPECT_TRUE(panel->IsActive);
        panel->OnClick();
        EXPECT_EQ(bridge->Named("startRecording").size(), 1u);
        EXPECT_EQ(game->haveVideoRecorded, ScreenRecordResult::AutoStopRecod);
        // From here on the recorder must report that it runs, or the panel would take it for one
        // that stopped by itself.
        bridge->answers["isRecording"] = true;
        // Half a second before the clip's end no stop may have been asked. The loop below then
        // goes frame by frame and ends on the frame of the stop, which lets the length be measured
        // closely.
        Run(seconds - 0.5f);
        EXPECT_TRUE(bridge->Named("stopRecording").empty());
        EXPECT_TRUE(panel->recordingGo->ActiveSelf());
        // The recorder lets go as soon as it is told to stop.
        for (int frame = 0; frame < 60 && bridge->Named("stopRecording").empty(); ++frame) Run(kFrame);
        EXPECT_EQ(bridge->Named("stopRecording").size(), 1u);
        // The run's duration less recordTime is the length of the clip at the moment of the stop.
        // The tolerance covers the panel looking only once a frame.
        EXPECT_NEAR(game->GetDuration() - panel->recordTime, seconds, 0.05f);
        bridge->answers["isRecording"] = false;
        Run(1);
        EXPECT_EQ(game->haveVideoRecorded, ScreenRecordResult::EditingProgress);
        EXPECT_FALSE(panel->recordingGo->ActiveSelf());
        EXPECT_EQ(bridge->Named("stopRecording").size(), 1u) << "stopped once";
    }
}

TEST_F(RecordPanel, OffersTheShareRewardOfTheDayOnlyWhereRecordingIsOn) {
    panel->Show();
    EXPECT_EQ(panel->rewardLabel->text(), "800");
    // One counted share takes the offer from 800 down to 100.
    PlayerInfo::Instance().SetVideoRecordShareCount(1);
    panel->Show();
    EXPECT_EQ(panel->rewardLabel->text(), "100");

    Settings::SetOptionRecord(false);
    panel->Show();
    EXPECT_FALSE(panel->IsActive);
    panel->OnClick();
    EXPECT_TRUE(bridge->Named("startRecording").empty());
    EXPECT_EQ(bridge->Events("clickRecord").size(), 1u) << "the tap is still counted";
}

TEST_F(RecordPanel, WithoutPermissionItSendsThePlayerToTheSettingsAndRecordsOnceGranted) {
    bridge->answers["hasPhotoWritePermission"] = false;
    panel->Show();
    panel->OnClick();
    EXPECT_TRUE(panel->ShowGoSettingPagedlg->ActiveSelf());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(bridge->Named("startRecording").empty());
    panel->gotoSettingPage();
    EXPECT_EQ(bridge->Named("requestPhotoWritePermission").size(), 1u);
    EXPECT_EQ(bridge->Named("openSettingPage").size(), 1u);

    // The answer "1" means granted. It lifts the pause and starts the recording without a second
    // tap, which is why exactly one startRecording is expected.
    VeskSdkListener::Instance()->Receive("requestPhotoWritePermissionResult", "1");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(bridge->Named("startRecording").size(), 1u);

    // A recorder that stops by itself leaves no clip to share.
    Step();
    // The table has no entry for isRecording, so the bridge gives an empty value that reads as not
    // recording. The first update after the start therefore ends in Fail.
    panel->OnUpdate();
    EXPECT_EQ(game->haveVideoRecorded, ScreenRecordResult::Fail);
    EXPECT_FALSE(panel->recordingGo->ActiveSelf());
}

}  // namespace
}  // namespace game
