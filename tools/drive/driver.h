// Scripted play: carries out the driver's commands, one line each, on an App stepped at a fixed
// 1/60 s, so that one seed and one script give one run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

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
};

class Driver {
public:
    static constexpr float kStep = 1.0f / 60;

    // `seed` drives the monkey's taps, which leave the game's own random numbers alone. Lines that
    // commands print go to `out`.
    Driver(engine::App& app, std::ostream& out, std::uint64_t seed = 1, Canvas* canvas = nullptr);

    // Carries out one command and returns why it failed, or nothing on success. Blank lines and
    // lines that begin with # are skipped.
    std::string Run(std::string_view line);

    // The allocations made so far, for `bench`; counts none when empty.
    std::function<std::uint64_t()> allocations;

private:
    struct Command;
    static const Command kCommands[];

    void Step();
    void StepUntilInputDone();
    void Touch(engine::Vec2 position);
    int Frames(std::string_view seconds) const;

    void Wait(std::string_view arguments);
    void Until(std::string_view arguments);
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

    bool OnTop(const std::string& name) const;
    std::string TopName() const;
    bool BotStep();  // False once the runner is dead.

    engine::App& app_;
    std::ostream& out_;
    engine::RandomSource monkey_;
    Canvas* canvas_;
};

}  // namespace drive
