// Routines: coroutines that do a little each frame.
//
//     Routine Door::Slam() {
//         co_await Seconds{0.5f};
//         co_await Swing(90);  // Another routine, run to its end.
//     }
//
// Start one with Component::StartRoutine, or keep it and call Step. A routine outlives the call that
// made it, so it takes its parameters by value and is never a capturing lambda.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/base/ref.h"

namespace engine {

struct NextFrame {};
struct EndOfFrame {};
// Game time, which stands still at time scale 0. Never over in the frame it began.
struct Seconds {
    float duration;
};
struct RealSeconds {
    float duration;
};

struct StartedRoutine;

// Names a routine that was started on a component. It may be awaited, and tests true while it runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<StartedRoutine> routine) : routine_(routine) {}

    explicit operator bool() const { return static_cast<bool>(routine_); }
    // Harmless on a routine that is over. One that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<StartedRoutine> routine_;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    enum class Pass { ByHand, Frame, EndOfFrame };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    // Replacing a routine from inside its own step is fine: it finishes that step and is freed then.
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // True until the routine has ended.
    explicit operator bool() const { return frame_ && !frame_.done(); }

    // Runs to the next wait, unless the present one is not over; by hand, a wait for a frame always
    // is. Returns whether there is more to do, and passes on what the routine throws.
    bool Step(Pass pass = Pass::ByHand);

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame_(frame) {}
    static bool Advance(Frame frame, Pass pass);

    Frame frame_;
};

struct Routine::promise_type {
    enum class Wait { Nothing, Frame, EndOfFrame, GameTime, RealTime, Started, Inner };

    struct Suspension {
        bool over;
        bool await_ready() const noexcept { return over; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Suspension await_transform(NextFrame);
    Suspension await_transform(EndOfFrame);
    Suspension await_transform(Seconds seconds);
    Suspension await_transform(RealSeconds seconds);
    Suspension await_transform(RoutineHandle routine);
    Suspension await_transform(Routine&& routine);

    Suspension WaitFor(Wait kind, double until = 0);
    bool WaitIsOver(Pass pass) const;

    Wait wait = Wait::Nothing;
    std::int64_t waitFrame = 0;
    double waitUntil = 0;
    RoutineHandle started;
    Routine inner;
    std::exception_ptr error;
    bool stepping = false;
    bool abandoned = false;
};

}  // namespace engine
