// The profile's meta-game bookkeeping: the celebration queue, mission and achievement progress, the
// daily login streak, online time, the lottery wheel, trials, the game-over offers and the run
// counter behind the outfit prompt.
#include <limits>

#include "engine/host/preferences.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/economy/characters.h"
#include "game/economy/daily_landing_awards.h"
#include "game/economy/helmets.h"
#include "game/economy/notifications_observer.h"
#include "game/economy/tasks_manager.h"
#include "game/platform/vesk_sdk.h"

namespace game {
namespace {

using Characters::CharacterType;
using Origin = CelebrationRewardOrigin;

constexpr int kTrialLevels = 100;  // A trial slot holds progress x 100 + level.
// Applies to character trials only: a taskAim of 2 asks for 2 x 1000 = 2000 points of progress,
// while a helmet trial uses its taskAim as it stands.
constexpr int kCharacterTrialScale = 1000;
constexpr double kLotteryFreeHours = 4;
constexpr double kGameoverTryMinutes = 5;
constexpr int kGameoverTries = 3;
constexpr int kVideoSpins = 2;
constexpr int kRunsPerGuideline = 5;
constexpr int kOutfitsBeforePrompt = 3;
constexpr int kWallWalkHints = 10;

// The whole days from `earlier`'s calendar date to `later`'s.
int WholeDays(DateTime later, DateTime earlier) {
    // Both times are cut to midnight first, so 23:59 to 00:01 the next morning counts as 1 day
    // although two minutes passed. The result is negative when `later` falls on an earlier date.
    return (later.Date() - earlier.Date()).Days();
}

std::string Clock(TimeSpan span) {
    return Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
}

template <class T>
bool Inside(const std::vector<T>& values, int index) {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // number.
    return index >= 0 && static_cast<std::size_t>(index) < values.size();
}

// Indexed by position in the helmet order minus one, as the helmet at position 0 has no counter
// here. The length must agree with the 1 to 6 check in IncreaseTrialProgress.
const char* const kHelmetCounters[] = {"get_helmet2nd", "get_helmet3rd", "get_helmet4th",
                                       "get_helmet5th", "get_helmet6th", "get_helmet7th"};
// Indexed directly by position in the character order, so the 0 to 12 check in
// IncreaseTrialProgress must follow any change in length.
const char* const kRoleCounters[] = {"get_roles1st", "get_roles2nd",  "get_roles3rd",  "get_roles4th",
                                     "get_roles5th", "get_roles6th",  "get_roles7th",  "get_roles8th",
                                     "get_roles9th", "get_roles10th", "get_roles11th", "get_roles12th",
                                     "get_roles13th"};

template <class List, class T>
int PositionIn(const List& list, T value) {
    // A missing value gives -1, which the range checks before the counter tables turn away.
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

// Celebration queue.

void PlayerInfo::AddPendingReward(const CelebrationReward& reward) {
    // Recorded before the duplicate check, so a reward whose Uid is already queued still becomes
    // the last added one.
    lastAddedReward = reward;
    if (std::ranges::any_of(pendingRewards_, [&](const CelebrationReward& r) { return r.Uid == reward.Uid; }))
        return;
    // The high-score celebration stays behind every other reward.
    const auto highScore =
        std::ranges::find(pendingRewards_, Origin::NewHighScore, &CelebrationReward::CelebrationRewardOrigin);
    // With a queue of A, high score, adding B gives A, B, high score. A second high score takes
    // the place of the queued one, so the queue does not collect several.
    if (highScore == pendingRewards_.end()) {
        pendingRewards_.push_back(reward);
    } else if (reward.CelebrationRewardOrigin == Origin::NewHighScore) {
        *highScore = reward;
    } else {
        pendingRewards_.insert(highScore, reward);
    }
    dirty_ = true;
}

void PlayerInfo::RemovePendingReward(const CelebrationReward& reward) {
    // The Uid decides first. A chest or super chest without a match falls back to the first queued
    // reward of the same origin, so the entry removed may carry a different Uid from the argument.
    auto found = std::ranges::find(pendingRewards_, reward.Uid, &CelebrationReward::Uid);
    const Origin origin = reward.CelebrationRewardOrigin;
    if (found == pendingRewards_.end() && (origin == Origin::Chest || origin == Origin::SuperChest))
        found = std::ranges::find(pendingRewards_, origin, &CelebrationReward::CelebrationRewardOrigin);
    if (found == pendingRewards_.end()) return;
    // Compares with the entry found, not the argument, because of the origin fallback. It has to
    // run before the erase, which invalidates `found`.
    if (lastAddedReward && lastAddedReward->Uid == found->Uid) lastAddedReward.reset();
    pendingRewards_.erase(found);
    dirty_ = true;
}

// Missions and achievements: tasks 0 to 2 are the missions of the set, 3 on the achievements.

int PlayerInfo::GetCurrentTaskProgress(int task) const {
    // A negative task also takes this branch and reads as 0, as does a slot the list doesn't hold
    // yet.
    if (task < kMissionSlots) return Inside(currentTaskProgress_, task) ? currentTaskProgress_[task] : 0;
    return Inside(achievementProgress_, task - kMissionSlots) ? achievementProgress_[task - kMissionSlots]
                                                              : 0;
}

void PlayerInfo::SetCurrentTaskProgress(int task, int progress) {
    if (task < 0) return;
    if (task < kMissionSlots) {
        // The mission list grows to fit the task, with zeros in any gap. The achievement list
        // below keeps its size, and a write outside it is dropped without marking the profile
        // dirty.
        if (!Inside(currentTaskProgress_, task))
            currentTaskProgress_.resize(static_cast<std::size_t>(task) + 1, 0);
        currentTaskProgress_[task] = progress;
        hasCurrentTaskProgress_ = true;
    } else {
        const int achievement = task - kMissionSlots;
        if (!Inside(achievementProgress_, achievement)) return;
        achievementProgress_[achievement] = progress;
    }
    dirty_ = true;
}

void PlayerInfo::InitCurrentTaskSet(int taskSet, int taskCount, bool resetProgress) {
    // Repeating the current set changes nothing, even with resetProgress true, so this can be
    // called again without losing mission progress.
    if (taskSet == currentTaskSet_) return;
    currentTaskSet_ = taskSet;
    if (resetProgress) {
        // A negative count is raised to 0 first, since the cast would otherwise ask for an
        // enormous list.
        currentTaskProgress_.assign(static_cast<std::size_t>(std::max(taskCount, 0)), 0);
        hasCurrentTaskProgress_ = true;
    }
    dirty_ = true;
    onScoreMultiplierChanged();
}

void PlayerInfo::SetCurrentTaskRewardTrue(int index) {
    if (!Inside(taskRewardPayedOut_, index)) return;
    taskRewardPayedOut_[index] = true;
    dirty_ = true;
}

bool PlayerInfo::GetIndexTaskRewardPayedOut(int index) const {
    return Inside(taskRewardPayedOut_, index) && taskRewardPayedOut_[index];
}

bool PlayerInfo::TaskRewardAllPayed() const {
    // An empty list counts as fully paid.
    return std::ranges::all_of(taskRewardPayedOut_, [](bool paid) { return paid; });
}

void PlayerInfo::ResetTaskReward() {
    std::fill(taskRewardPayedOut_.begin(), taskRewardPayedOut_.end(), false);
    dirty_ = true;
}

bool PlayerInfo::GetCurrentAchievementAward(int index) const {
    return Inside(achievementAwardPayedOut_, index) && achievementAwardPayedOut_[index];
}

void PlayerInfo::SetCurrentAchivementReward(int index, bool paid) {
    if (!Inside(achievementAwardPayedOut_, index)) return;
    achievementAwardPayedOut_[index] = paid;
    NotificationsObserver::Instance().NotifyNotificationDataChange(NotificationType::AchiementFinished);
    dirty_ = true;
}

// Returns true as soon as one completed achievement still has its award unpaid; it does not ask
// whether all awards were paid.
bool PlayerInfo::GetAllAchievementAward() const {
    TasksManager& tasks = TasksManager::Instance();
    // Stays within both the flags and the task list: 20 flags and 15 tasks with 3 mission slots
    // leave 12 achievements to check. Fewer tasks than mission slots give a negative count and the
    // loop is skipped.
    const int achievements =
        std::min(static_cast<int>(achievementAwardPayedOut_.size()), tasks.combinedCount() - kMissionSlots);
    for (int k = 0; k < achievements; ++k) {
        if (!achievementAwardPayedOut_[k] && tasks.GetTaskInfo(k + kMissionSlots).complete) return true;
    }
    return false;
}

// Daily login, on the local calendar.

int PlayerInfo::GetDailyLandingDaysInRow(bool& Istoday) {
    // More than a getter: on a day without a payout it reopens the payout, may end the first seven
    // days quest and may reset the streak. Call it before ReceiveDailyLandingPayout on a new day,
    // which otherwise returns at once because the previous payout is still marked as paid.
    const DateTime today = DateTime::LocalNow();
    const int day = today.DayOfYear();
    if (day == dailyLandingLastPayoutDayOfYear_) {
        Istoday = true;
        return dailyLandingInRow_;
    }
    // The payout that completes the first quest only sets the trigger; the quest ends here, on the
    // first query of a later day. This precedes the streak check, so from that day on a missed day
    // breaks the streak.
    if (dailyLandingTrigger_) {
        dailyLandingTrigger_ = false;
        isFirst7DaysQuest_ = false;
        Log::Info("PlayerInfo.isFirst7DaysQuest: false");
    }
    // Day numbers restart in January, so on day 1 the last payout must match yesterday's number,
    // 365 or 366 depending on the year.
    const bool continues = day == dailyLandingLastPayoutDayOfYear_ + 1 ||
                           (day == 1 && today.AddDays(-1).DayOfYear() == dailyLandingLastPayoutDayOfYear_);
    Istoday = false;
    dailyLandingPayedOut_ = false;
    dirty_ = true;
    // During the first seven days quest a missed day keeps the position, so the player resumes at
    // the same award.
    if (!continues && !isFirst7DaysQuest_) {
        dailyLandingInRow_ = 0;
        return 0;
    }
    return dailyLandingInRow_;
}

void PlayerInfo::ReceiveDailyLandingPayout(int multiple, std::function<void()> callback) {
    if (dailyLandingPayedOut_) return;
    const std::vector<DailyLandingAward>& awards = DailyLandingAwards::awards();
    // Leaves before anything is marked as paid, and keeps the modulo below from dividing by zero.
    // The callback is not called in this case.
    if (awards.empty()) {
        LogError("There are no daily login awards to pay");
        return;
    }
    // A streak stored by a build with more awards than this one starts again.
    const int position = Inside(awards, dailyLandingInRow_) ? dailyLandingInRow_ : 0;
    const DailyLandingAward& award = awards[static_cast<std::size_t>(position)];
    // Moves to the next award and wraps after the last: with 7 awards, position 6 gives (6 + 1) %
    // 7 = 0. Code below must use `position` for the award being paid, as the member already points
    // to the next one.
    dailyLandingInRow_ = (position + 1) % static_cast<int>(awards.size());
    dailyLandingPayedOut_ = true;
    // Local time, to match the comparison in GetDailyLandingDaysInRow.
    dailyLandingLastPayoutDayOfYear_ = DateTime::LocalNow().DayOfYear();

    const ProfileServices& services = ProfileServices::Instance();
    // Positions count from 0, so these are the fourth and seventh awards of the first quest. They
    // unlock a theme or a character directly, and `multiple` has no effect on them.
    if (isFirst7DaysQuest_ && (position == 3 || position == 6)) {
        if (award.characterThemeIndex != 0) {
            UnlockTheme(award.characterType, award.characterThemeIndex);
        } else if (const Characters::Model* row = Characters::Find(award.characterType)) {
            // Theme index 0 means the character itself, granted by collecting as many symbols as
            // its full price.
            CollectSymbol(award.characterType, row->Price);
        }
        ProfileServices::Call(services.showUnlockAnimationForCharacter, award.characterType,
                              award.characterThemeIndex);
        if (callback) callback();
    } else {
        // A copy, so that the multiplier doesn't touch the shared award table.
        DailyLandingAward paid = award;
        paid.Amount *= multiple;
        if (services.setDailyLandingAward) {
            // The callback is handed over here and must not be called again in this function;
            // without the service it runs directly instead.
            services.setDailyLandingAward(paid, "daily", std::move(callback));
        } else if (callback) {
            callback();
        }
    }
    // A position of 0 after the step above means the last award was just paid. The flag waits for
    // GetDailyLandingDaysInRow to act on it on a later day.
    if (isFirst7DaysQuest_ && dailyLandingInRow_ == 0) {
        dailyLandingTrigger_ = true;
        Log::Info("PlayerInfo.DailyLandingTrigger: true");
    }
    dirty_ = true;
    services.PlayerDidThis(TaskTarget::DailyQuests, 1);
    services.PlayerDidThis(TaskTarget::DailyQuestInRow, 1);
}

bool PlayerInfo::DailyLandingTrigger() const {
    // True while the first quest still has awards to pay. It is not the value of the member with
    // the similar name, which turns true when the quest is completed.
    return isFirst7DaysQuest_ && !dailyLandingTrigger_;
}

void PlayerInfo::CheckIfWeShouldRemoveProgressForDailyQuestInRow() {
    bool today = false;
    // A streak of 0 alone is not proof of a break: paying the last award wraps it to 0 on the same
    // day, and `today` is true then.
    if (GetDailyLandingDaysInRow(today) == 0 && !today) {
        ProfileServices::Instance().RemoveProgressForThis(TaskTarget::DailyQuestInRow);
    }
}

// Online time: four rewards a day for time spent in the app.

void PlayerInfo::CheckOnlineNewDayOpen() {
    const DateTime now = DateTime::UtcNow();
    // Online days follow the UTC date, unlike the daily login. Any difference counts as a new day,
    // including a clock moved back to an earlier date.
    if (WholeDays(now, openAppInNewDayStartDateTime_) != 0) {
        onlineTotalSeconds_ = 0;
        ResetOnlineZonePayedOut();
    }
    // Restarts the measurement on every call, so time since the previous stamp is not added to the
    // total.
    openAppInNewDayStartDateTime_ = now;
}

void PlayerInfo::CalcOnlineTotalSeconds() {
    const auto seconds =
        static_cast<int>((DateTime::UtcNow() - openAppInNewDayStartDateTime_).TotalSeconds());
    if (seconds <= 0) return;
    onlineTotalSeconds_ += seconds;
    // Advances by the whole seconds counted rather than to the current time, so fractions are
    // kept: after 10.7 seconds, 10 are added and 0.7 remains for the next call.
    openAppInNewDayStartDateTime_ = openAppInNewDayStartDateTime_.AddSeconds(seconds);
    dirty_ = true;
}

int PlayerInfo::GetOnlineTime() {
    CalcOnlineTotalSeconds();
    return onlineTotalSeconds_;
}

// Moves the start of the measurement forward without adding to the total, so the elapsed time,
// such as time away from the app, is not rewarded. A negative gap moves the start back instead.
void PlayerInfo::SkipOnlineTime() {
    const auto seconds =
        static_cast<int>((DateTime::UtcNow() - openAppInNewDayStartDateTime_).TotalSeconds());
    if (seconds == 0) return;
    openAppInNewDayStartDateTime_ = openAppInNewDayStartDateTime_.AddSeconds(seconds);
    dirty_ = true;
}

void PlayerInfo::ResetOnlineZonePayedOut() {
    // Also restores the list to its full length, which the setter needs because it ignores slots
    // outside the list.
    onlineRewardPayedOut_.assign(kOnlineRewards, false);
}

bool PlayerInfo::GetOnlineZonePayedOut(int index) const {
    return index >= 0 && index < kOnlineRewards && Inside(onlineRewardPayedOut_, index) &&
           onlineRewardPayedOut_[index];
}

void PlayerInfo::SetOnlineZonePayedOut(int index, bool paid) {
    if (index < 0 || index >= kOnlineRewards || !Inside(onlineRewardPayedOut_, index)) return;
    onlineRewardPayedOut_[index] = paid;
}

bool PlayerInfo::AllOnlineZonePayedOut() const {
    for (int i = 0; i < kOnlineRewards; ++i) {
        // A slot missing from a short list reads as unpaid, so such a list gives false.
        if (!GetOnlineZonePayedOut(i)) return false;
    }
    return true;
}

// The lottery wheel.

bool PlayerInfo::CheckIfLotteryCanFree() {
    // Despite its name, the member holds the moment the next free spin falls due. The count is set
    // to 1, not increased, so long waits don't pile up spins.
    if (DateTime::UtcNow() > lastLotteryFreeDateTime_) {
        SetLotteryFreeRemainCount(1);
        return true;
    }
    return lotteryFreeRemainCount_ > 0;
}

void PlayerInfo::UseLotteryFree() {
    SetLotteryFreeRemainCount(lotteryFreeRemainCount_ - 1);
    // The wait starts when the last free spin is used: 4 x 3600 = 14400 seconds from now. Until
    // then CheckIfLotteryCanFree relies on the remaining count.
    if (lotteryFreeRemainCount_ <= 0)
        lastLotteryFreeDateTime_ = DateTime::UtcNow().AddSeconds(kLotteryFreeHours * 3600);
}

std::string PlayerInfo::LotteryFreeTimeSpan() const {
    return Clock(lastLotteryFreeDateTime_ - DateTime::UtcNow());
}

bool PlayerInfo::CheckIfLotteryCanWatchFreeView() {
    const DateTime now = DateTime::UtcNow();
    if (WholeDays(now, lastLotteryFreeViewDateTime_) != 0) {
        // Stamped along with the refill, so later calls on the same UTC date read the remaining
        // count instead of refilling it. Check before calling UseLotteryWatchView, or the count
        // may still be that of an earlier day.
        lastLotteryFreeViewDateTime_ = now;
        SetLotteryWatchViewRemainCount(kVideoSpins);
        return true;
    }
    return lotteryWatchViewRemainCount_ > 0;
}

void PlayerInfo::UseLotteryWatchView() {
    SetLotteryWatchViewRemainCount(lotteryWatchViewRemainCount_ - 1);
}

// Trials.

void PlayerInfo::IncreaseTrialProgress(int number) {
    const ProfileServices& services = ProfileServices::Instance();
    const std::optional<ProfileTrial> trial =
        services.currentTrialInfo ? services.currentTrialInfo() : std::nullopt;
    // The slot given by the service wins over the profile's own index; the progress and level
    // getters choose in the same way, so all three read the same slot.
    const int slot = services.currentTrialIndex ? services.currentTrialIndex() : currentTrialIndex_;
    if (!trial || !Inside(currentTrialProgress_, slot)) return;
    int& stored = currentTrialProgress_[slot];
    // Adds to the progress part and leaves the level alone: 1203 is progress 12 at level 3, and
    // adding 5 gives 1703, progress 17 at level 3.
    stored += number * kTrialLevels;

    const int target =
        trial->type == ProfileTrial::Type::Character ? trial->taskAim * kCharacterTrialScale : trial->taskAim;
    if (stored / kTrialLevels < target) return;
    // Keeps the level, raises it by one and drops all progress, including any beyond the target:
    // 1703 becomes 4. The reward below is given only once the level reaches the trial's aim.
    stored = stored % kTrialLevels + 1;
    services.Count("try_role_hoverboard_fill");
    if (stored % kTrialLevels < trial->aim) return;

    if (trial->type == ProfileTrial::Type::Helmet) {
        UnlockHelmet(trial->helmetType);
        services.Count("get_try_role_hoverboard");
        const int position = PositionIn(Helmets::helmOrder(), trial->helmetType);
        if (position >= 1 && position <= 6) services.Count(kHelmetCounters[position - 1]);
        ProfileServices::Call(services.addUnlockForHelmetToReward, trial->helmetType);
        SetCurrentHelmet(trial->helmetType);
        VeskSdk::Instance().TrackEvent(
            "gt_activity", Format("activity_name,trial,chest,character,reward_name,{0},method,finishcharge",
                                  EnumName(trial->characterType)));
    } else {
        const CharacterType type = trial->characterType;
        if (trial->characterThemeId != 0) {
            UnlockTheme(type, trial->characterThemeId);
        } else {
            // Collecting reports a character that its tokens complete; others are reported here.
            const Characters::Model* row = Characters::Find(type);
            // Must be worked out before CollectSymbol changes the count. With a price of 50, a
            // character holding 20 symbols is reported by the collecting, while one already at 50
            // is reported here.
            const bool reported = row && row->unlockType == Characters::UnlockType::symbols &&
                                  GetCollectedSymbols(type) < row->Price;
            CollectSymbol(type, std::numeric_limits<std::int32_t>::max());
            if (!reported) services.PlayerDidThis(TaskTarget::HaveCharacters, 1);
        }
        services.Count("get_try_role_hoverboard");
        NotificationsObserver::Instance().NotifyNotificationDataChange(NotificationType::CharacterCanUnlock);
        const int position = PositionIn(Characters::characterOrder(), type);
        if (position >= 0 && position <= 12) services.Count(kRoleCounters[position]);
        ProfileServices::Call(services.addUnlockForCharacterToReward, type, trial->characterThemeId);
        ProfileServices::Call(services.selectCharacterForPlay, type, trial->characterThemeId);
        VeskSdk::Instance().TrackEvent(
            "gt_activity",
            Format("activity_name,trial,reward_type,character,reward_name,{0},method,finishcharge",
                   EnumName(type)));
    }
    // The unlocks are saved before the trial is cleared. `trial` is a local copy, so the code
    // above doesn't depend on the service keeping it.
    SaveIfDirty();
    if (services.clearCurrentTrialInfo) services.clearCurrentTrialInfo();
}

int PlayerInfo::CurrentTrialInfoProgress() const {
    const ProfileServices& services = ProfileServices::Instance();
    const int slot = services.currentTrialIndex ? services.currentTrialIndex() : currentTrialIndex_;
    return Inside(currentTrialProgress_, slot) ? currentTrialProgress_[slot] / kTrialLevels : 0;
}

int PlayerInfo::CurrentTrialInfoLevel() const {
    const ProfileServices& services = ProfileServices::Instance();
    const int slot = services.currentTrialIndex ? services.currentTrialIndex() : currentTrialIndex_;
    return Inside(currentTrialProgress_, slot) ? currentTrialProgress_[slot] % kTrialLevels : 0;
}

int PlayerInfo::NextTrial() {
    // Wraps to the first slot after the last one.
    const int next = currentTrialIndex_ + 1 >= kTrialSlots ? 0 : currentTrialIndex_ + 1;
    SetCurrentTrialIndex(next);
    return next;
}

// Game-over offers.

bool PlayerInfo::CheckGameoverUITry() {
    const DateTime now = DateTime::UtcNow();
    // Counted from the end of the last wait, not from the moment the offer was shown. The tries
    // are refilled on each call until ShowGameoverUITry moves that time forward.
    if (WholeDays(now, gameoverUITryNextTime_) >= 1) {
        SetGameoverUITryCount(kGameoverTries);
        return true;
    }
    // On the same day both conditions must hold: the five minute wait is over and a try is left.
    return now > gameoverUITryNextTime_ && gameoverUITryCount_ > 0;
}

void PlayerInfo::ShowGameoverUITry() {
    gameoverUITryNextTime_ = DateTime::UtcNow().AddSeconds(kGameoverTryMinutes * 60);
    --gameoverUITryCount_;
    dirty_ = true;
}

int PlayerInfo::CheckGameOverDoubleCoinViewRate(int coins) {
    const DateTime now = DateTime::UtcNow();
    // The first call on a new UTC date clears both counters and gives the base rate of 2, whatever
    // was skipped the day before.
    if (WholeDays(now, lastGameOverDoubleCoinViewDate_) != 0) {
        lastGameOverDoubleCoinViewDate_ = now;
        gameOverDoubleCoinViewCycleCount_ = 0;
        donotClickGameOverDoubleCoinViewCount_ = 0;
        return 2;
    }
    // After two resets through ResetGameOverDoubleCoinViewRate the rate stays at 2 for the rest of
    // the day, however often the offer is skipped.
    if (gameOverDoubleCoinViewCycleCount_ > 1) return 2;
    const int skipped = donotClickGameOverDoubleCoinViewCount_;
    if (skipped == 1) return 3;
    if (skipped == 2) return coins < 500 ? 5 : 3;
    // The rate rises with skipped offers and falls with the coins earned. After three skips, 400
    // coins give 10, 1200 give 5 and 2000 give 3; after two skips, 400 give only 5.
    if (skipped >= 3) return coins <= 500 ? 10 : coins <= 1500 ? 5 : 3;
    return 2;
}

void PlayerInfo::ResetGameOverDoubleCoinViewRate() {
    ++gameOverDoubleCoinViewCycleCount_;
    donotClickGameOverDoubleCoinViewCount_ = 0;
}

void PlayerInfo::DonotClickDoubleCoinView() {
    ++donotClickGameOverDoubleCoinViewCount_;
}

int PlayerInfo::UpdateSpanDays() const {
    return WholeDays(DateTime::UtcNow(), updateDateTime_);
}

void PlayerInfo::CheckGameOverDoubleCoinsSpanDays() {
    const DateTime now = DateTime::UtcNow();
    const int gap = WholeDays(now, lastGameOverDoubleCoinsDateTime_);
    lastGameOverDoubleCoinsDateTime_ = now;
    int& oldest = gameOverDoubleCoinsShowCountOneDay_;
    int& middle = gameOverDoubleCoinsShowCountTwoDay_;
    int& newest = gameOverDoubleCoinsShowCountLastDay_;
    if (gap == 2) {
        // The order matters, as each value must be copied before it is overwritten: counts of 4,
        // 2, 7 from oldest to newest become 2, 7, 0.
        oldest = middle, middle = newest, newest = 0;
    } else if (gap == 3) {
        oldest = middle, middle = 0, newest = 0;
    } else if (gap >= 4) {
        oldest = 0, middle = 0, newest = 0;
    }
}

int PlayerInfo::LastThreeDaysGameOverDoubleCoinsCount() const {
    return gameOverDoubleCoinsShowCountOneDay_ + gameOverDoubleCoinsShowCountTwoDay_ +
           gameOverDoubleCoinsShowCountLastDay_;
}

void PlayerInfo::UpdateGameOverDoubleCoinsShowCount() {
    // Moves the window on by one step from the oldest end, dropping the oldest count and opening
    // an empty newest one.
    gameOverDoubleCoinsShowCountOneDay_ = gameOverDoubleCoinsShowCountTwoDay_;
    gameOverDoubleCoinsShowCountTwoDay_ = gameOverDoubleCoinsShowCountLastDay_;
    gameOverDoubleCoinsShowCountLastDay_ = 0;
}

// Runs and prompts.

void PlayerInfo::RunCompleted() {
    dirty_ = true;
    SetNumberOfRuns(numberOfRuns_ + 1);
    // The check below runs on every fifth run. The counter restarts even when the prompt has
    // already been shown.
    if (++numberOfRunsSinceLastGuideline_ < kRunsPerGuideline) return;
    numberOfRunsSinceLastGuideline_ = 0;
    if (hasShownPlayerMenuPopup_) return;
    // With fewer than three characters having an unlocked theme, the prompt is requested. With
    // three or more it is marked as shown, so later runs return above without counting again.
    if (HasThemeUnlockedForCharactersNum() < kOutfitsBeforePrompt) {
        shouldShownPlayerMenuPopup_ = true;
    } else {
        hasShownPlayerMenuPopup_ = true;
        shouldShownPlayerMenuPopup_ = false;
    }
}

bool PlayerInfo::IsCanshowRate() const {
    const ProfileServices& services = ProfileServices::Instance();
    if (services.ratingPopupShown && services.ratingPopupShown()) return false;
    // Only a stored -1 blocks the prompt; a missing key or any other value allows it.
    return !Preferences::HasKey("LIKEOURGAME") || Preferences::GetInt("LIKEOURGAME") != -1;
}

bool PlayerInfo::CheckWallWalkingTutorial(const std::string& cityName) {
    // The lookup adds a city seen for the first time with a count of 0, which is why this method
    // isn't const. Counts 0 to 9 give true, so a city gets ten hints.
    return wallWalkTutorialCount_[cityName] < kWallWalkHints;
}

void PlayerInfo::AddWallWalkingTutorial(const std::string& cityName) {
    ++wallWalkTutorialCount_[cityName];
}

}  // namespace game
