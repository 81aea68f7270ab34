// A new player's tutorial run played by touches at 30, 60 and 144 frames a second, the same swipes at
// the same moments of game time: over the barrier, under the board, round the train, then up the
// ramp onto the last train's roof and off its end. Every rate must give the same run.
#include <cmath>

#include "play/play_journey.h"

namespace content {
namespace {

constexpr float kOnTheRoof = 23.1f;  // Along the roof of the train behind the ramp.
constexpr float kEnd = 24.6f;        // Jumped off its end, back on the rails.

constexpr float kRoofHeight = 29;  // The train's roof, where the runner's feet stand.
constexpr float kZOnTheRoof = 2319, kZAtTheEnd = 2484;
constexpr int kCoinsAtTheEnd = 28;
// A frame of 1/30 s is 3.7 units at the tutorial's speed, and a swipe lands on the next frame.
constexpr float kZTolerance = 8;
constexpr int kCoinTolerance = 1;

class TutorialAtFrameRates : public PlayJourney, public testing::WithParamInterface<int> {
protected:
    // Steps until `seconds` of game time have passed since `from`.
    void WaitUntil(double from, float seconds) {
        const double left = from + seconds - State()["time"].get<double>();
        if (left > 0) Do("wait " + std::to_string(left));
    }
};

TEST_P(TutorialAtFrameRates, TheTutorialRunByTouchesClimbsTheRampOntoTheTrainTheSameAtEveryRate) {
    Start();
    driver.emplace(*app, out, 1, nullptr, 1.0f / static_cast<float>(GetParam()));
    Do("until FrontUI 10");
    Do("wait 1");
    Do("tap start");
    const double tapped = State()["time"].get<double>();
    for (const TutorialSwipe& swipe : kTutorialSwipes) {
        WaitUntil(tapped, swipe.at);
        Do(std::string("swipe ") + swipe.direction);
    }

    WaitUntil(tapped, kOnTheRoof);
    const nlohmann::json roof = State();
    EXPECT_EQ(roof["runState"], "Running") << roof;
    EXPECT_EQ(roof["lane"], 1) << roof;
    EXPECT_NEAR(roof["y"].get<float>(), kRoofHeight, 0.5) << roof;
    EXPECT_NEAR(roof["z"].get<float>(), kZOnTheRoof, kZTolerance) << roof;

    WaitUntil(tapped, kEnd);
    const nlohmann::json end = State();
    EXPECT_EQ(end["runState"], "Running") << end;
    EXPECT_EQ(end["dead"], false) << end;
    EXPECT_EQ(end["lane"], 1) << end;
    EXPECT_NEAR(end["y"].get<float>(), 0, 0.5) << end;
    EXPECT_NEAR(end["z"].get<float>(), kZAtTheEnd, kZTolerance) << end;
    EXPECT_NEAR(end["coins"].get<int>(), kCoinsAtTheEnd, kCoinTolerance) << end;
    EXPECT_EQ(end["faults"], 0) << end;
}

INSTANTIATE_TEST_SUITE_P(ThirtySixtyAndAHundredFortyFour, TutorialAtFrameRates, testing::Values(30, 60, 144),
                         [](const testing::TestParamInfo<int>& rate) {
                             return std::to_string(rate.param) + "Fps";
                         });

}  // namespace
}  // namespace content
