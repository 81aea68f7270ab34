#include "engine/host/preferences.h"

#include <chrono>
#include <future>

#include "engine/host/files.h"
#include "engine/host/host.h"
#include "support/app_test.h"
#include "support/held_disk.h"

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

// A frame hands its changes over, however many it makes, and goes on without waiting for the disk;
// a pause waits until they are all there, in the order they were made.
TEST_F(PreferencesStore, TheFrameDoesNotWaitForTheDiskButAPauseDoes) {
    const auto stored = [&] {
        const std::optional<std::string> text = ReadFile(dataDirectory.Path() / "preferences.json");
        return text.value_or("");
    };
    auto disk = std::make_shared<HeldDisk>();
    app->host.files = disk;
    for (int i = 0; i < 50; ++i) Preferences::SetInt("coins", i);
    Step();
    Preferences::SetString("name", "Mo");
    Step();
    EXPECT_EQ(stored(), "") << "the frame waited for the disk";
    disk->Release();
    app->SetPaused(true);
    EXPECT_THAT(stored(), testing::HasSubstr("\"coins\": 49"));
    EXPECT_THAT(stored(), testing::HasSubstr("\"name\": \"Mo\""));
    app->SetPaused(false);
    Preferences::DeleteKey("coins");
    Step();
    app->SetPaused(true);
    EXPECT_THAT(stored(), testing::Not(testing::HasSubstr("coins")));
}

// A disk that refuses every write: the failure is logged on the game's thread, and the next change
// tries again.
class FullDisk : public FileWriter {
protected:
    bool Allow(Operation operation) override { return operation != Operation::Open; }
};

TEST_F(PreferencesStore, AFailedWriteIsLoggedAndTriedAgainWithTheNextChange) {
    app->host.files = std::make_shared<FullDisk>();
    Preferences::SetInt("runs", 3);
    app->SetPaused(true);
    EXPECT_TRUE(Logged("Could not write"));
    app->SetPaused(false);
    app->host.files = std::make_shared<FileWriter>();
    Preferences::SetInt("runs", 3);  // The same value, but the file does not hold it yet.
    app->SetPaused(true);
    EXPECT_THAT(ReadFile(dataDirectory.Path() / "preferences.json").value_or(""),
                testing::HasSubstr("\"runs\": 3"));
}

TEST_F(PreferencesStore, TheDeviceIdIsMadeOnceAnInstallation) {
    const std::string id = DeviceId();
    EXPECT_EQ(id.size(), 32u);
    KillAndRelaunch();
    EXPECT_EQ(DeviceId(), id);
}

}  // namespace
}  // namespace engine
