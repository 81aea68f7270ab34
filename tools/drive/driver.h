// Scripted play: carries out the driver's commands, one line each, on an App stepped at a fixed
// 1/60 s (or another fixed frame rate), so that one seed and one script give one run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "drive/thread_times.h"
#include "engine/base/random.h"
#include "engine/host/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/app.h"

namespace drive {

// Draws the frames for `shot` and `bench`. The commands that need no picture run without one.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void Draw() = 0;              // Returns once the frame is rasterised.
    virtual engine::Image Picture() = 0;  // What the last Draw made.
    virtual engine::RenderStats Stats() const = 0;
    // Of the last Draw, the milliseconds spent waiting for the rasteriser to finish, after the
    // frame's drawing was handed to it.
    virtual double FinishMilliseconds() const { return 0; }
};

class Driver {
public:
    static constexpr float kStep = 1.0f / 60;  // Seconds of game time a frame, unless told otherwise.

    // `seed` drives the monkey's taps, which leave the game's own random numbers alone. Lines that
    // commands print go to `out`. Every frame steps the game by `step` seconds.
    Driver(engine::App& app, std::ostream& out, std::uint64_t seed = 1, Canvas* canvas = nullptr,
           float step = kStep);
    ~Driver();

    // Carries out one command and returns why it failed, or nothing on success. Blank lines and
    // lines that begin with # are skipped.
    std::string Run(std::string_view line);

    // The allocations made so far, for `bench`; counts none when empty.
    std::function<std::uint64_t()> allocations;
    // The milliseconds so far that the driver held steps for servers' replies, which the game
    // never waits for: `bench` leaves them out of the step. Counts none when empty.
    std::function<double()> heldForReplies;
    // Called after every step of the game, as a test that listens to the sound device needs.
    std::function<void()> afterStep;

private:
    struct Command;
    static const Command kCommands[];
    struct Timings;

    // One frame, stepped by `step` and then drawn, its times and counts added to `timings`. False
    // when `step` says there was nothing to step.
    bool TimedFrame(Timings& timings, const std::function<bool()>& step);
    void Report(const Timings& timings);
    void LogLongFrames(const Timings& timings, const std::vector<double>& frames) const;

    void Step();
    void TimedStep();  // Steps and draws one frame of a `bench on` session.
    void StepUntilInputDone();
    void Touch(engine::Vec2 position);
    int Frames(std::string_view seconds) const;

    void Wait(std::string_view arguments);
    void Until(std::string_view arguments);
    void Open(std::string_view arguments);
    void Tap(std::string_view arguments);
    void Swipe(std::string_view arguments);
    void Drag(std::string_view arguments);
    void DoubleTap(std::string_view arguments);
    void PressKey(std::string_view arguments);
    void Type(std::string_view arguments);
    void Bot(std::string_view arguments);
    void Monkey(std::string_view arguments);
    void Shot(std::string_view arguments);
    void State(std::string_view arguments);
    void Bench(std::string_view arguments);
    void Veteran(std::string_view arguments);
    void Memory(std::string_view arguments);

    bool OnTop(const std::string& name) const;
    std::string TopName() const;
    bool BotStep();   // False once the runner is dead.
    bool BotMoves();  // The bot's gesture for the next step, if any; false once the runner is dead.

    engine::App& app_;
    std::ostream& out_;
    engine::RandomSource monkey_;
    Canvas* canvas_;
    // Between `bench on` and `bench off`, every frame the commands step is drawn and timed.
    std::unique_ptr<Timings> session_;
    ThreadPool rasteriser_{"llvmpipe"};  // The software rasteriser's threads, where it has them.
    bool timing_ = false;                // Inside a session's frame, whose step is not timed again.
    float step_;                         // Seconds of game time a frame.
};

}  // namespace drive
