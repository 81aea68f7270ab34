// Carries a character through the world as an upright capsule. It slides along walls, climbs
// slopes up to its slope limit and steps up onto ledges no higher than its step offset, passes
// through triggers, and keeps a skin's width from what it stands on. It has no gravity of its own:
// the caller moves it every frame. For triggers it is a solid capsule like any other.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/physics/collider.h"

namespace engine {

class CharacterController;

enum class CollisionFlags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Any(CollisionFlags flags, CollisionFlags of) {
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(of)) != 0;
}

// What a move ran into, told once for each collider the move touched.
struct ControllerColliderHit {
    Ref<CharacterController> controller;
    Ref<Collider> collider;
    Vec3 point{};
    Vec3 normal{};         // Of the surface, away from it.
    Vec3 moveDirection{};  // Of the whole move, unit length.
    float moveLength = 0;
};

class CharacterController : public Collider {
public:
    CLONEABLE(CharacterController, Collider, OnControllerColliderHit)

    float slopeLimit = 45;  // Degrees: steeper ground is a wall.
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;
    // Off: other colliders neither meet the capsule nor hear of it, though its moves still collide.
    bool detectCollisions = true;

    // After the move, with every hit; the capsule has already arrived.
    Event<const ControllerColliderHit&> OnControllerColliderHit;

    // In the node's space, like the capsule collider's.
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);

    // Moves by `motion` as far as the world lets it. Does nothing while disabled.
    CollisionFlags Move(Vec3 motion);

    // Whether the last move ended standing on ground: it was stopped from below, or it did not go
    // up and has walkable ground within a skin's width below.
    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    // Of the last move, in units a second of game time.
    Vec3 velocity() const { return velocity_; }

protected:
    Shape MakeShape(const Mat4& world) const override;
    bool TakesPart() const override { return detectCollisions; }
    bool CanStepOut() const override { return true; }

private:
    struct Capsule {
        Vec3 bottom{}, top{};  // Ends of the core, from the node's position.
        float foot = 0;        // Height of the lowest point, from the node's position.
    };
    struct Hit {
        Collider* collider;
        Vec3 point, normal;
    };

    Capsule Geometry() const;
    void Resolve(Vec3& position, const Capsule& capsule, Vec3 step, CollisionFlags& flags);
    void Sweep(Vec3& position, const Capsule& capsule, float rise, CollisionFlags& flags);
    Vec3 Push(Vec3 normal, float depth, const Collider& solid, Vec3 position, const Capsule& capsule,
              Vec3 step, CollisionFlags& flags) const;
    bool OnGround(Vec3 position, const Capsule& capsule) const;
    bool Blocks(const Collider& collider) const;
    float CosSlopeLimit() const;

    Vec3 center_{0, 1, 0};
    float radius_ = 0.5f;
    float height_ = 2;

    bool grounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
    Vec3 velocity_{};
    std::vector<Collider*> solids_;  // Near the current move.
    std::vector<Hit> hits_, spareHits_;
};

}  // namespace engine
