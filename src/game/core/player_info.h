// The one player profile: currencies, level and experience, characters, outfits and boards, power-up
// stock and tiers, mission, trial, login, online-time, lottery and offer counters, tutorial progress
// and the leaderboard identity. It lives between launches in rotating slot files; one table of keys
// (player_info_save.cpp) drives both the save and the load.
//
// Every change that must reach the file marks the profile dirty; SaveIfDirty is the only writer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/ordered_map.h"
#include "game/core/statistics.h"
#include "game/economy/celebration_reward.h"
#include "game/economy/character_type.h"
#include "game/economy/chest_type.h"
#include "game/economy/helm_type.h"
#include "game/economy/prop_type.h"
#include "game/online/top_run_data.h"
#include "game/prelude.h"

namespace game {

// The usual setter stores the value, raises dirty_ and then, where the value has an event, raises
// that. Getters return the field itself except where the answer is derived, as for the level, the
// multipliers and hasRemoveAd(). Code that changes a stored field without a setter has to raise
// dirty_ itself, or the change waits until something else causes a save. Events are called
// directly from the setters, so a listener runs inside the call that made the change and should
// expect to be called again if it sets the same value.
class PlayerInfo {
public:
    // The stored values. The file names a key by its name, so the names are file format.
    enum class Key {
        // Values are found in the file by the enumerator's name and not its number, so a renamed
        // key would no longer find what was saved under the old name. The numbers are written out
        // and have gaps, such as 4 and 5, so adding a key does not shift the others.
        AmountOfCoins = 0,
        HighestScore = 1,
        HasSubscribed = 2,
        HasRemoveAd = 3,
        DailyLandingPayedOut = 6,
        CurrentCharacter = 7,
        CurrentMissionSet = 8,
        CurrentMissionSetProgress = 9,
        CollectedCharacterTokens = 10,
        TranscendByLeadborad = 11,
        TutorialCompleted = 12,
        TutorialStep = 13,
        DoubleCoins = 15,
        DailyLandingInRow = 17,
        MissionCompletedSum = 18,
        NumberOfRunsSinceLastGuideline = 19,
        AutoShowChangePlayerName = 20,
        HasFacebookLogin = 21,
        HasShownPlayerMenuPopup = 22,
        ShouldShownPlayerMenuPopup = 23,
        FirstGameOverNoRemind = 24,
        HasShownMission1Popup = 25,
        HasRated = 26,
        HasTaskCompleted = 27,
        DailyLandingLastPayoutDayOfYear = 29,
        HasScoreboosterTutorial = 30,
        HasHoverboardsBeenSeen = 31,
        UnlockedHoverboardTypes = 32,
        CurrentHoverboard = 33,
        HistoryOfInapp = 36,
        HasCharacterBeenSeen = 37,
        AmountOfKeys = 39,
        OpenFreeChestCount = 40,
        CompleteTaskCount = 41,
        IsFirst7DaysQuest = 42,
        CharacterThemesUnlocked = 43,
        CharacterLastSelectedThemes = 44,
        CharacterThemesSeen = 45,
        PendingRewards = 46,
        // The file knows the key by exactly this spelling, which differs from that of
        // gameOverDoubleConfirmNoRemind_.
        GameOverDoubleConfirnNoRemind = 47,
        NumberOfRuns = 48,
        Stats = 49,
        FirstInstallDate = 51,
        HasFreeToNextTaskSet = 52,
        AmountOfGameChestesOpened = 53,
        LotteryRemainCount = 54,
        LotteryLastDateTime = 55,
        ShowTrialPopupCount = 56,
        LastShowFreeUpgradeDate = 57,
        FreeUpgradeCount = 58,
        MenuSliderShow = 59,
        // Can share its name with the TopRunData type and member because the enum is scoped: it is
        // written Key::TopRunData.
        TopRunData = 60,
        AchievementProgress = 61,
        AchievementRewardPayedOut = 62,
        GameOverFullAdCount = 63,
        GameOverFullAdLastDate = 64,
        ForceNextCityOrder = 65,
        GameOverUITryCount = 66,
        GameOverUITryNextTime = 67,
        LastPlayTime = 68,
        UpdateRewardIndex = 69,
        UpdateFromLastApp = 70,
        LastPushLocalNotificationDateTime = 71,
        Version = 72,
        AmountOfOpenGameApp = 73,
        LastOpenGameDateTime = 74,
        WallWalkTutorialCount = 75,
        GameOverDoubleCoinViewCycleCount = 76,
        DonotClickGameOverDoubleCoinViewCount = 77,
        IsNewPlayer = 78,
        LastGameOverDoubleCoinViewDate = 79,
        LastClearSingleUserDateTime = 80,
        LastSendSingerUserAverageTime = 81,
        LastSendDayAveragePlayTime = 82,
        OpenAppCountDaily = 83,
        PlayOnceTimes = 84,
        PlayDailyTimes = 85,
        GameOverDoubleCoinsShowCountOneDay = 86,
        GameOverDoubleCoinsShowCountTwoDay = 87,
        GameOverDoubleCoinsShowCountLastDay = 88,
        WatchDoublePlayerLevel = 89,
        PlayerLevel = 90,
        LastGameOverDoubleCoinsDateTime = 91,
        UpdateDateTime = 92,
        CurrentTrialProgress = 93,
        CurrentTrialIndex = 94,
        TotalTrialDays = 95,
        OnlineZonePayedOut = 96,
        OpenAppInNewDayStartDateTime = 97,
        OnlineTotalSeconds = 98,
        LotteryFreeCount = 99,
        LotteryFreeLastDateTime = 100,
        AmountOfLevel = 101,
        AmountOfExp = 102,
        LevelTaskComplete = 103,
        TaskRewardPayedOut = 104,
        HasHeadStartTutorial = 105,
        DailyLandingTrigger = 106,
        WatchFreeVideoTime = 107,
        NumberOfRunsPerDay = 108,
        VideoRecordShareCount = 109,
        NumberOfRecord = 110,
        ShowRatingPopupCount = 111,
        OpenFreeViewChestCountPerDay = 112,
        WatchFreeVideoForCharacterTypeCount = 113,
        OpenNormalChestCount = 114,
        ClickGameOverChestButtonCountPerDay = 115,
    };

    using CharacterType = Characters::CharacterType;
    using HelmType = Helmets::HelmType;

    // The upper bound both when a level is stored and when scoreMultiplier() starts from it.
    static constexpr int kMaxLevel = 999;
    // These three are the lengths InitNew gives to taskRewardPayedOut_, currentTrialProgress_ and
    // onlineRewardPayedOut_. The indices that fit are therefore 0 to 2 for missions and trials and
    // 0 to 3 for the online rewards.
    static constexpr int kMissionSlots = 3;
    static constexpr int kTrialSlots = 3;
    static constexpr int kOnlineRewards = 4;

    // Made on first use: loads the save file, or starts a fresh profile when there is none that reads.
    // Nothing that runs while it is made may reach Instance().
    static PlayerInfo& Instance() { return Shared<PlayerInfo>(); }

    // Loads as part of construction. Game code goes through Instance(), because a second object
    // would work on the same slot files with values of its own.
    PlayerInfo();
    // A copy would have its own dirty flag and share alive_ with the first object, so the two
    // could no longer be told apart by it. Deleting this also rules out moving the profile.
    PlayerInfo(const PlayerInfo&) = delete;

    // The fresh values of a new player.
    void InitNew();

    // Hands the profile to the writer's thread when it or its statistics changed; the game's step never
    // waits on the disk for it. The only way the save file is written. A write that fails is logged,
    // and the profile is dirty again from the frame that hears of it.
    void SaveIfDirty();
    // The same, and returns once the profile is on the disk: for a save the game is about to report
    // done, such as a purchase delivered, which a kill in the next moment must not lose.
    void SaveIfDirtyAndWait();
    // Covers the profile's own flag only. When nothing but stats has changed this is false,
    // although SaveIfDirty would write.
    bool Dirty() const { return dirty_; }

    // The base path of the slot files: the data directory and "playerdata".
    static std::filesystem::path GetSavePath();

    // The length of the token array: the character catalogue's, or every character while none is loaded.
    static std::size_t CharacterCount();

    static void LogError(std::string_view message);
    static void LogWarning(std::string_view message);

    // Events.
    Event<> onCoinsChanged;
    Event<> onKeysChanged;
    // Raised when the double score switches and through TriggerOnScoreMultiplierChanged. A new
    // level changes scoreMultiplier() too but is announced by onLevelChanged, so a display of the
    // multiplier needs to follow both.
    Event<> onScoreMultiplierChanged;
    // Raised once for each SetAmountOfExp call, after its level gains are done and the remaining
    // experience is settled.
    Event<> onExpChanged;
    // Raised for each level and not for each gain: experience worth three levels raises it three
    // times, before the single onExpChanged.
    Event<> onLevelChanged;
    Event<CharacterType> OnCharacterOutfitUnlocked;
    Event<CharacterType> OnSymbolCollected;
    Event<HelmType> OnHelmUnlocked;
    // Carries no value, and is raised when the subscription ends too, so a listener has to ask
    // hasSubscribed().
    Event<> OnSubscribed;
    Event<> onPowerupAmountChanged;
    Event<PropType> onPowerupTireChanged;

    // Currencies, level and experience.
    int amountOfCoins() const { return amountOfCoins_; }
    void SetAmountOfCoins(int value);  // Clamped to 0; raises onCoinsChanged on every call.
    int amountOfKeys() const { return amountOfKeys_; }
    void SetAmountOfKeys(int value);   // Clamped to 0; raises onKeysChanged on every call.
    int amountOfLevel() const;         // 1 to 999.
    void SetAmountOfLevel(int value);  // Clamped, reported to the servers and the SDK, onLevelChanged.
    int amountOfExp() const { return amountOfExp_; }
    void SetAmountOfExp(int value);  // Gains levels while the experience covers the next one.
    int highestScore() const { return highestScore_; }
    void SetHighestScore(int value);  // Kept only when higher.
    // Comes from the mission set and runs from 1 to 30. scoreMultiplier() does not build on it but
    // starts from the level.
    int rawMultiplier() const;
    int scoreMultiplier() const;
    bool doubleScore() const { return doubleScore_; }
    void SetDoubleScore(bool value);
    bool hasSubscribed() const { return hasSubscribed_; }
    void SetHasSubscribed(bool value);
    // A subscription includes the removal of ads, so this can stay true after
    // SetHasRemoveAd(false).
    bool hasRemoveAd() const { return hasRemoveAd_ || hasSubscribed_; }
    void SetHasRemoveAd(bool value);
    // Not the level earned with experience, which is amountOfLevel().
    int playerLevel() const { return playerLevel_; }
    void SetPlayerLevel(int value);  // The engagement segment, capped at 3.

    // Selection.
    int currentCharacter() const { return currentCharacter_; }
    void SetCurrentCharacter(int value);
    HelmType currentHelmet() const { return currentHelmet_; }
    void SetCurrentHelmet(HelmType value);
    int currentThemeIndex() const;
    void SetCurrentThemeIndex(int value);

    // Missions and trials.
    int currentTaskSet() const { return currentTaskSet_; }
    // Not const, because the first read may fill in the field from the current mission set.
    int taskCompletedSum();
    // Does not raise dirty_, so the sum reaches the file with a save that something else causes.
    // Storing 0 makes the next taskCompletedSum() derive it again.
    void SetTaskCompletedSum(int value) { taskCompletedSum_ = value; }
    // The field behind this name is levelTaskComplete_; getter and setter both use it.
    bool waitingNextTaskSet() const { return levelTaskComplete_; }
    void SetWaitingNextTaskSet(bool value);
    bool hasFreeToNextTaskSet() const { return hasFreeToNextTaskSet_; }
    void SetHasFreeToNextTaskSet(bool value);
    int currentTrialIndex() const { return currentTrialIndex_; }
    void SetCurrentTrialIndex(int value);
    int totalTrialDays() const { return totalTrialDays_; }
    void SetTotalTrialDays(int value);
    int showTrialPopupCount() const { return showTrialPopupCount_; }
    void SetShowTrialPopupCount(int value);

    // Launch bookkeeping.
    int Version() const { return version_; }
    void SetVersion(int value);
    int OpenGameAppAmount() const { return amountOfOpenGameApp_; }
    void SetOpenGameAppAmount(int value);
    int openAppCountDaily() const { return openAppCountDaily_; }
    void SetOpenAppCountDaily(int value);
    int playOnceTimes() const { return playOnceTimes_; }  // Milliseconds in the app since this launch.
    void SetPlayOnceTimes(int value);
    int playDailyTimes() const { return playDailyTimes_; }  // Milliseconds in the app today.
    void SetPlayDailyTimes(int value);
    DateTime firstInstallDate() const { return firstInstallDate_; }
    void SetFirstInstallDate(DateTime value);
    DateTime lastPlayDate() const { return lastPlayDate_; }
    void SetLastPlayDate(DateTime value);
    bool isNewPlayer() const { return isNewPlayer_; }  // True once the very first start has run.
    void SetIsNewPlayer(bool value);
    bool isFirst7DaysQuest() const { return isFirst7DaysQuest_; }
    void SetIsFirst7DaysQuest(bool value);
    int watchDoublePlayerLevel() const { return watchDoublePlayerLevel_; }
    void SetWatchDoublePlayerLevel(int value);
    int gameOverDoubleCoinsShowCountLastDay() const { return gameOverDoubleCoinsShowCountLastDay_; }
    void SetGameOverDoubleCoinsShowCountLastDay(int value);
    int updateRewardIndex() const { return updateRewardIndex_; }
    void SetUpdateRewardIndex(int value);
    bool updateFromLastApp() const { return updateFromLastApp_; }
    void SetUpdateFromLastApp(bool value);

    // Tutorial.
    bool tutorialCompleted() const { return tutorialCompleted_; }
    void SetTutorialCompleted(bool value);
    int tutorialStep() const { return tutorialStep_; }
    void SetTutorialStep(int value);
    bool hasHeadStartTutorial() const { return hasHeadStartTutorial_; }
    void SetHasHeadStartTutorial(bool value);
    bool hasScoreboosterTutorial() const { return hasScoreboosterTutorial_; }
    void SetHasScoreboosterTutorial(bool value);

    // Chests, lottery, videos and ads.
    int amountOfGameChestesOpened() const { return amountOfGameChestesOpened_; }
    void SetAmountOfGameChestesOpened(int value);
    int openFreeChestCount() const { return openFreeChestCount_; }
    void SetOpenFreeChestCount(int value);
    int openNormalChestCount() const { return openNormalChestCount_; }
    void SetOpenNormalChestCount(int value);
    int openFreeViewChestCountPerDay() const { return openFreeViewChestCountPerDay_; }
    void SetOpenFreeViewChestCountPerDay(int value);
    int clickGameOverChestButtonCountPerDay() const { return clickGameOverChestButtonCountPerDay_; }
    void SetClickGameOverChestButtonCountPerDay(int value);
    int lotteryFreeRemainCount() const { return lotteryFreeRemainCount_; }
    void SetLotteryFreeRemainCount(int value);
    int lotteryWatchViewRemainCount() const { return lotteryWatchViewRemainCount_; }
    void SetLotteryWatchViewRemainCount(int value);
    int watchFreeVideoTime() const { return watchFreeVideoTime_; }
    void SetWatchFreeVideoTime(int value);
    int donotClickGameOverDoubleCoinViewCount() const { return donotClickGameOverDoubleCoinViewCount_; }
    void SetDonotClickGameOverDoubleCoinViewCount(int value);
    bool gameOverDoubleConfirmNoRemind() const { return gameOverDoubleConfirmNoRemind_; }
    void SetGameOverDoubleConfirmNoRemind(bool value);
    bool firstGameOverNoRemind() const { return firstGameOverNoRemind_; }
    void SetFirstGameOverNoRemind(bool value);
    int gameOverFullAdCount() const { return gameOverFullAdCount_; }
    void SetGameOverFullAdCount(int value);
    // A fresh profile holds a local day with no time of day here. Compare it with another local
    // date: against a UTC moment the day could change at the wrong hour.
    DateTime gameOverFullAdDate() const { return gameOverFullAdLastDate_; }
    void SetGameOverFullAdDate(DateTime value);
    int gameoverUITryCount() const { return gameoverUITryCount_; }
    void SetGameoverUITryCount(int value);
    // Set to the current UTC time by a reset, so it has to be compared with UTC as well.
    DateTime gameoverUITryNextTime() const { return gameoverUITryNextTime_; }
    void SetGameoverUITryNextTime(DateTime value);
    bool hasDoubleCoins() const { return hasDoubleCoins_; }
    void SetHasDoubleCoins(bool value);

    // Runs, prompts and menus.
    int numberOfRuns() const { return numberOfRuns_; }
    void SetNumberOfRuns(int value);
    int numberOfRunsPerDay() const { return numberOfRunsPerDay_; }
    void SetNumberOfRunsPerDay(int value);
    int numberOfRecord() const { return numberOfRecord_; }
    void SetNumberOfRecord(int value);
    int videoRecordShareCount() const { return videoRecordShareCount_; }
    void SetVideoRecordShareCount(int value);
    int showRatingPopupCount() const { return showRatingPopupCount_; }
    void SetShowRatingPopupCount(int value);
    int completeTaskCount() const { return completeTaskCount_; }
    void SetCompleteTaskCount(int value);
    bool hasTaskCompleted() const { return hasTaskCompleted_; }
    void SetHasTaskCompleted(bool value);
    bool hasRated() const { return hasRated_; }
    void SetHasRated(bool value);
    bool menuSliderShow() const { return menuSliderShow_; }
    void SetMenuSliderShow(bool value);
    bool autoShowChangePlayerName() const { return autoShowChangePlayerName_; }
    void SetAutoShowChangePlayerName(bool value);
    bool hasShownPlayerMenuPopup() const { return hasShownPlayerMenuPopup_; }
    void SetHasShownPlayerMenuPopup(bool value);
    bool shouldShowPlayerMenuPopup() const { return shouldShownPlayerMenuPopup_; }
    void SetShouldShowPlayerMenuPopup(bool value);
    bool transcendByLeadborad() const { return transcendByLeadborad_; }
    void SetTranscendByLeadborad(bool value);
    bool hasFacebookLogin() const { return hasFacebookLogin_; }
    void SetHasFacebookLogin(bool value);
    int forceNextCityOrder() const { return forceNextCityOrder_; }
    void SetForceNextCityOrder(int value);
    // Refers to the live list and not a copy. SetPendingRewards replaces its contents, so
    // references to single rewards do not outlast that call; to change several rewards, copy the
    // list, edit the copy and store it.
    const std::vector<CelebrationReward>& pendingRewards() const { return pendingRewards_; }
    void SetPendingRewards(std::vector<CelebrationReward> value);

    // Currencies and power-ups (player_info_economy.cpp).
    int GetUpgradeAmount(PropType type) const;
    void IncreaseUpgradeAmount(PropType type, int amount);
    void UseUpgrade(PropType type);
    int GetCurrentTier(PropType type) const;
    void IncreasePowerupTier(PropType type);
    // Not a time for every type: scoreMultiplier() takes the result for PropType::scorebooster,
    // cuts off the fraction and adds it to the multiplier.
    float GetPowerupDuration(PropType type) const;
    // An overload for the other enum, so the argument's type alone decides which of the two runs.
    float GetPowerupDuration(PrizeEntryType type) const;
    float GetPowerupSpeed(PropType type) const;
    float GetPowerupLandSpeed(PropType type) const;
    float GetHelmCoolDown() const { return kHelmCoolDown; }
    bool CheckIfFreeUpgrade();
    void UseFreeUpgrade();
    bool CanIncreasePowerup();
    // For changes this class cannot notice. scoreMultiplier() asks ProfileServices about the
    // boosters at each call, so when one starts or ends, the code that switches it has to announce
    // it here.
    void TriggerOnScoreMultiplierChanged() { onScoreMultiplierChanged(); }
    void AddSaveGemToUnlock();

    // Characters, outfits and boards (player_info_characters.cpp).
    void CollectSymbol(CharacterType type, int amount);
    int GetCollectedSymbols(CharacterType type) const;
    bool IsCollectionComplete(CharacterType type) const;
    // The parameter has no name because the answer does not depend on it.
    bool isCharacterActive(CharacterType) const { return true; }
    void UnlockTheme(CharacterType type, int outfit);
    void ThemeSeen(CharacterType type, int outfit);
    bool IsThemeUnlockedForCharacter(CharacterType type, int outfit) const;
    int GetIndexForLastSelectedTheme(CharacterType type) const;
    void SetLastSelectedTheme(CharacterType type, int outfit);
    int AddWatchCountForCharacterType(CharacterType type);
    int HasThemeUnlockedForCharactersNum() const;
    bool CanUnlockCharacter(CharacterType type) const;
    bool CanUnlockCharacterTheme(CharacterType type, int outfit) const;
    bool CanUnlockCharacterOrTheme(CharacterType type) const;
    bool CanUnlockCharacterOrCTheme() const;
    bool CanUnlockHelmet(HelmType type) const;
    bool CanUnlockHelm() const;
    void UnlockHelmet(HelmType type);
    bool IsHelmetUnlocked(HelmType type) const;
    bool HasHelmetBeenSeen(HelmType type) const;
    void SetHelmetSeen(HelmType type);

    // Missions, daily rewards, online time, lottery, trials and offers (player_info_tasks.cpp).
    void AddPendingReward(const CelebrationReward& reward);
    void RemovePendingReward(const CelebrationReward& reward);
    int GetCurrentTaskProgress(int task) const;
    void SetCurrentTaskProgress(int task, int progress);
    void InitCurrentTaskSet(int taskSet, int taskCount, bool resetProgress);
    void SetCurrentTaskRewardTrue(int index);
    bool GetIndexTaskRewardPayedOut(int index) const;
    bool TaskRewardAllPayed() const;
    void ResetTaskReward();
    bool GetCurrentAchievementAward(int index) const;
    void SetCurrentAchivementReward(int index, bool paid);
    bool GetAllAchievementAward() const;

    // Gives two answers, the returned number and Istoday. The caller needs a bool variable to pass
    // even when it wants only the days.
    int GetDailyLandingDaysInRow(bool& Istoday);
    void ReceiveDailyLandingPayout(int multiple, std::function<void()> callback);
    // Reads the field inverted: true means the payout is still open, as it is after a reset, and
    // false that it has been made.
    bool DailyLandingPayOut() const { return !dailyLandingPayedOut_; }
    bool DailyLandingTrigger() const;
    void CheckIfWeShouldRemoveProgressForDailyQuestInRow();

    void CheckOnlineNewDayOpen();
    void CalcOnlineTotalSeconds();
    int GetOnlineTime();
    void SkipOnlineTime();
    void ResetOnlineZonePayedOut();
    bool GetOnlineZonePayedOut(int index) const;
    void SetOnlineZonePayedOut(int index, bool paid);
    bool AllOnlineZonePayedOut() const;

    bool CheckIfLotteryCanFree();
    void UseLotteryFree();
    std::string LotteryFreeTimeSpan() const;
    bool CheckIfLotteryCanWatchFreeView();
    void UseLotteryWatchView();

    void IncreaseTrialProgress(int number);
    int CurrentTrialInfoProgress() const;
    int CurrentTrialInfoLevel() const;
    int NextTrial();

    bool CheckGameoverUITry();
    void ShowGameoverUITry();
    int CheckGameOverDoubleCoinViewRate(int coins);
    void ResetGameOverDoubleCoinViewRate();
    void DonotClickDoubleCoinView();
    int UpdateSpanDays() const;
    void CheckGameOverDoubleCoinsSpanDays();
    int LastThreeDaysGameOverDoubleCoinsCount() const;
    void UpdateGameOverDoubleCoinsShowCount();

    void RunCompleted();
    bool IsCanshowRate() const;
    bool CheckWallWalkingTutorial(const std::string& cityName);
    void AddWallWalkingTutorial(const std::string& cityName);

    // Purchases already credited, by order id.
    const OrderedMap<std::string, std::string>& inappHistory() const { return inappHistory_; }
    // The entry is keyed by order and not by product, so buying the same product twice leaves two
    // entries.
    void AddInappHistory(const std::string& orderId, const std::string& productId);

    // Not stored, or stored without marking the profile dirty.
    bool hadLevelup = false;
    // Empty until a reward is put in, so test it before reading. InitNew does not clear it.
    std::optional<CelebrationReward> lastAddedReward;
    // The type is written with its namespace because, inside the class, the member's name hides
    // it.
    game::TopRunData TopRunData;
    // Has its own dirty flag, which SaveIfDirty checks beside dirty_. A reset replaces the whole
    // object.
    Statistics stats;

private:
    // Nested in the class, so the table can reach the private fields directly. Only declared here,
    // so a change to the table does not touch this header.
    struct Fields;  // The key table, in player_info_save.cpp.

    bool CanAfford(Characters::UnlockType unlockType, int price) const;

    static constexpr float kHelmCoolDown = 5;

    // The last step of the constructor. It runs before Instance() can return, so it has to work on
    // this object directly.
    void Load();
    // Private so that outside code goes through SaveIfDirty, which first asks whether there is
    // anything to write.
    void Save();
    // Sets a field and marks the profile dirty when the value differs.
    template <class T>
    void SetWhenChanged(T& field, const T& value) {
        // Both arguments must have the same type T, so a value of a type other than the field's
        // does not compile and is not silently converted. The early return keeps a setter called
        // with the present value from causing a write.
        if (field == value) return;
        field = value;
        dirty_ = true;
    }

    // The plain defaults from here on repeat what InitNew sets, apart from the masked level. A new
    // stored field needs its default, its line in InitNew and its entry in the key table, and the
    // first two should agree.
    int amountOfGameChestesOpened_ = 0;
    DateTime lastPushLocalNotificationDateTime_;
    bool transcendByLeadborad_ = false;
    bool hasScoreboosterTutorial_ = false;
    // Reading a character with operator[] would add an empty list for it, and with that change the
    // map. Find answers null for a character without an entry and leaves the map alone.
    OrderedMap<CharacterType, std::vector<int>> characterThemesSeen_;
    OrderedMap<CharacterType, std::vector<int>> characterThemesUnlocked_;
    // One slot for each character, sized by the constructor from CharacterCount(): the catalogue's
    // size, or 13 while that is empty. A reset keeps the length.
    std::vector<int> collectedCharacterTokens_;
    // The number of a CharacterType, cast back when the outfit of the current character is looked
    // up.
    int currentCharacter_ = 0;
    HelmType currentHelmet_ = HelmType::normal;
    std::vector<int> currentTaskProgress_;
    bool hasCurrentTaskProgress_ = false;  // Absent until a mission set starts.
    // -1 until a mission set starts, since 0 is already the first set. Adding 1 gives the count
    // behind rawMultiplier() and taskCompletedSum().
    int currentTaskSet_ = -1;
    // Empty until InitNew or the load fills it. InitNew gives it and the award flags one entry for
    // each achievement, so an index has to stay below both lengths.
    std::vector<int> achievementProgress_;
    std::vector<bool> achievementAwardPayedOut_;
    std::vector<bool> taskRewardPayedOut_;
    std::vector<int> currentTrialProgress_;
    // -1 lies before the first index, so test for it before using this to look up a trial.
    int currentTrialIndex_ = -1;
    int totalTrialDays_ = 0;
    int updateRewardIndex_ = 0;
    bool updateFromLastApp_ = false;
    int version_ = 0;
    int amountOfOpenGameApp_ = 0;
    int dailyLandingInRow_ = 0;
    int dailyLandingLastPayoutDayOfYear_ = 0;
    bool dailyLandingPayedOut_ = false;
    bool dailyLandingTrigger_ = false;
    // Starts true, so a profile counts as unsaved until the load or save code clears it. Setters
    // only ever raise it.
    bool dirty_ = true;
    std::shared_ptr<int> alive_ = std::make_shared<int>();  // Outlived by the writer's reports.
    // Left out of InitNew and changed without raising dirty_: it is a switch of the running game,
    // not progress.
    bool doubleScore_ = false;
    DateTime openAppInNewDayStartDateTime_;
    int onlineTotalSeconds_ = 0;
    std::vector<bool> onlineRewardPayedOut_;
    int openAppCountDaily_ = 0;
    int playOnceTimes_ = 0;
    int playDailyTimes_ = 0;
    DateTime updateDateTime_;
    int gameOverDoubleCoinsShowCountLastDay_ = 0;
    int gameOverDoubleCoinsShowCountOneDay_ = 0;
    int gameOverDoubleCoinsShowCountTwoDay_ = 0;
    DateTime lastGameOverDoubleCoinsDateTime_;
    int watchDoublePlayerLevel_ = 0;
    int playerLevel_ = 0;
    DateTime firstInstallDate_;
    DateTime lastOpenGameDateTime_;
    DateTime lastLotteryFreeViewDateTime_;
    DateTime lastLotteryFreeDateTime_;
    bool hasFreeToNextTaskSet_ = false;
    DateTime lastShowFreeUpgradeDate_;
    DateTime lastGameOverDoubleCoinViewDate_;
    DateTime lastPlayDate_;
    int showTrialPopupCount_ = 0;
    int watchFreeVideoTime_ = 8;
    OrderedMap<CharacterType, bool> hasCharacterBeenSeen_;
    bool hasDoubleCoins_ = false;
    OrderedMap<HelmType, bool> hasHelmetBeenSeen_;
    int openFreeChestCount_ = 0;
    int openNormalChestCount_ = 0;
    int completeTaskCount_ = 0;
    bool menuSliderShow_ = true;
    bool autoShowChangePlayerName_ = true;
    bool isFirst7DaysQuest_ = false;
    bool hasShownPlayerMenuPopup_ = false;
    int highestScore_ = 0;
    int lotteryWatchViewRemainCount_ = 2;
    int lotteryFreeRemainCount_ = 1;
    int gameOverDoubleCoinViewCycleCount_ = 0;
    int donotClickGameOverDoubleCoinViewCount_ = 0;
    int freeUpgradeCount_ = 3;
    int freeUpgradeInterval_ = 120;  // Seconds between two free upgrades.
    OrderedMap<HelmType, bool> helmetUnlockStatus_;
    // Keeps its entries in the order the purchases came in. A lookup walks them from the front, so
    // its cost grows with their number.
    OrderedMap<std::string, std::string> inappHistory_;
    OrderedMap<CharacterType, int> lastSelectedThemes_;
    OrderedMap<CharacterType, int> watchFreeVideoForCharacterTypeCount_;
    // 0 also means not worked out yet, so read it through taskCompletedSum().
    int taskCompletedSum_ = 0;
    int numberOfRuns_ = 0;
    int numberOfRunsSinceLastGuideline_ = 0;
    bool hasFacebookLogin_ = false;
    std::vector<CelebrationReward> pendingRewards_;
    bool gameOverDoubleConfirmNoRemind_ = false;
    bool shouldShownPlayerMenuPopup_ = false;
    bool firstGameOverNoRemind_ = true;
    bool hasRated_ = false;
    bool hasSubscribed_ = false;
    // Only this flag by itself; ask hasRemoveAd() to include subscribers.
    bool hasRemoveAd_ = false;
    bool tutorialCompleted_ = false;
    int tutorialStep_ = 0;
    // The keys come from the constructor's list, and a reset only rewrites their amounts. A new
    // power-up with a stock has to be added there.
    OrderedMap<PropType, int> upgradeAmounts_;
    // Follows the same rule, with a list of its own in the constructor; a reset puts each tier
    // back to 0.
    OrderedMap<PropType, int> upgradeTiers_;
    OrderedMap<std::string, int> wallWalkTutorialCount_;
    int amountOfCoins_ = 0;
    int amountOfKeys_ = 0;
    // The one date that a reset fills with a local day; the others get a UTC moment.
    DateTime gameOverFullAdLastDate_;
    int gameOverFullAdCount_ = 0;
    bool hasTaskCompleted_ = false;
    DateTime gameoverUITryNextTime_;
    int gameoverUITryCount_ = 3;
    bool isNewPlayer_ = false;
    int forceNextCityOrder_ = 0;
    // Go through amountOfLevel() and SetAmountOfLevel even inside the class, as a plain number
    // stored here would be read as a different level.
    std::int32_t amountOfLevel_ = 0;  // Held masked.
    bool hasHeadStartTutorial_ = false;
    bool levelTaskComplete_ = false;
    // What is left after paying for levels, not a lifetime total. When SetAmountOfExp returns, it
    // is below the cost of the next level.
    int amountOfExp_ = 0;
    int openFreeViewChestCountPerDay_ = 0;
    int clickGameOverChestButtonCountPerDay_ = 0;
    int showRatingPopupCount_ = 0;
    int videoRecordShareCount_ = 0;
    int numberOfRunsPerDay_ = 0;
    int numberOfRecord_ = 0;
};

}  // namespace game
