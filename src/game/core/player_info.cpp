/*
 * Builds and resets the player profile and defines the setters that clamp, mask, report or
 * announce what they store. The constructor sizes the token array and creates the power-up entries
 * before it calls Load, because a reset walks the entries that exist and adds none. The setters
 * here touch no file: those for saved values raise dirty_, and SaveIfDirty turns that flag, or the
 * one in the statistics, into a write. Experience feeds the level through SetAmountOfLevel, so a
 * large gain reports and announces its levels one at a time before the experience event goes out.
 */
#include "game/core/player_info.h"

#include <algorithm>

#include "engine/host/host.h"
#include "game/core/profile_services.h"
#include "game/economy/characters.h"
#include "game/economy/level_exp_manager.h"
#include "game/economy/tasks_data.h"
#include "game/platform/vesk_sdk.h"

namespace game {
namespace {

// The level is kept combined with this in memory, so that a memory scanner does not find it.
constexpr std::int32_t kLevelMask = 0x5A3C96E1;
constexpr int kHighestSegment = 3;
// The stock of PropType::helmet after a reset; the other entries of upgradeAmounts_ start at 0.
constexpr int kFreshHoverboards = 3;
// The whole cost of leaving level 1, where the factor level - 1 is 0, and a fixed part of the cost
// of each later level.
constexpr float kExpBase = 8;

constexpr std::size_t kCharacters = 13;  // Every character but `none`, while no catalogue is loaded.

}  // namespace

std::size_t PlayerInfo::CharacterCount() {
    const std::size_t catalogue = Characters::characterData().size();
    return catalogue > 0 ? catalogue : kCharacters;
}

PlayerInfo::PlayerInfo() {
    collectedCharacterTokens_.assign(CharacterCount(), 0);
    // Creating the entries matters more than the zeros: InitNew changes the amounts of keys
    // already in the map, so a type left out here would get no starting stock.
    for (const PropType type :
         {PropType::helmet, PropType::headstart2000, PropType::chest, PropType::scorebooster})
        upgradeAmounts_[type] = 0;
    // Stock and tier are separate lists. The helmet and the chest have only a stock, the flypack,
    // shoes, magnet and doubleMultiplier only a tier, and the headstart and scorebooster have
    // both.
    for (const PropType type : {PropType::flypack, PropType::supershoes, PropType::coinmagnet,
                                PropType::doubleMultiplier, PropType::headstart2000, PropType::scorebooster})
        upgradeTiers_[type] = 0;
    currentTaskSet_ = -1;
    freeUpgradeInterval_ = 120;
    amountOfLevel_ = kLevelMask;  // A masked 0, which reads as level 1 until the load sets it.
    Load();
}

// Sets fields in place, so the object and its event listeners stay. State of the session, such as
// doubleScore_, hadLevelup and lastAddedReward, is left as it was. A new stored field has to be
// added here too, or a reset would keep its old value.
void PlayerInfo::InitNew() {
    // Read once, so that the timestamps set from it are equal and no two of them seem to lie
    // apart.
    const DateTime now = DateTime::UtcNow();
    constexpr auto achievements = static_cast<std::size_t>(Achievements::NUMBER_OF_ACHIEVEMENTS);
    amountOfGameChestesOpened_ = 0;
    lastPushLocalNotificationDateTime_ = now;
    transcendByLeadborad_ = false;
    hasScoreboosterTutorial_ = false;
    characterThemesSeen_.Clear();
    characterThemesUnlocked_.Clear();
    // Sets the values back but keeps the array's length, which follows CharacterCount().
    std::ranges::fill(collectedCharacterTokens_, 0);
    currentCharacter_ = 0;
    currentHelmet_ = HelmType::normal;
    currentTaskProgress_.clear();
    hasCurrentTaskProgress_ = false;
    currentTaskSet_ = -1;
    achievementProgress_.assign(achievements, 0);
    achievementAwardPayedOut_.assign(achievements, false);
    taskRewardPayedOut_.assign(kMissionSlots, false);
    currentTrialProgress_.assign(kTrialSlots, 0);
    currentTrialIndex_ = -1;
    totalTrialDays_ = 0;
    updateRewardIndex_ = 0;
    updateFromLastApp_ = false;
    version_ = 0;
    amountOfOpenGameApp_ = 0;
    dailyLandingInRow_ = 0;
    dailyLandingLastPayoutDayOfYear_ = 0;
    dailyLandingPayedOut_ = false;
    dailyLandingTrigger_ = false;
    openAppInNewDayStartDateTime_ = now;
    onlineTotalSeconds_ = 0;
    onlineRewardPayedOut_.assign(kOnlineRewards, false);
    openAppCountDaily_ = 0;
    playOnceTimes_ = 0;
    playDailyTimes_ = 0;
    updateDateTime_ = now;
    gameOverDoubleCoinsShowCountLastDay_ = 0;
    gameOverDoubleCoinsShowCountOneDay_ = 0;
    gameOverDoubleCoinsShowCountTwoDay_ = 0;
    lastGameOverDoubleCoinsDateTime_ = now;
    watchDoublePlayerLevel_ = 0;
    playerLevel_ = 0;
    firstInstallDate_ = now;
    lastOpenGameDateTime_ = now;
    lastLotteryFreeViewDateTime_ = now;
    lastLotteryFreeDateTime_ = now;
    hasFreeToNextTaskSet_ = false;
    lastShowFreeUpgradeDate_ = now;
    lastGameOverDoubleCoinViewDate_ = now;
    lastPlayDate_ = now;
    showTrialPopupCount_ = 0;
    watchFreeVideoTime_ = 8;
    hasCharacterBeenSeen_.Clear();
    hasDoubleCoins_ = false;
    hasHelmetBeenSeen_.Clear();
    openFreeChestCount_ = 0;
    openNormalChestCount_ = 0;
    completeTaskCount_ = 0;
    menuSliderShow_ = true;
    autoShowChangePlayerName_ = true;
    isFirst7DaysQuest_ = false;
    hasShownPlayerMenuPopup_ = false;
    highestScore_ = 0;
    lotteryWatchViewRemainCount_ = 2;
    lotteryFreeRemainCount_ = 1;
    gameOverDoubleCoinViewCycleCount_ = 0;
    donotClickGameOverDoubleCoinViewCount_ = 0;
    freeUpgradeCount_ = 3;
    helmetUnlockStatus_.Clear();
    inappHistory_.Clear();
    lastSelectedThemes_.Clear();
    watchFreeVideoForCharacterTypeCount_.Clear();
    taskCompletedSum_ = 0;
    numberOfRuns_ = 0;
    numberOfRunsSinceLastGuideline_ = 0;
    hasFacebookLogin_ = false;
    pendingRewards_.clear();
    gameOverDoubleConfirmNoRemind_ = false;
    shouldShownPlayerMenuPopup_ = false;
    firstGameOverNoRemind_ = true;
    hasRated_ = false;
    hasSubscribed_ = false;
    hasRemoveAd_ = false;
    tutorialCompleted_ = false;
    tutorialStep_ = 0;
    // Unlike the maps cleared above, these two keep their keys: the helmet goes to 3, and the
    // chest, headstart and scorebooster to 0.
    for (auto& [type, amount] : upgradeAmounts_) amount = type == PropType::helmet ? kFreshHoverboards : 0;
    for (auto& [type, tier] : upgradeTiers_) tier = 0;
    wallWalkTutorialCount_.Clear();
    amountOfCoins_ = 0;
    amountOfKeys_ = 0;
    // A local calendar day without the time of day, where the other dates of a fresh profile are
    // UTC moments.
    gameOverFullAdLastDate_ = DateTime::LocalNow().Date();
    gameOverFullAdCount_ = 0;
    hasTaskCompleted_ = false;
    gameoverUITryNextTime_ = now;
    gameoverUITryCount_ = 3;
    isNewPlayer_ = false;
    forceNextCityOrder_ = 0;
    hasHeadStartTutorial_ = false;
    levelTaskComplete_ = false;
    amountOfExp_ = 0;
    openFreeViewChestCountPerDay_ = 0;
    clickGameOverChestButtonCountPerDay_ = 0;
    showRatingPopupCount_ = 0;
    videoRecordShareCount_ = 0;
    numberOfRunsPerDay_ = 0;
    numberOfRecord_ = 0;
    stats = Statistics();
    TopRunData = game::TopRunData();  // A load that failed part way may have read the old one.
    // Goes through the setter because the field is held masked. This also uploads level 1, counts
    // a level_up and raises onLevelChanged, so when the reset is part of the first load, whatever
    // answers those calls must not ask for Instance().
    SetAmountOfLevel(1);
    dirty_ = true;
}

// The statistics have a flag of their own, so a change to them alone is written as well. Neither
// flag is cleared here.
void PlayerInfo::SaveIfDirty() {
    if (dirty_ || stats.dirty) Save();
}

std::filesystem::path PlayerInfo::GetSavePath() {
    return TheHost().dataDirectory / "playerdata";
}

void PlayerInfo::LogError(std::string_view message) {
    // The message is passed as an argument and not as the format, so braces inside it are printed
    // as they are.
    Log::Error("{}", message);
}

void PlayerInfo::LogWarning(std::string_view message) {
    Log::Warning("{}", message);
}

// Currencies, level and experience.

void PlayerInfo::SetAmountOfCoins(int value) {
    dirty_ = true;
    // Too large a spend ends at 0 and is not refused: with 50 coins, storing 50 - 80 leaves 0. The
    // caller has to compare the price with the balance first.
    amountOfCoins_ = std::max(0, value);
    // Raised last, so a listener that reads amountOfCoins() gets the new, clamped number.
    onCoinsChanged();
}

void PlayerInfo::SetAmountOfKeys(int value) {
    amountOfKeys_ = std::max(0, value);
    dirty_ = true;
    onKeysChanged();
}

int PlayerInfo::amountOfLevel() const {
    // A second XOR with the same mask undoes the first, so a stored 7 ^ kLevelMask reads as 7. An
    // unmasked 0 in the field would read as the mask itself, a huge level, which is why the
    // constructor stores a masked 0 before loading.
    const int level = amountOfLevel_ ^ kLevelMask;
    return level <= 0 ? 1 : level;
}

// There is no early return for an unchanged level: each call uploads, counts and raises the event.
// The value is clamped first, so 0 goes out as 1 and 1200 as 999.
void PlayerInfo::SetAmountOfLevel(int value) {
    const int level = std::clamp(value, 1, kMaxLevel);
    amountOfLevel_ = level ^ kLevelMask;
    dirty_ = true;
    const ProfileServices& services = ProfileServices::Instance();
    // The upload is an optional hook, and calling an empty std::function would throw. It gets the
    // plain level as text, not the masked number.
    if (services.uploadPlayerLevel) services.uploadPlayerLevel(std::to_string(level));
    services.Count("level_up");
    VeskSdk::Instance().OnEventUpdateLevel(level);
    onLevelChanged();
}

// Takes the new balance, not the amount gained. At level 1 the cost is 8, so a balance of 20 buys
// level 2 and leaves 12, which is then held against the cost at level 2: its coefficient times 1,
// plus 8.
void PlayerInfo::SetAmountOfExp(int value) {
    amountOfExp_ = std::max(0, value);
    dirty_ = true;
    // Worked out afresh after each level gained, since both the coefficient and the factor depend
    // on the current level.
    const auto need = [this] {
        const int level = amountOfLevel();
        return static_cast<float>(LevelExpManager::GetExpCoefficient(level)) * static_cast<float>(level - 1) +
               kExpBase;
    };
    bool gained = false;
    for (float needed = need(); static_cast<float>(amountOfExp_) >= needed; needed = need()) {
        SetAmountOfLevel(amountOfLevel() + 1);
        // The variable still holds the cost of the level just left, as it is renewed only in the
        // loop's step. Listeners of onLevelChanged have already run by now and saw the experience
        // before this cost was taken off.
        amountOfExp_ = static_cast<int>(static_cast<float>(amountOfExp_) - needed);
        gained = true;
    }
    // Only raised here and not lowered, so a later call without a gain does not wipe out a
    // level-up that nobody has shown yet.
    if (gained) hadLevelup = true;
    onExpChanged();
}

void PlayerInfo::SetHighestScore(int value) {
    if (value <= highestScore_) return;
    highestScore_ = value;
    dirty_ = true;
}

int PlayerInfo::rawMultiplier() const {
    // Set -1 (none yet) and set 0 both give 1, set 4 gives 5, and from set 29 on it stays at 30.
    return std::clamp(currentTaskSet_ + 1, 1, 30);
}

// The boosters are added before the doubling. At level 12 with only the second booster active the
// result is 22, and 44 with the double score.
int PlayerInfo::scoreMultiplier() const {
    const ProfileServices& services = ProfileServices::Instance();
    int multiplier = std::clamp(amountOfLevel(), 1, kMaxLevel);
    if (services.scoreBooster5Activated && services.scoreBooster5Activated())
        multiplier += static_cast<int>(GetPowerupDuration(PropType::scorebooster));
    if (services.scoreBooster10Activated && services.scoreBooster10Activated()) multiplier += 10;
    return doubleScore_ ? multiplier * 2 : multiplier;
}

// Leaves dirty_ alone, so switching the double score causes no save by itself.
void PlayerInfo::SetDoubleScore(bool value) {
    if (doubleScore_ == value) return;
    doubleScore_ = value;
    onScoreMultiplierChanged();
}

void PlayerInfo::SetHasSubscribed(bool value) {
    if (hasSubscribed_ == value) return;
    hasSubscribed_ = value;
    // The field is already set, so a listener sees the new state in hasSubscribed() and
    // hasRemoveAd(). The event is raised for a subscription that ends as well as for one that
    // starts.
    OnSubscribed();
    dirty_ = true;
}

void PlayerInfo::SetHasRemoveAd(bool value) {
    SetWhenChanged(hasRemoveAd_, value);
}

void PlayerInfo::SetPlayerLevel(int value) {
    if (value == playerLevel_) return;
    // Capped from above only: 5 is stored as 3, while a negative number is stored as given.
    playerLevel_ = std::min(value, kHighestSegment);
    dirty_ = true;
}

// Selection.

void PlayerInfo::SetCurrentCharacter(int value) {
    SetWhenChanged(currentCharacter_, value);
}

void PlayerInfo::SetCurrentHelmet(HelmType value) {
    SetWhenChanged(currentHelmet_, value);
}

// There is no single outfit field. The index is looked up under the current character, so changing
// the character also changes which entry this reads and SetCurrentThemeIndex writes.
int PlayerInfo::currentThemeIndex() const {
    return GetIndexForLastSelectedTheme(static_cast<CharacterType>(currentCharacter_));
}

void PlayerInfo::SetCurrentThemeIndex(int value) {
    SetLastSelectedTheme(static_cast<CharacterType>(currentCharacter_), value);
}

// Missions and trials.

int PlayerInfo::taskCompletedSum() {
    // A sum of 0 stands for not worked out yet and is derived from the mission set: set 4 gives 5.
    // With set -1 it stays 0 and is derived again at the next call.
    if (taskCompletedSum_ == 0) taskCompletedSum_ = currentTaskSet_ + 1;
    return taskCompletedSum_;
}

// Setters that store and mark the profile dirty on every call.
#define PROFILE_STORE(Setter, Type, field) \
    void PlayerInfo::Setter(Type value) {  \
        field = value;                     \
        dirty_ = true;                     \
    }
// Each line defines one member function, so the name and type must match a declaration in the
// class.
PROFILE_STORE(SetWatchFreeVideoTime, int, watchFreeVideoTime_)
PROFILE_STORE(SetVersion, int, version_)
PROFILE_STORE(SetOpenGameAppAmount, int, amountOfOpenGameApp_)
PROFILE_STORE(SetNumberOfRunsPerDay, int, numberOfRunsPerDay_)
PROFILE_STORE(SetNumberOfRecord, int, numberOfRecord_)
PROFILE_STORE(SetHasFreeToNextTaskSet, bool, hasFreeToNextTaskSet_)
PROFILE_STORE(SetHasFacebookLogin, bool, hasFacebookLogin_)
PROFILE_STORE(SetPlayOnceTimes, int, playOnceTimes_)
PROFILE_STORE(SetPlayDailyTimes, int, playDailyTimes_)
PROFILE_STORE(SetWaitingNextTaskSet, bool, levelTaskComplete_)
PROFILE_STORE(SetFirstInstallDate, DateTime, firstInstallDate_)
PROFILE_STORE(SetLastPlayDate, DateTime, lastPlayDate_)
#undef PROFILE_STORE

void PlayerInfo::SetPendingRewards(std::vector<CelebrationReward> value) {
    // Replaces the whole list without comparing it; to add one reward, use AddPendingReward.
    pendingRewards_ = std::move(value);
    dirty_ = true;
}

// Setters that store and mark the profile dirty only when the value changes.
#define PROFILE_STORE_WHEN_CHANGED(Setter, Type, field) \
    void PlayerInfo::Setter(Type value) {               \
        SetWhenChanged(field, value);                   \
    }
// These raise no event, so a screen that shows one of the values has to read it again by itself.
PROFILE_STORE_WHEN_CHANGED(SetLotteryFreeRemainCount, int, lotteryFreeRemainCount_)
PROFILE_STORE_WHEN_CHANGED(SetDonotClickGameOverDoubleCoinViewCount, int,
                           donotClickGameOverDoubleCoinViewCount_)
PROFILE_STORE_WHEN_CHANGED(SetCurrentTrialIndex, int, currentTrialIndex_)
PROFILE_STORE_WHEN_CHANGED(SetTotalTrialDays, int, totalTrialDays_)
PROFILE_STORE_WHEN_CHANGED(SetShowTrialPopupCount, int, showTrialPopupCount_)
PROFILE_STORE_WHEN_CHANGED(SetLotteryWatchViewRemainCount, int, lotteryWatchViewRemainCount_)
PROFILE_STORE_WHEN_CHANGED(SetAmountOfGameChestesOpened, int, amountOfGameChestesOpened_)
PROFILE_STORE_WHEN_CHANGED(SetTranscendByLeadborad, bool, transcendByLeadborad_)
PROFILE_STORE_WHEN_CHANGED(SetHasScoreboosterTutorial, bool, hasScoreboosterTutorial_)
PROFILE_STORE_WHEN_CHANGED(SetMenuSliderShow, bool, menuSliderShow_)
PROFILE_STORE_WHEN_CHANGED(SetHasDoubleCoins, bool, hasDoubleCoins_)
PROFILE_STORE_WHEN_CHANGED(SetAutoShowChangePlayerName, bool, autoShowChangePlayerName_)
PROFILE_STORE_WHEN_CHANGED(SetIsFirst7DaysQuest, bool, isFirst7DaysQuest_)
PROFILE_STORE_WHEN_CHANGED(SetVideoRecordShareCount, int, videoRecordShareCount_)
PROFILE_STORE_WHEN_CHANGED(SetShowRatingPopupCount, int, showRatingPopupCount_)
PROFILE_STORE_WHEN_CHANGED(SetHasShownPlayerMenuPopup, bool, hasShownPlayerMenuPopup_)
PROFILE_STORE_WHEN_CHANGED(SetGameOverDoubleCoinsShowCountLastDay, int, gameOverDoubleCoinsShowCountLastDay_)
PROFILE_STORE_WHEN_CHANGED(SetWatchDoublePlayerLevel, int, watchDoublePlayerLevel_)
PROFILE_STORE_WHEN_CHANGED(SetNumberOfRuns, int, numberOfRuns_)
PROFILE_STORE_WHEN_CHANGED(SetUpdateRewardIndex, int, updateRewardIndex_)
PROFILE_STORE_WHEN_CHANGED(SetUpdateFromLastApp, bool, updateFromLastApp_)
PROFILE_STORE_WHEN_CHANGED(SetGameOverDoubleConfirmNoRemind, bool, gameOverDoubleConfirmNoRemind_)
PROFILE_STORE_WHEN_CHANGED(SetFirstGameOverNoRemind, bool, firstGameOverNoRemind_)
PROFILE_STORE_WHEN_CHANGED(SetOpenAppCountDaily, int, openAppCountDaily_)
PROFILE_STORE_WHEN_CHANGED(SetHasRated, bool, hasRated_)
PROFILE_STORE_WHEN_CHANGED(SetShouldShowPlayerMenuPopup, bool, shouldShownPlayerMenuPopup_)
PROFILE_STORE_WHEN_CHANGED(SetHasTaskCompleted, bool, hasTaskCompleted_)
PROFILE_STORE_WHEN_CHANGED(SetGameoverUITryCount, int, gameoverUITryCount_)
PROFILE_STORE_WHEN_CHANGED(SetGameoverUITryNextTime, DateTime, gameoverUITryNextTime_)
PROFILE_STORE_WHEN_CHANGED(SetIsNewPlayer, bool, isNewPlayer_)
PROFILE_STORE_WHEN_CHANGED(SetGameOverFullAdCount, int, gameOverFullAdCount_)
PROFILE_STORE_WHEN_CHANGED(SetGameOverFullAdDate, DateTime, gameOverFullAdLastDate_)
PROFILE_STORE_WHEN_CHANGED(SetForceNextCityOrder, int, forceNextCityOrder_)
PROFILE_STORE_WHEN_CHANGED(SetOpenFreeViewChestCountPerDay, int, openFreeViewChestCountPerDay_)
PROFILE_STORE_WHEN_CHANGED(SetClickGameOverChestButtonCountPerDay, int, clickGameOverChestButtonCountPerDay_)
PROFILE_STORE_WHEN_CHANGED(SetTutorialCompleted, bool, tutorialCompleted_)
PROFILE_STORE_WHEN_CHANGED(SetHasHeadStartTutorial, bool, hasHeadStartTutorial_)
PROFILE_STORE_WHEN_CHANGED(SetTutorialStep, int, tutorialStep_)
#undef PROFILE_STORE_WHEN_CHANGED

// Chest counters never go below 0.
void PlayerInfo::SetOpenFreeChestCount(int value) {
    // Clamped before the comparison, so storing -1 over a 0 changes nothing and leaves the profile
    // clean.
    SetWhenChanged(openFreeChestCount_, std::max(0, value));
}

void PlayerInfo::SetOpenNormalChestCount(int value) {
    SetWhenChanged(openNormalChestCount_, std::max(0, value));
}

void PlayerInfo::SetCompleteTaskCount(int value) {
    SetWhenChanged(completeTaskCount_, std::max(0, value));
}

void PlayerInfo::AddInappHistory(const std::string& orderId, const std::string& productId) {
    // An order id that is already there gets its product replaced and keeps its place, so a
    // repeated delivery adds no second entry. This only marks the profile; a purchase reported as
    // done also needs SaveIfDirtyAndWait.
    inappHistory_[orderId] = productId;
    dirty_ = true;
}

}  // namespace game
