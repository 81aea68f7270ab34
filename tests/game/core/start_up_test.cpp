#include "content/content.h"
#include "content/scenes/scenes.h"
#include "engine/audio/audio_listener.h"
#include "engine/host/preferences.h"
#include "engine/host/screen.h"
#include "engine/widgets/ui_texture.h"
#include "game/core/global_init.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/platform/sdk_bridge.h"
#include "game/platform/vesk_sdk.h"
#include "support/app_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// Remembers every native call, by name and first argument.
class RecordingBridge : public SdkBridge {
public:
    bool OnCreate() override { return true; }
    SdkValue Call(std::string_view operation, const SdkArguments& arguments) override {
        std::string call(operation);
        if (!arguments.empty()) {
            if (const auto* text = std::get_if<std::string>(&arguments.back())) call += " " + *text;
            if (const auto* number = std::get_if<std::int32_t>(&arguments.back()))
                call += " " + std::to_string(*number);
        }
        calls.push_back(call);
        return {};
    }
    std::vector<std::string> calls;
};

class StartUp : public AppTest {
protected:
    // Builds the first scene, as a launch does, and runs one frame.
    void Launch() {
        counters.clear();
        bridge = std::make_shared<RecordingBridge>();
        VeskSdk::Instance().SetBridge(bridge);
        ProfileServices& services = ProfileServices::Instance();
        services.countOnAppServer = [this](std::string_view counter, int) { counters.emplace_back(counter); };
        services.playerDidThis = [this](TaskTarget target, int) { counters.emplace_back(EnumName(target)); };
        content::Register();
        Scene::Current().Load("Start");
        Step();
    }

    // Saves as leaving the app does, then starts again `days` later.
    void LaunchAgain(double days = 0, float secondsPlayed = 0) {
        Wait(secondsPlayed);
        PlayerInfo::Instance().SaveIfDirty();
        Relaunch();
        now = now.AddDays(days);
        Launch();
    }

    PlayerInfo& Profile() { return PlayerInfo::Instance(); }

    std::vector<std::string> counters;
    std::shared_ptr<RecordingBridge> bridge;
};

TEST_F(StartUp, TheFirstStartMakesANewPlayer) {
    Launch();
    PlayerInfo& profile = Profile();
    EXPECT_EQ(profile.currentCharacter(), 0);
    EXPECT_EQ(profile.currentThemeIndex(), 0);
    EXPECT_EQ(Preferences::GetInt("preCharacter"), -1);
    EXPECT_EQ(Preferences::GetInt("preCharacterSkin"), -1);
    EXPECT_EQ(Preferences::GetInt("PlayerHasLevel"), 1);
    EXPECT_TRUE(profile.isNewPlayer());
    EXPECT_LT(now - profile.firstInstallDate(), TimeSpan::FromSeconds(1));
    EXPECT_EQ(profile.Version(), 1);
    EXPECT_TRUE(profile.isFirst7DaysQuest());
    EXPECT_EQ(profile.OpenGameAppAmount(), 1);
    EXPECT_EQ(profile.openAppCountDaily(), 1);
    EXPECT_THAT(counters, ElementsAre("app_game_startup", "level_up", "HaveCharacters",
                                      "average_use_time_single_0_30s"));
    EXPECT_THAT(bridge->calls, Contains("UM_setPlayerLevel 1"));
    EXPECT_EQ(App::Current().targetFrameRate, 60);
    EXPECT_EQ(Strings::Language(), "english");

    // Every frame in the app counts toward this launch, in whole milliseconds: 16 a frame.
    Wait(2);
    EXPECT_EQ(profile.playOnceTimes(), 121 * 16);
}

TEST_F(StartUp, ALaterStartOnTheSameDayAddsThePreviousLaunch) {
    Launch();
    LaunchAgain(0, 10);
    EXPECT_EQ(Profile().playDailyTimes(), 601 * 16);
    EXPECT_EQ(Profile().openAppCountDaily(), 2);
    EXPECT_EQ(Profile().OpenGameAppAmount(), 2);
    EXPECT_THAT(counters, Not(Contains("HaveCharacters")));
}

TEST_F(StartUp, TheNextDaySendsTheDayCountersAndSaves) {
    Launch();
    LaunchAgain(0, 100);
    LaunchAgain(1, 5);
    EXPECT_THAT(counters, IsSupersetOf({"average_use_time_single_0_30s", "average_use_time_per_day_1_3min",
                                        "normal_players"}));
    EXPECT_EQ(Profile().openAppCountDaily(), 2);  // Left as it was.
    EXPECT_EQ(Profile().playDailyTimes(), 0);
    EXPECT_THAT(bridge->calls, Contains("trackEvent coin_type,coins,coin_left,0,coin_type,gem,coin_left,0"));
}

TEST_F(StartUp, OneShortLaunchYesterdayRaisesTheSegmentTwice) {
    Launch();
    Profile().SetPlayDailyTimes(100'000);
    LaunchAgain(1);
    EXPECT_THAT(counters, IsSupersetOf({"loath_players", "normal_players"}));
    EXPECT_EQ(Profile().playerLevel(), 2);
}

// A stored day of no launches, which only an old or damaged profile holds, has no time per launch:
// the segment is left as it was rather than taken from a division by zero.
TEST_F(StartUp, ADayOfNoLaunchesLeavesTheSegmentAsItWas) {
    Launch();
    Profile().SetOpenAppCountDaily(0);
    Profile().SetPlayDailyTimes(100'000);
    LaunchAgain(1);
    EXPECT_THAT(counters, Not(Contains("loyal_players")));
    EXPECT_EQ(Profile().playerLevel(), 0);
}

TEST_F(StartUp, AGapOfDaysOnlyResetsTheDailyCounters) {
    Launch();
    LaunchAgain(0, 1);
    LaunchAgain(3, 1);
    EXPECT_THAT(counters, ElementsAre("app_game_startup", "level_up", "average_use_time_single_0_30s"));
    EXPECT_EQ(Profile().openAppCountDaily(), 1);
}

TEST_F(StartUp, TimeBucketsIncludeTheirLowerBound) {
    const std::vector<std::tuple<int, int, const char*, const char*>> cases = {
        // milliseconds of the last launch and of the day, then the two counters
        {420'000, 1'800'000, "average_use_time_single_7_min", "average_use_time_per_day_30_min"},
        {419'999, 1'799'999, "average_use_time_single_6_7min", "average_use_time_per_day_10_30min"},
        {29'000, 59'000, "average_use_time_single_0_30s", "average_use_time_per_day_0_1min"},
    };
    Launch();
    for (const auto& [launch, day, launchCounter, dayCounter] : cases) {
        SCOPED_TRACE(launchCounter);
        // Leaves without a frame of play, so the stored times stay as set.
        Profile().SetPlayDailyTimes(day);
        Profile().SetPlayOnceTimes(launch);
        Profile().SaveIfDirty();
        Relaunch();
        now = now.AddDays(1);
        Launch();
        EXPECT_THAT(counters, IsSupersetOf({launchCounter, dayCounter}));
    }
}

TEST_F(StartUp, TheDoubleCoinVideoSegmentFollowsYesterdaysVideos) {
    // The next day's launch, and the segment it counts and leaves.
    const auto nextDay = [this](const char* range, int segment) {
        LaunchAgain(1);
        EXPECT_THAT(counters, Contains(std::string("watch_double_") + range + "_players"));
        EXPECT_EQ(Profile().watchDoublePlayerLevel(), segment);
    };
    Launch();
    // One video yesterday, within the first three days: the lowest segment.
    Profile().SetGameOverDoubleCoinsShowCountLastDay(1);
    nextDay("1_4", 1);
    // None the day after: the segment stands and is counted again.
    nextDay("1_4", 1);
    // Three videos yesterday: the middle segment.
    Profile().SetGameOverDoubleCoinsShowCountLastDay(3);
    nextDay("5_9", 2);
    // Past the third day the last three days' videos decide: four yesterday make the top segment,
    // which from then on is only counted.
    Profile().SetGameOverDoubleCoinsShowCountLastDay(4);
    nextDay("10", 3);
    nextDay("10", 3);
}

TEST_F(StartUp, AMissingTrialKeyRestoresNothingAndTheMigrationNeverLowersTheLevel) {
    Launch();
    Profile().SetCurrentCharacter(3);
    Profile().SetAmountOfLevel(12);
    Profile().InitCurrentTaskSet(2, 3, true);
    LaunchAgain();
    // A crash lost the preferences, but not the save.
    for (const char* key : {"preCharacter", "preCharacterSkin", "PlayerHasLevel"})
        Preferences::DeleteKey(key);
    LaunchAgain();
    EXPECT_EQ(Profile().currentCharacter(), 3);
    EXPECT_EQ(Profile().amountOfLevel(), 12);
    EXPECT_EQ(Preferences::GetInt("PlayerHasLevel"), 2);

    // A trial kept the character to come back to.
    Preferences::SetInt("preCharacter", 1);
    Preferences::SetInt("preCharacterSkin", 0);
    LaunchAgain();
    EXPECT_EQ(Profile().currentCharacter(), 1);
    EXPECT_EQ(Preferences::GetInt("preCharacter"), -1);
}

TEST_F(StartUp, OptionsSurviveARestart) {
    Launch();
    EXPECT_EQ(AudioListener::volume(), 1);  // Start-up mutes it, then the sound option sets it.
    Settings::SetOptionSound(false);
    EXPECT_EQ(AudioListener::volume(), 0);
    Settings::SetOptionSound(true);
    Settings::SetOptionRecord(false);
    LaunchAgain();
    EXPECT_FALSE(Settings::optionRecord());
    EXPECT_TRUE(Settings::optionSound());
}

TEST_F(StartUp, TheLaunchPictureCoversTheScreen) {
    // A 16:9 screen fills the width; a taller one fills the height.
    const Vec2 wide = LaunchAdpter::Fit(720, 1280, 540, 960, 1280);
    EXPECT_FLOAT_EQ(wide.x, 720);
    EXPECT_FLOAT_EQ(wide.y, 1280);
    const Vec2 tall = LaunchAdpter::Fit(720, 1280, 540, 1170, 1560);
    EXPECT_FLOAT_EQ(tall.y, 1560);
    EXPECT_FLOAT_EQ(tall.x, 1560 * 720.0f / 1280);

    // The picture refits when the screen changes.
    Screen::Instance().Resize(540, 960);
    Node& node = Node::Create("launch");
    UiTexture& picture = node.Add<UiTexture>();
    picture.size = {800, 1280};
    LaunchAdpter& adapter = node.Add<LaunchAdpter>();
    adapter.texture = picture;
    Step();
    EXPECT_FLOAT_EQ(picture.size.x, 720);
    EXPECT_FLOAT_EQ(picture.size.y, 1152);
    Screen::Instance().Resize(540, 1170);
    EXPECT_FLOAT_EQ(picture.size.x, 800);
    EXPECT_FLOAT_EQ(picture.size.y, 1280);
    Screen::Instance().Resize(1080, 1920);
    EXPECT_FLOAT_EQ(picture.size.x, 720);
}

}  // namespace
}  // namespace game
