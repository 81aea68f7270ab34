/*
 * Gathers weighted values per node channel and writes one blended result to each node. For each
 * layer, highest first, the caller runs BeginLayer, the Add calls and EndLayer, and finishes with
 * one Apply. Values first collect in a channel's layer sums; EndLayer moves them into the running
 * totals, limited by what higher layers left unclaimed. Apply divides by the total weight and
 * resets the channels for the next round.
 */
#include "engine/animation/pose_mixer.h"

#include <algorithm>
#include <functional>

#include "engine/scene/node.h"

namespace engine {

std::size_t PoseMixer::KeyHash::operator()(const Key& key) const {
    return std::hash<const void*>()(key.node) ^ (static_cast<std::size_t>(key.group) << 1) ^
           std::hash<std::string>()(key.property);
}

PoseMixer::Channel& PoseMixer::Find(Node& node, Group group, const std::string& property) {
    // The map stores positions in `channels_`, so a new entry names the slot that the push_back
    // below fills. The returned reference holds only until the next Find, which may grow the
    // vector.
    const auto [place, added] = index_.try_emplace(Key{&node, group, property}, channels_.size());
    if (added) channels_.push_back({.node = Ref<Node>(node), .group = group, .property = property});
    Channel& channel = channels_[place->second];
    // A node made where a destroyed one was takes over its channels.
    if (channel.node.Get() != &node) channel.node = Ref<Node>(node);
    return channel;
}

void PoseMixer::BeginLayer() {
    ++layer_;
    touched_.clear();
}

void PoseMixer::Add(Node& node, const Track& track, float time, float weight) {
    if (weight <= 0) return;
    const auto at = [&](std::size_t i) { return track.curves[i].Evaluate(time); };
    switch (track.channel) {
        case engine::Channel::Rotation: {
            // Euler angles become a quaternion here, so that Rotation and Orientation tracks on
            // one node share a channel and can be blended.
            const Quat q = Euler(at(0), at(1), at(2));
            return AddValue(node, engine::Channel::Orientation, track.property, {q.x, q.y, q.z, q.w}, weight);
        }
        case engine::Channel::Orientation:
            return AddValue(node, track.channel, track.property, {at(0), at(1), at(2), at(3)}, weight);
        case engine::Channel::Float:
        case engine::Channel::Active:
            return AddValue(node, track.channel, track.property, {at(0), 0, 0, 0}, weight);
        default: return AddValue(node, track.channel, track.property, {at(0), at(1), at(2), 0}, weight);
    }
}

void PoseMixer::AddValue(Node& node, engine::Channel kind, const std::string& property, Vec4 value,
                         float weight) {
    if (weight <= 0) return;
    Group group = Group::Position;
    switch (kind) {
        case engine::Channel::Position: group = Group::Position; break;
        case engine::Channel::Scale: group = Group::Scale; break;
        case engine::Channel::Rotation:
        case engine::Channel::Orientation: group = Group::Rotation; break;
        case engine::Channel::Float: group = Group::Float; break;
        case engine::Channel::Active: group = Group::Active; break;
    }
    Channel& channel = Find(node, group, property);
    // The layer sums are cleared on the first value a channel gets in a layer, which also lists it
    // once for EndLayer.
    if (channel.layer != layer_) {
        channel.layer = layer_;
        channel.layerSum = {};
        channel.layerWeight = 0;
        touched_.push_back(static_cast<std::size_t>(&channel - channels_.data()));
    }
    // Quaternions q and -q are one rotation; keep all of a channel's on one side before adding.
    if (group == Group::Rotation) {
        // Once a higher layer has contributed, its sum sets the side; otherwise this layer's own
        // does. Without the flip, q and -q at equal weights would cancel to zero.
        const Vec4 reference = channel.weight > 0 ? channel.sum : channel.layerSum;
        if (glm::dot(reference, value) < 0) value = -value;
    }
    channel.layerSum += value * weight;
    channel.layerWeight += weight;
}

void PoseMixer::EndLayer() {
    for (const std::size_t i : touched_) {
        Channel& channel = channels_[i];
        const float scale = channel.layerWeight > 1 ? 1 / channel.layerWeight : 1;
        // Say a top layer has weight 0.25: it adds 0.25 and leaves 0.75 unclaimed. Two states of
        // weight 1 below it sum to 2, so `scale` is 0.5 and `share` 0.375, and each adds 0.375.
        // The total is then 1.
        const float share = channel.unclaimed * scale;
        channel.sum += channel.layerSum * share;
        channel.weight += channel.layerWeight * share;
        channel.unclaimed *= 1 - std::min(channel.layerWeight, 1.0f);
    }
    touched_.clear();
}

void PoseMixer::Apply() {
    for (Channel& channel : channels_) {
        Node* node = channel.node.Get();
        if (!node || channel.weight <= 0) continue;
        // A channel that only got weight 0.25 still shows its full value, not a quarter of it.
        const Vec4 value = channel.sum / channel.weight;
        switch (channel.group) {
            case Group::Position: node->SetLocalPosition(Vec3(value)); break;
            case Group::Scale: node->SetLocalScale(Vec3(value)); break;
            case Group::Rotation: {
                const Quat q(value.w, value.x, value.y, value.z);
                const float length = glm::length(q);
                // A weighted sum of quaternions is not of unit length. If the sum cancelled to
                // zero, the node keeps its rotation.
                if (length > 0) node->SetLocalRotation(q / length);
                break;
            }
            case Group::Float:
                for (int i = 0; i < node->ComponentCount(); ++i) {
                    if (auto* target = dynamic_cast<AnimatedFloatTarget*>(&node->ComponentAt(i)))
                        target->SetAnimatedFloat(channel.property, value.x);
                }
                break;
            case Group::Active: node->SetActive(value.x >= 0.5f); break;
        }
    }
    // The channels are kept for the next frame, so that steady play allocates nothing.
    bool gone = false;
    for (Channel& channel : channels_) {
        gone = gone || !channel.node;
        channel.sum = {};
        channel.weight = 0;
        channel.unclaimed = 1;
        channel.layer = -1;
    }
    // Dropping a single channel would shift the slots that `index_` refers to, so one lost node
    // empties both, and Find builds them again as values arrive.
    if (gone) {
        index_.clear();
        channels_.clear();
    }
    touched_.clear();
    layer_ = 0;
}

}  // namespace engine
