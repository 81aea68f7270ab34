// Springy motion on unscaled time: the blend factor of a spring of a given strength over a frame,
// and two components that spring a node, or a scrolled panel, to a target.
#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/scene/clone.h"
#include "engine/scene/component.h"

namespace engine {

// How far toward its target a spring of this strength moves in `deltaTime`, 0..1. The result does
// not depend on how the time is cut into frames.
float SpringLerp(float strength, float deltaTime);
Vec3 SpringLerp(Vec3 from, Vec3 to, float strength, float deltaTime);
// Slows `velocity` as friction of this strength would, and returns the distance it covered meanwhile.
Vec3 SpringDampen(Vec3& velocity, float strength, float deltaTime);

// Springs a node's local position to a target, then stops itself.
class SpringPosition : public Component {
public:
    CLONEABLE(SpringPosition, Component)

    Vec3 target{};
    float strength = 10;
    std::function<void()> onFinished;

    static SpringPosition& Begin(Node& node, Vec3 target, float strength);

protected:
    void Update() override;
};

// Springs a panel to a local position, moving its clip region the other way as a scroll view does,
// so that the content slides under a still window.
class SpringPanel : public Component {
public:
    CLONEABLE(SpringPanel, Component)

    Vec3 target{};
    float strength = 10;
    std::function<void()> onFinished;

    static SpringPanel& Begin(Node& panel, Vec3 target, float strength);

protected:
    void Update() override;
};

}  // namespace engine
