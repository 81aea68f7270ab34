/*
 * Runs an action after a wait in game time or real time: delayDo picks the wait and starts it on
 * the host that init finds or creates.
 */
#include "game/core/delay_invoke.h"

namespace game {

RoutineHandle DelayInvoke::delayDo(Action action, float delayTime, bool ignoreTimeScale) {
    const auto wait = ignoreTimeScale ? startIgnoreTimeScale : start;
    return init()->StartRoutine(wait(std::move(action), delayTime));
}

// The action is taken by value, so it lives in the coroutine's frame until the wait ends.
Routine DelayInvoke::start(Action action, float delayTime) {
    co_await Seconds{delayTime};
    if (action) action();
}

Routine DelayInvoke::startIgnoreTimeScale(Action action, float delayTime) {
    if (delayTime > 0) co_await RealSeconds{delayTime};
    if (action) action();
}

Ref<DelayInvoke> DelayInvoke::init() {
    return SceneInstanceOrCreate<DelayInvoke>("DelayInvoke");
}

}  // namespace game
