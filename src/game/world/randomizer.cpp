/*
 * Thins out the contents of a track piece as it is laid. Each PerformRandomizer settles on one
 * index, appends the object there to the caller's list and switches its siblings off; nothing here
 * switches the kept object on. SelectorOffset removes nothing and shifts its own node sideways
 * instead.
 */
#include "game/world/randomizer.h"

#include <array>
#include <cmath>

namespace game {

namespace {

constexpr float kLaneOffset = 20;  // World x of the outer lanes' centres.

}  // namespace

void Randomizer::InitializeRandomizer() {
    for (const Ref<Node>& child : node().Children()) child->SetActive(false);
}

void Randomizer::Keep(const std::vector<Ref<Node>>& candidates, int keep, std::vector<Ref<Node>>& objects) {
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
        const Ref<Node>& candidate = candidates[static_cast<std::size_t>(i)];
        // An empty slot still counts as an index, so when keep names one, nothing is kept.
        if (!candidate) continue;
        if (i == keep) {
            objects.push_back(candidate);
        } else {
            candidate->SetActive(false);
        }
    }
}

void RandomizerOne::PerformRandomizer(std::vector<Ref<Node>>& objects) {
    const int count = node().ChildCount();
    if (count == 0) return;
    const int keep = Random::Range(0, count);
    for (int i = 0; i < count; ++i) {
        Node& candidate = node().Child(i);
        if (i == keep) {
            objects.emplace_back(candidate);
        } else {
            candidate.SetActive(false);
        }
    }
}

void RandomizerTarget::PerformRandomizer(std::vector<Ref<Node>>& objects) {
    if (Targets.empty()) return;
    Keep(Targets, Random::Range(0, static_cast<int>(Targets.size())), objects);
}

void RandomizerHold::Initialize() {
    pattern().startIndex = Random::Range(0, static_cast<int>(pattern().randomIndices.size()));
}

void RandomizerHold::PerformRandomizer(std::vector<Ref<Node>>& objects) {
    const Pattern& shared = pattern();
    const int size = static_cast<int>(shared.randomIndices.size());
    const int band = static_cast<int>(std::floor(node().Position().z / shared.distance));
    // Example with startIndex 4 and z = 7500: the band is 2, at is 2 + 8 = 10, and entry 10 names
    // child 4. The second modulo lifts negative bands into range, so band -1 with start 0 reads
    // entry 20.
    const int at = ((band + 2 * shared.startIndex) % size + size) % size;
    Keep(children, shared.randomIndices[static_cast<std::size_t>(at)], objects);
}

void SelectorOffset::ChooseRandomOffset() {
    // Allowed lanes are packed at the front, which gives each the same chance: with mid off, count
    // is 2 and x becomes -20 or 20.
    std::array<float, 3> lanes{};
    int count = 0;
    if (left) lanes[static_cast<std::size_t>(count++)] = -kLaneOffset;
    if (mid) lanes[static_cast<std::size_t>(count++)] = 0;
    if (right) lanes[static_cast<std::size_t>(count++)] = kLaneOffset;
    if (count == 0) return;
    Vec3 position = node().LocalPosition();
    position.x = lanes[static_cast<std::size_t>(Random::Range(0, count))];
    node().SetLocalPosition(position);
}

}  // namespace game
