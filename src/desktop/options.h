// The command lines of the game and of the driver, which takes the game's options and a few more.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <variant>

#include "engine/base/date_time.h"
#include "engine/host/host.h"

namespace desktop {

struct LaunchOptions {
    std::filesystem::path dataDirectory;  // Empty for the default.
    std::optional<engine::SystemLanguage> language;
    int width = 540, height = 960;  // In the desktop's units.
    bool fullscreen = false;
    std::optional<std::filesystem::path> settings;
    bool developer = false;  // The frame counter and the clip panel over the game.

    // The driver's own.
    std::optional<std::uint64_t> seed;
    std::optional<engine::DateTime> now;
    bool offline = false;
    bool sdk = true;
    int framesPerSecond = 60;  // Each frame steps the game by one over this, in seconds.
};

enum class Program { Game, Driver };

// The options, or the exit code to end with at once: 0 after --help or --version, 2 after a bad
// option, whose one line has been written to standard error.
std::variant<LaunchOptions, int> ParseOptions(Program program, int argc, const char* const* argv);

}  // namespace desktop
