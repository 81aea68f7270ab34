/*
 * Holds frames to a grid by moving a deadline on one period per call and sleeping when early. The
 * deadline starts one period back, so the first call need not wait.
 */
#include "desktop/frame_pacer.h"

#include <thread>

namespace desktop {

FramePacer::FramePacer(int framesPerSecond, FrameTiming timing)
    : timing_(std::move(timing)),
      period_(
          std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))) {
    if (!timing_.sleepUntil)
        timing_.sleepUntil = [](Clock::time_point until) { std::this_thread::sleep_until(until); };
    last_ = timing_.now();
    deadline_ = last_ - period_;
}

float FramePacer::Next() {
    deadline_ += period_;
    const Clock::time_point now = timing_.now();
    // At 50 frames a second, 15 ms late keeps the grid, while 25 ms late restarts it from now.
    if (now >= deadline_ + period_) {
        deadline_ = now;
    } else if (now < deadline_) {
        timing_.sleepUntil(deadline_);
    }
    const Clock::time_point woke = timing_.now();
    const float elapsed = std::chrono::duration<float>(woke - last_).count();
    last_ = woke;
    return elapsed;
}

}  // namespace desktop
