#include "drive/thread_times.h"

#include <pthread.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace drive {
namespace {

// A thread that works a while under a name of its own, then sleeps until it is let go.
class NamedWorker {
public:
    explicit NamedWorker(const char* name) {
        thread_ = std::thread([this, name] {
            pthread_setname_np(pthread_self(), name);
            volatile double sum = 0;
            for (int i = 0; i < 5'000'000; ++i) sum = sum + i * 0.5;
            std::unique_lock lock(mutex_);
            worked_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return done_; });
        });
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return worked_; });
    }
    ~NamedWorker() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool worked_ = false, done_ = false;
    std::thread thread_;
};

TEST(ThreadTimes, APoolCountsOnlyItsOwnThreadsAndEachSampleFromTheLast) {
    if (ThisThreadTime().runMs == 0) GTEST_SKIP() << "the system keeps no account of threads' time";
    ThreadPool pool("timespool");
    const NamedWorker first("timespool-0"), second("timespool-1"), stranger("otherpool-0");
    const PoolTime sampled = pool.Sample();
    EXPECT_EQ(sampled.threads, 2);
    // Counted from each thread's start, so the work done before the first sample is in it.
    EXPECT_GT(sampled.all.runMs, 0);
    EXPECT_GE(sampled.all.waitMs, sampled.longestWaitMs);
    EXPECT_GE(sampled.longestWaitMs, 0);
    // A second sample counts from the first: the two add up to no more than all the time since
    // the threads began, which a pool new to them counts.
    const PoolTime next = pool.Sample();
    EXPECT_EQ(next.threads, 2);
    const PoolTime whole = ThreadPool("timespool").Sample();
    EXPECT_LE(sampled.all.runMs + next.all.runMs, whole.all.runMs + 1e-6);
}

TEST(ThreadTimes, APoolWithNoSuchThreadsIsEmpty) {
    ThreadPool pool("no thread is called this");
    const PoolTime sampled = pool.Sample();
    EXPECT_EQ(sampled.threads, 0);
    EXPECT_EQ(sampled.all.runMs, 0);
    EXPECT_EQ(sampled.longestWaitMs, 0);
}

}  // namespace
}  // namespace drive
