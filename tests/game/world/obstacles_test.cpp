#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "game/run/run_services.h"
#include "game/world/activators.h"
#include "game/world/kicked_in_fly.h"
#include "game/world/moving_o.h"
#include "game/world/on_trigger_object.h"
#include "game/world/trigger_o.h"
#include "track_objects_fixture.h"

namespace game {
namespace {

using Obstacles = TrackObjectsTest;

// Counts its activations into a shared log.
class Recorder : public BaseO {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnActivate() override { log->push_back(name); }

protected:
    void Awake() override { BaseO::Awake(); }
};

TEST_F(Obstacles, EveryBaseOnAnObjectWakesInTheOrderItWasMade) {
    std::vector<std::string> log;
    Node& node = Laid("pair", {0, 0, 100}, [&log](Node& n) {
        auto& first = n.Add<Recorder>();
        first.log = &log;
        first.name = "first";
        auto& second = n.Add<Recorder>();
        second.log = &log;
        second.name = "second";
        n.Add<MeshRenderer>();
        n.Add<RendererActivator>();
    });
    // Held in reserve, it is hidden.
    EXPECT_FALSE(node.Get<MeshRenderer>()->Enabled());
    Activate(node);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(node.Get<MeshRenderer>()->Enabled());
    Deactivate(node);
    EXPECT_FALSE(node.Get<MeshRenderer>()->Enabled());
}

TEST_F(Obstacles, AMirrorFlipsItsLayoutHalfTheTime) {
    Node& node = Laid("mirror", {0, 0, 100}, [](Node& n) {
        n.AddChild("a", {10, 0, 0});
        n.AddChild("b", {-4, 0, 5});
        n.Add<Mirror>();
    });
    int flips = 0;
    float before = 10;
    for (int laying = 0; laying < 400; ++laying) {
        Activate(node);
        const float x = node.Child(0).LocalPosition().x;
        ASSERT_EQ(std::abs(x), 10);
        ASSERT_EQ(node.Child(1).LocalPosition().x, -x * 0.4f);
        if (x != before) ++flips;
        before = x;
    }
    EXPECT_GT(flips, 150);
    EXPECT_LT(flips, 250);
}

TEST_F(Obstacles, ATriggerSetsItsRelayAheadByTheSpeedAndTheLungeMeetsTheRunner) {
    game->currentSpeed = 0;  // Not moving yet: the minimum speed places the relay.
    Node& node = Laid("crocodile", {0, 0, 400}, [](Node& n) {
        n.AddChild("animal", {0, 0, 60});
        Node& relay = n.AddChild("relay");
        auto& box = relay.Add<BoxCollider>();
        box.isTrigger = true;
        box.SetSize({60, 40, 4});
        auto& lunge = n.Add<TriggerOMoveOCrocodile>();
        lunge.onTrigger = relay.Add<OnTriggerObject>();
        lunge.interval = 2;
    });
    const Ref<TriggerOMoveOCrocodile> lunge = node.Get<TriggerOMoveOCrocodile>();
    Activate(node);
    EXPECT_EQ(node.Find("relay")->LocalPosition(), Vec3(0, 0, -220));
    game->currentSpeed = 110;
    RunTo(150);
    EXPECT_FALSE(lunge->Lunging());
    EXPECT_EQ(node.Child(0).LocalPosition().z, 60);
    RunTo(190);
    ASSERT_TRUE(lunge->Lunging());
    // The animal closes in with the runner: its share of the way left stays the same.
    RunTo(300);
    const float share = node.Child(0).LocalPosition().z / (400 - character->z);
    EXPECT_NEAR(share, lunge->rate, 1e-4f);
    EXPECT_LT(node.Child(0).LocalPosition().z, 60 * (400 - 300) / 200.0f);
    Deactivate(node);
    EXPECT_FALSE(lunge->Lunging());
}

Node& Train(TrackObjectsTest& test, float z, float x, bool stops) {
    Node& train = Node::Instantiate(
        [stops](Node& n) {
            n.AddChild("body");
            auto& box = n.Add<BoxCollider>();
            box.SetSize({16, 29, 180});
            box.SetCenter({0, 14.5f, 90});
            n.tag = "HitMovingTrain";
            n.Add<TrackObject>();
            auto& mover = n.Add<MovingTrain>();
            mover.willStop = stops;
            mover.distanceWhenStop = stops ? 100 : 0;
        },
        "movingTrain");
    train.SetPosition({x, 0, z});
    (void)test;
    return train;
}

TEST_F(Obstacles, ATrainComesTowardTheRunnerAndAStoppingOneStandsBeforeIt) {
    Node& runs = Train(*this, 1500, 20, false);
    Node& stops = Train(*this, 1500, -20, true);
    Activate(runs);
    Activate(stops);
    // The hit box stays put, shrunk to where runner and body meet; a train that stops stands whole
    // at its origin when the runner reaches it, and keeps its whole box.
    const Ref<BoxCollider> box = runs.Get<BoxCollider>();
    EXPECT_EQ(box->size().z, 90);
    EXPECT_EQ(box->center().z, 45.5f);
    const Ref<BoxCollider> standingBox = stops.Get<BoxCollider>();
    EXPECT_EQ(standingBox->size().z, 180);
    EXPECT_EQ(standingBox->center().z, 90);
    const Ref<Node> body = Ref<Node>(runs.Child(0));
    const Ref<Node> stoppingBody = Ref<Node>(stops.Child(0));
    EXPECT_EQ(body->LocalPosition().z, 1500);
    RunTo(600);
    EXPECT_NEAR(body->LocalPosition().z, 1500 - character->z, 0.01f);
    // More than 500 to go: full speed still.
    EXPECT_NEAR(stoppingBody->LocalPosition().z, 1500 - 100 - character->z, 0.01f);
    RunTo(1200);
    // Slowing: the body is nearer its origin than the remaining way times the speed.
    const float left = 1500 - 100 - character->z;
    EXPECT_LT(stoppingBody->LocalPosition().z, left);
    EXPECT_GT(stoppingBody->LocalPosition().z, 0);
    RunTo(1405);
    ASSERT_TRUE(stops.Get<MovingTrain>()->HasStopped());
    const float stood = stoppingBody->LocalPosition().z;
    Step(20);
    EXPECT_EQ(stoppingBody->LocalPosition().z, stood);
    Deactivate(runs);
    Deactivate(stops);
    EXPECT_EQ(body->LocalPosition(), Vec3(0, -200, 0));
    EXPECT_FALSE(stops.Get<MovingTrain>()->HasStopped());
    EXPECT_TRUE(MovingO::activeMovings().empty());
}

TEST_F(Obstacles, AtDeathOnlyTheMoversCloseToTheRunnerFreeze) {
    // The run reaches the movers through the hook the track controller fills in.
    struct Case {
        float ahead;
        bool frozen;
    };
    for (const Case c : {Case{199, true}, Case{200, false}}) {
        SCOPED_TRACE(c.ahead);
        // The hit box of a train of speed 1 starts half a unit past its origin once shrunk.
        Node& train = Train(*this, character->z + c.ahead - 0.5f, 20, false);
        Activate(train);
        RunServices::Call(RunServices::Instance().activateAutoPilot, character->z);
        EXPECT_EQ(train.Get<MovingTrain>()->autoPilot, c.frozen);
        Deactivate(train);
        train.Destroy();
        Step();
    }
}

TEST_F(Obstacles, AMoverWithoutABodyHasNothingToMove) {
    Node& bare = Laid("bare", {0, 0, 300}, [](Node& n) { n.Add<MovingO>(); });
    Activate(bare);
    Step(5);
    Deactivate(bare);
    EXPECT_TRUE(MovingO::activeMovings().empty());
}

// Kicked near the start or far down the track, it flies on ahead of where it stood, up and aside.
TEST_F(Obstacles, AKickedObstacleFliesOffOnceALaying) {
    for (const float z : {300.0f, 50000.0f}) {
        SCOPED_TRACE(z);
        Node& node = Laid("kickable", {20, 0, z}, [](Node& n) {
            n.Add<BoxCollider>();
            n.Add<KickedInFly>();
        });
        const Ref<KickedInFly> kicked = node.Get<KickedInFly>();
        Activate(node);
        EXPECT_TRUE(kicked->BeTouched());
        EXPECT_FALSE(kicked->col->Enabled());
        Step(30);
        EXPECT_GT(node.Position().z, z);
        EXPECT_GT(node.Position().y, 0);
        Step(80);
        EXPECT_NEAR(node.Position().z, z + KickedInFly::kFlightLength, 40);
        EXPECT_LT(node.Position().y, KickedInFly::kClimb * KickedInFly::kFlightLength + 1);
        EXPECT_FALSE(kicked->col->Enabled());
        Activate(node);
        EXPECT_TRUE(kicked->col->Enabled());
        EXPECT_EQ(node.Position(), Vec3(20, 0, z));
        node.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace game
