// The pause screen ("PauseUI"), pushed over the in-run screen by its pause button or when the
// application comes back during a run. It freezes the run and shows the current missions; resume
// goes back to "IngameUI", whose countdown restarts the run, and the menu button abandons the run.
//
// ResumeButtonHelper keeps the resume button locked for a second after the application returns.
#pragma once

#include "game/prelude.h"
#include "game/ui/ui_base_screen.h"

namespace game {

class TaskList;

class PauseScreen : public UIBaseScreen {
public:
    Ref<TaskList> taskList;  // The current missions, shown only.

    void GainFocus() override;
    void LooseFocus() override;
    void Show() override;
    void OnMenuClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
};

class ResumeButtonHelper : public Component {
public:
    static constexpr float kLockSeconds = 1;

    bool isButtonEnabled() const { return buttonEnabled; }
    void DisableButton() { buttonEnabled = false; }
    void EnableButton() { buttonEnabled = true; }

protected:
    void OnApplicationPause(bool paused) override;

private:
    Routine UnlockAfterResume();
    bool buttonEnabled = true;
};

}  // namespace game
