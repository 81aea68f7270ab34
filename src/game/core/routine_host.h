// Hosts the routines of objects that are not components, or that must outlive their starter.
#pragma once

#include "game/prelude.h"

namespace game {

class RoutineHost : public Component {
public:
    static Ref<RoutineHost> Instance() { return SceneInstanceOrCreate<RoutineHost>("RoutineHost"); }

    RoutineHandle StartRoutineHost(Routine routine) { return StartRoutine(std::move(routine)); }
};

}  // namespace game
