// Work handed to a few threads beside the calling one, which goes on with its own until it wants the
// results: `Finish` waits for them. A job runs on one of those threads, never on the caller's, and
// touches only what it was given, since the calling thread goes on meanwhile.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class JobsAside {
public:
    // At most `threads` (at least one), started as jobs come.
    explicit JobsAside(int threads);
    // Finishes every job, as Finish does, but keeps what they threw to itself.
    ~JobsAside();
    JobsAside(const JobsAside&) = delete;
    JobsAside& operator=(const JobsAside&) = delete;

    // Where no thread can be started at all, the job runs at once on the caller's.
    void Add(std::function<void()> job);
    // Returns once every job added has run; rethrows the first exception a job threw.
    void Finish();

private:
    void Work();
    // Takes the next job, if any, and runs it with the lock let go.
    bool RunOne(std::unique_lock<std::mutex>& lock);

    const int mostThreads_;
    std::mutex mutex_;
    std::condition_variable queued_, idle_;
    std::deque<std::function<void()>> queue_;
    int running_ = 0;
    bool stopping_ = false;
    std::exception_ptr failed_;
    std::vector<std::thread> threads_;
};

}  // namespace engine
