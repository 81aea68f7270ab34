// Steps the routines that components have started, in the order they were started.
#pragma once

#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace engine {

class Component;

struct StartedRoutine : Tracked {
    Ref<Component> owner;
    Routine routine;

    void Stop();
};

class Scheduler {
public:
    // Runs the first step before it returns.
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void Step(Routine::Pass pass);

private:
    static void StepOne(StartedRoutine& started, Routine::Pass pass);

    std::vector<std::unique_ptr<StartedRoutine>> routines_;
    std::vector<std::unique_ptr<StartedRoutine>> spare_;  // Reused, so that starting allocates nothing.
};

}  // namespace engine
