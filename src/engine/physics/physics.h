// Questions about the colliders of the scene: what a ray meets first, what lies within a box or a
// sphere, and which layers meet. Everything is current right after any move.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_world.h"

namespace engine {

class Node;

// One bit a layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

// Whether queries find triggers as well as solid colliders.
enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;

    const std::string& tag() const { return collider->tag(); }
};

class Physics {
public:
    // The first collider on the ray. One that the ray starts inside is not met.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = INFINITY,
                                             LayerMask layers = kAllLayers,
                                             QueryTriggers triggers = QueryTriggers::Ignore);
    // In the order the colliders were first enabled.
    static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = kNoRotation,
                                                 LayerMask layers = kAllLayers,
                                                 QueryTriggers triggers = QueryTriggers::Ignore);
    // The same into a list the caller keeps, emptied first, for a query made every frame.
    static void OverlapBox(Vec3 center, Vec3 halfExtents, std::vector<Ref<Collider>>& found,
                           Quat rotation = kNoRotation, LayerMask layers = kAllLayers,
                           QueryTriggers triggers = QueryTriggers::Ignore);
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers,
                                                    QueryTriggers triggers = QueryTriggers::Ignore);

    // Colliders on layers that do not meet raise no trigger contacts and do not stop controllers.
    // Every layer meets every other at first.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    // The colliders at and below `node` were put where they are: the next contact step does not
    // sweep them along the way they came. Moves longer than ContactWorld::kTeleportDistance in
    // one frame count as such anyway.
    static void Teleported(Node& node);

    // What the last contact step cost.
    static const ContactStats& Stats();
};

}  // namespace engine
