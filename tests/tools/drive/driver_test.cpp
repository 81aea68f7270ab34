/*
 * Runs the driver's text commands against an App with an empty scene and checks what they do. Run
 * gives an empty string on success and the reason on failure, while reports such as state and
 * bench go to the stream. The game itself is played by hooks that a test sets on DriveProbe: the
 * screen on top, the buttons, the bot, the runner's death. A TouchLog in the scene notes the
 * finger frame by frame, and the app's frame count shows how long a command took.
 */
#include "drive/driver.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/scene/scene.h"
#include "game/core/drive_probe.h"
#include "support/app_test.h"

namespace drive {
namespace {

using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;
using game::DriveProbe;
using testing::ElementsAre;
using testing::HasSubstr;

// Notes the finger in every frame, as a rule would see it.
class TouchLog : public engine::Component {
public:
    // The frame number is kept with each touch so that a test can tell whether two touches fell in
    // neighbouring frames. Frames without a touch leave no entry.
    std::vector<std::pair<std::int64_t, Touch>> touches;

private:
    void Update() override {
        if (engine::Input::CurrentTouch())
            touches.emplace_back(engine::Time::FrameCount(), *engine::Input::CurrentTouch());
    }
};

class DriverTest : public AppTest {
protected:
    // The name log hides the fixture's list of log lines here: in these tests it means the
    // recorder of touches.
    DriverTest() { log = engine::Node::Create("log").Add<TouchLog>(); }

    std::string Run(std::string_view line) { return driver.Run(line); }

    std::vector<TouchPhase> Phases() const {
        std::vector<TouchPhase> phases;
        for (const auto& [frame, touch] : log->touches) phases.push_back(touch.phase);
        return phases;
    }

    std::ostringstream out;
    // Holds on to the App and the stream, so it is declared after out. It is given no canvas,
    // which is why shot and bench are refused on this driver.
    Driver driver{*app, out, 7};
    engine::Ref<TouchLog> log;
};

TEST_F(DriverTest, WaitStepsWholeFramesOfASixtiethOfASecond) {
    // Half a second is 30 steps of 1/60. The remark and the empty line succeed too but must not
    // step, or the count below would pass 30.
    EXPECT_EQ(Run("wait 0.5"), "");
    EXPECT_EQ(Run("  # a remark"), "");
    EXPECT_EQ(Run(""), "");
    EXPECT_EQ(app->clock.frame, 30);
    EXPECT_EQ(app->clock.delta, Driver::kStep);
}

TEST_F(DriverTest, ATapIsAPressAndAReleaseInTwoFramesAtPictureCoordinates) {
    EXPECT_EQ(Run("tap 100 200"), "");
    ASSERT_THAT(Phases(), ElementsAre(TouchPhase::Began, TouchPhase::Ended));
    // A typed y counts down from the top of the picture and a touch's y counts up from the bottom:
    // 200 on a screen 960 high becomes 760.
    EXPECT_EQ(log->touches[0].second.position, Vec2(100, engine::Screen::Height() - 200));
    EXPECT_EQ(log->touches[1].first, log->touches[0].first + 1);
    EXPECT_EQ(app->clock.frame, 2);
}

TEST_F(DriverTest, GesturesComeAsTouchesFromTheKeyboard) {
    EXPECT_EQ(Run("swipe left"), "");
    EXPECT_EQ(Run("doubletap"), "");
    // The swipe makes the first three touches, one in the middle carrying the movement, and the
    // double tap makes two pairs of press and release. Entry 1 is therefore the swipe's move, and
    // its negative x means left.
    EXPECT_THAT(Phases(),
                ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Began,
                            TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended));
    EXPECT_LT(log->touches[1].second.deltaPosition.x, 0);
    EXPECT_TRUE(std::ranges::all_of(log->touches, [](const auto& t) { return t.second.fromKeyboard; }));
}

TEST_F(DriverTest, KeysAndTextReachTheNextFrame) {
    // The key and the text are read after Run has returned, so the command must not leave them
    // already cleared. The text is all that follows the command word, its inner space included.
    EXPECT_EQ(Run("key escape"), "");
    EXPECT_TRUE(engine::Input::KeyWentDown(engine::Key::Escape));
    EXPECT_EQ(Run("type Hello there"), "");
    EXPECT_EQ(engine::Input::TypedText(), "Hello there");
}

// Each reason is matched as a part of the message, so the wording around it may change. The two
// shot lines also fix an order: the file name is checked before the canvas, since the .jpg is
// refused for its ending although there is nothing to draw on either.
TEST_F(DriverTest, ABadCommandSaysWhy) {
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"jump", "there is no command \"jump\""},
        {"wait", "wait takes the seconds"},
        {"wait -1", "a number of 0 or more"},
        {"wait soon", "a number of 0 or more"},
        {"swipe sideways", "left, right, up or down"},
        {"key f1", "escape"},
        {"tap 10", "a button's name, or x and y"},
        {"tap 600 10", "outside the 540 by 960 screen"},
        {"shot picture.jpg", "ending in .png"},
        {"shot picture.png", "nothing to draw on"},
        {"bench 1", "nothing to draw on"},
        {"state now", "state takes nothing"},
        {"veteran 10", "veteran takes nothing"},
    };
    for (const auto& [line, reason] : cases) EXPECT_THAT(Run(line), HasSubstr(reason)) << line;
}

// Relies on no DriveProbe hook being set. Each command has to report what it lacks through its
// return value and write nothing to the stream, as the last check shows.
TEST_F(DriverTest, CommandsThatNeedTheGameSayWhatIsMissing) {
    // Before the game has loaded no controller answers: waited out, as nothing on top.
    EXPECT_THAT(Run("until MainMenu 1"), HasSubstr("MainMenu was not on top after 1 s; nothing is"));
    EXPECT_THAT(Run("tap start"), HasSubstr("no widgets"));
    EXPECT_THAT(Run("bot 5"), HasSubstr("no bot"));
    EXPECT_THAT(Run("veteran"), HasSubstr("no profile"));
    EXPECT_THAT(Run("open LotteryPopup"), HasSubstr("no screen controller"));
    EXPECT_EQ(out.str(), "");
}

TEST_F(DriverTest, OpenAsksTheControllerAndPassesOnItsReason) {
    std::vector<std::string> opened;
    // Stands in for the game's screen controller: an empty string means opened, anything else is
    // the reason, which the driver hands back word for word.
    DriveProbe::Instance().open = [&opened](const std::string& name) -> std::string {
        if (name != "LotteryPopup") return "there is no screen or popup " + name;
        opened.push_back(name);
        return {};
    };
    EXPECT_EQ(Run("open LotteryPopup"), "");
    EXPECT_EQ(opened, std::vector<std::string>{"LotteryPopup"});
    EXPECT_EQ(app->clock.frame, 1);  // One step, so that the popup has begun to show.
    EXPECT_EQ(Run("open Nowhere"), "there is no screen or popup Nowhere");
    // Without a name the complaint is the driver's own; the hook's wording is different.
    EXPECT_THAT(Run("open"), HasSubstr("open takes a screen or popup"));
}

// The screen turns to MainMenu at frame 90 and a popup covers it from frame 120. A popup counts as
// on top of the screen, so the last wait for MainMenu fails although that screen is still there,
// and it uses up its whole second: 120 + 60 = 180.
TEST_F(DriverTest, UntilWaitsForTheScreenOnTopOrFails) {
    DriveProbe& probe = DriveProbe::Instance();
    probe.screen = [this] { return app->clock.frame >= 90 ? "MainMenu" : "Loading"; };
    probe.popup = [this] { return app->clock.frame >= 120 ? "DailyLogin" : ""; };
    EXPECT_EQ(Run("until MainMenu"), "");
    EXPECT_EQ(app->clock.frame, 90);
    EXPECT_EQ(Run("until MainMenu"), "");  // Already on top: no step.
    EXPECT_EQ(app->clock.frame, 90);
    EXPECT_EQ(Run("until DailyLogin"), "");
    EXPECT_EQ(app->clock.frame, 120);
    EXPECT_THAT(Run("until MainMenu 1"), HasSubstr("MainMenu was not on top after 1 s; DailyLogin is"));
    EXPECT_EQ(app->clock.frame, 180);
}

TEST_F(DriverTest, ANamedTapGoesWhereTheWidgetsSayOrFailsWithTheirReason) {
    // The hook answers with either a point or a reason. The point is already in touch coordinates
    // and reaches the finger unchanged, unlike a typed y, which is turned over.
    DriveProbe::Instance().locateButton = [](const std::string& name) -> std::variant<Vec2, std::string> {
        if (name == "start") return Vec2(270, 100);
        return fmt::format("{} is covered", name);
    };
    EXPECT_EQ(Run("tap start"), "");
    // Stops the test here if no touch came, since the next line reads the first entry.
    ASSERT_FALSE(log->touches.empty());
    EXPECT_EQ(log->touches[0].second.position, Vec2(270, 100));
    EXPECT_EQ(Run("tap settings"), "settings is covered");
}

TEST_F(DriverTest, TheBotSteersUntilTheRunnerDies) {
    DriveProbe& probe = DriveProbe::Instance();
    int moves = 0;
    probe.botMove = [&]() -> std::optional<engine::Gesture> {
        ++moves;
        return engine::Gesture::SwipeUp;
    };
    // Death at frame 30 ends the command with success, so the number after bot is only an upper
    // limit. The bot is asked at frames 0, 3, 6 and so on up to 27, which makes the ten moves
    // counted below.
    probe.dead = [this] { return app->clock.frame >= 30; };
    EXPECT_EQ(Run("bot 10"), "");
    EXPECT_EQ(app->clock.frame, 30);
    // A gesture takes three frames, and the bot is asked only when the last one is through.
    EXPECT_EQ(moves, 10);
}

TEST_F(DriverTest, StateIsOneLineOfJsonWithWhatTheGameAdds) {
    DriveProbe& probe = DriveProbe::Instance();
    probe.screen = [] { return "IngameUI"; };
    probe.buttons = [] { return std::vector<std::string>{"pause"}; };
    // The values are given as text, yet 1 and false must appear in the line without quotes, as a
    // JSON number and a JSON boolean.
    probe.runState = [] {
        return std::vector<std::pair<std::string, std::string>>{{"lane", "1"}, {"dead", "false"}};
    };
    Run("wait 1");
    EXPECT_EQ(Run("state"), "");
    // The whole line is compared, so the order of the fields, the nulls for a missing popup and
    // guide, and the newline at the end are all part of what is promised. The game's own pairs
    // stand between guide and faults.
    EXPECT_EQ(
        out.str(),
        R"({"frame":60,"time":1.0,"screen":"IngameUI","popup":null,"buttons":["pause"],"guide":null,"lane":1,"dead":false,)"
        R"("faults":0})"
        "\n");
}

// The memory figures stay out of the state, which must repeat for a seed, and come on their own line.
TEST_F(DriverTest, MemoryGivesTheLiveBytesOnALineOfTheirOwn) {
    EXPECT_EQ(Run("memory"), "");
    const nlohmann::json memory = nlohmann::json::parse(out.str());
    EXPECT_GT(memory["peakRssMb"].get<double>(), 0);
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer puts its own allocator in place of the usual one, and the heap figure
    // is expected to be null there.
    EXPECT_TRUE(memory["heapMb"].is_null());
#else
    EXPECT_GT(memory["heapMb"].get<double>(), 0);
    EXPECT_LT(memory["heapMb"].get<double>(), memory["peakRssMb"].get<double>());
#endif
    EXPECT_THAT(Run("memory now"), HasSubstr("takes nothing"));
}

// Draws nothing, but counts what it is asked to.
class CountingCanvas : public Canvas {
public:
    void Draw() override {
        ++draws;
        // Pretends that each draw allocates three times, so that a bench can be checked for
        // charging them to the draw and not to the step.
        allocations += 3;
    }
    engine::Image Picture() override { return engine::Image(2, 2); }
    engine::RenderStats Stats() const override { return {.triangles = 12, .drawCalls = 3}; }
    int draws = 0;
    std::uint64_t allocations = 0;
};

TEST_F(DriverTest, BenchDrawsEveryFrameAndReportsItsMeasures) {
    CountingCanvas canvas;
    // A second driver on the same App, since the fixture's own has no canvas.
    Driver benching(*app, out, 1, &canvas);
    benching.allocations = [&] { return canvas.allocations; };
    EXPECT_EQ(benching.Run("bench 0.5"), "");
    EXPECT_EQ(canvas.draws, 30);
    const std::string line = out.str();
    // Times differ from run to run, so only their names are looked for. The frames, triangles,
    // draw calls and allocations come from the canvas and the length asked for, and are checked
    // with their values.
    for (const char* field :
         {"\"frames\":30", "\"stepMsMedian\":", "\"stepMsP99\":", "\"stepCpuMsMedian\":", "\"stepCpuMsP99\":",
          "\"drawMsMedian\":", "\"drawMsP99\":", "\"trianglesMax\":12", "\"drawCallsMax\":3",
          "\"allocationsPerFrame\":0.0", "\"drawAllocationsPerFrame\":3.0", "\"peakRssMb\":"}) {
        EXPECT_THAT(line, HasSubstr(field));
    }
}

// The driver holds a step for a server's reply so that it lands on a fixed frame; the game never
// waits there, so the step's figures leave that time out and the report gives it apart.
TEST_F(DriverTest, BenchLeavesTheTimeHeldForRepliesOutOfTheStep) {
    CountingCanvas canvas;
    Driver benching(*app, out, 1, &canvas);
    double held = 0;
    // Nothing really waits. Thirty steps add up to the 30,000 ms reported, and taking a second
    // from a step that lasted far less must give 0, not a negative time.
    benching.afterStep = [&held] { held += 1000; };  // Each step held a second, by this account.
    benching.heldForReplies = [&held] { return held; };
    EXPECT_EQ(benching.Run("bench 0.5"), "");
    const auto bench = nlohmann::json::parse(out.str());
    EXPECT_EQ(bench["heldForRepliesMs"].get<double>(), 30'000);
    EXPECT_EQ(bench["stepMsP99"].get<double>(), 0);
    EXPECT_LT(bench["frameMsP99"].get<double>(), 1000);
}

// Walks through the order that bench on and off demand: off needs an earlier on, a second on is
// refused, and so is a bench with a length while one is running. The two waits of 15 frames make
// one report of 30, and nothing is written before bench off.
TEST_F(DriverTest, BenchOnTimesEveryFrameOfTheCommandsUntilBenchOff) {
    CountingCanvas canvas;
    Driver benching(*app, out, 1, &canvas);
    EXPECT_THAT(benching.Run("bench off"), HasSubstr("after bench on"));
    EXPECT_EQ(benching.Run("bench on"), "");
    EXPECT_THAT(benching.Run("bench on"), HasSubstr("on already"));
    EXPECT_EQ(benching.Run("wait 0.25"), "");
    EXPECT_EQ(benching.Run("wait 0.25"), "");
    EXPECT_THAT(benching.Run("bench 1"), HasSubstr("on its own"));
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(benching.Run("bench off"), "");
    EXPECT_EQ(canvas.draws, 30);
    EXPECT_THAT(out.str(), HasSubstr("\"frames\":30"));
    EXPECT_THAT(out.str(), HasSubstr("\"frameMsP99\":"));
    EXPECT_EQ(benching.Run("wait 0.25"), "");  // Off again: nothing more is drawn.
    EXPECT_EQ(canvas.draws, 30);
}

// The monkey's taps and swipes, and the state after them, from one seed.
std::string MonkeyRun(std::uint64_t seed) {
    // A fixture made by hand, so that one test can start several Apps one after another. The using
    // line opens the protected app to this function, and the empty TestBody is there because the
    // base class leaves it abstract. Being declared first, it is destroyed last, after the driver
    // that refers to its App.
    struct Launch : AppTest {
        using AppTest::app;
        void TestBody() override {}
    } launch;
    const engine::Ref<TouchLog> recorder = engine::Node::Create("log").Add<TouchLog>();
    std::ostringstream out;
    Driver driver(*launch.app, out, seed);
    EXPECT_EQ(driver.Run("monkey 3"), "");
    EXPECT_EQ(driver.Run("state"), "");
    // The touches are added after the state line, so comparing two results compares each frame,
    // phase and position as well.
    for (const auto& [frame, touch] : recorder->touches) {
        out << fmt::format("{} {} {} {}\n", frame, static_cast<int>(touch.phase), touch.position.x,
                           touch.position.y);
    }
    return out.str();
}

TEST(DriverRepeats, OneSeedGivesOneRun) {
    const std::string first = MonkeyRun(5);
    // Guards against two runs that agree only because hardly anything happened: one line is the
    // state, so at least ten touches must follow it.
    EXPECT_GT(std::ranges::count(first, '\n'), 10);
    EXPECT_EQ(MonkeyRun(5), first);
    EXPECT_NE(MonkeyRun(6), first);
}

}  // namespace
}  // namespace drive
