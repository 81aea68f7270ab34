/*
 * Offers the player a recording of the run and follows it to its end. Show slides the panel in, a
 * click starts the recorder if the photo permission is there, and OnUpdate stops it when the clip
 * is long enough. The slide is driven by `animatingState` and `_current`; the recording's state is
 * shared with the run through the Game's `haveVideoRecorded`. Dialogs that stop the game's time
 * must be left through the methods that start it again. The settings toggle at the end only
 * switches the option that permits all this.
 */
#include "game/platform/record_help.h"

#include <functional>

#include "engine/host/preferences.h"
#include "engine/widgets/widgets.h"
#include "game/core/global_init.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/tasks_manager.h"
#include "game/platform/ad_strategy.h"
#include "game/platform/app_counter.h"
#include "game/platform/vesk_sdk.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/presentation/audio_player.h"
#include "game/run/game.h"
#include "game/run/save_me_manager.h"
#include "game/ui/reward_fly.h"
#include "game/ui/widget_setters.h"
#include "game/world/track_controller.h"

namespace game {
namespace {

// Present or absent; the value is never read.
constexpr std::string_view kIntroShown = "firstrequestphotowritepermit";
constexpr std::string_view kAskedBefore = "firstrequestphotowritepermit_click";
constexpr std::string_view kGuideAccepted = "firstrequestphotowritepermit_pro";
constexpr Color kMissingPermission{0, 1, 1, 1};

bool Shown(const Ref<Node>& node) {
    // Asks for the node's own flag, so a sign inside a hidden parent still counts as shown.
    return node && node->ActiveSelf();
}

// The intro dialog's pulse and backdrop, shown with it and gone before the icon flies.
void SetIntroParts(const Ref<Node>& dialog, bool active) {
    if (!dialog) return;
    for (const char* name : {"Tween", "0Background"})
        if (const Ref<Node> part = dialog->Find(name)) part->SetActive(active);
}

}  // namespace

void RecordHelp::Awake() {
    // Kept for the panel's whole life: the answer may come while it is hidden.
    VeskSdkListener::OnRequestPhotoWritepermitEvnet().Subscribe(this,
                                                                &RecordHelp::OnRequestPhotoWritepermitEvnet);
}

void RecordHelp::OnEnable() {
    VeskSdkListener::OnRecordEvent().Unsubscribe(this, &RecordHelp::OnRecordEvent);
    VeskSdkListener::OnRecordEvent().Subscribe(this, &RecordHelp::OnRecordEvent);
}

void RecordHelp::OnDisable() {
    VeskSdkListener::OnRecordEvent().Unsubscribe(this, &RecordHelp::OnRecordEvent);
}

void RecordHelp::Init() {
    game = Game::Instance();
    SetActive(recordingGo, false);
    animatingState = AnimatingState::OffScreen;
    if (target) target->SetLocalPosition(offScreen);
    node().SetActive(false);
}

void RecordHelp::showrecordingicon() {
    // Cleared on each call, even when the intro is not due, so that OnUpdate does not go on timing
    // an earlier recording.
    startRecorded = false;
    if (!game || !game->firstrecordshowed || Preferences::HasKey(kIntroShown)) return;
    // Set before the dialog opens, so that a second call finds the key and the intro is not
    // repeated. The 0 means nothing; only the key's presence is tested.
    Preferences::SetInt(kIntroShown, 0);
    Time::SetScale(0);
    SetActive(Showrecordingicondlg, true);
    SetIntroParts(Showrecordingicondlg, true);
    if (flyHelper) flyHelper->node().SetActive(true);
    // Run by the Game and not by the panel, whose own node Init has switched off.
    game->StartRoutine(CloseIntro());
}

// Three seconds of real time, as the game stands still; then the icon flies to the panel, which
// takes its place on screen.
Routine RecordHelp::CloseIntro() {
    co_await RealSeconds{kIntroRealSeconds};
    Time::SetScale(1);
    SetIntroParts(Showrecordingicondlg, false);
    animatingState = AnimatingState::OnScreen;
    if (target) target->SetLocalPosition(onScreen);
    RefreshReward();
    // The icon may land after the panel has gone, which is why the callback tests this reference
    // first.
    const Ref<RecordHelp> self(this);
    const std::function<void()> landed = [self] {
        if (!self) return;
        self->node().SetActive(true);
        SetActive(self->Showrecordingicondlg, false);
        self->SetEnabled(true);
    };
    // A flight with nowhere to go would never land.
    if (!flyHelper || !flyHelper->item || !flyHelper->start || !flyHelper->end) {
        landed();
        co_return;
    }
    node().SetActive(false);
    flyHelper->Flying(kIconFlightSeconds, landed);
}

void RecordHelp::RefreshReward() {
    // Must agree with what Game::OnShareEvent grants: 800 coins while no share has been counted,
    // 100 from then on.
    if (rewardLabel)
        rewardLabel->SetText(PlayerInfo::Instance().videoRecordShareCount() == 0 ? "800" : "100");
}

void RecordHelp::Show() {
    if (!game) game = Game::Instance();
    SetActive(recordingGo, false);
    // Clears the last run's outcome, whether or not recording is offered this time.
    if (game) game->haveVideoRecorded = ScreenRecordResult::Fail;
    const bool offered = Settings::optionRecord() && PlayerInfo::Instance().tutorialStep() != 0 && game &&
                         game->firstrecordshowed;
    IsActive = offered;
    node().SetActive(offered);
    if (!offered) return;
    AnimatIn();
    if (recordButton) {
        if (!Preferences::HasKey(kAskedBefore))
            recordButton->color = kWhite;
        else if (!VeskSdk::Instance().HasPhotoWritePermission())
            recordButton->color = kMissingPermission;
    }
    RefreshReward();
}

void RecordHelp::OnClick() {
    VeskSdk::Instance().TrackEvent("clickRecord", "position,ingame");
    PostAppCounter("clickRecord");
    if (!Settings::optionRecord()) return;
    if (!VeskSdk::Instance().HasPhotoWritePermission()) {
        if (recordButton) recordButton->color = kMissingPermission;
        // The game stands still behind the dialog. closeGoSettingpagedlg sets it going again, and
        // gotoSettingPage goes through it too.
        Time::SetScale(0);
        SetActive(ShowGoSettingPagedlg, true);
        return;
    }
    Startrecording();
}

void RecordHelp::Startrecording() {
    AnimatOut();
    if (game) game->hasRecorded = true;
    AdStrategy::Instance()->StartRecord();
    startRecorded = true;
    // The run's length at the start of the clip, from which OnUpdate measures; time spent before
    // the click does not count.
    recordTime = game ? game->GetDuration() : 0;
    SetActive(recordingGo, true);
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetNumberOfRecord(profile.numberOfRecord() + 1);
    // Here this value means that recording is under way with no clip yet. Upkeep turns it into
    // Fail if the recorder stops by itself, OnUpdate into EditingProgress when the clip is
    // complete.
    if (game) game->haveVideoRecorded = ScreenRecordResult::AutoStopRecod;
}

void RecordHelp::OnUpdate() {
    // Ahead of the checks below, since the panel has to finish its slide whether or not anything
    // is being recorded.
    Slide();
    if (node().ActiveInHierarchy()) Upkeep();
    if (!game || !Settings::optionRecord() || !game->firstrecordshowed || game->hasRecordedComplete ||
        SaveMeManager::IS_PURCHASE_RUNNING_INGAME() || !startRecorded || !TasksManager::Instance().inRun())
        return;
    // The clip is not ended on the tutorial track, even when its time is up; that waits until the
    // runner has left it.
    if (const Ref<TrackController> track = TrackController::Instance();
        track && track->IsRunningOnTutorialTrack)
        return;
    const int clipSeconds = VeskSdk::Instance().Getrecordtime(kDefaultClipSeconds);
    // A recording begun 12 seconds into the run with a clip length of 15 goes on until the run has
    // passed 27 seconds.
    if (game->GetDuration() <= recordTime + static_cast<float>(clipSeconds)) return;
    // Makes the checks above return from now on, so the recorder is told to stop once and not in
    // every update.
    game->hasRecordedComplete = true;
    AdStrategy::Instance()->StopRecord();
    // No longer AutoStopRecod, so Upkeep does not take the stopped recorder for a failed one.
    game->haveVideoRecorded = ScreenRecordResult::EditingProgress;
    SetActive(recordingGo, false);
}

void RecordHelp::Upkeep() {
    const bool recording = VeskSdk::Instance().IsRecording();
    const bool dead = game && game->isDead;
    if (Shown(recordingGo) && !recording && game &&
        game->haveVideoRecorded == ScreenRecordResult::AutoStopRecod) {
        // The recorder stopped by itself, without a clip.
        SetActive(recordingGo, false);
        game->haveVideoRecorded = ScreenRecordResult::Fail;
    }
    // Without the test for death this would show the sign and the last line hide it again in every
    // update.
    if (!Shown(recordingGo) && recording && !dead) SetActive(recordingGo, true);
    if (const Ref<AudioPlayer> audio = AudioPlayer::Instance()) audio->RestartMusic();
    if (Shown(recordingGo) && dead) SetActive(recordingGo, false);
}

void RecordHelp::AnimatIn() {
    // Turning round in mid-slide keeps the panel where it is. If a slide lasts 0.5 seconds and the
    // panel is 0.2 into leaving, it is 40% of the way out; going on from 0.3 puts it 60% of the
    // way in, the same spot.
    if (animatingState == AnimatingState::AnimatingOut)
        _current = _duration - _current;
    else if (animatingState == AnimatingState::OffScreen)
        _current = 0;
    animatingState = AnimatingState::AnimatingIn;
}

void RecordHelp::AnimatOut() {
    if (animatingState == AnimatingState::AnimatingIn)
        _current = _duration - _current;
    else if (animatingState == AnimatingState::OnScreen)
        _current = 0;
    animatingState = AnimatingState::AnimatingOut;
}

void RecordHelp::Slide() {
    const bool in = animatingState == AnimatingState::AnimatingIn;
    if (!in && animatingState != AnimatingState::AnimatingOut) return;
    _current += Time::Delta();
    // Held at 1, so a long frame cannot carry the panel past its end position.
    const float f = std::min(1.f, _current / _duration);
    const Vec3 from = in ? offScreen : onScreen, to = in ? onScreen : offScreen;
    if (target) target->SetLocalPosition(from + (to - from) * f);
    if (_current >= _duration) animatingState = in ? AnimatingState::OnScreen : AnimatingState::OffScreen;
}

void RecordHelp::shownewrecordingguide() {
    Time::SetScale(0);
    SetActive(Showrecordingguidedlg, true);
}

void RecordHelp::closenewrecordingguide() {
    Time::SetScale(1);
    SetActive(Showrecordingguidedlg, false);
}

void RecordHelp::okguiderecord() {
    if (!Preferences::HasKey(kGuideAccepted)) Preferences::SetInt(kGuideAccepted, 0);
    closenewrecordingguide();
    // The answer arrives in OnRequestPhotoWritepermitEvnet, which starts the recording on success.
    if (!VeskSdk::Instance().HasPhotoWritePermission()) VeskSdk::Instance().RequestPhotoWritePermission();
}

void RecordHelp::closeGoSettingpagedlg() {
    Time::SetScale(1);
    SetActive(ShowGoSettingPagedlg, false);
}

void RecordHelp::gotoSettingPage() {
    closeGoSettingpagedlg();
    VeskSdk& sdk = VeskSdk::Instance();
    if (sdk.HasPhotoWritePermission()) return;
    sdk.RequestPhotoWritePermission();
    // Asked again right after the request: if the permission is still missing, the settings page
    // is opened.
    if (!sdk.HasPhotoWritePermission()) sdk.OpenSettingPage();
}

void RecordHelp::OnRecordEvent(ScreenRecordResult result, std::string /*filePath*/) {
    // The other results need nothing from the panel; Game::OnRecordEvent stores them.
    if (result != ScreenRecordResult::Fail) return;
    SetActive(recordingGo, false);
    if (game) game->haveVideoRecorded = ScreenRecordResult::Fail;
}

void RecordHelp::OnRequestPhotoWritepermitEvnet(RequestPhotoWritepermitResult result) {
    if (result == RequestPhotoWritepermitResult::Fail) {
        if (recordButton) recordButton->color = kMissingPermission;
        return;
    }
    // The answer may find the panel hidden, and Upkeep runs only while it is active.
    node().SetActive(true);
    Time::SetScale(1);
    Startrecording();
    // Startrecording has already begun this slide; a second call while sliding out changes
    // nothing.
    AnimatOut();
}

void RecordButton::OnEnable() {
    if (onLbl) onLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_SETTING_MUSIC_OPEN));
    if (offLbl) offLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_SETTING_MUSIC_CLOSE));
    Refresh();
}

void RecordButton::Refresh() {
    const bool recording = Settings::optionRecord();
    if (on) on->SetActive(recording);
    if (off) off->SetActive(!recording);
}

void RecordButton::ClickON() {
    // A click on the part shown while recording is on, so it switches recording off; ClickOFF is
    // the reverse.
    if (Settings::optionRecord()) Settings::SetOptionRecord(false);
    Refresh();
}

void RecordButton::ClickOFF() {
    if (!Settings::optionRecord()) Settings::SetOptionRecord(true);
    Refresh();
}

}  // namespace game
