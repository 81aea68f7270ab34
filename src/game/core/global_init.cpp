/*
 * Brings the game up at launch and keeps the play-time figures and the player's options. Awake
 * prepares the services and the profile, then reports on earlier play from the times the profile
 * still holds; Start clears the launch time, and Update counts it up again in milliseconds. The
 * reports turn those figures into counters and into stored player segments. Settings loads its
 * options from the preferences on first use, and LaunchAdpter sizes the launch picture to the
 * screen.
 */
#include "game/core/global_init.h"

#include "engine/audio/audio_listener.h"
#include "engine/host/host.h"
#include "engine/host/preferences.h"
#include "engine/host/screen.h"
#include "engine/scene/app.h"
#include "game/core/layers.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/economy/catalogues.h"
#include "game/economy/in_app.h"
#include "game/platform/vesk_sdk.h"

namespace game {
namespace {

constexpr int kFrameRate = 60;
constexpr int kHighestSegment = 3;

struct StartupState {
    Ref<GlobalInit> instance;
};

StartupState& State() {
    return Shared<StartupState>();
}

struct SettingsState {
    bool optionsLoaded = false;
    bool optionSound = true;
    bool optionRecord = true;
};

void SetVolume(float volume) {
    AudioListener::SetVolume(volume);
}

void Count(std::string_view counter) {
    ProfileServices::Instance().Count(counter);
}

// The first row whose bound the value is below, or the last counter.
struct Bucket {
    float below;
    const char* counter;
};

// Rows must be in rising order, because the first match wins. A bound belongs to the next row:
// 29.9 seconds counts as 0_30s, 30 seconds as 30_60s.
template <std::size_t N>
const char* BucketOf(float value, const Bucket (&buckets)[N], const char* beyond) {
    for (const Bucket& bucket : buckets) {
        if (value < bucket.below) return bucket.counter;
    }
    return beyond;
}

constexpr Bucket kLaunchBuckets[] = {
    {30, "average_use_time_single_0_30s"},   {60, "average_use_time_single_30_60s"},
    {120, "average_use_time_single_1_2min"}, {180, "average_use_time_single_2_3min"},
    {300, "average_use_time_single_3_5min"}, {360, "average_use_time_single_5_6min"},
    {420, "average_use_time_single_6_7min"},
};
constexpr Bucket kDayBuckets[] = {
    {60, "average_use_time_per_day_0_1min"},
    {180, "average_use_time_per_day_1_3min"},
    {600, "average_use_time_per_day_3_10min"},
    {1800, "average_use_time_per_day_10_30min"},
};

}  // namespace

Ref<GlobalInit> GlobalInit::Instance() {
    return State().instance;
}

std::string GlobalInit::SelectLanguage() {
    const SystemLanguage language = TheHost().language;
    Log::Info("System language: {}", EnumName(language));
    // SelectLanguage is called as the argument of SetLanguage, so the document format is in place
    // before the language is set.
    Strings::SetDocumentFormat(documentFormat);
    switch (language) {
        // Chinese without a stated script is taken as simplified.
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return ChineseSimplified;
        case SystemLanguage::ChineseTraditional: return ChineseTraditional;
        case SystemLanguage::Japanese: return Japanese;
        default: return English;
    }
}

void GlobalInit::Awake() {
    // The first instance keeps the place; one that wakes while it is held still runs the steps
    // below.
    if (!State().instance) State().instance = Ref<GlobalInit>(this);
    VeskSdk::Instance().Init();
    App::Current().targetFrameRate = kFrameRate;
    Strings::SetLanguage(SelectLanguage());
    LoadCatalogues();
    Count("app_game_startup");
    // Silent until the options are loaded or the sound option is set, which puts the volume at 0
    // or 1.
    SetVolume(0);
    InAppManager::Init();
    Layers::Init();
    RestoreAfterTrial();
    // This may raise the level, so it comes before the level is reported below.
    FirstOrLaterStart();

    PlayerInfo& profile = PlayerInfo::Instance();
    VeskSdk::Instance().OnEventUpdateLevel(profile.amountOfLevel());
    profile.SetOpenGameAppAmount(profile.OpenGameAppAmount() + 1);
    // This report and DayStep need the previous launch's play time, which Start sets to 0 after
    // Awake.
    CheckSendSingleUserTime();
    DayStep();
}

// A trial lends a character; the choice it replaced is kept in the preferences until the next start.
void GlobalInit::RestoreAfterTrial() {
    PlayerInfo& profile = PlayerInfo::Instance();
    // Only a kept choice is restored: with the keys missing (a crash before they were written) the
    // profile's own choice stands.
    if (Preferences::HasKey("preCharacter")) {
        const int character = Preferences::GetInt("preCharacter");
        const int outfit = Preferences::GetInt("preCharacterSkin");
        // An index past the existing characters is ignored, so a kept choice cannot select one
        // that is not there; -1, the mark for nothing kept, fails here too.
        const bool known =
            character >= 0 && static_cast<std::size_t>(character) < PlayerInfo::CharacterCount();
        if (!(character == -1 && outfit == -1) && known) {
            profile.SetCurrentCharacter(character);
            profile.SetCurrentThemeIndex(outfit);
        }
    }
    // Clearing the keys makes a kept choice count for one start only.
    Preferences::SetInt("preCharacter", -1);
    Preferences::SetInt("preCharacterSkin", -1);
    // A hoverboard trial is kept the same way.
    if (const int board = Preferences::GetInt("preHelmet", -1); board > 0)
        profile.SetCurrentHelmet(static_cast<PlayerInfo::HelmType>(board));
    Preferences::SetInt("preHelmet", -1);
}

// Sets up a new profile or brings an existing one up to date. Three of the update steps are
// guarded by a preference key whose presence counts, not its value. The first start writes
// PlayerHasLevel itself, so the level step is skipped later, while the OnlineUpdate and
// LastPayedoutRewardLevel steps run on the next start.
void GlobalInit::FirstOrLaterStart() {
    PlayerInfo& profile = PlayerInfo::Instance();
    if (profile.isNewPlayer()) {  // True once the very first start has run.
        // With a mission set of 4, a level of 2 becomes 5 and a level of 7 stays.
        if (!Preferences::HasKey("PlayerHasLevel")) {
            // Older profiles had no level: the mission set stands in for it, but never lowers one.
            profile.SetAmountOfLevel(std::max(profile.amountOfLevel(), profile.currentTaskSet() + 1));
            Preferences::SetInt("PlayerHasLevel", 2);
        }
        if (!Preferences::HasKey("OnlineUpdate")) {
            profile.ResetOnlineZonePayedOut();
            Preferences::SetInt("OnlineUpdate", 2);
        }
        if (!Preferences::HasKey("LastPayedoutRewardLevel"))
            Preferences::SetInt("LastPayedoutRewardLevel", profile.amountOfLevel());
        profile.CheckOnlineNewDayOpen();
        if (profile.tutorialCompleted() && profile.tutorialStep() == 0) profile.SetTutorialStep(3);
    } else {
        Preferences::SetInt("PlayerHasLevel", 1);
        profile.SetFirstInstallDate(DateTime::UtcNow());
        // This flag sends later starts into the branch above.
        profile.SetIsNewPlayer(true);
        ProfileServices::Instance().PlayerDidThis(TaskTarget::HaveCharacters, 1);
        profile.SetVersion(1);
        profile.SetIsFirst7DaysQuest(true);
        Log::Info("PlayerInfo.isFirst7DaysQuest: true");
    }
}

void GlobalInit::CheckSendSingleUserTime() {
    // The stored time is in milliseconds, the bucket bounds in seconds.
    const float seconds = static_cast<float>(PlayerInfo::Instance().playOnceTimes()) * 0.001f;
    Count(BucketOf(seconds, kLaunchBuckets, "average_use_time_single_7_min"));
}

void GlobalInit::DayStep() {
    PlayerInfo& profile = PlayerInfo::Instance();
    const DateTime now = DateTime::UtcNow();
    // Whole UTC dates are compared, so 23:50 to 00:10 is one day although only 20 minutes passed.
    const int days = (now.Date() - profile.lastPlayDate().Date()).Days();
    if (days == 0) {
        // The launch time still belongs to the launch before this one and is now added to the
        // day's total.
        profile.SetPlayDailyTimes(profile.playDailyTimes() + profile.playOnceTimes());
        profile.SetOpenAppCountDaily(profile.openAppCountDaily() + 1);
    } else if (days == 1) {
        // The checks read the stored day's figures, so they come before the play time is set to 0.
        CheckSendDayEverageTime();
        CheckPlayerLevel();
        CheckGameOverDoubleVideo();
        profile.SetLastPlayDate(now);
        profile.SetPlayDailyTimes(0);
        profile.SaveIfDirty();
        Log::Info("Saved the profile at the start of a new day");
        VeskSdk::Instance().TrackEvent("gt_init_info",
                                       Format("coin_type,coins,coin_left,{0},coin_type,gem,coin_left,{1}",
                                              profile.amountOfCoins(), profile.amountOfKeys()));
    } else {
        // A gap of two days or more, or a clock set back to an earlier date, starts a new day
        // without any report.
        profile.SetLastPlayDate(now);
        profile.SetPlayDailyTimes(0);
        profile.SetOpenAppCountDaily(1);
    }
}

void GlobalInit::CheckSendDayEverageTime() {
    const float seconds = static_cast<float>(PlayerInfo::Instance().playDailyTimes()) * 0.001f;
    Count(BucketOf(seconds, kDayBuckets, "average_use_time_per_day_30_min"));
}

// The engagement segment: 1 loath, 2 normal, 3 loyal, from yesterday's launches and their length.
void GlobalInit::CheckPlayerLevel() {
    PlayerInfo& profile = PlayerInfo::Instance();
    // The highest segment is final: it is counted again but not worked out anew.
    if (profile.playerLevel() == kHighestSegment) {
        Count("loyal_players");
        return;
    }
    const int launches = profile.openAppCountDaily();
    // Segments only rise, as each call below is reached only from a lower stored segment.
    const auto become = [&](int segment, const char* counter) {
        Count(counter);
        profile.SetPlayerLevel(segment);
    };
    if (launches == 1 && profile.playerLevel() == 0) {
        become(1, "loath_players");
    } else if ((launches == 2 || launches == 3) && profile.playerLevel() < 2) {
        become(2, "normal_players");
    } else if (launches >= 4 && profile.playerLevel() < 3) {
        become(3, "loyal_players");
    }
    if (profile.playerLevel() == kHighestSegment) return;
    // A stored day of no launches has no time per launch, which would otherwise count as loyal.
    if (launches <= 0) return;
    // 600,000 ms over 2 launches give 300 seconds for each.
    const float perLaunch =
        static_cast<float>(profile.playDailyTimes()) * 0.001f / static_cast<float>(launches);
    if (perLaunch < 180 && profile.playerLevel() == 0) {
        become(1, "loath_players");
    } else if (perLaunch <= 360 && profile.playerLevel() <= 1) {
        become(2, "normal_players");
    } else {
        become(3, "loyal_players");
    }
}

// The double-coin-video segment, from the videos watched over the last days.
void GlobalInit::CheckGameOverDoubleVideo() {
    PlayerInfo& profile = PlayerInfo::Instance();
    const auto become = [&](int segment, const char* counter) {
        Count(counter);
        profile.SetWatchDoublePlayerLevel(segment);
    };
    if (profile.watchDoublePlayerLevel() == kHighestSegment) {
        Count("watch_double_10_players");
        return;
    }
    const int span = profile.UpdateSpanDays();
    // A span of 0 ends the check before the day figures or the segment are touched.
    if (span == 0) return;
    profile.CheckGameOverDoubleCoinsSpanDays();

    const int watched = profile.gameOverDoubleCoinsShowCountLastDay();
    const int segment = profile.watchDoublePlayerLevel();
    // Keeps a segment that was just set, and so already counted, from being counted again; in a
    // span of up to three days an unchanged segment 1 or 2 is still counted.
    bool applied = true;
    if (watched == 1 && segment == 0) {
        become(1, "watch_double_1_4_players");
    } else if ((watched == 2 || watched == 3) && segment < 2) {
        become(2, "watch_double_5_9_players");
    } else if (watched >= 4 && segment < 3) {
        become(3, "watch_double_10_players");
    } else {
        applied = false;
    }
    if (span <= 3) {
        if (!applied && segment == 1) Count("watch_double_1_4_players");
        if (!applied && segment == 2) Count("watch_double_5_9_players");
        return;
    }

    if (profile.watchDoublePlayerLevel() == kHighestSegment) return;
    const int threeDays = profile.LastThreeDaysGameOverDoubleCoinsCount();
    if (threeDays >= 1 && threeDays <= 4 && profile.watchDoublePlayerLevel() == 0) {
        become(1, "watch_double_1_4_players");
    } else if (threeDays <= 9 && profile.watchDoublePlayerLevel() <= 1) {
        become(2, "watch_double_5_9_players");
    } else {
        become(3, "watch_double_10_players");
    }
}

void GlobalInit::Start() {
    PlayerInfo::Instance().UpdateGameOverDoubleCoinsShowCount();
    // The launch time is cleared only here, after Awake has used the old value.
    PlayerInfo::Instance().SetPlayOnceTimes(0);
}

void GlobalInit::Update() {
    PlayerInfo& profile = PlayerInfo::Instance();
    // The counter holds whole milliseconds, so a frame of 1/60 second adds 16.
    profile.SetPlayOnceTimes(profile.playOnceTimes() + static_cast<int>(Time::Delta() * 1000));
}

void GlobalInit::OnApplicationFocus(bool focused) {
    if (focused) {
        PlayerInfo::Instance().SkipOnlineTime();
    } else {
        PlayerInfo::Instance().GetOnlineTime();
    }
}

void GlobalInit::OnDisable() {
    PlayerInfo::Instance().CalcOnlineTotalSeconds();
}

// Settings.

bool Settings::optionSound() {
    LoadOptionsIfNeeded();
    return Shared<SettingsState>().optionSound;
}

// A call before the first load is not lost: the value goes to the preferences too, and the later
// load reads it from there.
void Settings::SetOptionSound(bool on) {
    Shared<SettingsState>().optionSound = on;
    SetVolume(on ? 1 : 0);
    Preferences::SetInt("OPTION_SOUND", on ? 1 : 0);
}

bool Settings::optionRecord() {
    LoadOptionsIfNeeded();
    return Shared<SettingsState>().optionRecord;
}

void Settings::SetOptionRecord(bool on) {
    Shared<SettingsState>().optionRecord = on;
    Preferences::SetInt("OPTION_RECORD", on ? 1 : 0);
}

// The body runs once. A missing key counts as on, and the volume is set here, so the first read of
// either option also settles the silence that Awake began with.
void Settings::LoadOptionsIfNeeded() {
    SettingsState& state = Shared<SettingsState>();
    if (state.optionsLoaded) return;
    state.optionSound = Preferences::GetInt("OPTION_SOUND", 1) != 0;
    SetVolume(state.optionSound ? 1 : 0);
    state.optionRecord = Preferences::GetInt("OPTION_RECORD", 1) != 0;
    state.optionsLoaded = true;
}

// Launch picture.

void LaunchAdpter::Awake() {
    Screen::Instance().OnResized.Subscribe(this, &LaunchAdpter::ScreenSizeChanged);
}

void LaunchAdpter::OnDestroy() {
    // Without this, a later resize would call a destroyed component.
    Screen::Instance().OnResized.Unsubscribe(this);
}

void LaunchAdpter::Start() {
    // The proportions are taken once, before Adpter changes the texture's size, so repeated
    // resizes start from the same figures.
    height = RoundToInt(texture->height());
    width = RoundToInt(texture->width());
    Adpter();
    mStarted = true;
}

void LaunchAdpter::ScreenSizeChanged() {
    // Before Start there are no picture dimensions to work with, and Start fits the picture
    // itself.
    if (mStarted) Adpter();
}

void LaunchAdpter::Adpter() {
    const float activeHeight = static_cast<float>(root ? root->activeHeight() : UiRoot::kManualHeight);
    texture->size = Fit(width, height, static_cast<float>(Screen::Width()),
                        static_cast<float>(Screen::Height()), activeHeight);
}

Vec2 LaunchAdpter::Fit(int width, int height, float screenWidth, float screenHeight, float activeHeight) {
    constexpr float kWidest = 16.0f / 9.0f;
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    // A 720 by 1280 picture on a 1080 by 2400 screen with an active height of 1280 stays 720 by
    // 1280. The screen is 576 units wide at that height, so the picture runs over at the sides.
    if (screenHeight / screenWidth > kWidest) return {activeHeight / ratio, activeHeight};
    // On a 1536 by 2048 screen the same picture gets a width of 1536 * 1280 / 2048 = 960 and a
    // height of about 1707, so it runs over at the top and bottom instead.
    const float fitted = screenWidth * (activeHeight / screenHeight);
    return {fitted, ratio * fitted};
}

}  // namespace game
