// The randomizer pass of a freshly laid piece.
#include <algorithm>
#include <deque>

#include "game/world/randomizer.h"
#include "game/world/spawn_upgrade.h"
#include "game/world/track_controller.h"
#include "game/world/track_piece.h"

namespace game {

namespace {

// Spreads the cost of switching nodes on: ten nodes pause after the fourth and the eighth, and so
// take three frames.
constexpr int kSwitchedOnPerFrame = 4;

using Visited = TrackController::RandomizerLists::Visited;

// std::sort does not keep equal elements in order, so nodes at the same z fall back on the order
// in which they were visited.
bool ByZ(const Visited& a, const Visited& b) {
    return a.z != b.z ? a.z < b.z : a.order < b.order;
}

}  // namespace

// Each pass takes its own set of lists, since it holds them across frames and another pass may run
// meanwhile. The set goes back to the spares at the end.
Routine TrackController::PerformRecursiveRandomizer(Ref<Node> parent, bool sortSpawnUpgrades) {
    RandomizerLists lists;
    if (!spareRandomizerLists_.empty()) {
        lists = std::move(spareRandomizerLists_.back());
        spareRandomizerLists_.pop_back();
    }
    std::vector<Ref<Node>>& visit = lists.visit;
    std::vector<Visited>& activation = lists.activation;
    std::vector<Visited>& spawns = lists.spawns;
    visit.push_back(parent);
    // The list grows while it is walked, so it is read by index and the node is copied out; a
    // reference or iterator could dangle after a reallocation.
    for (std::size_t next = 0; next < visit.size(); ++next) {
        const Ref<Node> g = visit[next];
        if (!g) continue;
        // Set aside with its children unvisited; its point makes its choice only after everything
        // else is switched on.
        if (sortSpawnUpgrades && g->Get<SpawnUpgrade>()) {
            spawns.push_back({g, g->Position().z, static_cast<int>(spawns.size())});
            continue;
        }
        if (const Ref<SelectorOffset> offset = g->Get<SelectorOffset>()) offset->ChooseRandomOffset();
        activation.push_back({g, g->Position().z, static_cast<int>(activation.size())});
        if (const Ref<Randomizer> randomizer = g->Get<Randomizer>()) {
            // The randomizer receives the visit list itself, in place of the loop below that would
            // queue every child.
            randomizer->PerformRandomizer(visit);
        } else {
            for (int child = 0; child < g->ChildCount(); ++child) visit.emplace_back(g->Child(child));
        }
    }

    std::sort(activation.begin(), activation.end(), [](const Visited& a, const Visited& b) {
        const bool aLate = a.node && a.node->layer == TrackPiece::kLateLayer;
        const bool bLate = b.node && b.node->layer == TrackPiece::kLateLayer;
        if (aLate != bLate) return bLate;
        return ByZ(a, b);
    });
    for (std::size_t i = 0; i < activation.size(); ++i) {
        // Checked again because a node may have gone during the frames in between.
        if (activation[i].node) activation[i].node->SetActive(true);
        if ((i + 1) % kSwitchedOnPerFrame == 0) co_await NextFrame{};
    }

    if (!spawns.empty()) {
        std::sort(spawns.begin(), spawns.end(), ByZ);
        std::vector<Ref<Node>>& chosen = lists.chosen;
        for (const Visited& spawn : spawns) {
            if (!spawn.node) continue;
            if (const Ref<SpawnUpgrade> point = spawn.node->Get<SpawnUpgrade>())
                point->PerformRandomizer(chosen);
        }
        for (const Ref<Node>& pickup : chosen) {
            if (pickup) pickup->SetActive(true);
        }
    }
    // Clearing keeps the vectors' capacity, so a later pass can fill them without allocating anew.
    lists.visit.clear();
    lists.chosen.clear();
    lists.activation.clear();
    lists.spawns.clear();
    spareRandomizerLists_.push_back(std::move(lists));
}

}  // namespace game
