#include "game/ui/pause_screen.h"
#include "game/platform/ad_strategy.h"

#include "engine/scene/time.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/task_target.h"
#include "game/economy/tasks_manager.h"
#include "game/platform/vesk_sdk.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/ui/shop/task_list.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

constexpr int kLastMissionSetMultiplier = 30;

struct PauseFlags {
    bool isInPause = false;
};

}  // namespace

void PauseScreen::OnEnable() {
    Shared<PauseFlags>().isInPause = true;
}
void PauseScreen::OnDisable() {
    Shared<PauseFlags>().isInPause = false;
    AdStrategy::Instance()->CloseNativeAd();
}

void PauseScreen::Show() {
    VeskSdk& sdk = VeskSdk::Instance();
    if (sdk.IsRecording()) sdk.ScreenRecordPause();
    UIBaseScreen::Show();
    AdStrategy::Instance()->ShowNativeAd("native", "pausescreen", false);
    if (const Ref<Game> game = Game::Instance()) {
        game->TriggerPause(true);
        if (const Ref<Character> character = game->GetCharacter()) {
            const float now = Time::Now();
            TasksManager::Instance().PlayerDidThis(TaskTarget::StayInOneLane,
                                                   static_cast<int>(now - character->sameLaneTimeStamp), -1);
            character->sameLaneTimeStamp = now;
        }
    }
    if (!taskList) return;
    const bool missionsLeft = PlayerInfo::Instance().rawMultiplier() != kLastMissionSetMultiplier;
    taskList->node().SetActive(missionsLeft);
    if (!missionsLeft) return;
    taskList->inFrontUI = false;
    taskList->Show();
}

void PauseScreen::GainFocus() {
    UIBaseScreen::GainFocus();
}
void PauseScreen::LooseFocus() {
    UIBaseScreen::LooseFocus();
    AdStrategy::Instance()->CloseNativeAd();
}

// The run is dropped without a game-over screen and pays nothing.
void PauseScreen::OnMenuClick() {
    const Ref<Game> game = Game::Instance();
    VeskSdk::Instance().TrackEvent(
        "gt_end_play",
        Format("ectype_type,{0},ectype_id,0,result,uncompleted,score,0,duration,0,lev,{1},"
               "ectype_name,0,passed,no",
               game ? game->playType : "", std::max(1, PlayerInfo::Instance().amountOfLevel())));
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        screens->GoToMainMenuFromGame(Ref<Node>(&node()));
}

void ResumeButtonHelper::OnApplicationPause(bool paused) {
    buttonEnabled = false;
    if (!paused) StartRoutine(UnlockAfterResume());
}

Routine ResumeButtonHelper::UnlockAfterResume() {
    const float started = Time::RealNow();
    while (Time::RealNow() - started < kLockSeconds) co_await NextFrame{};
    buttonEnabled = true;
}

}  // namespace game
