#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/contact_world.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// A move is taken in strides of at most this share of the radius, so nothing thinner than the
// capsule is passed through.
constexpr float kStride = 0.5f;
constexpr int kMostStrides = 4096;
constexpr int kMostPushes = 4;  // Rounds of pushing out of what the capsule has entered.
constexpr float kSlack = 1e-5f;
// Surfaces facing down more steeply than this are ceilings.
constexpr float kCeiling = -0.05f;

}  // namespace

void CharacterController::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

CharacterController::Capsule CharacterController::Geometry() const {
    const Node& self = node();
    const Vec3 middle = self.TransformPoint(center_) - self.Position();
    const float half = std::max(height_ / 2, radius_);
    return {middle - kUp * (half - radius_), middle + kUp * (half - radius_), middle.y - half};
}

Shape CharacterController::MakeShape(const Mat4& world) const {
    const Capsule capsule = Geometry();
    const Vec3 position(world[3]);
    return Shape::Capsule(position + capsule.bottom, position + capsule.top, radius_);
}

float CharacterController::CosSlopeLimit() const {
    return std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * kDegToRad) - kSlack;
}

bool CharacterController::Blocks(const Collider& collider) const {
    return &collider != this && !collider.isTrigger &&
           ContactWorld::Instance().LayersMeet(node().layer, collider.layer()) &&
           !collider.node().IsWithin(node());
}

CollisionFlags CharacterController::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) return CollisionFlags::None;
    Node& self = node();
    const Capsule capsule = Geometry();
    const float reach = radius_ + skinWidth;
    const Vec3 start = self.Position();
    Vec3 position = start;

    Bounds area = Shape::Capsule(start + capsule.bottom, start + capsule.top, reach).WorldBounds();
    area.Encapsulate(area.min + motion);
    area.Encapsulate(area.max + motion);
    area.min -= Vec3(stepOffset + skinWidth);
    area.max += Vec3(stepOffset + skinWidth);
    solids_.clear();
    ContactWorld::Instance().ForEachNear(area, [&](Collider& collider) {
        if (Blocks(collider)) solids_.push_back(&collider);
    });

    CollisionFlags flags = CollisionFlags::None;
    hits_.clear();
    // Across first, in strides, climbing what is walkable; then up or down in one sweep that stops
    // at the first thing in the way, so a fall never slides it along; then out of anything that
    // moved into it meanwhile.
    const Vec3 across(motion.x, 0, motion.z);
    const float length = glm::length(across);
    const int strides =
        std::clamp(static_cast<int>(std::ceil(length / (radius_ * kStride))), 1, kMostStrides);
    const Vec3 stride = across / static_cast<float>(strides);
    for (int i = 0; length > 0 && i < strides; ++i) {
        position += stride;
        Resolve(position, capsule, stride, flags);
    }
    if (motion.y != 0) Sweep(position, capsule, motion.y, flags);
    Resolve(position, capsule, {}, flags);

    self.SetPosition(position);
    grounded_ = Any(flags, CollisionFlags::Below) || (motion.y <= 0 && OnGround(position, capsule));
    flags_ = flags;
    const float delta = Time::Delta();
    velocity_ = delta > 0 ? (position - start) / delta : Vec3{};
    solids_.clear();

    // Told from a list of their own, since a listener may move the controller again; the two lists
    // trade places so that neither loses its room.
    std::vector<Hit> hits = std::exchange(hits_, std::move(spareHits_));
    hits_.clear();
    const Ref<CharacterController> me = this;
    for (const Hit& hit : hits) {
        const Ref<Collider> collider = hit.collider;  // Listeners may destroy what comes next.
        if (!me) break;
        if (collider)
            OnControllerColliderHit(
                {me, collider, hit.point, hit.normal, Normalized(motion), glm::length(motion)});
    }
    if (me) {
        hits.clear();
        spareHits_ = std::move(hits);
    }
    return flags;
}

void CharacterController::Resolve(Vec3& position, const Capsule& capsule, Vec3 step, CollisionFlags& flags) {
    const float reach = radius_ + skinWidth;
    for (int round = 0; round < kMostPushes; ++round) {
        bool pushed = false;
        for (Collider* solid : solids_) {
            const Shape& shape = solid->WorldShape();
            const float solidRadius = shape.kind == Shape::Kind::Rounded ? shape.radius : 0;
            const Closest closest = SegmentToCore(position + capsule.bottom, position + capsule.top, shape);
            const float gap = closest.distance - solidRadius;
            if (gap >= reach - kSlack) continue;

            Vec3 normal = kUp;
            float depth = reach - gap;
            if (closest.distance > kSlack) {
                normal = (closest.onSegment - closest.onShape) / closest.distance;
            } else if (shape.kind == Shape::Kind::Box) {
                normal =
                    WayOutOfBox(position + capsule.bottom, position + capsule.top, reach, shape.box, depth);
            }
            const Vec3 point = closest.onShape + normal * solidRadius;
            position += Push(normal, depth, *solid, position, capsule, step, flags);
            pushed = true;
            if (std::ranges::find(hits_, solid, &Hit::collider) == hits_.end())
                hits_.push_back({solid, point, normal});
        }
        if (!pushed) return;
    }
}

// The gap between a shape moved in a straight line and another is convex along the way, so the
// least gap is found by narrowing in, and the first place where it is too small by halving.
void CharacterController::Sweep(Vec3& position, const Capsule& capsule, float rise, CollisionFlags& flags) {
    constexpr int kNarrowings = 40, kHalvings = 30;
    const float reach = radius_ + skinWidth;
    const Vec3 motion = kUp * rise;
    Bounds path = Shape::Capsule(position + capsule.bottom, position + capsule.top, reach).WorldBounds();
    path.Encapsulate(path.min + motion);
    path.Encapsulate(path.max + motion);

    float first = 1;
    Collider* blocker = nullptr;
    for (Collider* solid : solids_) {
        const Shape& shape = solid->WorldShape();
        if (!shape.WorldBounds().Intersects(path)) continue;
        const float solidRadius = shape.kind == Shape::Kind::Rounded ? shape.radius : 0;
        const auto gap = [&](float t) {
            const Vec3 at = position + motion * t;
            return SegmentToCore(at + capsule.bottom, at + capsule.top, shape).distance - solidRadius;
        };
        if (gap(0) < reach - kSlack) {
            // Already in it: going further in is not allowed, and pushing out is Resolve's job.
            const Closest now = SegmentToCore(position + capsule.bottom, position + capsule.top, shape);
            if (now.distance <= kSlack || glm::dot(now.onSegment - now.onShape, motion) < 0) {
                first = 0;
                blocker = solid;
            }
            continue;
        }
        float low = 0, high = first;
        for (int i = 0; i < kNarrowings; ++i) {
            const float a = low + (high - low) / 3, b = high - (high - low) / 3;
            if (gap(a) <= gap(b)) {
                high = b;
            } else {
                low = a;
            }
        }
        float clear = 0, blocked = (low + high) / 2;
        if (gap(blocked) >= reach - kSlack) continue;
        for (int i = 0; i < kHalvings; ++i) {
            const float middle = (clear + blocked) / 2;
            (gap(middle) >= reach - kSlack ? clear : blocked) = middle;
        }
        if (clear < first) {
            first = clear;
            blocker = solid;
        }
    }
    position += motion * first;
    if (!blocker) return;

    const Shape& shape = blocker->WorldShape();
    const Closest closest = SegmentToCore(position + capsule.bottom, position + capsule.top, shape);
    const Vec3 normal = closest.distance > kSlack ? (closest.onSegment - closest.onShape) / closest.distance
                                                  : -Normalized(motion);
    flags = flags | (normal.y > kSlack    ? CollisionFlags::Below
                     : normal.y < -kSlack ? CollisionFlags::Above
                                          : CollisionFlags::Sides);
    const float solidRadius = shape.kind == Shape::Kind::Rounded ? shape.radius : 0;
    if (std::ranges::find(hits_, blocker, &Hit::collider) == hits_.end()) {
        hits_.push_back({blocker, closest.onShape + normal * solidRadius, normal});
    }
}

// Walkable ground lifts the capsule straight up, so a slope costs no travel along it. A ledge
// within the step offset is stepped onto. Walls push it sideways only, ceilings down.
Vec3 CharacterController::Push(Vec3 normal, float depth, const Collider& solid, Vec3 position,
                               const Capsule& capsule, Vec3 step, CollisionFlags& flags) const {
    if (normal.y >= CosSlopeLimit()) {
        flags = flags | CollisionFlags::Below;
        return kUp * (depth / normal.y);
    }
    if (normal.y < kCeiling) {
        flags = flags | CollisionFlags::Above;
        return normal * depth;
    }
    const float foot = position.y + capsule.foot;
    const float ledge = solid.bounds().max.y;
    const bool across = step.x != 0 || step.z != 0;
    if (across && ledge > foot - kSlack && ledge - foot <= stepOffset) {
        flags = flags | CollisionFlags::Below;
        return kUp * (ledge + skinWidth - foot);
    }
    flags = flags | CollisionFlags::Sides;
    const Vec3 level(normal.x, 0, normal.z);
    const float levelLength = glm::length(level);
    if (levelLength < kSlack) return normal * depth;
    return level / levelLength * std::min(depth / levelLength, 4 * depth);
}

bool CharacterController::OnGround(Vec3 position, const Capsule& capsule) const {
    const float reach = radius_ + 2 * skinWidth + kSlack;
    for (const Collider* solid : solids_) {
        const Shape& shape = solid->WorldShape();
        const float solidRadius = shape.kind == Shape::Kind::Rounded ? shape.radius : 0;
        const Closest closest = SegmentToCore(position + capsule.bottom, position + capsule.top, shape);
        if (closest.distance <= kSlack || closest.distance - solidRadius >= reach) continue;
        if ((closest.onSegment - closest.onShape).y / closest.distance >= CosSlopeLimit()) return true;
    }
    return false;
}

}  // namespace engine
