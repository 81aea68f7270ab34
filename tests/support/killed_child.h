// A child process that writes to the disk until it is killed outright at a random moment, for the
// tests that prove what a kill leaves on the disk, and the quiet game those children and the next
// start run on.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>
#include <utility>

#include "engine/engine.h"
#include "engine/scene/app.h"

// The game on a data directory, with a fixed clock and no log.
inline void LaunchQuietly(std::optional<engine::App>& app, const std::filesystem::path& directory) {
    engine::Host host;
    host.utcNow = [] { return engine::DateTime::Of(2026, 3, 2, 10); };
    host.dataDirectory = directory;
    host.resourceDirectories = {engine::ProgramDirectory() / "packed", engine::ProgramDirectory() / "data"};
    host.log = [](engine::Log::Level, std::string_view) {};
    app.emplace(std::move(host));
}

struct KilledChild {
    pid_t pid = -1;  // Below nought when the child could not be started.
    int said = -1;   // The reading end of what the child tells.
};

// Starts `work` in a child, given the writing end of a pipe; `work` must never return.
template <class Work>
KilledChild StartChild(Work work) {
    int channel[2];
    if (::pipe(channel) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        work(channel[1]);
        _exit(4);
    }
    ::close(channel[1]);
    if (child < 0) ::close(channel[0]);
    return {child, child < 0 ? -1 : channel[0]};
}

// How many kills a test makes: the count the environment variable names, else `otherwise`.
inline int KillsAsked(const char* variable, int otherwise) {
    const char* asked = std::getenv(variable);
    return asked ? std::atoi(asked) : otherwise;
}

// Kills the child after up to 40 ms; false if it had ended by itself.
inline bool KillAfterAWhile(const KilledChild& child, std::mt19937& random) {
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 40'000)(random)));
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    return WIFSIGNALED(status);
}
