/*
 * Runs the whole game inside a test on a clock that moves only when the test steps it. Launch
 * builds the app over the fixture's data directory, and the relaunches replace the app while
 * keeping that directory and the clock, so a new app finds what the last one saved. They differ in
 * how the old app ends: after Quit, by destruction alone, or with the disk put back as it stood
 * before destruction.
 */
#include "support/app_test.h"

#include <filesystem>

#include "engine/host/input.h"
#include "engine/widgets/touch_dispatch.h"
#include "game/core/app_config.h"

using namespace engine;

AppTest::AppTest() {
    Launch();
}

AppTest::~AppTest() {
    if (app) app->Quit();
}

void AppTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the app reads the frame's end time during its step.
        now = now.AddSeconds(kFrame);
        app->Step(kFrame);
    }
}

void AppTest::Wait(float seconds) {
    // Rounds to whole frames: under half a frame runs none.
    Step(RoundToInt(seconds / kFrame));
}

void AppTest::TapButton(const std::string& name) {
    const std::optional<Vec2> at = TouchDispatch::Instance().TapPoint(name);
    // A failure here leaves only this method; the calling test carries on.
    ASSERT_TRUE(at) << name << " cannot be tapped";
    Input::Instance().Press(*at);
    // The press is held for one frame, so the app steps with the touch down before it is lifted.
    Step();
    Input::Instance().Release(*at);
    Step(2);
}

void AppTest::Relaunch() {
    app->Quit();
    KillAndRelaunch();
}

void AppTest::KillAndRelaunch() {
    app.reset();
    Launch();
}

namespace {

// With their times, by which the newest save is found. Files that vanish while they are copied, as
// the writer's temporary files do, are skipped.
void CopyFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    for (fs::recursive_directory_iterator entry(from, ignored), end; entry != end; entry.increment(ignored)) {
        const fs::path target = to / fs::relative(entry->path(), from, ignored);
        if (entry->is_directory(ignored)) {
            fs::create_directories(target, ignored);
        } else if (fs::copy_file(entry->path(), target, fs::copy_options::overwrite_existing, ignored)) {
            fs::last_write_time(target, fs::last_write_time(entry->path(), ignored), ignored);
        }
    }
}

}  // namespace

void AppTest::KillOutrightAndRelaunch() {
    // Copied before the app is destroyed, so nothing written during its destruction survives.
    const TemporaryDirectory onDisk;
    CopyFiles(dataDirectory.Path(), onDisk.Path());
    app.reset();
    std::error_code ignored;
    // Emptied first, since copying back overwrites files but removes none.
    for (const auto& entry : std::filesystem::directory_iterator(dataDirectory.Path(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
    CopyFiles(onDisk.Path(), dataDirectory.Path());
    Launch();
}

bool AppTest::Logged(std::string_view part) const {
    return std::ranges::any_of(log, [part](const std::string& line) { return Contains(line, part); });
}

void AppTest::Launch() {
    Host host;
    host.utcNow = [this] { return now; };
    host.dataDirectory = dataDirectory.Path();
    host.resourceDirectories = {ProgramDirectory() / "packed", ProgramDirectory() / "data"};
    host.log = [this](Log::Level level, std::string_view line) {
        log.emplace_back(line);
        if (level == Log::Level::Fault && !faultsAreExpected) ADD_FAILURE() << line;
    };
    app.emplace(std::move(host));
    game::AppConfig::Instance().saveDigestText = "digestTextForTests";
    game::AppConfig::Instance().tokenSalt = "saltForTests";
}
