#include "game/presentation/ground_shadow.h"

#include "engine/physics/physics.h"
#include "game/core/layers.h"
#include "game/run/character.h"

namespace game {

void GroundShadow::Rest() {
    node().SetLocalPosition(Vec3{});
    node().SetLocalScale(1);
}

void GroundShadow::LateUpdate() {
    const Ref<Character> runner = node().GetInParent<Character>();
    const Ref<Node> feet = node().Parent();
    if (!runner || !feet) return Rest();
    // The ray looks past the runner's own colliders: its hit capsule, and the capsule that carries it
    // where that has a layer of its own.
    LayerMask ground = ~(LayerMask{1} << Layers::Instance().Character);
    if (const int body = runner->node().layer; body != Layers::Instance().Default)
        ground &= ~(LayerMask{1} << body);
    const Vec3 from = feet->Position();
    const std::optional<RaycastHit> hit = Physics::Raycast(from, {0, -1, 0}, reach, ground);
    if (!hit || hit->distance <= airborne) return Rest();
    const float height = hit->distance;
    node().SetPosition({from.x, hit->point.y + lift, from.z});
    const float t = std::min(height / fullHeight, 1.0f);
    node().SetLocalScale(1 - (1 - leastScale) * t);
}

}  // namespace game
