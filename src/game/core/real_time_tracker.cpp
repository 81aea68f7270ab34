/*
 * Keeps one sample of the real clock, taken by Awake and then by each Update, for the static
 * readers.
 */
#include "game/core/real_time_tracker.h"

namespace game {

float RealTimeTracker::time() {
    return Spawn()->mRealTime;
}

float RealTimeTracker::deltaTime() {
    return Spawn()->mRealDelta;
}

Ref<RealTimeTracker> RealTimeTracker::Spawn() {
    return SceneInstanceOrCreate<RealTimeTracker>("_RealTimeTracker");
}

void RealTimeTracker::Awake() {
    mRealTime = Time::RealNow();
}

void RealTimeTracker::Update() {
    // The clamp also turns a backward jump of the clock into 0.
    mRealDelta = Clamp01(Time::RealNow() - mRealTime);
    mRealTime = Time::RealNow();
}

}  // namespace game
