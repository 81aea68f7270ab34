/*
 * Checks what the runner meets at set places along the track: tutorial checkpoints, walls to run
 * on, and pickups. Each test puts its objects at known z positions, lets the fixture run the
 * character up to or past them, and then looks at the character's state and the recorded events.
 * Boxes are given by centre and size, so the z passed to RunTo decides whether the runner is
 * before, inside or past them.
 */
#include "game/run/runner_fixture.h"
#include "game/world/i_pickup.h"
#include "game/world/pickup_particles.h"
#include "game/world/track_object.h"
#include "game/world/track_piece.h"
#include "game/world/wall.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CharacterPlaces = RunnerTest;

class CountingPickup : public IPickup {
public:
    // The flag is read before the base class is called: it is down once a pickup has been taken,
    // so counting afterwards would miss the first one. A further notice for the same pickup is not
    // counted.
    void NotifyPickup(PickupParticles& particles) override {
        if (canPickup) ++collected;
        IPickup::NotifyPickup(particles);
    }
    int collected = 0;
};

TEST_F(CharacterPlaces, ATutorialRunnerSlidesBackToItsLastCheckpointAndGoesOn) {
    Node& pieceNode = Node::Create("tutorial");
    auto& piece = pieceNode.Add<TrackPiece>();
    piece.trackPieceType = TrackPieceType::Tutorial;
    // The second number is the place along the track. At 350 the last checkpoint passed is the one
    // at 300; from 150 the next one ahead is that same one.
    piece.CheckPoints = {{0, 100}, {0, 300}};
    trackController->activeTrackPieces.emplace_back(piece);
    trackController->IsRunningOnTutorialTrack = true;
    std::vector<std::string> events;
    character->OnTutorialMoveBackToCheckPoint.Subscribe(
        &spy, [&](float time) { events.push_back(fmt::format("back over {}", time)); });
    character->OnTutorialStartFromCheckPoint.Subscribe(&spy, [&] { events.push_back("on"); });

    // Leaves the middle lane on purpose, so that the way back has to restore x 0 and track index 1
    // as well as z.
    character->ChangeTrack(+1, 0.1f);
    RunTo(350);
    driver->steering = false;
    character->SetBackToCheckPoint(1);
    EXPECT_FALSE(character->characterController->Enabled());
    EXPECT_TRUE(character->stopColliding);
    // The controller is off for the whole slide and comes back on at its end, which makes it the
    // sign to stop. Two seconds are allowed for a slide of one.
    for (int frame = 0; frame < 120 && !character->characterController->Enabled(); ++frame) {
        Step();
        character->MoveForward();  // The on-foot state holds everything else still meanwhile.
    }
    // The runner may already have moved on by a frame's stride when the loop ends, so the
    // tolerance is one frame at speed 110, about 1.8 units.
    EXPECT_NEAR(character->z, 300, 110 * kFrame + 0.01);
    EXPECT_NEAR(Position().x, 0, 0.01);
    EXPECT_EQ(character->trackIndex, 1);
    EXPECT_TRUE(character->characterController->Enabled());
    EXPECT_FALSE(character->stopColliding);
    EXPECT_THAT(events, ElementsAre("back over 1", "on"));

    driver->steering = true;
    character->z = 150;
    character->SetFrontToCheckPoint();  // After water: on from the next checkpoint ahead.
    EXPECT_FLOAT_EQ(character->z, 300);
    EXPECT_NEAR(Position().z, 300, 1e-3);
}

TEST_F(CharacterPlaces, AWallIsOfferedOnlyOnItsSideAndWithinItsBox) {
    // The box reaches from z 50 to 250, so 100 is within it and 260 is past it.
    Node& wallNode = Trigger("wall", {-10, 10, 150}, {24, 20, 200}, "", kObstacleLayer);
    wallNode.Add<TrackObject>();
    auto& wall = wallNode.Add<Wall>();
    wall.bCollider = wallNode.Get<BoxCollider>();
    wall.bounds = Bounds::Around({-20, 10, 150}, {60, 20, 200});
    RunTo(100);
    EXPECT_EQ(character->CanWallWithSwipeDir(SwipeDir::Left), Ref<Wall>(wall));
    EXPECT_FALSE(character->CanWallWithSwipeDir(SwipeDir::Right));
    character->WallEndWithSwipeDir(SwipeDir::Right);
    // Ending a wall run to the right leaves the wall on the left on offer.
    EXPECT_TRUE(character->CanWallWithSwipeDir(SwipeDir::Left));
    RunTo(260);
    EXPECT_FALSE(character->CanWallWithSwipeDir(SwipeDir::Left));  // Past its box.
    EXPECT_THAT(stumbles, IsEmpty());
}

TEST_F(CharacterPlaces, APickupIsCollectedOnceAndKeptOnHelmetLayersAreLeftAlone) {
    Node& particles = character->node().AddChild("particles");
    character->CharacterPickupParticleSystem = particles.Add<PickupParticles>();
    // The reference return type must be spelled out. Without it the lambda would return by value,
    // and the checks would not look at the pickup on the track.
    const auto pickupAt = [&](const std::string& name, float z, int layer) -> CountingPickup& {
        Node& node = Trigger(name, {0, 5, z}, {4, 4, 4}, "", layer);
        node.Add<TrackObject>();
        auto& pickup = node.Add<CountingPickup>();
        pickup.pickupCollider = node.Get<BoxCollider>();
        // Comes last, when the pickup and its collider are already on the node.
        node.Get<TrackObject>()->Activate();
        return pickup;
    };
    CountingPickup& coin = pickupAt("coin", 60, 0);
    CountingPickup& shielded = pickupAt("shielded", 120, kKeepOnHelmetLayer);
    RunTo(200);
    EXPECT_EQ(coin.collected, 1);
    // Both the flag and the collider are down after the first touch, so the same coin cannot be
    // taken again.
    EXPECT_FALSE(coin.canPickup);
    EXPECT_FALSE(coin.pickupCollider->Enabled());
    EXPECT_EQ(shielded.collected, 0);
    EXPECT_THAT(stumbles, IsEmpty());
}

}  // namespace
}  // namespace game
