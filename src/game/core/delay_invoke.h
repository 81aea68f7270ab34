// Runs an action after a delay. The action may outlive whoever asked for it, so it captures Refs.
#pragma once

#include <functional>

#include "game/prelude.h"

namespace game {

class DelayInvoke : public Component {
public:
    using Action = std::function<void()>;

    // Starts the wait on a host that lives as long as the application.
    static RoutineHandle delayDo(Action action, float delayTime, bool ignoreTimeScale);

    // The waits themselves, for the caller to start. In game time the action never runs in the frame
    // of the start; in real time a delay of 0 runs it at once.
    static Routine start(Action action, float delayTime);
    static Routine startIgnoreTimeScale(Action action, float delayTime);

    static Ref<DelayInvoke> init();
};

}  // namespace game
