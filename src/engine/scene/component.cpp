/*
 * Turns a component's flags into callbacks: Refresh compares what should be running with what is,
 * and calls Awake, OnEnable or OnDisable for the difference.
 */
#include "engine/scene/component.h"

#include "engine/scene/app.h"
#include "engine/scene/guard.h"
#include "engine/scene/node.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before Awake the flag is only stored; Refresh reads it when the node becomes active.
    if (awake_) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node_->ActiveInHierarchy() || !IsAlive()) {
        Log::Warning("A routine was not started, because {} is inactive.", node_->Path());
        return {};
    }
    hasRoutines_ = true;
    return App::Current().scheduler.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // Spares the scheduler a search when nothing was started since the last stop.
    if (std::exchange(hasRoutines_, false)) App::Current().scheduler.StopAll(*this);
}

void Component::DestroyComponent() {
    App::Current().scene.DestroyLater(*this);
}

void Component::WatchPose() {
    node_->poseWatched_ = true;
}

void Component::Refresh() {
    if (!node_->ActiveInHierarchy()) StopAllRoutines();
    if (node_->ActiveInHierarchy() && !awake_ && !dying_) {
        awake_ = true;
        Guarded(*this, [this] { Awake(); });
    }
    // Asked only now: Awake may have switched the component or its node off.
    const bool shouldRun = node_->ActiveInHierarchy() && enabled_ && !dying_;
    if (shouldRun == running_) return;
    // Set before the callback, so a Refresh nested inside it sees the new state and does not
    // repeat the call.
    running_ = shouldRun;
    if (running_) App::Current().scene.Enlist(*this);
    Guarded(*this, [this] { running_ ? OnEnable() : OnDisable(); });
}

}  // namespace engine
