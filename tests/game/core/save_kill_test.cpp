// A process killed outright while it saves loses at most the saves still on their way to the disk:
// the next start reads the profile and the preferences of the last save the game waited for, or of
// one handed over after it, never an older one or a fresh one. The kills come at random moments of a
// child that saves over and over, faster than the file clock ticks, so that the files' dates run
// ahead and each save also moves them back; every few saves it waits for the disk, as a purchase
// does, and says so. UNDERTUBE_SAVE_KILLS sets how many kills.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <thread>

#include "engine/engine.h"
#include "engine/host/preferences.h"
#include "engine/scene/app.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "support/killed_child.h"
#include "support/temporary_directory.h"

namespace game {
namespace {

// What the child tells: it has loaded these values, or begins the save of one, or has it on the disk.
enum class Said : std::int32_t { Loaded, Begins, Saved };
struct Message {
    Said said;
    std::int32_t coins;
    std::int32_t preference = 0;
};

constexpr const char* kPreference = "coins";
constexpr int kWaitEvery = 16;  // Saves between two that wait for the disk.

void Launch(std::optional<engine::App>& app, const std::filesystem::path& directory) {
    LaunchQuietly(app, directory);
    AppConfig::Instance().saveDigestText = "digestTextForTests";
}

[[noreturn]] void SaveForever(const std::filesystem::path& directory, int out) {
    std::optional<engine::App> app;
    Launch(app, directory);
    PlayerInfo& profile = PlayerInfo::Instance();
    const auto tell = [out](Said said, int coins, int preference = 0) {
        const Message message{said, coins, preference};
        if (::write(out, &message, sizeof message) != sizeof message) _exit(3);
    };
    const int preference = engine::Preferences::GetInt(kPreference);
    tell(Said::Loaded, profile.amountOfCoins(), preference);
    for (int coins = std::max(profile.amountOfCoins(), preference) + 1;; ++coins) {
        tell(Said::Begins, coins);
        profile.SetAmountOfCoins(coins);
        engine::Preferences::SetInt(kPreference, coins);
        profile.SaveIfDirty();
        app->Step(1 / 60.f);  // Hands the preferences over at the frame's end.
        if (coins % kWaitEvery == 0) {
            profile.SaveIfDirtyAndWait();
            tell(Said::Saved, coins);
        }
    }
}

int Kills() {
    return KillsAsked("UNDERTUBE_SAVE_KILLS", 200);
}

TEST(SaveKills, AKillLosesAtMostTheSavesNotYetWaitedFor) {
    TemporaryDirectory directory;
    std::mt19937 random(12);
    int loadedCoins = 0, loadedPreference = 0;
    int killedMidSave = 0, aheadOfTheLastWait = 0;
    for (int kill = 0; kill < Kills(); ++kill) {
        const KilledChild child = StartChild([&](int tell) { SaveForever(directory.Path(), tell); });
        ASSERT_GE(child.pid, 0);

        Message message{};
        ASSERT_EQ(::read(child.said, &message, sizeof message), static_cast<ssize_t>(sizeof message));
        ASSERT_EQ(message.said, Said::Loaded);
        EXPECT_EQ(message.coins, loadedCoins) << "the child did not load the last save";
        EXPECT_EQ(message.preference, loadedPreference) << "the child did not load the last preferences";
        ASSERT_TRUE(KillAfterAWhile(child, random)) << "the child ended by itself";

        // Whatever was on the disk before this child, and whatever it waited for, must stay.
        int waitedCoins = loadedCoins, waitedPreference = loadedPreference;
        int begun = std::max(loadedCoins, loadedPreference);
        while (::read(child.said, &message, sizeof message) == static_cast<ssize_t>(sizeof message)) {
            if (message.said == Said::Begins) begun = message.coins;
            if (message.said == Said::Saved) waitedCoins = waitedPreference = message.coins;
        }
        ::close(child.said);
        if (begun != waitedCoins) ++killedMidSave;

        std::optional<engine::App> app;
        Launch(app, directory.Path());
        loadedCoins = PlayerInfo::Instance().amountOfCoins();
        loadedPreference = engine::Preferences::GetInt(kPreference);
        app->Quit();
        ASSERT_TRUE(waitedCoins <= loadedCoins && loadedCoins <= begun)
            << "kill " << kill << ": loaded " << loadedCoins << " coins after waiting for the save of "
            << waitedCoins << ", the last begun " << begun;
        ASSERT_TRUE(waitedPreference <= loadedPreference && loadedPreference <= begun)
            << "kill " << kill << ": loaded the preference " << loadedPreference << " after waiting for "
            << waitedPreference << ", the last begun " << begun;
        if (loadedCoins > waitedCoins) ++aheadOfTheLastWait;
    }
    // Most kills must land inside a save, or the test proves little; and the saves not waited for
    // must reach the disk on their own.
    EXPECT_GT(killedMidSave, Kills() / 2);
    EXPECT_GT(aheadOfTheLastWait, 0);
}

// A disk slow enough that a write is still under way when the game goes.
class SlowWriter : public engine::FileWriter {
protected:
    bool Allow(Operation operation) override {
        if (operation == Operation::Open) std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return true;
    }
};

// What was saved in the game's last moments, with the writes still on their way, is on the disk when
// the process ends, whether the game quits (as when its window is closed) or its App just goes.
TEST(SaveKills, ASaveHandedOverJustBeforeTheProcessEndsIsReadOnTheNextLaunch) {
    const std::pair<const char*, bool> endings[] = {{"quits", true}, {"ends without quitting", false}};
    for (const auto& [ending, quits] : endings) {
        SCOPED_TRACE(ending);
        TemporaryDirectory directory;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::optional<engine::App> app;
            Launch(app, directory.Path());
            app->host.files = std::make_shared<SlowWriter>();
            PlayerInfo::Instance().SetAmountOfCoins(4321);
            PlayerInfo::Instance().SaveIfDirty();
            engine::Preferences::SetInt(kPreference, 4321);
            app->Step(1 / 60.f);
            if (quits) app->Quit();
            app.reset();
            _exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        std::optional<engine::App> app;
        Launch(app, directory.Path());
        EXPECT_EQ(PlayerInfo::Instance().amountOfCoins(), 4321);
        EXPECT_EQ(engine::Preferences::GetInt(kPreference), 4321);
        app->Quit();
    }
}

}  // namespace
}  // namespace game
