/*
 * Checks what happens when pickups are touched, laid again, or chosen and hidden by their track
 * piece. The pickup cases call NotifyPickup directly with a hand-made PickupParticles, so no
 * runner has to move; the payouts are then read from the shared PlayerInfo and GameStats. The last
 * two cases build a small city from piece drafts and look at which nodes come alive, sink out of
 * sight or return.
 */
#include "game/world/pickups.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/device_info.h"
#include "game/core/player_info.h"
#include "game/run/game_stats.h"
#include "game/world/pickup_particles.h"
#include "game/world/randomizer.h"
#include "game/world/track_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using Pickups = TrackTest;

// The flash starts hidden and, once triggered, grows from 1 to 3 times its size over half a
// second. The returned component belongs to the runner node, not to the caller.
PickupParticles& MakeRunnerFeedback() {
    Node& runner = Node::Create("runner");
    auto& particles = runner.Add<PickupParticles>();
    Node& flash = runner.AddChild("flash");
    flash.Add<MeshRenderer>().SetEnabled(false);
    particles.powerupEffect.target = flash;
    particles.powerupEffect.duration = 0.5f;
    particles.powerupEffect.scaleCurve = Curve::Linear(0, 1, 1, 3);
    return particles;
}

TEST_F(Pickups, AKeyPaysOnceAndFlashesTheRunner) {
    PickupParticles& particles = MakeRunnerFeedback();
    Node& node = Node::Create("key");
    node.Add<TrackObject>();
    auto& key = node.Add<GemPickup>();
    key.pickupCollider = node.Add<SphereCollider>();
    node.Get<TrackObject>()->Activate();
    // The balance is compared with its starting value, so the case does not rely on the player
    // beginning with no keys.
    const int keysBefore = PlayerInfo::Instance().amountOfKeys();

    key.NotifyPickup(particles);
    // Both calls fall within one laying, so the second must add nothing to the balance or the
    // counters.
    key.NotifyPickup(particles);
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), keysBefore + 1);
    EXPECT_EQ(GameStats::Instance().saveMeSymbolPickup(), 1);
    EXPECT_EQ(PlayerInfo::Instance().stats[Stat::KeysCollected], 1);
    EXPECT_FALSE(key.pickupCollider->Enabled());

    // The flash grows along its curve, then goes out.
    Node& flash = *particles.powerupEffect.target;
    EXPECT_TRUE(flash.Get<MeshRenderer>()->Enabled());
    // Halfway through the half second the curve gives 1 + 2 * 0.5 = 2; the bound of 1.5 leaves
    // room for uneven frame steps.
    Wait(0.25f);
    EXPECT_GT(flash.LocalScale().x, 1.5f);
    Wait(0.5f);
    EXPECT_FALSE(flash.Get<MeshRenderer>()->Enabled());

    // Laid again, it pays again.
    node.Get<TrackObject>()->Deactivate();
    node.Get<TrackObject>()->Activate();
    key.NotifyPickup(particles);
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), keysBefore + 2);
}

TEST_F(Pickups, ASuperChestStaysShownAndPaysOnce) {
    PickupParticles& particles = MakeRunnerFeedback();
    Node& node = Node::Create("super chest");
    node.Add<TrackObject>();
    auto& chest = node.Add<SuperChestPickup>();
    chest.meshRenderer = node.Add<MeshRenderer>();
    node.Get<TrackObject>()->Activate();
    chest.NotifyPickup(particles);
    chest.NotifyPickup(particles);
    EXPECT_EQ(GameStats::Instance().superChestPickups(), 1);
    // Being paid out does not hide the chest, so its renderer cannot be used to tell whether it
    // was taken.
    EXPECT_TRUE(chest.meshRenderer->Enabled());
}

TEST_F(Pickups, CoinPitchClimbsInTheAirAndRestsOnFlatGround) {
    PickupParticles& particles = MakeRunnerFeedback();
    const float base = particles.CoinPitch(0);
    EXPECT_FLOAT_EQ(base, 1.0f);
    // Ten coins of a jump arc climb a semitone each.
    float pitch = base;
    // CoinPitch remembers earlier calls: each coin in the air adds a semitone, so ten give
    // 2^(10/12), about 1.78. Calling it just to look at the pitch would move the climb on.
    for (int i = 1; i <= 10; ++i) pitch = particles.CoinPitch(15 + static_cast<float>(i));
    EXPECT_NEAR(pitch, std::pow(2.0f, 10.0f / 12), 1e-4);
    // Flat rows on roofs and platforms play the base pitch, as does the ground.
    for (float y : {8.8f, 10.0f, 29.0f, 35.0f, 0.0f}) EXPECT_FLOAT_EQ(particles.CoinPitch(y), base) << y;
    // The climb stops at the top of the table.
    for (int i = 0; i < 40; ++i) pitch = particles.CoinPitch(20);
    EXPECT_NEAR(pitch, std::pow(2.0f, 16.0f / 12), 1e-4);
    // Flight coins follow the compress curve from its start.
    particles.compressCurve = Curve::Linear(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(particles.CoinPitch(95), 1.0f);
    EXPECT_EQ(particles.flyCount, 1);
    // An ordinary coin in the air ends the flight count, so a later flight begins at the start of
    // the curve again.
    particles.CoinPitch(20);
    EXPECT_EQ(particles.flyCount, 0);
}

TEST_F(Pickups, OnALowEndDeviceCoinsLoseTheirGlowAndPowerUpsKeepIt) {
    // The level has to be set before the glows are made and stepped. It lives in a shared
    // instance, so the end of the case sets it to High.
    DeviceInfo::Instance().performanceLevel = DeviceInfo::PerformanceLevel::Low;
    // A glow under a coin, one under a coin's pivot, and one under a power-up.
    const auto glowUnder = [](Node& parent) -> Glow& {
        Node& node = parent.AddChild("glow");
        node.Add<MeshRenderer>();
        node.AddChild("ring").Add<MeshRenderer>();
        return node.Add<Glow>();
    };
    // The coin and the magnet are built alike except for their names, so the different outcome
    // rests on the name of the node above the glow. Renaming these nodes would change what is
    // checked.
    Node& coin = Node::Create("coin");
    Glow& coinGlow = glowUnder(coin);
    Node& bag = Node::Create("coinbag");
    Glow& bagGlow = glowUnder(bag.AddChild("pivot"));
    Node& magnet = Node::Create("magnet");
    Glow& magnetGlow = glowUnder(magnet);
    Step();

    // The renderer and the ring are removed, but the Glow itself stays, switched off, so
    // references to it such as the pickup's below remain usable.
    for (Glow* gone : {&coinGlow, &bagGlow}) {
        EXPECT_FALSE(gone->meshRenderer);
        EXPECT_FALSE(gone->node().Get<MeshRenderer>());
        EXPECT_TRUE(gone->node().Children().empty());
        EXPECT_FALSE(gone->Enabled());
    }
    EXPECT_TRUE(magnetGlow.meshRenderer);
    EXPECT_EQ(magnetGlow.node().Children().size(), 1u);
    EXPECT_TRUE(magnetGlow.Enabled());

    // The coin still shows and hides without its glow.
    coin.Add<TrackObject>();
    auto& pickup = coin.Add<GemPickup>();
    pickup.glow = coinGlow;
    coin.Get<TrackObject>()->Activate();
    EXPECT_TRUE(pickup.canPickup);
    DeviceInfo::Instance().performanceLevel = DeviceInfo::PerformanceLevel::High;
}

TEST_F(Pickups, DroppedRandomizerBranchesNeverComeToLife) {
    std::vector<PieceDraft> pieces = Normals(1, 300);
    pieces[0].build = [](Node& piece) {
        Node& group = piece.AddChild("group", {0, 0, 100});
        group.Add<RandomizerOne>();
        for (const char* name : {"a", "b", "c"}) {
            Node& option = group.AddChild(name);
            option.Add<TrackObject>();
            option.Add<ActivationProbe>();
        }
        Node& hold = piece.AddChild("hold", {0, 0, 200});
        auto& holdRandomizer = hold.Add<RandomizerHold>();
        for (int i = 0; i < 4; ++i)
            holdRandomizer.children.push_back(hold.AddChild("hold " + std::to_string(i)));
    };
    MakeCity(OneSubScene(), pieces);
    controller->LayTrackPieces(0);
    Wait(0.5f);

    Node& group = *Piece("normal 0")->node().Find("group");
    int shown = 0;
    for (const Ref<Node>& option : group.Children()) {
        const int activations = option->Get<ActivationProbe>()->activations;
        // An option that was dropped must show zero activations; merely being hidden afterwards
        // would not be enough.
        EXPECT_EQ(activations, option->ActiveSelf() ? 1 : 0) << option->name;
        shown += option->ActiveSelf();
    }
    EXPECT_EQ(shown, 1);
    // The hold reads the run's pattern; a value of 4 or 5 has no child among four, and shows none.
    const int value =
        RandomizerHold::pattern().randomIndices[(2 * RandomizerHold::pattern().startIndex) % 21];
    Node& hold = *Piece("normal 0")->node().Find("hold");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(hold.Child(i).ActiveSelf(), i == value) << i;
}

TEST_F(Pickups, ARevivesHiddenObstaclesComeBackWhenTheirPieceIsLaidAgain) {
    std::vector<PieceDraft> pieces = Normals(1, 300);
    pieces[0].build = [](Node& piece) {
        piece.AddChild("barrier", {0, 0, 120}).Add<FlagObject>();
        Node& late = piece.AddChild("late", {20, 0, 60});
        late.Add<FlagObject>();
        // This layer exempts the node: it stands at 60, nearer than the barrier, and still must
        // not be hidden.
        late.layer = TrackPiece::kLateLayer;
        piece.AddChild("far", {0, 0, 280}).Add<FlagObject>();
    };
    MakeCity(OneSubScene(), pieces);
    TrackPiece& piece = *Piece("normal 0");
    // With the piece at the origin, local and track distances agree, so of the two ordinary
    // obstacles the limit of 200 takes in the barrier at 120 and leaves the one at 280.
    piece.node().SetPosition({0, 0, 0});
    piece.DeactivateObstacles(200);
    // The repeat must not record the hidden height as the barrier's own place, or restoring would
    // leave it out of sight.
    piece.DeactivateObstacles(200);
    EXPECT_EQ(piece.node().Find("barrier")->LocalPosition().y, TrackPiece::kHiddenY);
    EXPECT_EQ(piece.node().Find("late")->LocalPosition().y, 0);
    EXPECT_EQ(piece.node().Find("far")->LocalPosition().y, 0);
    piece.RestoreHiddenObstacles();
    EXPECT_EQ(piece.node().Find("barrier")->LocalPosition(), Vec3(0, 0, 120));
}

}  // namespace
}  // namespace game
