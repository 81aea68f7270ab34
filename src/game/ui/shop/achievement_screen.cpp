/*
 * Builds one cell per achievement in Init, and on each Show sorts the achievements and hands them
 * to the cells again, so the cells keep their places while their contents change. Task progress
 * comes from TasksManager and the claimed flags from PlayerInfo; a cell stores only which
 * achievement it shows and derives its look from those two. A click on a finished, unclaimed cell
 * sets the flag, asks FreeRewardManager for the reward and redraws the button.
 */
#include "game/ui/shop/achievement_screen.h"

#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tween.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/free_reward_manager.h"
#include "game/economy/tasks_data.h"
#include "game/economy/tasks_manager.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/ui_animator_controller.h"
#include "game/ui/ui_pos_scales_and_atlas.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

// Achievements follow the missions in the task list, so task lookups add this offset, while the
// claimed flags use the plain achievement number.
constexpr int kMissions = TasksManager::kMissions;

void SetActive(const Ref<Sprite>& sprite, bool active) {
    if (sprite) sprite->node().SetActive(active);
}

bool Claimed(int achievement) {
    return PlayerInfo::Instance().GetCurrentAchievementAward(achievement);
}

}  // namespace

// 1 is ready to claim, 2 still in progress, 3 claimed. The claimed flag is tested first because a
// claimed achievement may still count as complete.
int AchievementScreen::GetState(int achievement) {
    if (Claimed(achievement)) return 3;
    return TasksManager::Instance().GetTaskInfo(achievement + kMissions).complete ? 1 : 2;
}

// One pass per state, so achievements of equal state keep their numeric order: states 3, 1, 2, 1
// for achievements 0 to 3 give the order 1, 3, 2, 0.
std::vector<int> AchievementScreen::Ordered() {
    std::vector<int> ordered;
    for (const int state : {1, 2, 3})
        for (int i = 0; i < Achievements::NUMBER_OF_ACHIEVEMENTS; ++i)
            if (GetState(i) == state) ordered.push_back(i);
    return ordered;
}

void AchievementScreen::Init() {
    UIBaseScreen::Init();
    const int count = Achievements::NUMBER_OF_ACHIEVEMENTS;
    // Both lists get their full size before the loop, so without a table or template the cells are
    // empty references, which Show skips.
    achievementCells.assign(static_cast<std::size_t>(count), {});
    orders.assign(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count && table && achievementCellTemplate; ++i) {
        Node& child = table->node().InstantiateChild(achievementCellTemplate, Format("{0:D3}", i));
        const Ref<AchievementCell> cell = child.Get<AchievementCell>();
        if (!cell) Log::Error("The achievement cell template has no AchievementCell.");
        // The claim buttons are told apart by their place in the list.
        if (cell && cell->getRewardBtn) cell->getRewardBtn->name = Format("claim{0:D3}", i);
        achievementCells[static_cast<std::size_t>(i)] = cell;
        orders[static_cast<std::size_t>(i)] = i;
        // The cells come and go with the screen's own way in and out.
        if (animatorCtrl) animatorCtrl->AddAnimator(child.Get<StateMachine>());
    }
    // The cells must be in their final places before the scroll view measures its bounds again.
    if (table) table->Reposition();
    if (scrollView) scrollView->InvalidateBounds();
    InitializeCoinbox(true, true, true, true);
}

void AchievementScreen::Show() {
    UIBaseScreen::Show();
    // Claims and progress may have changed since the last opening, so the order is worked out
    // afresh.
    orders = Ordered();
    for (std::size_t j = 0; j < achievementCells.size() && j < orders.size(); ++j)
        if (achievementCells[j]) achievementCells[j]->RefreshUI(orders[j]);
    if (scrollView) scrollView->SetDragAmount(0, 0);
    SetText(titleLbl, Strings::Get(LanguageKey::UI_POPUP_ACHIEVEMENT_TITLE));
}

// `cellIndex` is a slot in the pool, not a row of the list; `achievement` is the data that slot
// must now show.
void AchievementScrollView::RefreshUI(int cellIndex, const int& achievement) {
    if (cellIndex < 0 || cellIndex >= static_cast<int>(_monos.size())) return;
    if (const Ref<AchievementCell>& cell = _monos[static_cast<std::size_t>(cellIndex)])
        cell->RefreshUI(achievement);
}

void AchievementCell::RefreshUI(int achievement) {
    // For the achievement already on show, only the progress and the button can have changed, so
    // the icon, reward and texts are left as they are.
    if (achievement == index) {
        RefreshSlider();
        ResetBtn();
        return;
    }
    index = achievement;
    TasksManager& tasks = TasksManager::Instance();
    const TaskInfo info = tasks.GetTaskInfo(index + kMissions);
    if (const AchievementInfo* reward = tasks.GetAchievementInfo(index + kMissions)) {
        if (iconSpr) iconSpr->spriteName = reward->icon;
        SetText(rewardLbl, std::to_string(reward->rewardAmount));
        if (rewardIconSpr)
            rewardIconSpr->spriteName = reward->rewardType == RewardType::keys
                                            ? UIPosScalesAndAtlas::Values().key
                                            : UIPosScalesAndAtlas::Values().coin;
    }
    SetText(context, Format(Strings::Get(info.templ.ultraShortDescription), info.task.aim));
    SetText(getRewardLbl, Strings::Get(LanguageKey::UI_POPUP_DAILY_BUTTON_GET));
    SetText(hasGetRewardLbl, Strings::Get(LanguageKey::UI_POPUP_ACHIEVEMENT_COMPLETED_GOTTENLABEL));
    RefreshSlider();
    ResetBtn();
}

void AchievementCell::RefreshSlider() {
    if (index < 0) return;
    const TaskInfo info = TasksManager::Instance().GetTaskInfo(index + kMissions);
    const int aim = info.task.aim;
    // Progress past the aim is capped at a full bar, and an aim of zero shows full instead of
    // dividing by zero: 5 of 20 gives 0.25, 30 of 20 gives 1.
    if (progressSlider)
        progressSlider->SetValue(
            aim > 0 ? std::min(1.0f, static_cast<float>(info.progress) / static_cast<float>(aim)) : 1.0f);
    SetText(progressLabel, info.complete ? Strings::Get(LanguageKey::UI_POPUP_ACHIEVEMENT_COMPLETED)
                                         : Format("{0}/{1}", info.progress, aim));
}

// Picks one of three looks: claimed, ready to claim, or in progress. It reads the current state
// each time, so calling it repeatedly is harmless.
void AchievementCell::ResetBtn() {
    if (index < 0) return;
    // A pattern, not a finished sprite name: the colour word is put into it below.
    const std::string fill = UIPosScalesAndAtlas::Values().achievementCellFillSpriteName;
    if (Claimed(index)) {
        SetActive(checkMark, true);
        if (ts) ts->SetEnabled(false);
        SetActive(getRewardBtn, false);
        SetActive(hasGetReward, true);
        SetActive(fillGreen, true);
        SetActive(fillWhilte, false);
        SetActive(rewardIconSpr, false);
        SetText(rewardLbl, "");
        if (context) context->color = getContentColor;
        return;
    }
    // A cell may have shown a claimed achievement before, so what the branch above switched is set
    // back here.
    SetActive(checkMark, false);
    SetActive(getRewardBtn, true);
    SetActive(hasGetReward, false);
    SetActive(rewardIconSpr, true);
    if (context) context->color = unConcentColor;
    const bool complete = TasksManager::Instance().GetTaskInfo(index + kMissions).complete;
    if (rewardFillSpr) rewardFillSpr->spriteName = Format(fill, complete ? "yellow" : "gray");
    if (getRewardLbl) getRewardLbl->color = complete ? getColor : unColor;
    SetActive(fillGreen, complete);
    SetActive(fillWhilte, !complete);
    if (!ts) return;
    if (complete) {
        ts->SetEnabled(true);
        ts->PlayForward();
    } else {
        // Stopping alone would leave the button wherever the tween had reached; rewinding returns
        // it to its starting look.
        ts->SetEnabled(false);
        ts->ResetToBeginning();
    }
}

void AchievementCell::OnClick() {
    if (index < 0 || Claimed(index)) return;
    TasksManager& tasks = TasksManager::Instance();
    // The button is also visible while the achievement is in progress, so a tap on an unfinished
    // one can arrive here.
    if (!tasks.GetTaskInfo(index + kMissions).complete) return;
    const AchievementInfo* reward = tasks.GetAchievementInfo(index + kMissions);
    // Leaves before the flag is set, so an achievement with no reward entry is not marked as
    // claimed.
    if (!reward) return;
    // The flag is stored before the popup shows, so that a second tap cannot pay twice.
    PlayerInfo::Instance().SetCurrentAchivementReward(index, true);
    // The callback may run after the cell is gone, so it holds a reference it can test, not a bare
    // `this`.
    const Ref<AchievementCell> self(*this);
    FreeRewardManager::Instance().SetRewardType(reward->rewardType, "achievement", "get_gems_achievement",
                                                reward->rewardAmount, [self] {
                                                    if (self) self->ResetBtn();
                                                });
    PlayerInfo::Instance().SaveIfDirty();
    // Shows the claimed look at once, without waiting for the reward's callback.
    ResetBtn();
}

}  // namespace game
