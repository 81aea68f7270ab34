// A process killed outright while it saves loses at most the save it was writing: the next start
// reads the profile of the save before it or of the one in progress, never a fresh one. The kills
// come at random moments of a child that saves over and over, faster than the file clock ticks, so that
// the files' dates run ahead and each save also moves them back; UNDERTUBE_SAVE_KILLS sets how many.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <thread>

#include "engine/engine.h"
#include "engine/scene/app.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "support/temporary_directory.h"

namespace game {
namespace {

// What the child tells: it has loaded this many coins, or begins or ends the save of so many.
enum class Said : std::int32_t { Loaded, Begins, Saved };
struct Message {
    Said said;
    std::int32_t coins;
};

void Launch(std::optional<engine::App>& app, const std::filesystem::path& directory) {
    engine::Host host;
    host.utcNow = [] { return engine::DateTime::Of(2026, 3, 2, 10); };
    host.dataDirectory = directory;
    host.resourceDirectories = {engine::ProgramDirectory() / "packed", engine::ProgramDirectory() / "data"};
    host.log = [](engine::Log::Level, std::string_view) {};
    app.emplace(std::move(host));
    AppConfig::Instance().saveDigestText = "digestTextForTests";
}

[[noreturn]] void SaveForever(const std::filesystem::path& directory, int out) {
    std::optional<engine::App> app;
    Launch(app, directory);
    PlayerInfo& profile = PlayerInfo::Instance();
    const auto tell = [out](Said said, int coins) {
        const Message message{said, coins};
        if (::write(out, &message, sizeof message) != sizeof message) _exit(3);
    };
    tell(Said::Loaded, profile.amountOfCoins());
    for (int coins = profile.amountOfCoins() + 1;; ++coins) {
        tell(Said::Begins, coins);
        profile.SetAmountOfCoins(coins);
        profile.SaveIfDirty();
        tell(Said::Saved, coins);
    }
}

int Kills() {
    const char* asked = std::getenv("UNDERTUBE_SAVE_KILLS");
    return asked ? std::atoi(asked) : 200;
}

TEST(SaveKills, AKillDuringASaveLosesAtMostThatSave) {
    TemporaryDirectory directory;
    std::mt19937 random(12);
    int lastSaved = 0;
    int killedMidSave = 0;
    for (int kill = 0; kill < Kills(); ++kill) {
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(channel[0]);
            SaveForever(directory.Path(), channel[1]);
        }
        ::close(channel[1]);

        Message message{};
        ASSERT_EQ(::read(channel[0], &message, sizeof message), static_cast<ssize_t>(sizeof message));
        ASSERT_EQ(message.said, Said::Loaded);
        EXPECT_EQ(message.coins, lastSaved) << "the child did not load the last save";
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution(0, 40'000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";

        int begun = lastSaved;
        while (::read(channel[0], &message, sizeof message) == static_cast<ssize_t>(sizeof message)) {
            (message.said == Said::Begins ? begun : lastSaved) = message.coins;
        }
        ::close(channel[0]);
        if (begun != lastSaved) ++killedMidSave;

        std::optional<engine::App> app;
        Launch(app, directory.Path());
        const int loaded = PlayerInfo::Instance().amountOfCoins();
        app->Quit();
        ASSERT_TRUE(loaded == lastSaved || loaded == begun)
            << "kill " << kill << ": loaded " << loaded << " coins after the save of " << lastSaved
            << " and during that of " << begun;
        lastSaved = loaded;
    }
    // Most kills must land inside a save, or the test proves little.
    EXPECT_GT(killedMidSave, Kills() / 2);
}

}  // namespace
}  // namespace game
