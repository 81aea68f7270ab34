/*
 * Reads the kernel's scheduler account of threads from /proc and turns it into milliseconds. One
 * reader serves both callers: the current thread's totals are returned as they stand, while the
 * pool sampler walks the process's tasks and reports only what was added since the figures it
 * stored last time. An account that cannot be opened or read comes back as zeros.
 */
#include "drive/thread_times.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace drive {
namespace {

constexpr double kNanosecondsPerMillisecond = 1e6;

// A thread's `schedstat`: nanoseconds on a core, nanoseconds waiting for one, time slices. Read
// without allocating, since the benchmark reads its own thread's between the step and the drawing.
ThreadTime ReadSchedstat(const char* path) {
    ThreadTime time;
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0) return time;
    char text[128];
    const ssize_t length = ::read(file, text, sizeof text - 1);
    ::close(file);
    if (length <= 0) return time;
    text[length] = '\0';
    char* end = nullptr;
    // `end` stops after the first number, so the second parse takes the next: "1500000 2000000 7"
    // gives 1.5 ms run and 2 ms waited.
    const unsigned long long run = std::strtoull(text, &end, 10);
    const unsigned long long wait = std::strtoull(end, nullptr, 10);
    time.runMs = static_cast<double>(run) / kNanosecondsPerMillisecond;
    time.waitMs = static_cast<double>(wait) / kNanosecondsPerMillisecond;
    return time;
}

std::string ThreadName(const std::filesystem::path& task) {
    std::ifstream file(task / "comm");
    std::string name;
    std::getline(file, name);
    return name;
}

}  // namespace

ThreadTime ThisThreadTime() {
    return ReadSchedstat("/proc/thread-self/schedstat");
}

PoolTime ThreadPool::Sample() {
    PoolTime pool;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        const std::string idText = task.path().filename().string();
        const int id = std::atoi(idText.c_str());
        // A thread is judged by name once; its id then stays in this set, even if the thread is
        // renamed later.
        if (others_.contains(id)) continue;
        auto known = last_.find(id);
        if (known == last_.end()) {
            if (!ThreadName(task.path()).starts_with(prefix_)) {
                others_.insert(id);
                continue;
            }
            // A thread first seen counts from its start.
            known = last_.emplace(id, ThreadTime{}).first;
        }
        const ThreadTime now = ReadSchedstat((task.path() / "schedstat").c_str());
        // The account only holds totals, so a wait of 5 ms last time and 7 ms now adds 2.
        const double waited = now.waitMs - known->second.waitMs;
        pool.all.runMs += now.runMs - known->second.runMs;
        pool.all.waitMs += waited;
        pool.longestWaitMs = std::max(pool.longestWaitMs, waited);
        ++pool.threads;
        known->second = now;
    }
    return pool;
}

}  // namespace drive
