// The power-up spawn points of track pieces, and the one run-wide chooser that decides, as a piece is
// laid, which power-up or key each point shows, if any: power-ups are kept apart by a global spacing
// and each kind by its own distance, and kinds are weighted by the upgrade catalogue.
#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "engine/base/random.h"
#include "game/prelude.h"
#include "game/world/randomizer.h"

namespace game {

// Its five pickups are its children; the chooser shows at most one of them.
class SpawnUpgrade : public Randomizer {
public:
    void PerformRandomizer(std::vector<Ref<Node>>& objects) override;

    Ref<Node> doubleScoreMultiplier, flypackPickup, superShoes, magnetBooster, gem;
};

class SpawnUpgradeManager {
public:
    struct PickupType {
        std::function<Ref<Node>(const SpawnUpgrade&)> selector;
        int spawnProbability = 0;
        float spawnDistanceMin = 0;
        float spawnZ = std::numeric_limits<float>::lowest();  // May spawn only beyond this z.
    };

    static SpawnUpgradeManager& Instance() { return Shared<SpawnUpgradeManager>(); }

    // Reads the catalogue's weights and distances.
    SpawnUpgradeManager();

    void Restart();
    // Shows the chosen kind's pickup of `spawn` by appending it to `objectsToVisit`, and switches the
    // four others off.
    void PerformSelection(SpawnUpgrade& spawn, std::vector<Ref<Node>>& objectsToVisit);

    PickupType doubleScoreMultiplier, flypackPickup, superShoes, magnetBooster, gem;
    std::vector<PickupType*> pickups;  // Score doubler, jetpack, super shoes, coin magnet, key.
    RandomSource randomGen;
    float spawnSpacing = 0;
    float spawnZ = 0;
    int flypackSpawnProbability = 0;
    int supershoesSpawnProbability = 0;
};

}  // namespace game
