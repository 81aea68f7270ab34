// A node's pose. The world pose is worked out when it is read, and kept until something above moves.
#include "engine/scene/node.h"

namespace engine {

void Node::SetLocalPosition(Vec3 position) {
    SetLocalPose(position, localRotation_, localScale_);
}

void Node::SetLocalRotation(Quat rotation) {
    SetLocalPose(localPosition_, rotation, localScale_);
}

void Node::SetLocalScale(Vec3 scale) {
    SetLocalPose(localPosition_, localRotation_, scale);
}

void Node::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    // Equal values keep the cached world pose and spare the watchers a callback.
    if (position == localPosition_ && rotation == localRotation_ && scale == localScale_) return;
    localPosition_ = position;
    localRotation_ = rotation;
    localScale_ = scale;
    MarkPoseStale();
}

Quat Node::Rotation() const {
    if (poseStale_) UpdateWorldPose();
    return worldRotation_;
}

Vec3 Node::WorldScale() const {
    return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's turn out: 120
    // degrees wanted under a parent at 90 about the same axis leaves 30. Normalising stops
    // rounding errors from adding up.
    SetLocalRotation(parent_ ? glm::normalize(glm::conjugate(parent_->Rotation()) * rotation) : rotation);
}

Vec3 Node::TransformPoint(Vec3 local) const {
    return Vec3(WorldMatrix() * Vec4(local, 1));
}

// Subtracts before it turns and scales, which keeps its precision far down the track.
Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 axes(WorldMatrix());
    // A scale of zero on an axis flattens the space and leaves no inverse, so the answer is the
    // origin.
    if (glm::determinant(axes) == 0) return {};
    return glm::inverse(axes) * (world - Position());
}

void Node::MarkPoseStale() {
    // Repeated moves stop here until the pose has been read again, so they do not walk the subtree
    // or call the watchers each time.
    if (poseStale_) return;
    poseStale_ = true;
    if (poseWatched_) {
        for (const auto& component : components_) component->OnPoseChanged();
    }
    for (const auto& child : children_) child->MarkPoseStale();
}

void Node::UpdateWorldPose() const {
    world_ = Compose(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    if (parent_) {
        // Must come before the next line: WorldMatrix refreshes a stale parent, and with it the
        // worldRotation_ that is then read directly.
        world_ = parent_->WorldMatrix() * world_;
        worldRotation_ = parent_->worldRotation_ * worldRotation_;
    }
    poseStale_ = false;
}

}  // namespace engine
