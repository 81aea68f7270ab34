// Colliders give a node a shape for contacts. A solid collider stops character controllers and
// answers rays; a trigger only tells what enters and leaves it. Both follow their node's world pose,
// take its layer and tag, and take part only while enabled on an active node. Nothing here moves
// by itself: there are no bodies, forces or falls.
#pragma once

#include <cstdint>
#include <string>

#include "engine/physics/shapes.h"
#include "engine/scene/clone.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;
class ContactWorld;

// Implemented by components that want to hear of overlaps on their node: when one of its colliders
// and another collider, at least one of them a trigger, begin or cease to overlap. Each overlap
// begins once and ends once, between frames. Disabled components hear them too. A collider that is
// disabled, or whose node is deactivated or destroyed, simply drops out: it raises no exit.
//
//     class Coin : public Component, public TriggerListener {
//         void OnTriggerEnter(Collider& other) override {
//             if (other.tag() == "Player") Collect();
//         }
//     };
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

class Collider : public Component {
public:
    bool isTrigger = false;

    Collider() = default;
    Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {}
    ~Collider() override;

    // In world space, current even right after the node or one of its parents has moved, and on
    // an inactive node too.
    const Shape& WorldShape() const;
    Bounds bounds() const { return WorldShape().WorldBounds(); }

    const std::string& tag() const;
    int layer() const;
    // Whether the collider takes part in contacts now.
    bool Active() const { return world_ != nullptr; }
    // How far it moved up to the last contact step, which found the contacts being told now; zero if
    // it stood still or was teleported.
    Vec3 lastMotion() const;

protected:
    virtual Shape MakeShape(const Mat4& world) const = 0;
    // False while the collider should stay out of contacts and queries though it is enabled.
    virtual bool TakesPart() const { return true; }
    // Whether TakesPart can turn false while the collider stays on.
    virtual bool CanStepOut() const { return false; }
    // To be called by setters that change the shape.
    void ShapeChanged();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;

private:
    friend class ContactWorld;

    mutable Shape shape_;
    mutable bool shapeStale_ = true;

    // Kept by the contact world while the collider is in it.
    ContactWorld* world_ = nullptr;
    std::uint64_t id_ = 0;   // Order of joining; ties are broken by it, so runs repeat.
    bool moved_ = false;     // Since the last contact step.
    bool unbinned_ = false;  // Moved since it was put in its cells.
    bool binned_ = false;
    std::uint64_t mark_ = 0;  // Stops a query from finding it twice.
    bool large_ = false;
    // x, band and z of the first and last grid cell it lies in.
    int cells_[6] = {0, 0, 0, -1, -1, -1};
    Vec3 sweepFrom_{};   // Where its anchor was at the last contact step.
    Vec3 lastMotion_{};  // Up to the contact step numbered `motionStep_`.
    std::uint64_t motionStep_ = 0;
    bool sweeps_ = false;  // False until a first step, and after a teleport.
};

// A box, turned and scaled with its node.
class BoxCollider : public Collider {
public:
    CLONEABLE(BoxCollider, Collider)

    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center);
    Vec3 size() const { return size_; }
    void SetSize(Vec3 size);

protected:
    Shape MakeShape(const Mat4& world) const override;

private:
    Vec3 center_{};
    Vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    CLONEABLE(SphereCollider, Collider)

    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    Shape MakeShape(const Mat4& world) const override;

private:
    Vec3 center_{};
    float radius_ = 0.5f;
};

// A cylinder with round ends, upright unless `direction` says otherwise (0 x, 1 y, 2 z). Its height
// includes both ends.
class CapsuleCollider : public Collider {
public:
    CLONEABLE(CapsuleCollider, Collider)

    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int axis);

protected:
    Shape MakeShape(const Mat4& world) const override;

private:
    Vec3 center_{};
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

// A sloped slab whose top rises forward: it runs from the node's origin, `length` along z, climbing
// `rise` in y, `width` across x, and reaches `thickness` below its top.
class RampCollider : public Collider {
public:
    CLONEABLE(RampCollider, Collider)

    struct Slope {
        float length = 10, rise = 5, width = 10, thickness = 1;
    };

    const Slope& slope() const { return slope_; }
    void SetSlope(const Slope& slope);

protected:
    Shape MakeShape(const Mat4& world) const override;

private:
    Slope slope_;
};

}  // namespace engine
