// The in-run record panel: offered at the start of a run once recording is unlocked, it starts the
// platform's recorder on a tap (asking for photo-write permission first), stops it after the remote
// clip length, and shows a marker while the recorder runs. Also the recording option's toggle.
#pragma once

#include "game/platform/sdk_results.h"
#include "game/prelude.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

class FlyHelper;
class Game;

class RecordHelp : public Component {
public:
    enum class AnimatingState { _notset, OnScreen, OffScreen, AnimatingIn, AnimatingOut };

    static constexpr int kDefaultClipSeconds = 30;
    static constexpr float kIntroRealSeconds = 3;
    static constexpr float kIconFlightSeconds = 1;

    void Init();
    void showrecordingicon();
    void Show();
    void OnUpdate();
    void OnClick();
    void okguiderecord();
    void cancelguiderecord() { closenewrecordingguide(); }
    void shownewrecordingguide();
    void closenewrecordingguide();
    void gotoSettingPage();
    void closeGoSettingpagedlg();
    void AnimatIn();
    void AnimatOut();
    void OnRecordEvent(ScreenRecordResult result, std::string filePath);
    void OnRequestPhotoWritepermitEvnet(RequestPhotoWritepermitResult result);

    Ref<Node> recordingGo;
    Ref<Node> target;
    Vec3 onScreen{}, offScreen{};
    float _duration = 0.5f;
    Ref<Node> Showrecordingicondlg, Showrecordingguidedlg, ShowGoSettingPagedlg;
    Ref<Sprite> recordButton;  // Tinted cyan while permission is missing.
    Ref<Label> rewardLabel;    // The panel's child "num".
    // Flies the record icon from the intro dialog to the panel; without one the panel shows at once.
    // It must lie outside the panel, which is hidden during the flight.
    Ref<FlyHelper> flyHelper;
    Ref<FlyHelper> flycoin;  // The template's coin flight from the reward to the button; nothing sends it.
    Ref<Game> game;
    AnimatingState animatingState = AnimatingState::OffScreen;
    float _current = 0;
    bool startRecorded = false;
    float recordTime = 0;
    bool IsActive = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Startrecording();
    void Slide();
    void Upkeep();
    void RefreshReward();
    Routine CloseIntro();
};

// The recording option in the settings: `on` shows while it is on, `off` while it is off.
class RecordButton : public Component {
public:
    void ClickON();
    void ClickOFF();
    void Refresh();

    Ref<Label> recordLbl, onLbl, offLbl;
    Ref<Node> on, off;

protected:
    void Awake() override { Refresh(); }
    void OnEnable() override;
};

}  // namespace game
