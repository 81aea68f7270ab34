// Keeps the game's frames to its frame rate by the wall clock, sleeping out what is left of each.
#pragma once

#include <chrono>
#include <functional>

namespace desktop {

// The clock and the sleep a pacer keeps time by, handed in for tests; the game uses the real ones.
struct FrameTiming {
    using Clock = std::chrono::steady_clock;
    std::function<Clock::time_point()> now = [] { return Clock::now(); };
    std::function<void(Clock::time_point)> sleepUntil;  // The thread's own sleep when empty.
};

class FramePacer {
public:
    using Clock = FrameTiming::Clock;

    explicit FramePacer(int framesPerSecond, FrameTiming timing = {});

    // Waits for the next frame's turn and returns the real seconds since the last call. Frames keep
    // to a fixed grid, so that a frame that ran a little over its period is made up by the next
    // sleeping less; after a stall of a period or more, the grid starts afresh at once rather than
    // rushing frames to catch up. The first frame starts at once.
    float Next();

private:
    FrameTiming timing_;
    Clock::duration period_;
    Clock::time_point deadline_;
    Clock::time_point last_;
};

}  // namespace desktop
