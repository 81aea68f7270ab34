/*
 * Runs the mission list through its cycle: show the set, pay each finished mission once, wait out
 * the cool-down, start the next set. RefreshContents draws either the rows or the wait panel. A
 * claim pays and saves at once, then two routines animate it, and the end of FlyRoutine decides
 * whether the wait begins. The free skip, gems, a watched video and the timer in Update all end
 * the wait through StartNextSet. The saved player state drives the cycle, while _claiming marks a
 * claim still in flight.
 */
#include "game/ui/shop/task_list.h"

#include <algorithm>
#include <cmath>

#include "engine/host/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/tween.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_texture.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/level_exp_manager.h"
#include "game/economy/purchase_handler.h"
#include "game/online/brenn_app.h"
#include "game/online/server_manager.h"
#include "game/platform/app_counter.h"
#include "game/platform/check_reward_video.h"
#include "game/platform/vesk_sdk.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/ui/collection/collection_video.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/ui_pos_scales_and_atlas.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

constexpr const char* kTipTaskSet = "TipTaskSet";
// Fallback start heights, one for each row, used when a row has no coin label to start from.
constexpr std::array<float, TaskList::kRows> kFlyY{40, -140, -340};
constexpr float kFlyX = 185, kFlyZ = 250;
constexpr float kFlySeconds = 0.6f;
constexpr float kFlyArc = 60;

void SetBar(const Ref<ProgressBar>& bar, float value) {
    if (bar) bar->SetValue(std::clamp(value, 0.0f, 1.0f));
}

// Experience needed to pass a level. At level 1 the first term is zero, so 8 points are enough.
float Need(int level) {
    return static_cast<float>((level - 1) * LevelExpManager::GetExpCoefficient(level) + 8);
}

// A float the way a general format writes it: no trailing zeros.
std::string General(float value) {
    return Format("{0}", value);
}

void Track(std::string_view name, const std::string& data) {
    VeskSdk::Instance().TrackEvent(name, data);
}

void Counter(std::string_view name, int number) {
    BrennApp::Instance().Statistics("", "", name, 0, number);
}

int Level() {
    return PlayerInfo::Instance().amountOfLevel();
}

}  // namespace

// Built on the first call and shared, so that showing, requesting and paying for the video all
// refer to the same placement.
const VideoPlacement& TaskList::Placement() {
    static const VideoPlacement placement{kRewardId,
                                          "click_video_mission_refresh",
                                          "show_video_mission_refresh",
                                          "refresh_mission",
                                          "taskpopup",
                                          "任务刷新"};
    return placement;
}

void TaskList::Awake() {
    for (int i = 0; i < kRows; ++i) {
        const Ref<Button>& button = getRewardButtons[static_cast<std::size_t>(i)];
        // Outside the mission popup no button gets a handler, which keeps the pause screen's list
        // for display only.
        if (!inFrontUI || !button) continue;
        // The row number is captured by value, as the loop variable is gone by the time of a
        // press.
        button->onClick.Subscribe(this, [this, i] { OnClickGetReward(i); });
    }
    auto bind = [this](const Ref<Node>& node, void (TaskList::*handler)()) {
        if (!inFrontUI || !node) return;
        if (const Ref<Button> button = node->Get<Button>()) button->onClick.Subscribe(this, handler);
    };
    bind(freeViewGo, &TaskList::OnClickSkipWaitTime);
    bind(freeGo, &TaskList::OnClickFree);
    bind(buyGo, &TaskList::OnClickBuy);
}

void TaskList::OnEnable() {
    ResetVideoButton(m_checkrewardvideo);
    SetText(nextTaskDescription, Strings::Get(LanguageKey::TASK_POPUP_NEXT_MISSION_IN));
    SetText(waitNextTaskBtnLabel, Strings::Get(LanguageKey::TASK_POPUP_REFRESH_MISSION_Video));
    SetText(adLbl, Strings::Get(LanguageKey::UI_POPUP_TASK_AD_MORE_MISSION_TIP));
    SetText(nextTaskFreeBtnLabel, Strings::Get(LanguageKey::UI_POPUP_TASK_AD_MORE_MISSION_TIP));
    // Unsubscribing first leaves one handler for each event, even if the list was already
    // subscribed.
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Subscribe(this, &TaskList::OnFreeView);
    ServerManager::Instance().onPictureURLChange.Unsubscribe(this);
    ServerManager::Instance().onPictureURLChange.Subscribe(this, &TaskList::RefreshHeadUI);
}

void TaskList::OnDisable() {
    ResetVideoButton(m_checkrewardvideo);
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    ServerManager::Instance().onPictureURLChange.Unsubscribe(this);
}

// Runs from Show and again when the picture changes. Until there is an image, the texture already
// on the widget stays.
void TaskList::RefreshHeadUI() {
    if (!headTexture) return;
    if (const PictureUrl* picture = ServerManager::Instance().GetPictureUrl())
        if (std::shared_ptr<Texture> image = picture->Image()) headTexture->SetMainTexture(std::move(image));
}

void TaskList::Show() {
    ReportVideoButtonShown(m_checkrewardvideo, Placement());
    const PlayerInfo& player = PlayerInfo::Instance();
    if (inFrontUI) {
        for (const Ref<Label>& label : completeLabel)
            SetText(label, Strings::Get(LanguageKey::UI_POPUP_ACHIEVEMENT_COMPLETED_GOTTENLABEL));
        for (const Ref<Label>& label : getRewardLabel)
            SetText(label, Strings::Get(LanguageKey::UI_POPUP_DAILY_BUTTON_GET));
        oriExp = player.amountOfExp();
        oriLevel = player.amountOfLevel();
        SetText(levelLabel, Format("LV. {0}", oriLevel));
        ShowExp(oriLevel, static_cast<float>(oriExp));
        RefreshHeadUI();
        SetText(buyLbl, Strings::Get(LanguageKey::TASK_POPUP_REFRESH_MISSION));
    }
    for (const Ref<Label>& label : rewardTitleLabel)
        SetText(label, Strings::Get(LanguageKey::TASK_POPUP_REWARD));
    // Draws what the save says: the wait panel if the player is between sets, the rows if not.
    RefreshContents(player.waitingNextTaskSet());
}

void TaskList::ShowExp(int level, float amount) {
    const float need = Need(level);
    SetText(expLabel, Format("{0}/{1}", static_cast<int>(amount), General(need)));
    // At level 1 with 5 points the label reads "5/8" and the bar stands at 0.625. The check on
    // need keeps a zero out of the division.
    SetBar(expSlider, need > 0 ? amount / need : 0);
}

void TaskList::RefreshContents(bool waiting) {
    PlayerInfo& player = PlayerInfo::Instance();
    if (inFrontUI) Preferences::SetInt(kTipTaskSet, player.currentTaskSet());
    // Every reward paid but no wait begun: the save was made between the last claim and the start of
    // the wait. Begin the wait now, or the set could never end.
    if (!waiting && !_claiming && player.TaskRewardAllPayed()) {
        // While a claim is in flight, FlyRoutine starts the wait itself when it ends; _claiming
        // keeps this branch from doing it early.
        StartWaiting();
        waiting = true;
    }
    if (waiting) {
        for (const Ref<Node>& row : taskGoes) SetActive(row, false);
        // The wait panel is not opened for a cool-down that has already run out; Update is what
        // moves on to the next set then.
        if (LevelExpManager::Instance().IsCoolingDownOver()) return;
        SetActive(nextTaskViewGo, true);
        if (inFrontUI) {
            // The free skip and the video share one place: the free button shows until the flag is
            // set, the video button after that.
            const bool freeUsed = player.hasFreeToNextTaskSet();
            SetActive(freeViewGo, freeUsed);
            SetActive(freeGo, !freeUsed);
            if (freeUsed) RefreshVideoButton(m_checkrewardvideo, Placement());
        }
        return;
    }
    TasksManager& tasks = TasksManager::Instance();
    _currentTasks = tasks.GetTaskInfo();
    for (const TaskInfo& info : _currentTasks) {
        // A recording mission can't be done where screen recording isn't supported, so it is
        // credited with its whole aim.
        if (info.templ.taskTarget == TaskTarget::RecordShare && !info.complete &&
            !VeskSdk::Instance().CheckSupScreenRecord())
            tasks.PlayerDidThis(TaskTarget::RecordShare, info.task.aim, -1);
    }
    // Read again, because the list above was taken before those missions were credited.
    _currentTasks = tasks.GetTaskInfo();
    // The amounts follow the player's level. OnClickGetReward pays these same stored numbers, so a
    // row's text and its payment agree.
    const auto rewards = LevelExpManager::GetTaskLevelRewards(player.amountOfLevel());
    if (const auto coin = rewards.find(LevelExpManager::LevelAwardType::Coin); coin != rewards.end())
        rewardCoinsNum = coin->second;
    if (const auto exp = rewards.find(LevelExpManager::LevelAwardType::Exp); exp != rewards.end())
        rewardExpNum = exp->second;
    SetActive(nextTaskViewGo, false);
    for (int i = 0; i < kRows; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        SetActive(taskGoes[k], true);
        UpdateRow(i);
        SetText(taskReward_Coin[k], std::to_string(rewardCoinsNum));
        SetText(taskReward_Exp[k], std::to_string(rewardExpNum));
    }
}

// Draws one row in one of three states. An open mission shows its progress; a finished one still
// owed shows the claim button in the popup, or its progress in the pause screen; a paid one shows
// the completed mark. A row without a mission is left as it is.
void TaskList::UpdateRow(int row) {
    const std::size_t k = static_cast<std::size_t>(row);
    if (k >= _currentTasks.size()) return;
    const TaskInfo& mission = _currentTasks[k];
    const int aim = mission.task.aim;
    const bool paid = PlayerInfo::Instance().GetIndexTaskRewardPayedOut(row);
    // The button's parent is what gets shown and hidden, so everything grouped with the button
    // goes along.
    const Ref<Node> claim =
        getRewardButtons[k] ? Ref<Node>(getRewardButtons[k]->node().Parent()) : Ref<Node>();
    auto progress = [&] {
        SetActive(taskProgressSilders[k] ? Ref<Node>(taskProgressSilders[k]->node()) : Ref<Node>(), true);
        // An aim of zero counts as a full bar instead of dividing by zero.
        SetBar(taskProgressSilders[k],
               aim > 0 ? static_cast<float>(mission.progress) / static_cast<float>(aim) : 1);
        // Progress past the aim is cut off in the text: 7 of 5 reads "5/5".
        SetText(progressLabel[k], Format("{0}/{1}", std::min(mission.progress, aim), aim));
    };
    auto hideProgress = [&] {
        if (taskProgressSilders[k]) taskProgressSilders[k]->node().SetActive(false);
        SetText(progressLabel[k], "");
    };
    if (mission.complete) {
        SetText(taskDescriptions[k], Format(Strings::Get(mission.templ.ultraShortDescription), aim));
        hideProgress();
        if (!paid) {
            SetActive(CompleteGameObjs[k], false);
            if (inFrontUI)
                SetActive(claim, true);
            else
                progress();
        } else {
            SetActive(CompleteGameObjs[k], true);
            if (inFrontUI) SetActive(claim, false);
        }
        return;
    }
    SetText(taskDescriptions[k], Format(Strings::Get(mission.templ.description), aim));
    progress();
    SetActive(CompleteGameObjs[k], false);
    if (inFrontUI) SetActive(claim, false);
}

// Pays a row's reward in full before any animation starts, so the routines only show what the
// player already owns.
void TaskList::OnClickGetReward(int row) {
    if (_claiming || row < 0 || row >= kRows) return;
    PlayerInfo& player = PlayerInfo::Instance();
    // Only a finished mission whose reward is still owed pays.
    if (static_cast<std::size_t>(row) >= _currentTasks.size() ||
        !_currentTasks[static_cast<std::size_t>(row)].complete || player.GetIndexTaskRewardPayedOut(row))
        return;
    // Marked as paid before anything is added, so that the check above turns away a second press
    // on the same row.
    player.SetCurrentTaskRewardTrue(row);
    if (const Ref<Tweener>& burst = getRewardPar[static_cast<std::size_t>(row)]) {
        burst->ResetToBeginning();
        burst->PlayForward();
    }
    // The coins start from the row's own reward.
    if (fly) {
        const Ref<Label>& coins = taskReward_Coin[static_cast<std::size_t>(row)];
        if (coins)
            fly->SetPosition(coins->node().Position());
        else
            fly->SetLocalPosition({kFlyX, kFlyY[static_cast<std::size_t>(row)], kFlyZ});
    }
    player.SetAmountOfCoins(player.amountOfCoins() + rewardCoinsNum);
    if (rewardCoinsNum > 0) {
        Counter("get_coins_mission_reward", rewardCoinsNum);
        Track("gt_get_coins", Format("coin_type,coin,method,task,coin_num,{0},coin_left,{1},lev,{2}",
                                     rewardCoinsNum, player.amountOfCoins(), Level()));
    }
    // Taken before the experience is added, because CountUpExp counts up from these old numbers.
    oriExp = player.amountOfExp();
    oriLevel = player.amountOfLevel();
    player.SetAmountOfExp(player.amountOfExp() + rewardExpNum);
    Counter("get_exp_mission_complete", rewardExpNum);
    // The level is read after the experience was added, whereas the coin event above reads it
    // before.
    Track("gt_levelup", Format("get_exp,{0},method,task,lev,{1}", rewardExpNum, Level()));
    // One save covers the paid mark, the coins and the experience together.
    player.SaveIfDirty();
    SetClaimable(false);
    // Holds off further claims, and the wait check in RefreshContents, until FlyRoutine clears it.
    _claiming = true;
    StartRoutine(FlyRoutine());
    StartRoutine(CountUpExp(rewardExpNum));
}

// Locks the claim buttons and the close button together. A claim turns them off, and the last step
// of FlyRoutine must turn them on again.
void TaskList::SetClaimable(bool on) {
    for (const Ref<Button>& button : getRewardButtons)
        if (button) button->SetIsEnabled(on);
    if (closeCollider) closeCollider->SetIsEnabled(on);
}

// The reward's coins rise from the claimed row to the currency bar, shrinking as they go.
Routine TaskList::FlyRoutine() {
    if (fly) {
        const Vec3 from = fly->LocalPosition();
        fly->SetActive(true);
        for (float t = 0; t < 1; t += Time::Delta() / kFlySeconds) {
            // Eases in and out: t = 0.25 gives about 0.16 and t = 0.5 gives 0.5. At that midpoint
            // the arc adds its full 60 units and the scale is 0.75.
            const float eased = t * t * (3 - 2 * t);
            fly->SetLocalPosition(Lerp(from, flyTarget, eased) + Vec3{0, kFlyArc * std::sin(t * kPi), 0});
            fly->SetLocalScale(std::lerp(1.0f, 0.5f, eased));
            co_await NextFrame{};
        }
        fly->SetActive(false);
    } else {
        // With no flourish to move, the claim still takes the same time to finish.
        co_await Seconds{kFlySeconds};
    }
    PlayerInfo& player = PlayerInfo::Instance();
    _claiming = false;
    if (player.hadLevelup) {
        // Cleared before the popup opens, so one level-up is announced once.
        player.hadLevelup = false;
        if (const Ref<UIScreenController> screens = UIScreenController::Instance())
            screens->PushPopup("LevelUpPopup");
    }
    if (player.TaskRewardAllPayed()) {
        // With a sum of zero or less the next set follows at once, without a cool-down.
        if (player.taskCompletedSum() <= 0) {
            TasksManager::Instance().SetNewTaskSet();
            // Must come before RefreshContents, which would otherwise find every reward paid and
            // start a wait.
            player.ResetTaskReward();
            player.SetWaitingNextTaskSet(false);
            RefreshContents(false);
        } else {
            StartWaiting();
            RefreshContents(true);
            const Ref<UIScreenController> screens = UIScreenController::Instance();
            // The hint is held back while another popup, such as the level-up one pushed above, is
            // the current one.
            if (!screens || screens->GetCurrentPopupName().empty() ||
                screens->GetCurrentPopupName() == "Task_popup")
                AfterShow();
        }
    }
    // If rewards are still owed, nothing above has redrawn the list; this is where the claimed row
    // changes to its completed look.
    for (int i = 0; i < kRows; ++i) UpdateRow(i);
    SetClaimable(true);
}

// Rolls the level and experience display up to the new total without touching the player's data.
// The time grows with the reward, from 1.5 seconds to 3 at 1000 points or more; 500 points take
// 2.25.
Routine TaskList::CountUpExp(int amount) {
    co_await Seconds{kCountUpDelay};
    const float duration =
        std::lerp(1.5f, 3.0f, std::clamp(static_cast<float>(amount) / 1000.0f, 0.0f, 1.0f));
    float factor = 0;
    int level = oriLevel;
    float base = static_cast<float>(oriExp);
    while (factor < 1) {
        factor += Time::Delta() / duration;
        const float f = std::clamp(factor, 0.0f, 1.0f);
        const float shown = std::nearbyint(static_cast<float>(amount) * f * f * (3 - 2 * f));
        float value = base + shown;
        // A loop, since one frame of a large reward can pass several levels. With 5 points at
        // level 1 and a need of 8, the third point brings the value to 8: base drops to -3, the
        // value restarts at 0 and the level becomes 2.
        while (value >= Need(level)) {
            // Taking off only the whole part of the need keeps the shown value a whole number.
            base -= std::trunc(Need(level));
            value = base + shown;
            ++level;
            SetText(levelLabel, Format("LV. {0}", level));
        }
        ShowExp(level, value);
        co_await NextFrame{};
    }
    // Ends on the player's real numbers, whatever the count arrived at.
    const PlayerInfo& player = PlayerInfo::Instance();
    SetText(levelLabel, Format("LV. {0}", player.amountOfLevel()));
    ShowExp(player.amountOfLevel(), static_cast<float>(player.amountOfExp()));
}

// Marks the wait, starts the cool-down and saves right away, so the wait does not depend on a
// later save.
void TaskList::StartWaiting() {
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetWaitingNextTaskSet(true);
    LevelExpManager::Instance().SetNewTime();
    player.SaveIfDirty();
}

// The common end of every wait. The paid marks have to be reset before the redraw, or
// RefreshContents would take the new set for a finished one and start waiting again.
void TaskList::StartNextSet() {
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetWaitingNextTaskSet(false);
    TasksManager::Instance().SetNewTaskSet();
    player.ResetTaskReward();
    RefreshContents(false);
    // Stored for the pause screen's list too; RefreshContents stores it only in the popup.
    Preferences::SetInt(kTipTaskSet, player.currentTaskSet());
}

void TaskList::OnClickFree() {
    PlayerInfo& player = PlayerInfo::Instance();
    // The free skip works only during a wait and only while the flag is unset.
    if (!player.waitingNextTaskSet() || player.hasFreeToNextTaskSet()) return;
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) screens->HideTutorial();
    player.SetHasFreeToNextTaskSet(true);
    StartNextSet();
}

void TaskList::OnClickBuy() {
    PlayerInfo& player = PlayerInfo::Instance();
    if (!player.waitingNextTaskSet()) return;
    if (player.amountOfKeys() < kSkipGems) {
        // With too few gems nothing is taken and the wait goes on; the skip needs another press
        // afterwards.
        PurchaseHandler::Instance().PurchaseKeysIfNeeded(kSkipGems);
        return;
    }
    player.SetAmountOfKeys(player.amountOfKeys() - kSkipGems);
    Counter("spend_gems_refresh_mission", kSkipGems);
    // The 4 in this text stands for kSkipGems and has to change along with it.
    Track("gt_cost_coins", Format("coin_type,key,method,skiptask,coin_num,4,coin_left,{0},lev,{1}",
                                  player.amountOfKeys(), Level()));
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) screens->HideTutorial();
    player.SetHasFreeToNextTaskSet(true);
    StartNextSet();
}

void TaskList::OnClickSkipWaitTime() {
    if (!m_checkrewardvideo) return;
    // Only asks for the video; the wait is skipped later, when OnFreeView receives the matching ad
    // event.
    RequestRewardVideo(m_checkrewardvideo, Placement());
}

void TaskList::OnFreeView(AdEventType type, int id, std::string, int) {
    if (!PaysPlacement(m_checkrewardvideo, Placement(), type, id)) return;
    // The wait may have ended by the time the event arrives, and a running set must not be
    // replaced.
    if (!PlayerInfo::Instance().waitingNextTaskSet()) return;
    LevelExpManager::Instance().ForceCoolingDownOver();
    StartNextSet();
}

// Shows the time left and starts the next set when it runs out. Both depend on the time label:
// without it this method does nothing.
void TaskList::Update() {
    if (!nextTaskTime) return;
    LevelExpManager& cooldown = LevelExpManager::Instance();
    if (!cooldown.IsCoolingDownOver()) {
        nextTaskTime->SetText(cooldown.GetCoolingDownTime());
        return;
    }
    nextTaskTime->SetText("");
    PlayerInfo& player = PlayerInfo::Instance();
    // StartNextSet clears the waiting flag, so the frames that follow stop here and one wait
    // starts one set.
    if (!player.waitingNextTaskSet()) return;
    player.SetHasFreeToNextTaskSet(true);
    StartNextSet();
}

// Points the tutorial finger at the free skip, at most once for each list object, and only in the
// popup during a wait whose free skip is still unused.
void TaskList::AfterShow() {
    const PlayerInfo& player = PlayerInfo::Instance();
    if (!inFrontUI || hasShowFreeTutrial || !player.waitingNextTaskSet() || player.hasFreeToNextTaskSet() ||
        !freeGo || !nextTaskViewGo)
        return;
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (!screens) return;
    // Set only after the screen controller is found, so that an early return leaves the hint for a
    // later call.
    hasShowFreeTutrial = true;
    screens->ReadyTutorial();
    // The overlay gets a copy placed under the wait panel, centred and at the original's height,
    // so the real button stays where it is.
    Node& clone = freeGo->Clone(nextTaskViewGo);
    clone.SetLocalPosition({0, freeGo->LocalPosition().y, 0});
    clone.SetLocalScale(1);
    // The overlay turns the offset from interface units into the screen's own.
    screens->ShowTutorial(Ref<Node>(clone), UIPosScalesAndAtlas::Values().taskPopupButtoneFingerOffset,
                          UIPosScalesAndAtlas::Values().taskPopupButtoneFingerRotZ);
}

}  // namespace game
