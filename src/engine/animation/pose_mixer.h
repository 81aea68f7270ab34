// Blends what several clips say about the same node channels, layer by layer, and writes the result.
// Layers are fed from the highest down: a layer takes its weight's share of each channel it animates
// (all of it at weight 1 or more, its states' weights divided by their sum above 1), and lower layers
// share what is left. A channel left partly unclaimed is scaled up to full weight.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/base/ref.h"

namespace engine {

class Node;

class PoseMixer {
public:
    void BeginLayer();
    // The track's value at clip time `time`, at `weight`.
    void Add(Node& node, const Track& track, float time, float weight);
    // A value as a channel holds it: x, y, z for positions, scales and Euler angles' quaternion
    // x, y, z, w for rotations, x alone for flags and named values.
    void AddValue(Node& node, engine::Channel channel, const std::string& property, Vec4 value, float weight);
    void EndLayer();
    // Writes every channel that got any weight, and empties the mixer.
    void Apply();

private:
    enum class Group { Position, Rotation, Scale, Float, Active };

    struct Key {
        const Node* node;
        Group group;
        std::string property;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Channel {
        Ref<Node> node;
        Group group;
        std::string property;
        Vec4 sum{};
        float weight = 0;     // Of what is in `sum`.
        float unclaimed = 1;  // Left for lower layers.
        Vec4 layerSum{};
        float layerWeight = 0;
        int layer = -1;  // The last layer that added to it.
    };

    Channel& Find(Node& node, Group group, const std::string& property);

    std::unordered_map<Key, std::size_t, KeyHash> index_;
    std::vector<Channel> channels_;
    std::vector<std::size_t> touched_;
    int layer_ = 0;
};

}  // namespace engine
