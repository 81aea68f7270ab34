/*
 * Keeps started routines in routines_ and steps them for their owners. Start runs the first step
 * itself, and Step does one pass over the rest. Stopping only marks an entry and frees its
 * routine; Step moves dead entries to spare_ after its pass, so indices hold while routines run.
 */
#include "engine/routine/scheduler.h"

#include "engine/scene/guard.h"

namespace engine {

void RoutineHandle::Stop() const {
    if (routine_) routine_->Stop();
}

void StartedRoutine::Stop() {
    Expire();
    routine = {};
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (spare_.empty()) {
        routines_.push_back(std::make_unique<StartedRoutine>());
    } else {
        routines_.push_back(std::move(spare_.back()));
        spare_.pop_back();
        std::destroy_at(routines_.back().get());
        std::construct_at(routines_.back().get());
    }
    StartedRoutine& started = *routines_.back();
    started.owner = owner;
    started.routine = std::move(routine);
    const RoutineHandle handle(started);
    StepOne(started, Routine::Pass::ByHand);
    return handle;
}

void Scheduler::StopAll(const Component& owner) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->owner.Get() == &owner) routines_[i]->Stop();
    }
}

void Scheduler::Step(Routine::Pass pass) {
    // The count is fixed beforehand, so routines started during the pass wait for the next one.
    // Indexing survives the vector growing meanwhile.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        if (routines_[i]->IsAlive()) StepOne(*routines_[i], pass);
    }
    for (std::unique_ptr<StartedRoutine>& started : routines_) {
        if (!started->IsAlive()) spare_.push_back(std::move(started));
    }
    std::erase(routines_, nullptr);
}

void Scheduler::StepOne(StartedRoutine& started, Routine::Pass pass) {
    bool more = false;
    if (const Component* owner = started.owner.Get()) {
        Guarded(*owner, [&] { more = started.routine.Step(pass); });
    }
    // Also reached when the owner is gone: more is still false, so the routine ends with its
    // component.
    if (!more) started.Stop();
}

}  // namespace engine
