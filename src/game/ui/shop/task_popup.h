// "Task_popup": the mission list with claims and skips, under the player's level and experience.
#pragma once

#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
}

namespace game {

class TaskList;

class TaskPopup : public UIBaseScreen {
public:
    Ref<TaskList> taskList;
    Ref<Label> titleLabel;

    void Show() override;
    void AfterShow() override;
    // The list keeps its own buttons on and off while it pays a reward; covering the popup with a
    // level-up must not switch them back on under it.
    void GainFocus() override;
    void LooseFocus() override {}

protected:
    void OnEnable() override;
};

}  // namespace game
