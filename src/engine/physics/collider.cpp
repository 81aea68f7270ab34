/*
 * Builds each collider's world shape from its own settings and its node's world matrix, and keeps
 * its place in the contact world up to date. Setters and pose changes only mark the shape stale
 * and report the move; the next reader of the shape has it rebuilt through MakeShape. Enabling
 * joins the contact world and disabling leaves it, and world_ is non-null just between the two.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/contact_world.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

struct Frame {
    Vec3 axes[3];
    Vec3 scale;
};

// The node's axes without their scale, which is kept apart. A skewing parent is not followed.
Frame FrameOf(const Mat4& world) {
    // These axes stay in use wherever the scale is zero, as such a column has no direction and
    // dividing by its length would give NaN.
    Frame frame{{kRight, kUp, kForward}, {}};
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 column(world[axis]);
        // A length is never negative, so a mirrored node shows up as a flipped axis, not as a
        // negative scale.
        frame.scale[axis] = glm::length(column);
        if (frame.scale[axis] > 0) frame.axes[axis] = column / frame.scale[axis];
    }
    return frame;
}

Vec3 Place(const Mat4& world, Vec3 local) {
    return Vec3(world * Vec4(local, 1));
}

}  // namespace

Collider::~Collider() {
    if (world_) world_->Remove(*this);
}

const Shape& Collider::WorldShape() const {
    // Out of the contact world it hears of no moves, so it looks every time.
    if (shapeStale_ || !world_) {
        shape_ = MakeShape(node().WorldMatrix());
        shapeStale_ = false;
    }
    return shape_;
}

Vec3 Collider::lastMotion() const {
    // Only movers get a new lastMotion_ at a step, so one stamped with an earlier step is out of
    // date and reads as zero.
    return world_ && motionStep_ == world_->Steps() ? lastMotion_ : Vec3{};
}

const std::string& Collider::tag() const {
    return node().tag;
}

int Collider::layer() const {
    return node().layer;
}

void Collider::ShapeChanged() {
    shapeStale_ = true;
    if (world_) world_->Moved(*this);
}

void Collider::Awake() {
    WatchPose();
}

void Collider::OnEnable() {
    ContactWorld::Instance().Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Collider::OnPoseChanged() {
    ShapeChanged();
}

void BoxCollider::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    ShapeChanged();
}

Shape BoxCollider::MakeShape(const Mat4& world) const {
    const Frame frame = FrameOf(world);
    OrientedBox box;
    box.center = Place(world, center_);
    std::copy(std::begin(frame.axes), std::end(frame.axes), std::begin(box.axes));
    // A negative size would give negative half extents: size -2 at scale 3 becomes 3.
    box.half = glm::abs(size_ * frame.scale) * 0.5f;
    return Shape::Box(box);
}

void SphereCollider::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

Shape SphereCollider::MakeShape(const Mat4& world) const {
    const Frame frame = FrameOf(world);
    // A sphere cannot be stretched, so the largest scale wins: radius 0.5 at scale (1, 2, 1) gives
    // 1.
    return Shape::Sphere(Place(world, center_),
                         radius_ * std::max({frame.scale.x, frame.scale.y, frame.scale.z}));
}

void CapsuleCollider::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // Kept to 0 to 2, since MakeShape indexes the axes with it.
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

Shape CapsuleCollider::MakeShape(const Mat4& world) const {
    const Frame frame = FrameOf(world);
    const int along = direction_, side = (direction_ + 1) % 3, other = (direction_ + 2) % 3;
    const float radius = radius_ * std::max(frame.scale[side], frame.scale[other]);
    // From the middle to each end of the core: height 2 and radius 0.5 give 0.5. When the radius
    // takes up the whole height this is 0, and the capsule becomes a sphere.
    const float reach = std::max(0.0f, height_ * frame.scale[along] * 0.5f - radius);
    const Vec3 middle = Place(world, center_);
    return Shape::Capsule(middle - frame.axes[along] * reach, middle + frame.axes[along] * reach, radius);
}

void RampCollider::SetSlope(const Slope& slope) {
    slope_ = slope;
    ShapeChanged();
}

Shape RampCollider::MakeShape(const Mat4& world) const {
    const float run = std::hypot(slope_.length, slope_.rise);
    // With length 10 and rise 5, run is about 11.18, up is (0, 0.89, -0.45) and ahead (0, 0.45,
    // 0.89). A slope without length or rise has no direction, so it lies flat.
    const Vec3 up = run > 0 ? Vec3(0, slope_.length, -slope_.rise) / run : kUp;
    const Vec3 ahead = run > 0 ? Vec3(0, slope_.rise, slope_.length) / run : kForward;
    // Half the thickness below the middle of the top face, which keeps that face on the slope
    // line.
    const Vec3 middle = Vec3(0, slope_.rise / 2, slope_.length / 2) - up * (slope_.thickness / 2);

    const Frame frame = FrameOf(world);
    const glm::mat3 turn(frame.axes[0], frame.axes[1], frame.axes[2]);
    OrientedBox box;
    box.center = Place(world, middle);
    box.axes[0] = frame.axes[0];
    box.axes[1] = Normalized(turn * (up * frame.scale));
    box.axes[2] = Normalized(turn * (ahead * frame.scale));
    box.half = Vec3(slope_.width * frame.scale.x, slope_.thickness * glm::length(up * frame.scale),
                    run * glm::length(ahead * frame.scale)) *
               0.5f;
    return Shape::Box(box);
}

}  // namespace engine
