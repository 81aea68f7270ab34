/*
 * Steps the app's clock by hand and checks when delays, tweens and smoothed values act and what
 * they yield. Setting the time scale to 0 stops game time while real time runs on, which is how
 * the delay test tells the two clocks apart. The last test needs no clock: it checks when a flag
 * with several holders reports a change.
 */
#include "game/core/delay_invoke.h"
#include "game/core/my_tween.h"
#include "game/core/real_time_tracker.h"
#include "game/core/routine_host.h"
#include "game/core/smooth_damp_float.h"
#include "game/core/variable.h"
#include "support/app_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using Timing = AppTest;

TEST_F(Timing, OnlyARealTimeDelayRunsAtOnceOrWhilePaused) {
    std::vector<std::string> ran;
    DelayInvoke::delayDo([&] { ran.push_back("game, 0"); }, 0, false);
    DelayInvoke::delayDo([&] { ran.push_back("real, 0"); }, 0, true);
    DelayInvoke::delayDo([&] { ran.push_back("game, 1"); }, 1, false);
    DelayInvoke::delayDo([&] { ran.push_back("real, 1"); }, 1, true);
    // A real-time delay of 0 runs inside delayDo itself. A game-time delay of 0 waits for a later
    // frame, and that frame comes even at scale 0; only the one-second game delay is held back.
    EXPECT_THAT(ran, ElementsAre("real, 0"));

    Time::SetScale(0);
    Wait(2);
    EXPECT_THAT(ran, ElementsAre("real, 0", "game, 0", "real, 1"));

    Time::SetScale(1);
    Wait(1);
    EXPECT_EQ(ran.back(), "game, 1");
}

TEST_F(Timing, ATweenBeginsAtOnceAndEndsExactly) {
    std::vector<float> values;
    RoutineHost::Instance()->StartRoutineHost(
        myTween::To(0.11f, 3, 7, [&](float v) { values.push_back(v); }));
    // The start value arrives before any frame has passed. Seven more follow, and the last must be
    // exactly 7, not merely close to it.
    EXPECT_THAT(values, ElementsAre(3));
    Wait(1);
    EXPECT_TRUE(std::ranges::is_sorted(values));
    EXPECT_EQ(values.size(), 8u);
    EXPECT_EQ(values.back(), 7);
}

TEST_F(Timing, TheRealDeltaIsCappedAfterALongAbsence) {
    EXPECT_EQ(RealTimeTracker::deltaTime(), 0);
    // One step of 300 seconds: the delta is held to 1, while the running time still counts the
    // full 300.
    app->Step(300);
    EXPECT_EQ(RealTimeTracker::deltaTime(), 1);
    EXPECT_EQ(RealTimeTracker::time(), 300);
}

TEST_F(Timing, SmoothingNeverPassesItsTarget) {
    for (const float smoothTime : {0.0f, 0.2f}) {
        SmoothDampFloat distance(0, smoothTime);
        distance.Target = 10;
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            distance.Update();
            // Checked on each frame, because an overshoot that swings back would not show in the
            // final value.
            ASSERT_LE(distance.Value, 10);
        }
        EXPECT_NEAR(distance.Value, 10, 0.01);
    }
}

TEST_F(Timing, AHeldFlagChangesOnlyWithItsFirstAndLastHolder) {
    Tracked listener;
    std::vector<bool> changes;
    VariableBool flag;
    flag.OnChange.Subscribe(&listener, [&](bool value) { changes.push_back(value); });
    int a = 0, b = 0;
    // Clearing a flag nobody holds reports nothing. Adding `a` twice counts once, so a single
    // Remove releases it, and `b` still keeps the flag up. The variables serve only as distinct
    // addresses.
    flag.Clear();
    flag.Add(&a);
    flag.Add(&a);
    flag.Add(&b);
    flag.Remove(&a);
    EXPECT_THAT(changes, ElementsAre(true));
    flag.Remove(&b);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

}  // namespace
}  // namespace game
