/*
 * Runs file jobs on one worker thread and brings their outcomes back to the caller's. Hand queues
 * a job, Work runs it with the lock released, and Collect calls its `done`. The mutex guards both
 * queues and both flags; the worker and Flush wait on the same condition, so each change wakes all
 * waiters.
 */
#include "engine/host/write_behind.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

WriteBehind::~WriteBehind() {
    {
        std::unique_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // Work returns only once the queue is empty, so this waits for the remaining jobs too.
    if (thread_.joinable()) thread_.join();
}

void WriteBehind::Hand(std::string file, Job job, Done done) {
    {
        std::unique_lock lock(mutex_);
        const auto earlier = std::ranges::find(waiting_, file, &Waiting::file);
        // The earlier contents never reach the disk, and its caller hears of the newer job's outcome.
        if (earlier != waiting_.end()) waiting_.erase(earlier);
        // A replaced job loses its place: A, B, then a new A runs as B, A.
        waiting_.push_back({std::move(file), std::move(job), std::move(done)});
        if (!thread_.joinable()) thread_ = std::thread(&WriteBehind::Work, this);
    }
    changed_.notify_all();
}

void WriteBehind::Flush() {
    {
        std::unique_lock lock(mutex_);
        // A running job has already left the queue; `writing_` accounts for it.
        changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
    }
    Collect();
}

void WriteBehind::Collect() {
    std::vector<Finished> finished;
    {
        std::unique_lock lock(mutex_);
        // Taken out under the lock but reported without it, so a callback may call Hand.
        finished.swap(finished_);
    }
    for (const Finished& one : finished) {
        for (const std::string& error : one.outcome.errors) Log::Error("{}", error);
        if (one.done) one.done(one.outcome);
    }
}

void WriteBehind::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !waiting_.empty() || stopping_; });
        if (waiting_.empty()) return;  // Stopping, with nothing left to write.
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        writing_ = true;
        lock.unlock();
        Outcome outcome;
        // An exception that left the thread would end the program.
        try {
            outcome = next.job();
        } catch (const std::exception& error) {
            outcome.failure = error.what();
        }
        // Frees what the job captured outside the lock, and before Flush can see it as finished.
        next.job = nullptr;
        lock.lock();
        writing_ = false;
        // Stored under the same lock that clears `writing_`, so a woken Flush finds the outcome.
        finished_.push_back({std::move(next.done), std::move(outcome)});
        changed_.notify_all();
    }
}

}  // namespace engine
