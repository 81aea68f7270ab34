/*
 * Holds the one App and runs its frames. Step moves the clock first, then takes the scene, the
 * phases and the routines through a fixed order, with saving last; Time reads that same clock.
 * Pausing and quitting save outside this order and wait for the writes. Shared objects are made
 * when first asked for and live until the App is destroyed.
 */
#include "engine/scene/app.h"

#include <algorithm>

#include "engine/base/type_name.h"
#include "engine/host/http.h"
#include "engine/host/input.h"
#include "engine/scene/guard.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

App* current = nullptr;

}  // namespace

App::App(Host outside) : host(std::move(outside)), random(host.seed) {
    if (current) throw std::logic_error("there is an App already");
    current = this;
}

App::~App() {
    // Routines and scene go while Current still answers and the shared objects still exist. Those
    // then go last made, first unmade: an object that asked for another in its constructor was
    // listed after it, so it goes before it.
    scheduler = {};
    scene = {};
    while (!sharedOrder_.empty()) {
        const detail::SharedKind& kind = *sharedOrder_.back();
        sharedOrder_.pop_back();
        kind.unmake(shared_[kind.index].object);
        shared_[kind.index] = {};
    }
    current = nullptr;
}

App& App::Current() {
    if (!current) throw std::logic_error("there is no App");
    return *current;
}

bool App::Exists() {
    return current != nullptr;
}

void App::Step(float realSeconds) {
    ++clock.frame;
    clock.realDelta = realSeconds;
    clock.real += realSeconds;
    // A long stall moves real time by its full length, but game time by at most kLongestFrame
    // times the scale.
    clock.delta = std::min(realSeconds, kLongestFrame) * clock.scale;
    clock.game += clock.delta;

    // Before anything runs, so that no reply ever comes in the frame of its request.
    if (host.http) host.http->Poll();
    Input::Instance().BeginFrame();
    scene.AdvanceLoads();
    scene.RunStarts();
    Run(Phase::Input);
    Run(Phase::Contacts);
    scene.RunUpdates();
    scene.RunStarts();
    scheduler.Step(Routine::Pass::Frame);
    scene.RunStarts();
    Run(Phase::Animation);
    scene.RunLateUpdates();
    scene.RunStarts();
    Run(Phase::Present);
    scheduler.Step(Routine::Pass::EndOfFrame);
    scene.FinishFrame();
    Run(Phase::Save);
    writes.Collect();
}

void App::Run(Phase phase) {
    Guarded(nullptr, On(phase));
    scene.RunStarts();
}

void App::SetFocused(bool focused) {
    // The exchange returns the former value, so the scene hears only of changes.
    if (std::exchange(focused_, focused) != focused) scene.NotifyFocus(focused);
}

void App::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    scene.NotifyPause(paused);
    // A paused application may be ended without another word.
    if (paused) SaveAndWait();
}

void App::Quit() {
    if (std::exchange(hasQuit_, true)) return;
    SetPaused(true);
    scene.Shutdown();
    // Saves again, since the save on pausing came before the shutdown and is skipped if the App
    // was paused already.
    SaveAndWait();
}

void App::SaveAndWait() {
    Run(Phase::Save);
    writes.Flush();
}

detail::SharedKind::SharedKind(const std::type_info& objectType, void* (*maker)(), void (*unmaker)(void*))
    : type(objectType), make(maker), unmake(unmaker) {
    static std::size_t kinds = 0;
    // Kinds are numbered 0, 1, 2 in the order they are constructed, and the number is the slot in
    // shared_.
    index = kinds++;
}

void* detail::SharedObject(const SharedKind& kind) {
    App& app = App::Current();
    if (kind.index >= app.shared_.size()) app.shared_.resize(kind.index + 1);
    if (void* object = app.shared_[kind.index].object) return object;

    if (std::exchange(app.shared_[kind.index].beingMade, true)) {
        throw std::logic_error(TypeName(kind.type) + " was asked for by its own constructor");
    }
    try {
        void* object = kind.make();
        // Looked up afresh, because making the object may have asked for other kinds and resized
        // shared_.
        app.shared_[kind.index] = {.object = object};
        app.sharedOrder_.push_back(&kind);
        return object;
    } catch (...) {
        // Clears beingMade, so that a later request tries again instead of being taken for a
        // constructor asking for itself.
        app.shared_[kind.index] = {};
        throw;
    }
}

float Time::Now() {
    return static_cast<float>(App::Current().clock.game);
}

float Time::Delta() {
    return App::Current().clock.delta;
}

float Time::RealNow() {
    return static_cast<float>(App::Current().clock.real);
}

float Time::RealDelta() {
    return App::Current().clock.realDelta;
}

std::int64_t Time::FrameCount() {
    return App::Current().clock.frame;
}

float Time::Scale() {
    return App::Current().clock.scale;
}

void Time::SetScale(float scale) {
    // The present frame keeps its delta; the new scale counts from the next App::Step.
    App::Current().clock.scale = scale;
}

}  // namespace engine
