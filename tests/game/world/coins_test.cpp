/*
 * Checks how coins are borrowed from the shared pool, laid, collected and given back by the
 * various layouts. A piece is built in reserve by Laid, borrows its coins on Activate and returns
 * them on Deactivate, with RunTo or Step moving the run on in between; the flight and pogo
 * managers are filled directly and emptied by ReleaseCoins. A Borrowed() count of zero at the end
 * shows that no coin was left behind.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/player_info.h"
#include "game/world/air_coins.h"
#include "game/world/coin_bag.h"
#include "game/world/coin_layouts.h"
#include "track_objects_fixture.h"

namespace game {
namespace {

using Coins = TrackObjectsTest;

std::vector<Vec3> Positions(const std::vector<Ref<TrackObject>>& coins) {
    std::vector<Vec3> at;
    for (const Ref<TrackObject>& coin : coins) at.push_back(coin->node().Position());
    return at;
}

TEST_F(Coins, APieceLaidOverAndOverBorrowsFromThePoolAndGivesEverythingBack) {
    Node& line = Laid("line", {0, 0, 200}, [](Node& n) { n.Add<CoinLine>(); });
    Node& single = Laid("single", {20, 0, 260}, [](Node& n) { n.Add<CoinPlaceholder>(); });
    Node& arc = Laid("arc", {-20, 0, 300}, [](Node& n) { n.Add<CoinJumpCurve>(); });
    Step();
    Activate(line);
    Activate(single);
    Activate(arc);
    const int perLaying = Borrowed();
    EXPECT_EQ(line.Get<CoinLine>()->activeCoins.size(), 7u);  // d = 0, 15, ..., 90.
    const int madeAfterFirst = made();
    // Except at every fiftieth laying, coins are given back and borrowed again with no frame in
    // between, so reuse must not depend on a frame passing.
    for (int laying = 0; laying < 500; ++laying) {
        Deactivate(line);
        Deactivate(single);
        Deactivate(arc);
        ASSERT_EQ(Borrowed(), 0);
        Activate(line);
        Activate(single);
        Activate(arc);
        ASSERT_EQ(Borrowed(), perLaying);
        if (laying % 50 == 0) Step();
    }
    // Coins are reused: none is made after the first laying, and none is left behind.
    EXPECT_EQ(made(), madeAfterFirst);
    Deactivate(line);
    Deactivate(single);
    Deactivate(arc);
    for (const Ref<TrackObject>& coin : pool->coins) EXPECT_EQ(coin->node().Position().y, CoinPool::kParkedY);
}

TEST_F(Coins, TheCleanUpTrimsTheFreeListFromItsEnd) {
    struct Case {
        int free, left;
    };
    // Both cases fit one pass that drops up to four coins from the end: 3 leave none, and 10 leave
    // c0 to c5.
    for (const Case c : {Case{3, 0}, Case{10, 6}}) {
        SCOPED_TRACE(c.free);
        Node& holder = Node::Create("holder");
        for (int i = 0; i < c.free; ++i) holder.InstantiateChild(PlainCoin, fmt::format("c{}", i));
        Node& fresh = Node::Create("freshPool");
        // The pool is added while its node is switched off, so the coins are already children when
        // activation starts it.
        fresh.SetActive(false);
        for (const Ref<Node>& coin : holder.Children()) coin->SetParent(Ref<Node>(fresh));
        auto& second = fresh.Add<CoinPool>();
        fresh.SetActive(true);  // The first pass runs at once.
        Step();
        ASSERT_EQ(second.FreeCount(), c.left);
        for (int i = 0; i < c.left; ++i)
            EXPECT_EQ(second.coins[static_cast<std::size_t>(i)]->node().name, fmt::format("c{}", i));
        fresh.Destroy();
        holder.Destroy();
        Step();
    }
}

TEST_F(Coins, OverALongRunTheCleanUpNeverTakesABorrowedCoin) {
    Node& line = Laid("line", {0, 0, 200}, [](Node& n) { n.Add<CoinLine>(); });
    for (int i = 0; i < 12; ++i) pool->Put(pool->GetCoin());  // Twelve made, all free.
    Activate(line);
    for (int second = 0; second < 60; ++second) Step(60);
    EXPECT_EQ(pool->FreeCount(), 0);
    EXPECT_EQ(Borrowed(), 7);
    // An emptied Ref here would mean the clean-up destroyed a coin the line still holds.
    for (const Ref<TrackObject>& coin : line.Get<CoinLine>()->activeCoins) EXPECT_TRUE(coin);
    Deactivate(line);
    EXPECT_EQ(pool->FreeCount(), 7);
}

TEST_F(Coins, TheRunnerCollectsALineOnceUntilItIsLaidAgain) {
    Node& line = Laid("line", {0, 0, 60}, [](Node& n) { n.Add<CoinLine>(); });
    Step();
    Activate(line);
    // The seven coins lie from z = 60 to z = 150, so 170 is past the last one.
    RunTo(170);
    EXPECT_EQ(GameStats::Instance().coins(), 7);
    EXPECT_EQ(GameStats::Instance().coinsCollectedOnCenterTrack(), 7);
    for (const Ref<TrackObject>& coin : line.Get<CoinLine>()->activeCoins)
        EXPECT_FALSE(coin->node().Get<Coin>()->canPickup);
    // A second touch gives nothing.
    line.Get<CoinLine>()->activeCoins.front()->node().Get<Coin>()->NotifyPickup(
        *character->CharacterPickupParticleSystem);
    EXPECT_EQ(GameStats::Instance().coins(), 7);
    Deactivate(line);
    Activate(line);
    for (const Ref<TrackObject>& coin : line.Get<CoinLine>()->activeCoins)
        EXPECT_TRUE(coin->node().Get<Coin>()->canPickup);
}

TEST_F(Coins, AJumpArcFollowsTheRunnersOwnJump) {
    Node& arc = Laid("arc", {0, 0, 100}, [](Node& n) { n.Add<CoinJumpCurve>(); });
    Step();
    Activate(arc);
    const float length = character->JumpLength(game->currentLevelSpeed, character->jumpHeightNormal);
    const auto& coins = arc.Get<CoinJumpCurve>()->coins;
    // Coins sit at 0, 15, 30 and so on, short of the landing point: a jump of 90 would get six,
    // the last at 75, hence the rounding up.
    ASSERT_EQ(static_cast<int>(coins.size()), static_cast<int>(std::ceil(length / 15)));
    for (std::size_t i = 0; i < coins.size(); ++i) {
        // The share of the jump already covered. The height is 0 at take-off and peaks at
        // jumpHeightNormal when t is 0.5.
        const float t = 15 * static_cast<float>(i) / length;
        const Vec3 at = coins[i]->node().Position();
        EXPECT_NEAR(at.z, 100 + t * length, 1e-3f);
        EXPECT_NEAR(at.y, 4 * t * (1 - t) * character->jumpHeightNormal, 1e-3f);
    }
    // Laid twice without being taken back: it says so, and still borrows a second set.
    Activate(arc);
    EXPECT_EQ(arc.Get<CoinJumpCurve>()->activation, 2);
    // One Deactivate has to return both sets, so the arc must not forget the first when it is laid
    // again.
    Deactivate(arc);
    EXPECT_EQ(Borrowed(), 0);
}

TEST_F(Coins, HighLinesAreShownOnlyToARunnerUpThereAndCanBeCleared) {
    // The runner is still at the start, so the line at 100 is registered as top level with its
    // renderers off, while the line at 29 shows at once.
    Node& high = Laid("high", {0, 100, 400}, [](Node& n) { n.Add<CoinLine>(); });
    Node& low = Laid("low", {20, 29, 400}, [](Node& n) { n.Add<CoinLine>(); });
    Step();
    Activate(high);
    Activate(low);
    const Ref<CoinLineManager> manager = CoinLineManager::Instance();
    ASSERT_EQ(manager->topLevelPlaced.size(), 1u);
    for (const Ref<TrackObject>& coin : high.Get<CoinLine>()->activeCoins)
        EXPECT_FALSE(coin->node().Get<Coin>()->meshRenderer->Enabled());
    for (const Ref<TrackObject>& coin : low.Get<CoinLine>()->activeCoins)
        EXPECT_TRUE(coin->node().Get<Coin>()->meshRenderer->Enabled());
    manager->ClearTopLevelLines();
    EXPECT_TRUE(high.Get<CoinLine>()->activeCoins.empty());
    EXPECT_EQ(low.Get<CoinLine>()->activeCoins.size(), 7u);
    // Taken back later, the emptied line gives nothing and unregisters nothing.
    Deactivate(high);
    Deactivate(low);
    EXPECT_EQ(Borrowed(), 0);
    EXPECT_TRUE(manager->topLevelPlaced.empty());
}

TEST_F(Coins, AFlightPathStaysInTheLanesAndStopsLayingWhenReleased) {
    auto& flight = Node::Create("flight").Add<InAirCoinsManager>();
    flight.Spawn(1000, 3000, 95);
    // The path's x runs from 0 to 40, unlike the -20 to 20 of the pogo rows' coin positions; the
    // extra 0.01 allows for rounding.
    for (float z = 1000; z < 4000; z += 5) {
        const float x = flight.Path().Evaluate(z);
        ASSERT_GE(x, -0.01f);
        ASSERT_LE(x, 40.01f);
    }
    EXPECT_EQ(flight.coins.size(), 1u);  // The first is laid at once, then one a frame.
    Step(9);
    ASSERT_EQ(flight.coins.size(), 10u);
    for (const Vec3 at : Positions(flight.coins)) EXPECT_NEAR(at.y, 95, 1e-3f);
    // Releasing has to end the laying as well as return the coins, or the next twenty frames would
    // borrow more.
    flight.ReleaseCoins();
    Step(20);
    EXPECT_TRUE(flight.coins.empty());
    EXPECT_EQ(Borrowed(), 0);
}

TEST_F(Coins, PogoRowsLayOneCoinALane) {
    JumpCoinsManager& rows = JumpCoinsManager::Instance();
    // Rows are not merged: the same row placed twice gives six coins, the fourth lying on top of
    // the first.
    rows.placeRow(500, 60);
    rows.placeRow(500, 60);
    ASSERT_EQ(rows.coins.size(), 6u);
    const std::vector<Vec3> at = Positions(rows.coins);
    EXPECT_EQ(at[0], Vec3(-20, 60, 500));
    EXPECT_EQ(at[1], Vec3(0, 60, 500));
    EXPECT_EQ(at[2], Vec3(20, 60, 500));
    EXPECT_EQ(at[3], at[0]);
    rows.ReleaseCoins();
    EXPECT_EQ(Borrowed(), 0);
}

TEST_F(Coins, BoundArcsHoldTheirRowsAtTheParabolasHeights) {
    struct Case {
        int freeRow;
        std::size_t coins;
    };
    // A value of 0 leaves eight coins on the arc and 5 leaves seven; the first coin stands in the
    // same place either way.
    for (const Case c : {Case{0, 8}, Case{5, 7}}) {
        SCOPED_TRACE(c.freeRow);
        Node& node = Laid("bound", {0, 0, 800},
                          [&c](Node& n) { n.Add<BoundJumpCoins>().randomPickupPosition = c.freeRow; });
        Step();
        Activate(node);
        const auto& coins = node.Get<BoundJumpCoins>()->activeobjs;
        ASSERT_EQ(coins.size(), c.coins);
        // At 3/18 of an arc 400 long and 70 high, the first coin is about 38.9 up and 66.7 ahead,
        // measured from the piece and not from the start of the track.
        EXPECT_NEAR(coins.front()->node().LocalPosition().y, 4 * (3.0f / 18) * (15.0f / 18) * 70, 1e-3f);
        EXPECT_NEAR(coins.front()->node().LocalPosition().z, 400 * 3.0f / 18, 1e-3f);
        Deactivate(node);
        EXPECT_EQ(Borrowed(), 0);
        node.Destroy();
        Step();
    }
}

TEST_F(Coins, ABagPaysItsValueOnceAndItsBurstGoesBackToThePool) {
    character->bagCoinParent = Ref<Node>(character->node().AddChild("bag", {0, 6, 0}));
    // Ten steps of 0.628 make about one full turn, so the points form an oval 16 wide and 8 high,
    // centred 8 above the runner's origin.
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * 0.628f;
        character->bagCoinMovePos.emplace_back(character->node().AddChild(
            fmt::format("ring{}", i), {std::cos(angle) * 8, 8 + std::sin(angle) * 4, 0}));
    }
    // Doubling is on so that a payout of 10 proves the bag ignores it. The player is a shared
    // instance, so the flag is put back at the end.
    PlayerInfo::Instance().SetHasDoubleCoins(true);
    Node& bagNode = Laid("coinBag", {0, 0, 80}, [](Node& n) {
        auto& sphere = n.Add<SphereCollider>();
        sphere.isTrigger = true;
        sphere.SetRadius(5);
        sphere.SetCenter({0, 5, 0});
        n.Add<CoinBag>().pickupCollider = sphere;
    });
    Step();
    Activate(bagNode);
    const Ref<CoinBag> bag = bagNode.Get<CoinBag>();
    // The trigger sphere reaches from z = 75 to z = 85, so at 82 the runner is inside it.
    RunTo(82);
    EXPECT_EQ(GameStats::Instance().coins(), 10);  // No doubling for a bag.
    EXPECT_TRUE(bag->Bursting());
    EXPECT_EQ(Borrowed(), 10);
    // This second pickup arrives while the burst is still running and must not pay again.
    bag->NotifyPickup(*character->CharacterPickupParticleSystem);
    EXPECT_EQ(GameStats::Instance().coins(), 10);
    // While they spread and gather, the burst coins keep up with the runner.
    Step(10);
    for (const Ref<TrackObject>& coin : bag->coinObjs)
        EXPECT_NEAR(coin->node().Position().z, Position().z, 0.01f);
    // The bag's piece laid again at once with another choice in its place switches the bag off; the
    // burst goes on without it and still gives every coin back.
    bagNode.SetActive(false);
    Step(5);
    for (const Ref<TrackObject>& coin : bag->coinObjs)
        EXPECT_NEAR(coin->node().Position().z, Position().z, 0.01f);
    // Sixty more frames outlast the burst, and its coins are back although the bag's node is still
    // switched off.
    Step(60);
    EXPECT_FALSE(bag->Bursting());
    EXPECT_EQ(Borrowed(), 0);
    PlayerInfo::Instance().SetHasDoubleCoins(false);
}

}  // namespace
}  // namespace game
