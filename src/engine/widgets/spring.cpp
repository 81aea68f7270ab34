#include "engine/widgets/spring.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"

namespace engine {
namespace {

constexpr float kArrival = 0.01f;  // Units; closer than this counts as there.
constexpr float kLongestStep = 1;  // Seconds; a longer frame is taken as this.
constexpr float kStepsPerSecond = 1000;

float Steps(float deltaTime) {
    return std::round(std::min(deltaTime, kLongestStep) * kStepsPerSecond);
}

// The node's spring of this kind, added if it has none, aimed afresh and running, with no callback
// left from an earlier aim.
template <class Spring>
Spring& Restart(Node& node, Vec3 target, float strength) {
    Spring& spring = node.GetOrAdd<Spring>();
    spring.target = target;
    spring.strength = strength;
    spring.onFinished = nullptr;
    spring.SetEnabled(true);
    return spring;
}

}  // namespace

float SpringLerp(float strength, float deltaTime) {
    // A millisecond at a time the spring closes strength thousandths of what is left.
    const float keep = 1 - Clamp01(strength / kStepsPerSecond);
    return 1 - std::pow(keep, Steps(deltaTime));
}

Vec3 SpringLerp(Vec3 from, Vec3 to, float strength, float deltaTime) {
    return from + (to - from) * SpringLerp(strength, deltaTime);
}

Vec3 SpringDampen(Vec3& velocity, float strength, float deltaTime) {
    // Each millisecond the velocity keeps `keep` of itself and moves the content 0.06 of itself.
    constexpr float kTravel = 0.06f;
    const float keep = 1 - Clamp01(strength / kStepsPerSecond);
    const float steps = Steps(deltaTime);
    const float kept = std::pow(keep, steps);
    const Vec3 covered =
        keep < 1 ? velocity * (kTravel * keep * (1 - kept) / (1 - keep)) : velocity * (kTravel * steps);
    velocity *= kept;
    return covered;
}

SpringPosition& SpringPosition::Begin(Node& node, Vec3 target, float strength) {
    return Restart<SpringPosition>(node, target, strength);
}

void SpringPosition::Update() {
    const Vec3 now = SpringLerp(node().LocalPosition(), target, strength, Time::RealDelta());
    if (glm::length(now - target) < kArrival) {
        node().SetLocalPosition(target);
        SetEnabled(false);
        if (onFinished) onFinished();
        return;
    }
    node().SetLocalPosition(now);
}

SpringPanel& SpringPanel::Begin(Node& panel, Vec3 target, float strength) {
    return Restart<SpringPanel>(panel, target, strength);
}

void SpringPanel::Update() {
    const Vec3 before = node().LocalPosition();
    Vec3 after = SpringLerp(before, target, strength, Time::RealDelta());
    const bool arrived = glm::length(after - target) < kArrival;
    if (arrived) after = target;
    const Vec3 relative = after - before;
    if (const Ref<ScrollView> scroll = node().Get<ScrollView>()) {
        scroll->MoveRelative(relative);
    } else {
        node().SetLocalPosition(after);
        if (const Ref<Panel> panel = node().Get<Panel>()) panel->clipOffset -= Vec2(relative);
    }
    if (arrived) {
        SetEnabled(false);
        if (onFinished) {
            const std::function<void()> finished = onFinished;
            finished();
        }
    }
}

}  // namespace engine
