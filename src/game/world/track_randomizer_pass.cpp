// The randomizer pass of a freshly laid piece.
#include <algorithm>
#include <deque>

#include "game/world/randomizer.h"
#include "game/world/spawn_upgrade.h"
#include "game/world/track_controller.h"
#include "game/world/track_piece.h"

namespace game {

namespace {

constexpr int kSwitchedOnPerFrame = 4;

struct Visited {
    Ref<Node> node;
    float z = 0;
};

}  // namespace

Routine TrackController::PerformRecursiveRandomizer(Ref<Node> parent, bool sortSpawnUpgrades) {
    std::vector<Ref<Node>> visit{parent};
    std::vector<Visited> activation, spawns;
    for (std::size_t next = 0; next < visit.size(); ++next) {
        const Ref<Node> g = visit[next];
        if (!g) continue;
        if (sortSpawnUpgrades && g->Get<SpawnUpgrade>()) {
            spawns.push_back({g, g->Position().z});
            continue;
        }
        if (const Ref<SelectorOffset> offset = g->Get<SelectorOffset>()) offset->ChooseRandomOffset();
        activation.push_back({g, g->Position().z});
        if (const Ref<Randomizer> randomizer = g->Get<Randomizer>()) {
            randomizer->PerformRandomizer(visit);
        } else {
            for (const Ref<Node>& child : g->Children()) visit.push_back(child);
        }
    }

    std::stable_sort(activation.begin(), activation.end(), [](const Visited& a, const Visited& b) {
        const bool aLate = a.node && a.node->layer == TrackPiece::kLateLayer;
        const bool bLate = b.node && b.node->layer == TrackPiece::kLateLayer;
        if (aLate != bLate) return bLate;
        return a.z < b.z;
    });
    for (std::size_t i = 0; i < activation.size(); ++i) {
        if (activation[i].node) activation[i].node->SetActive(true);
        if ((i + 1) % kSwitchedOnPerFrame == 0) co_await NextFrame{};
    }

    if (spawns.empty()) co_return;
    std::stable_sort(spawns.begin(), spawns.end(),
                     [](const Visited& a, const Visited& b) { return a.z < b.z; });
    std::vector<Ref<Node>> chosen;
    for (const Visited& spawn : spawns) {
        if (!spawn.node) continue;
        if (const Ref<SpawnUpgrade> point = spawn.node->Get<SpawnUpgrade>()) point->PerformRandomizer(chosen);
    }
    for (const Ref<Node>& pickup : chosen) {
        if (pickup) pickup->SetActive(true);
    }
}

}  // namespace game
