// The pause screen ("PauseUI"), pushed over the in-run screen by its pause button or when the
// application comes back during a run. It freezes the run and the recording, and shows the current
// missions and a native advertisement; resume
// goes back to "IngameUI", whose countdown restarts the run, and the menu button abandons the run.
//
// ResumeButtonHelper keeps the resume button locked for a second after the application returns.
#pragma once

#include "game/platform/sdk_results.h"
#include "game/prelude.h"
#include "game/ui/ui_base_screen.h"

namespace game {

class FatButton;
class TaskList;

class PauseScreen : public UIBaseScreen {
public:
    Ref<TaskList> taskList;  // The current missions, shown only.
    // The panel that holds them sits lower while the native advert takes the top of the screen, and
    // rises into that room for a player who bought the ads away.
    Ref<Node> missionPanel;
    Vec3 missionPanelAt{}, missionPanelWithoutAdsAt{};
    // The screen's title on its own, for when the last mission set is done and the panel goes.
    Ref<Node> titleWithoutMissions;

    void GainFocus() override;
    void LooseFocus() override;
    void Show() override;
    void OnMenuClick();
    // The native ad's analytics: only native-ad events (ad kind 5) count.
    void OnFreeReward(AdEventType type, int id, std::string tag, int eventType);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowNativeAd();
};

// While it is locked the resume button is grey and takes no touch, so that the tap that brought the
// application back does not also end the pause.
class ResumeButtonHelper : public Component {
public:
    static constexpr float kLockSeconds = 1;

    bool isButtonEnabled() const { return buttonEnabled; }
    void DisableButton() { SetButtonEnabled(false); }
    void EnableButton() { SetButtonEnabled(true); }

protected:
    void OnApplicationPause(bool paused) override;
    // A lock whose second was cut short by the screen going away is taken up again when it is back.
    void OnEnable() override;

private:
    Routine UnlockAfterResume();
    void SetButtonEnabled(bool enabled);
    Ref<FatButton> _cachedOverlayHelper;
    bool buttonEnabled = true;
};

}  // namespace game
