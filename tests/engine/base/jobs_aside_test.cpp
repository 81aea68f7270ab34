/*
 * Checks that jobs handed to JobsAside run on its own threads, that Finish waits for them and
 * passes on a failure, and that the destructor waits too but throws nothing.
 */
#include "engine/base/jobs_aside.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <stdexcept>

namespace engine {
namespace {

TEST(JobsAside, EveryJobHasRunAsideWhenFinishReturns) {
    JobsAside jobs(3);
    std::atomic<int> ran = 0;
    std::mutex mutex;
    std::set<std::thread::id> threads;
    for (int i = 0; i < 400; ++i) {
        jobs.Add([&] {
            {
                // The jobs run on several threads at once and std::set has no locking of its own;
                // the counter is atomic, so it stays outside the lock.
                const std::lock_guard lock(mutex);
                threads.insert(std::this_thread::get_id());
            }
            ++ran;
        });
    }
    jobs.Finish();
    EXPECT_EQ(ran, 400);
    // At most three, as one quick thread may take many jobs.
    EXPECT_LE(threads.size(), 3u);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
    // The same again after a finish: the threads are still there for more.
    jobs.Add([&] { ++ran; });
    jobs.Finish();
    EXPECT_EQ(ran, 401);
}

TEST(JobsAside, FinishWaitsForAJobUnderWayAndRethrowsTheFirstFailure) {
    JobsAside jobs(2);
    std::atomic<bool> slowDone = false;
    jobs.Add([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        slowDone = true;
    });
    jobs.Add([] { throw std::runtime_error("no mesh"); });
    EXPECT_THROW(jobs.Finish(), std::runtime_error);
    // The throw must not cut the wait short: the 30 ms job has ended too.
    EXPECT_TRUE(slowDone);
    EXPECT_NO_THROW(jobs.Finish());  // Told once.
}

TEST(JobsAside, GoingOutOfScopeFinishesTheJobsAndKeepsTheirFailureToItself) {
    std::atomic<int> ran = 0;
    {
        JobsAside jobs(2);
        for (int i = 0; i < 50; ++i) jobs.Add([&] { ++ran; });
        jobs.Add([] { throw std::runtime_error("nobody asks"); });
    }
    EXPECT_EQ(ran, 50);
}

}  // namespace
}  // namespace engine
