/*
 * Runs coroutines from one wait to the next. A co_await goes through await_transform, which notes
 * in the promise what is waited for; at a later Step, Advance asks WaitIsOver, or steps the inner
 * routine, before it resumes the frame. The flags stepping and abandoned let a routine be dropped
 * while it runs: the destructor then only marks the frame, and Step frees it once control is back.
 */
#include "engine/routine/routine.h"

#include <memory_resource>

#include "engine/scene/app.h"

namespace engine {
namespace {

// The pool takes no lock, so routines must not be made or freed on two threads at once.
std::pmr::memory_resource& FramePool() {
#ifdef __SANITIZE_ADDRESS__
    return *std::pmr::new_delete_resource();  // A pool would hide a use of a freed frame.
#else
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
#endif
}

// Forgives the rounding in a sum of frame times, so that half a second is 30 frames and not 31.
constexpr double kTimeSlack = 1e-5;

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame goes at the closing brace, when frame_ already holds the new one.
    const Routine old(std::exchange(frame_, std::exchange(other.frame_, {})));
    return *this;
}

Routine::~Routine() {
    if (!frame_) return;
    if (frame_.promise().stepping) {
        frame_.promise().abandoned = true;
    } else {
        frame_.destroy();
    }
}

bool Routine::Step(Pass pass) {
    if (!*this) return false;
    // From here on `this` may be replaced or gone.
    const Frame frame = frame_;
    promise_type& promise = frame.promise();
    // A routine that steps itself lands here; resuming a coroutine that is not suspended is
    // undefined.
    if (promise.stepping) return true;

    promise.stepping = true;
    const bool more = Advance(frame, pass) && !promise.abandoned;
    promise.stepping = false;

    // Taken out first, because the promise lies inside the frame that is about to be freed.
    const std::exception_ptr error = std::exchange(promise.error, nullptr);
    if (promise.abandoned) {
        frame.destroy();
    } else if (error) {
        *this = {};
    }
    if (error) std::rethrow_exception(error);
    return more;
}

bool Routine::Advance(Frame frame, Pass pass) {
    promise_type& promise = frame.promise();
    if (promise.wait == promise_type::Wait::Inner) {
        try {
            if (promise.inner.Step(pass)) return true;
        } catch (...) {
            promise.error = std::current_exception();
        }
        promise.inner = {};
        // The inner step may have dropped this routine or thrown; either way the outer body is not
        // resumed.
        if (promise.error || promise.abandoned) return false;
    } else if (!promise.WaitIsOver(pass)) {
        return true;
    }
    frame.resume();
    return !frame.done();
}

void* Routine::promise_type::operator new(std::size_t size) {
    return FramePool().allocate(size);
}

void Routine::promise_type::operator delete(void* memory, std::size_t size) {
    FramePool().deallocate(memory, size);
}

auto Routine::promise_type::await_transform(NextFrame) -> Suspension {
    return WaitFor(Wait::Frame);
}

auto Routine::promise_type::await_transform(EndOfFrame) -> Suspension {
    return WaitFor(Wait::EndOfFrame);
}

auto Routine::promise_type::await_transform(Seconds seconds) -> Suspension {
    return WaitFor(Wait::GameTime, App::Current().clock.game + seconds.duration);
}

auto Routine::promise_type::await_transform(RealSeconds seconds) -> Suspension {
    return WaitFor(Wait::RealTime, App::Current().clock.real + seconds.duration);
}

auto Routine::promise_type::await_transform(RoutineHandle routine) -> Suspension {
    started = routine;
    return routine ? WaitFor(Wait::Started) : Suspension{.over = true};
}

auto Routine::promise_type::await_transform(Routine&& routine) -> Suspension {
    inner = std::move(routine);
    // The inner routine starts at once. If it ends without waiting, the outer one goes on without
    // a pause, unless it was abandoned meanwhile: then it must suspend, so that Step can free it.
    return inner.Step() ? WaitFor(Wait::Inner) : Suspension{.over = !abandoned};
}

auto Routine::promise_type::WaitFor(Wait kind, double until) -> Suspension {
    wait = kind;
    waitFrame = App::Current().clock.frame;
    waitUntil = until - kTimeSlack;
    return {.over = false};
}

bool Routine::promise_type::WaitIsOver(Pass pass) const {
    if (wait == Wait::Nothing) return true;
    if (wait == Wait::EndOfFrame) return pass != Pass::Frame;
    // Only end-of-frame waits can finish in this pass; the others stay for the next Frame pass or
    // a step by hand.
    if (pass == Pass::EndOfFrame) return false;

    const FrameClock& clock = App::Current().clock;
    const bool later = clock.frame > waitFrame;
    switch (wait) {
        case Wait::GameTime: return later && clock.game >= waitUntil;
        case Wait::RealTime: return later && clock.real >= waitUntil;
        case Wait::Started: return !started;
        default: return later || pass == Pass::ByHand;
    }
}

}  // namespace engine
