/*
 * Passes the popup's opening, after-show and focus calls on to the task list, and moves the
 * tutorial on as the popup opens.
 */
#include "game/ui/shop/task_popup.h"

#include "engine/widgets/label.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/platform/vesk_sdk.h"
#include "game/ui/shop/task_list.h"

namespace game {

void TaskPopup::OnEnable() {
    UIBaseScreen::OnEnable();
    if (titleLabel) titleLabel->SetText(Strings::Get(LanguageKey::TASK_POPUP_MAIN_TITLE));
}

void TaskPopup::Show() {
    UIBaseScreen::Show();
    PlayerInfo& player = PlayerInfo::Instance();
    // Only steps 4 and 10 move on, to 5 and 11, so opening the popup again neither repeats the
    // change nor sends the guide event twice.
    if (player.tutorialStep() == 4) player.SetTutorialStep(5);
    if (player.tutorialStep() == 10) {
        player.SetTutorialStep(11);
        VeskSdk::Instance().TrackEvent(
            "gt_guide", Format("guide_id,4,guide_name,taskguide,lev,{0}", player.amountOfLevel()));
    }
    player.CheckIfWeShouldRemoveProgressForDailyQuestInRow();
    if (taskList) taskList->Show();
}

void TaskPopup::AfterShow() {
    if (taskList) taskList->AfterShow();
}

void TaskPopup::GainFocus() {
    if (taskList) taskList->AfterShow();
}

}  // namespace game
