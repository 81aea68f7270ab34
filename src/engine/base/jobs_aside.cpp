/*
 * Runs queued jobs on worker threads, starting one more with each Add until the limit is reached.
 * One mutex guards the queue, the count of running jobs, the stop flag and the first exception;
 * `queued_` wakes workers and `idle_` wakes whoever waits in Finish. A worker leaves its loop only
 * once it is told to stop and the queue is empty, so the destructor first waits for the jobs, then
 * sets the flag, then joins.
 */
#include "engine/base/jobs_aside.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace engine {

JobsAside::JobsAside(int threads) : mostThreads_(std::max(threads, 1)) {}

JobsAside::~JobsAside() {
    try {
        Finish();
    } catch (...) {  // The caller who wanted the results has gone already.
    }
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void JobsAside::Add(std::function<void()> job) {
    std::unique_lock lock(mutex_);
    if (static_cast<int>(threads_.size()) < mostThreads_) {
        try {
            threads_.emplace_back(&JobsAside::Work, this);
        } catch (const std::system_error&) {
            // No thread to be had: the ones there are take it, or else the caller does it now.
            if (threads_.empty()) {
                lock.unlock();
                job();
                return;
            }
        }
    }
    queue_.push_back(std::move(job));
    lock.unlock();
    queued_.notify_one();
}

void JobsAside::Finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return running_ == 0 && queue_.empty(); });
    // Taking the exception out leaves `failed_` empty, so a later Finish does not throw it again.
    if (failed_) std::rethrow_exception(std::exchange(failed_, nullptr));
}

void JobsAside::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        RunOne(lock);
    }
}

bool JobsAside::RunOne(std::unique_lock<std::mutex>& lock) {
    if (queue_.empty()) return false;
    std::function<void()> job = std::move(queue_.front());
    queue_.pop_front();
    // Counted before the lock is let go; otherwise Finish could see an empty queue and return
    // while this job still runs.
    ++running_;
    lock.unlock();
    std::exception_ptr thrown;
    try {
        job();
    } catch (...) {
        thrown = std::current_exception();
    }
    lock.lock();
    if (thrown && !failed_) failed_ = thrown;
    if (--running_ == 0 && queue_.empty()) idle_.notify_all();
    return true;
}

}  // namespace engine
