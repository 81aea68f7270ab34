// Plays the game off screen, one command a line from standard input. Logs go to standard error;
// the first command that fails ends the program with its reason.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "desktop/developer_tools.h"
#include "desktop/launch.h"
#include "desktop/quit_signals.h"
#include "drive/allocations.h"
#include "drive/canvas.h"
#include "drive/driver.h"
#include "drive/timed_transport.h"
#include "engine/base/errors.h"
#include "engine/host/http.h"
#include "engine/host/system.h"
#include "engine/host/window.h"
#include "engine/text/text.h"

namespace {

namespace fs = std::filesystem;

// Long enough for a reply from a server on this machine, short enough not to hold up a script.
constexpr int kPatienceMilliseconds = 250;

// A fresh folder for the saves, so that one script always meets the same first launch.
struct ScratchDirectory {
    ScratchDirectory() {
        std::string pattern = (fs::temp_directory_path() / "undertube-drive-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw engine::FatalError("no temporary folder could be made for the saves");
        path = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

// The outside world held still: the clock moves only with the frames, and the device is a fixed one.
engine::Host DriveHost(const desktop::LaunchOptions& options, fs::path dataDirectory,
                       std::shared_ptr<drive::TimedTransport>& timed) {
    engine::Host host;
    host.seed = options.seed.value_or(1);
    const engine::DateTime start = options.now.value_or(engine::SystemUtcNow());
    const double step = 1.0 / options.framesPerSecond;
    host.utcNow = [start, step] {
        return start.AddSeconds(static_cast<double>(engine::App::Current().clock.frame) * step);
    };
    host.dataDirectory = std::move(dataDirectory);
    host.resourceDirectories = {engine::ProgramDirectory() / "packed", desktop::PackagedData()};
    if (!options.offline) {
        timed = std::make_shared<drive::TimedTransport>(
            engine::MakeNetworkTransport({.patienceMilliseconds = kPatienceMilliseconds}));
        host.http = timed;
    }
    host.language = options.language.value_or(engine::SystemLanguage::English);
    return host;
}

int Drive(const desktop::LaunchOptions& options) {
    desktop::CatchQuitSignals();
    const game::AppConfig settings = desktop::LaunchSettings(options);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::unique_ptr<engine::Window> window = engine::Window::Open(
        {.width = options.width, .height = options.height, .offscreen = true, .vsync = false});
    std::optional<ScratchDirectory> scratch;
    if (options.dataDirectory.empty()) scratch.emplace();
    std::shared_ptr<drive::TimedTransport> transport;
    const std::unique_ptr<engine::App> app =
        desktop::Launch(DriveHost(options, scratch ? scratch->path : options.dataDirectory, transport),
                        settings, window->PixelWidth(), window->PixelHeight(), options.sdk);
    if (options.developer) desktop::AttachDeveloperTools();

    drive::RendererCanvas canvas(*window);
    drive::Driver driver(*app, std::cout, options.seed.value_or(1), &canvas,
                         1.0f / static_cast<float>(options.framesPerSecond));
    drive::CountAllocationsOfThisThread();
    driver.allocations = drive::AllocationCount;
    if (transport) driver.heldForReplies = [transport] { return transport->PolledMilliseconds(); };

    int number = 0;
    for (std::string line; !desktop::QuitSignalled() && std::getline(std::cin, line);) {
        ++number;
        if (const std::string failure = driver.Run(line); !failure.empty()) {
            std::fprintf(stderr, "undertube-drive: line %d: %s: %s\n", number,
                         std::string(engine::Trim(line)).c_str(), failure.c_str());
            app->Quit();
            return 1;
        }
    }
    app->Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    desktop::KeepTheAllocatorCompact();
    const std::variant<desktop::LaunchOptions, int> options =
        desktop::ParseOptions(desktop::Program::Driver, argc, argv);
    if (const int* exitCode = std::get_if<int>(&options)) return *exitCode;
    try {
        return Drive(std::get<desktop::LaunchOptions>(options));
    } catch (const engine::FatalError& error) {
        std::fprintf(stderr, "undertube-drive: %s\n", error.what());
        return 1;
    }
}
