// The game.
#include <cstdio>

#include "desktop/launch.h"
#include "desktop/options.h"
#include "desktop/play.h"
#include "engine/base/errors.h"

int main(int argc, char** argv) {
    // Runs before the options are read, because the limit has to be in place before a thread
    // starts.
    desktop::KeepTheAllocatorCompact();
    const std::variant<desktop::LaunchOptions, int> options =
        desktop::ParseOptions(desktop::Program::Game, argc, argv);
    if (const int* exitCode = std::get_if<int>(&options)) return *exitCode;
    try {
        return desktop::Play(std::get<desktop::LaunchOptions>(options));
    } catch (const engine::FatalError& error) {
        // Play's fatal errors, such as a missing display, become one line here and exit code 1.
        std::fprintf(stderr, "undertube: %s\n", error.what());
        return 1;
    }
}
