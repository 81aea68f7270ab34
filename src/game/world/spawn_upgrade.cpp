/*
 * Decides which power-up, if any, each spawn point shows. The constructor takes weights and
 * distances from the catalogue, Restart sets the z limits for a new run, and each spawn point then
 * calls PerformSelection as its piece is laid. The manager is shared by all points, so one choice
 * pushes back the limits that the next point is tested against.
 */
#include "game/world/spawn_upgrade.h"

#include "engine/scene/time.h"
#include "game/economy/prop_type.h"
#include "game/economy/upgrades.h"
#include "game/powerups/mine_car.h"
#include "game/run/game.h"
#include "game/world/city.h"
#include "game/world/track_controller.h"

namespace game {

namespace {

constexpr float kSpacingMeters = 300;     // Between two power-ups of any kind.
constexpr float kFirstSpawnMeters = 250;  // Before the first one.
constexpr float kDefaultDistancePerMeter = 8;

float DistancePerMeter() {
    const Ref<Game> game = Game::Instance();
    return game ? game->distancePerMeter : kDefaultDistancePerMeter;
}

// A type without a catalogue row keeps weight 0 and is not drawn. The catalogue counts in meters,
// the track in units: 400 meters at 8 units each become 3200.
void FromCatalogue(SpawnUpgradeManager::PickupType& kind, PropType type, float perMeter) {
    const Upgrade* row = Upgrades::Find(type);
    if (!row) return;
    kind.spawnDistanceMin = perMeter * static_cast<float>(row->minimumMeters);
    kind.spawnProbability = row->spawnProbability;
}

}  // namespace

void SpawnUpgrade::PerformRandomizer(std::vector<Ref<Node>>& objects) {
    SpawnUpgradeManager::Instance().PerformSelection(*this, objects);
}

// The pickups list points at this object's own members, so a copied manager would still point into
// the one it was copied from.
SpawnUpgradeManager::SpawnUpgradeManager()
    : pickups{&doubleScoreMultiplier, &flypackPickup, &superShoes, &magnetBooster, &gem},
      randomGen(static_cast<std::uint64_t>(Random::Range(0, std::numeric_limits<int>::max()))) {
    doubleScoreMultiplier.selector = [](const SpawnUpgrade& spawn) { return spawn.doubleScoreMultiplier; };
    flypackPickup.selector = [](const SpawnUpgrade& spawn) { return spawn.flypackPickup; };
    superShoes.selector = [](const SpawnUpgrade& spawn) { return spawn.superShoes; };
    magnetBooster.selector = [](const SpawnUpgrade& spawn) { return spawn.magnetBooster; };
    gem.selector = [](const SpawnUpgrade& spawn) { return spawn.gem; };
    const float perMeter = DistancePerMeter();
    FromCatalogue(doubleScoreMultiplier, PropType::doubleMultiplier, perMeter);
    FromCatalogue(flypackPickup, PropType::flypack, perMeter);
    FromCatalogue(superShoes, PropType::supershoes, perMeter);
    FromCatalogue(magnetBooster, PropType::coinmagnet, perMeter);
    FromCatalogue(gem, PropType::gem, perMeter);
    // The catalogue weights are kept apart because PerformSelection overwrites the working weights
    // at each spawn point.
    flypackSpawnProbability = flypackPickup.spawnProbability;
    supershoesSpawnProbability = superShoes.spawnProbability;
}

void SpawnUpgradeManager::Restart() {
    const float perMeter = DistancePerMeter();
    spawnSpacing = kSpacingMeters * perMeter;
    // At 8 units a meter the first power-up needs a z beyond 2000, and later ones lie more than
    // 2400 apart.
    spawnZ = kFirstSpawnMeters * perMeter;
    for (PickupType* kind : pickups) kind->spawnZ = std::numeric_limits<float>::lowest();
}

void SpawnUpgradeManager::PerformSelection(SpawnUpgrade& spawn, std::vector<Ref<Node>>& objectsToVisit) {
    const float z = spawn.node().Position().z;
    const Ref<TrackController> track = TrackController::Instance();
    flypackPickup.spawnProbability = track && track->AllowFlypack() ? flypackSpawnProbability : 0;
    const City* city = track ? track->GetCurrentCity() : nullptr;
    const Ref<MineCar> mineCar = MineCar::Instance();
    const float mineOrder = mineCar ? mineCar->MineCityOrder : MineCar{}.MineCityOrder;
    superShoes.spawnProbability =
        city && static_cast<float>(city->order) == mineOrder ? 0 : supershoesSpawnProbability;

    PickupType* chosen = nullptr;
    // Before this limit nothing is chosen, and the last loop then switches every pickup of the
    // point off.
    if (z > spawnZ) {
        std::vector<PickupType*> candidates;
        int total = 0;
        for (PickupType* kind : pickups) {
            if (kind->spawnZ < z) {
                candidates.push_back(kind);
                total += kind->spawnProbability;
            }
        }
        if (!candidates.empty()) {
            if (total > 0) {
                // A weighted draw over running sums: with weights 20, 0 and 30, r from 1 to 20
                // takes the first kind and 21 to 50 the third.
                const int r = randomGen.Range(1, total + 1);
                int sum = 0;
                for (PickupType* kind : candidates) {
                    sum += kind->spawnProbability;
                    if (kind->spawnProbability > 0 && sum >= r) {
                        chosen = kind;
                        break;
                    }
                }
                if (chosen) chosen->spawnZ = z + chosen->spawnDistanceMin;
            }
            // The spacing is used up even when every candidate weighs zero. With no candidate at
            // all the limit stays, so the next point may try.
            spawnZ = z + spawnSpacing;
        }
    }
    // TrackController holds back sub-scene changes for a stretch after this z.
    if (chosen == &flypackPickup && track) track->SetLastFlypackSpawnZ(z);
    for (PickupType* kind : pickups) {
        const Ref<Node> pickup = kind->selector(spawn);
        if (!pickup) continue;
        if (kind == chosen) {
            objectsToVisit.push_back(pickup);
        } else {
            pickup->SetActive(false);
        }
    }
}

}  // namespace game
