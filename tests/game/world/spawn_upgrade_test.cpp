/*
 * Checks which pickup a spawn point keeps as points are met further along the track. ChooseAt
 * builds a fresh point, has the one shared SpawnUpgradeManager choose for it and hands back the
 * winner's name. The manager carries its spacing state from one call to the next, so a test
 * restarts it, then sets the weights, then asks at rising z.
 */
#include <map>

#include "game/world/spawn_upgrade.h"
#include "game/world/track_fixture.h"

namespace game {
namespace {

using SpawnChoice = TrackTest;

// A spawn point with its five pickups, at track distance z.
SpawnUpgrade& MakeSpawnPoint(float z) {
    Node& node = Node::Create("spawn");
    node.SetPosition({0, 0, z});
    auto& spawn = node.Add<SpawnUpgrade>();
    spawn.doubleScoreMultiplier = node.AddChild("doubler");
    spawn.flypackPickup = node.AddChild("jetpack");
    spawn.superShoes = node.AddChild("shoes");
    spawn.magnetBooster = node.AddChild("magnet");
    spawn.gem = node.AddChild("key");
    return spawn;
}

// The name of the pickup chosen at z, or "" for none; checks that the others were switched off.
std::string ChooseAt(float z) {
    SpawnUpgrade& spawn = MakeSpawnPoint(z);
    std::vector<Ref<Node>> chosen;
    SpawnUpgradeManager::Instance().PerformSelection(spawn, chosen);
    EXPECT_LE(chosen.size(), 1u);
    for (const Ref<Node>& child : spawn.node().Children()) {
        const bool isChosen = !chosen.empty() && chosen.front().Get() == child.Get();
        EXPECT_EQ(child->ActiveSelf(), isChosen) << child->name;
    }
    // Copied out before the node is destroyed, because the chosen pickup is a child of that node.
    const std::string name = chosen.empty() ? "" : chosen.front()->name;
    spawn.node().DestroyNow();
    return name;
}

void SetWeights(int doubler, int jetpack, int shoes, int magnet, int key) {
    SpawnUpgradeManager& manager = SpawnUpgradeManager::Instance();
    manager.doubleScoreMultiplier.spawnProbability = doubler;
    manager.flypackSpawnProbability = jetpack;
    manager.supershoesSpawnProbability = shoes;
    manager.magnetBooster.spawnProbability = magnet;
    manager.gem.spawnProbability = key;
    // Clears the distance kept per kind, so a test that wants one sets it after calling
    // SetWeights.
    for (SpawnUpgradeManager::PickupType* kind : manager.pickups) kind->spawnDistanceMin = 0;
}

TEST_F(SpawnChoice, KeepsAllPowerUpsApartAndOutOfTheFirst250Meters) {
    SpawnUpgradeManager::Instance().Restart();
    SetWeights(1, 0, 1, 1, 1);
    std::vector<float> placed;
    for (float z = 0; z < 30000; z += 100) {
        if (!ChooseAt(z).empty()) placed.push_back(z);
    }
    ASSERT_FALSE(placed.empty());
    // Points come 100 apart, so the earliest that can pass 2000 is the one at 2100.
    EXPECT_GT(placed.front(), 2000);
    for (std::size_t i = 1; i < placed.size(); ++i) EXPECT_GE(placed[i] - placed[i - 1], 2400);
    EXPECT_GE(placed.size(), 10u);
}

TEST_F(SpawnChoice, AKindWaitsOutItsOwnDistanceEvenWhenItWinsEveryDraw) {
    SpawnUpgradeManager& manager = SpawnUpgradeManager::Instance();
    manager.Restart();
    SetWeights(0, 0, 0, 1000, 1);
    manager.magnetBooster.spawnDistanceMin = 8000;
    std::vector<float> magnets;
    // With points 2400 apart, a magnet more than 8000 past the last one is due four points on, at
    // 9600; the key, the other weighted kind, can fill the three between.
    for (float z = 2100; z < 40000; z += 2400) {
        if (ChooseAt(z) == "magnet") magnets.push_back(z);
    }
    ASSERT_GE(magnets.size(), 3u);
    for (std::size_t i = 1; i < magnets.size(); ++i) EXPECT_GT(magnets[i] - magnets[i - 1], 8000);
}

TEST_F(SpawnChoice, DrawsKindsByTheirWeights) {
    SpawnUpgradeManager& manager = SpawnUpgradeManager::Instance();
    manager.Restart();
    manager.spawnSpacing = 0;
    // With no spacing and a start below zero, even the point at z 0 gets a pickup, so all 5000
    // draws count.
    manager.spawnZ = -1;
    SetWeights(1, 0, 2, 7, 0);
    std::map<std::string, int> counts;
    constexpr int kDraws = 5000;
    for (int i = 0; i < kDraws; ++i) ++counts[ChooseAt(static_cast<float>(i))];
    EXPECT_EQ(counts[""], 0);
    EXPECT_NEAR(counts["doubler"], kDraws * 0.1, kDraws * 0.03);
    EXPECT_NEAR(counts["shoes"], kDraws * 0.2, kDraws * 0.03);
    EXPECT_NEAR(counts["magnet"], kDraws * 0.7, kDraws * 0.03);
}

TEST_F(SpawnChoice, APointWithOnlyWeightlessKindsShowsNothingButStillPushesTheNextOn) {
    SpawnUpgradeManager& manager = SpawnUpgradeManager::Instance();
    manager.Restart();
    SetWeights(0, 0, 0, 0, 0);
    EXPECT_EQ(ChooseAt(2100), "");
    SetWeights(1, 0, 0, 0, 0);
    // The empty point at 2100 still took its turn: 3000 is 900 past it and too near, 4600 is 2500
    // past it and far enough.
    EXPECT_EQ(ChooseAt(3000), "");
    EXPECT_EQ(ChooseAt(4600), "doubler");
}

TEST_F(SpawnChoice, NoJetpackWhereFlightsAreBarredAndNoShoesInTheMine) {
    SubScene noFlights;
    City mine = OneSubScene(noFlights);
    MakeCity(mine, Normals(4));
    SpawnUpgradeManager& manager = SpawnUpgradeManager::Instance();
    manager.Restart();
    manager.spawnSpacing = 0;
    SetWeights(0, 5, 5, 0, 0);
    // Jetpack and shoes weigh the same, so a hundred wins in a row for shoes mean the jetpack was
    // left out of the draw.
    for (float z = 2100; z < 2200; ++z) EXPECT_EQ(ChooseAt(z), "shoes");

    // The same city as the mine: the shoes go too, and with flights allowed the jetpack comes back
    // and holds sub-scene changes back from where it was placed.
    controller->GetCurrentSubScene()->allowFlypack = true;
    track->city->order = 3;
    for (float z = 2200; z < 2300; ++z) EXPECT_EQ(ChooseAt(z), "jetpack");
    EXPECT_EQ(controller->lastFlypackSpawnZ, 2299);
}

}  // namespace
}  // namespace game
