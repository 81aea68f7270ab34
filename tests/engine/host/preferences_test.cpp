#include "engine/host/preferences.h"
#include "engine/host/files.h"
#include "engine/host/host.h"
#include "support/app_test.h"

namespace engine {
namespace {

using PreferencesStore = AppTest;

TEST_F(PreferencesStore, ValuesSurviveARelaunchAndMismatchedTypesReadAsTheFallback) {
    Preferences::SetInt("runs", 3);
    Preferences::SetFloat("volume", 0.25f);
    Preferences::SetString("name", "Mo");
    KillAndRelaunch();
    EXPECT_EQ(Preferences::GetInt("runs"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Preferences::GetString("name"), "Mo");
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    Preferences::DeleteKey("runs");
    EXPECT_FALSE(Preferences::HasKey("runs"));
}

TEST_F(PreferencesStore, ADamagedFileIsSetAsideAndTheGameGoesOn) {
    Preferences::SetInt("runs", 3);
    app->Quit();
    app.reset();
    ASSERT_TRUE(FileWriter().Write(dataDirectory.Path() / "preferences.json", "{\"runs\": 3,"));
    KillAndRelaunch();
    EXPECT_EQ(Preferences::GetInt("runs", 0), 0);
    EXPECT_TRUE(std::filesystem::exists(dataDirectory.Path() / "preferences.json.damaged"));
    Preferences::SetInt("runs", 4);
    KillAndRelaunch();
    EXPECT_EQ(Preferences::GetInt("runs"), 4);
}

// Changes reach the file at the end of their frame, and at a pause, however many a frame makes.
TEST_F(PreferencesStore, ChangesAreOnDiskByTheEndOfTheirFrameOrAtAPause) {
    const auto stored = [&] {
        const std::optional<std::string> text = ReadFile(dataDirectory.Path() / "preferences.json");
        return text.value_or("");
    };
    for (int i = 0; i < 50; ++i) Preferences::SetInt("coins", i);
    Step();
    EXPECT_THAT(stored(), testing::HasSubstr("\"coins\": 49"));
    Preferences::SetString("name", "Mo");
    app->SetPaused(true);
    EXPECT_THAT(stored(), testing::HasSubstr("\"name\": \"Mo\""));
    app->SetPaused(false);
    Preferences::DeleteKey("coins");
    Step();
    EXPECT_THAT(stored(), testing::Not(testing::HasSubstr("coins")));
}

TEST_F(PreferencesStore, TheDeviceIdIsMadeOnceAnInstallation) {
    const std::string id = DeviceId();
    EXPECT_EQ(id.size(), 32u);
    KillAndRelaunch();
    EXPECT_EQ(DeviceId(), id);
}

}  // namespace
}  // namespace engine
