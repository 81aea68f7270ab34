/*
 * Turns each question about the scene into two passes: the one ContactWorld gives the colliders
 * whose bounds may meet a place, then the exact shape tests pick out the real answers. A ray walks
 * the grid stretch by stretch away from its origin, while boxes and spheres become a Shape and go
 * through one shared search. No state is kept here, and layer settings and teleports pass straight
 * on to that world. Its visits may not be nested, so the lambdas test and collect but make no
 * query of their own.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {
namespace {

// A ray looks this far at a time, nearest first, and stops once it has met something.
constexpr float kRayStretch = 4 * ContactWorld::kCellSize;

// The layer is tested first, then the trigger flag; with QueryTriggers::Ignore a trigger is
// dropped even when its layer is in the mask.
bool Accepts(const Collider& collider, LayerMask layers, QueryTriggers triggers) {
    return (LayerBit(collider.layer()) & layers) != 0 &&
           (triggers == QueryTriggers::Collide || !collider.isTrigger);
}

// How far the ray runs before it leaves `box` for good; negative if it never touches it.
float LeavingDistance(const Bounds& box, Vec3 origin, Vec3 direction) {
    // Starting `enter` at 0 leaves out what lies behind the origin. For a box from -10 to 10 on x
    // and a ray from x = -30 along +x, near is 20 and far 40, so the answer is 40.
    float enter = 0, leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray that runs level with these two faces never crosses them, and dividing by 0 could
        // give NaN; it either lies between them all the way or misses the box.
        if (direction[axis] == 0) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return -1;
            continue;
        }
        float near = (box.min[axis] - origin[axis]) / direction[axis];
        float far = (box.max[axis] - origin[axis]) / direction[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave ? leave : -1;
}

// The order of `found` is the order in which the world visits, and the list keeps its room between
// calls because it is cleared, not replaced.
void Overlapping(const Shape& shape, LayerMask layers, QueryTriggers triggers,
                 std::vector<Ref<Collider>>& found) {
    found.clear();
    ContactWorld::Instance().ForEachNear(shape.WorldBounds(), [&](Collider& collider) {
        if (Accepts(collider, layers, triggers) && Overlaps(shape, collider.WorldShape()))
            found.emplace_back(collider);
    });
}

std::vector<Ref<Collider>> Overlapping(const Shape& shape, LayerMask layers, QueryTriggers triggers) {
    std::vector<Ref<Collider>> found;
    Overlapping(shape, layers, triggers, found);
    return found;
}

Shape BoxShape(Vec3 center, Vec3 halfExtents, Quat rotation) {
    OrientedBox box;
    box.center = center;
    // A negative half extent counts as its size, since the overlap tests need halves of 0 or more.
    // The axes below stay of unit length as long as `rotation` is a unit quaternion.
    box.half = glm::abs(halfExtents);
    box.axes[0] = rotation * kRight;
    box.axes[1] = rotation * kUp;
    box.axes[2] = rotation * kForward;
    return Shape::Box(box);
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                           QueryTriggers triggers) {
    ContactWorld& world = ContactWorld::Instance();
    const Vec3 way = Normalized(direction);
    // Written as a negated comparison so that a NaN distance is turned away together with the
    // negative ones.
    if (way == Vec3{} || !(maxDistance >= 0)) return std::nullopt;
    // Nothing was ever binned outside the extent, so the ray is cut where it leaves it. If that is
    // after 500 units, the loop looks at stretches from 0, 128, 256 and 384.
    const float reach = std::min(maxDistance, LeavingDistance(world.Extent(), origin, way));
    if (reach < 0) return std::nullopt;

    std::optional<RaycastHit> best;
    for (float from = 0; from <= reach; from += kRayStretch) {
        const float to = std::min(reach, from + kRayStretch);
        const Vec3 start = origin + way * from, end = origin + way * to;
        world.ForEachNear({glm::min(start, end), glm::max(start, end)}, [&](Collider& collider) {
            if (!Accepts(collider, layers, triggers)) return;
            // The whole ray is tested, not just this stretch, so a collider that spans several
            // stretches gives the same distance each time. On equal distances the one visited
            // first stays.
            const auto entry = Enter(collider.WorldShape(), origin, way, maxDistance);
            if (entry && (!best || entry->distance < best->distance)) {
                best = RaycastHit{collider, origin + way * entry->distance, entry->normal, entry->distance};
            }
        });
        // A large collider found in this stretch may be entered beyond it: with a hit at 150 after
        // the stretch to 128, another collider at 130 may still turn up in the next one.
        if (best && best->distance <= to) break;
    }
    return best;
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers,
                                               QueryTriggers triggers) {
    return Overlapping(BoxShape(center, halfExtents, rotation), layers, triggers);
}

void Physics::OverlapBox(Vec3 center, Vec3 halfExtents, std::vector<Ref<Collider>>& found, Quat rotation,
                         LayerMask layers, QueryTriggers triggers) {
    Overlapping(BoxShape(center, halfExtents, rotation), layers, triggers, found);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                                  QueryTriggers triggers) {
    return Overlapping(Shape::Sphere(center, radius), layers, triggers);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    ContactWorld::Instance().SetLayersMeet(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return !ContactWorld::Instance().LayersMeet(a, b);
}

void Physics::Teleported(Node& node) {
    // Colliders on inactive nodes are told too.
    for (const Ref<Collider>& collider : node.GetAllInChildren<Collider>(Search::IncludeInactive)) {
        ContactWorld::Instance().Teleported(*collider);
    }
}

const ContactStats& Physics::Stats() {
    return ContactWorld::Instance().Stats();
}

}  // namespace engine
