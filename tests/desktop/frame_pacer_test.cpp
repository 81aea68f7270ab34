/*
 * Drives FramePacer with a fake clock, so that frame times can be checked exactly and without real
 * waiting. A test moves the clock forward to stand for work, then calls Next, which may sleep
 * until the frame is due and returns the seconds since the last frame.
 */
#include "desktop/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace desktop {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

// A clock that moves only when the game works or the pacer sleeps, and a record of the sleeps.
struct FakeTime {
    Clock::time_point now{std::chrono::seconds(100)};
    std::vector<Clock::time_point> sleptUntil;

    // The pacer's callbacks hold a pointer to this object, so it must outlive the pacer and stay
    // where it is.
    FramePacer Pacer() {
        return FramePacer(60, {.now = [this] { return now; },
                               .sleepUntil =
                                   [this](Clock::time_point until) {
                                       sleptUntil.push_back(until);
                                       now = until;
                                   }});
    }
};

// The cast cuts off the fraction of a tick: with a nanosecond clock this is 16,666,666. Expected
// times are whole multiples of it, so rounding does not add up.
constexpr Clock::duration kPeriod =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));

TEST(FramePacer, TheFirstFrameStartsAtOnceAndQuickFramesKeepToThePeriod) {
    FakeTime time;
    FramePacer pacer = time.Pacer();
    const Clock::time_point launched = time.now;
    EXPECT_FLOAT_EQ(pacer.Next(), 0.0f);
    EXPECT_TRUE(time.sleptUntil.empty());
    for (int frame = 1; frame <= 3; ++frame) {
        time.now += milliseconds(5);
        EXPECT_NEAR(pacer.Next(), 1.0 / 60, 1e-6);
        EXPECT_EQ(time.now, launched + frame * kPeriod);
    }
}

// Under load one frame runs over and the next finishes early: the game still makes its frame rate.
TEST(FramePacer, AFrameALittleOverItsPeriodIsMadeUpByTheNext) {
    FakeTime time;
    FramePacer pacer = time.Pacer();
    const Clock::time_point launched = time.now;
    pacer.Next();
    // Frames are due at about 16.7, 33.3, 50, 66.7, 83.3 and 100 ms. The work ends at 5, 36.7,
    // 41.7, 80, 82 and 85.3, so the second and fourth frames are late and do not sleep, and the
    // others sleep back onto the schedule.
    const std::vector<milliseconds> work = {milliseconds(5),  milliseconds(20), milliseconds(5),
                                            milliseconds(30), milliseconds(2),  milliseconds(2)};
    for (const milliseconds spent : work) {
        time.now += spent;
        pacer.Next();
    }
    EXPECT_EQ(time.now, launched + static_cast<int>(work.size()) * kPeriod);
}

TEST(FramePacer, AfterAStallFramesStartAfreshRatherThanRush) {
    FakeTime time;
    FramePacer pacer = time.Pacer();
    pacer.Next();
    time.now += milliseconds(100);
    const Clock::time_point stalled = time.now;
    EXPECT_NEAR(pacer.Next(), 0.1, 1e-6);
    EXPECT_EQ(time.now, stalled);  // At once, without sleeping.
    time.now += milliseconds(1);
    EXPECT_NEAR(pacer.Next(), 1.0 / 60, 1e-6);
    // The schedule now counts from the end of the stall. On the old one the next frames would
    // already be overdue and would run without pause.
    EXPECT_EQ(time.now, stalled + kPeriod);
}

}  // namespace
}  // namespace desktop
