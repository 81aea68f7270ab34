/*
 * Calls back once a frame with a value interpolated by elapsed time; a duration of zero or less
 * goes straight to the closing endValue call.
 */
#include "game/core/my_tween.h"

namespace game::myTween {

Routine To(float duration, float startValue, float endValue, std::function<void(float)> callback) {
    const float start = Time::Now();
    while (Time::Now() < start + duration) {
        callback(Lerp(startValue, endValue, (Time::Now() - start) / duration));
        co_await NextFrame{};
    }
    callback(endValue);
}

Routine To(float duration, std::function<void(float)> callback) {
    return To(duration, 0, 1, std::move(callback));
}

}  // namespace game::myTween
