#include "game/ui/reward_fly.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"
#include "support/app_test.h"

namespace game {
namespace {

class RewardFly : public AppTest {};

// The icon flies on the real clock, within the band between its two heights, and calls back on
// arrival when there is no burst to wait for.
TEST_F(RewardFly, AnIconFliesWhileThePauseHoldsTheGameClock) {
    Node& holder = Node::Create("fly");
    FlyHelper& helper = holder.Add<FlyHelper>();
    helper.item = Ref<Node>(holder.AddChild("icon"));
    helper.start = Ref<Node>(holder.AddChild("start", {0, 0, 0}));
    Node& end = Node::Create("end");
    end.SetPosition({100, 50, 0});
    helper.end = Ref<Node>(end);
    helper.curveY = Curve::Linear(0, -1, 1, 2);  // Leaves the band unless held to it.
    Step();
    Time::SetScale(0);
    bool arrived = false;
    float highest = -1e9f, lowest = 1e9f;
    helper.Selecte({}, {});
    helper.Flying(0.5f, [&arrived] { arrived = true; });
    for (int frame = 0; frame < 40 && !arrived; ++frame) {
        Step();
        highest = std::max(highest, helper.item->LocalPosition().y);
        lowest = std::min(lowest, helper.item->LocalPosition().y);
    }
    EXPECT_TRUE(arrived);
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 50.001f);
    EXPECT_FALSE(helper.item->ActiveSelf());
    Time::SetScale(1);
}

TEST_F(RewardFly, ParticlesWithNoWaitingFramesAreDrawnInAndTheFlightEnds) {
    Node& holder = Node::Create("burst");
    Fly& fly = holder.Add<Fly>();
    ParticleSystem& system = holder.AddChild("fly").Add<ParticleSystem>();
    system.Stop(true);  // Only the burst below.
    system.lifetime = 10;
    fly.fly = Ref<ParticleSystem>(system);
    Node& target = Node::Create("target");
    target.SetPosition({0, 100, 0});
    fly.target = Ref<Node>(target);
    fly.maxVelocityFrame = 0;
    fly.slowVelocityFrame = 0;
    fly.minVelocityFrame = 0;
    fly.duration = 0.2f;
    fly.count = 5;
    Step();
    fly.StartRoutine(fly.Begain());
    EXPECT_TRUE(fly.isPlaying());
    Wait(0.5f);
    EXPECT_FALSE(fly.isPlaying());
    EXPECT_EQ(system.ParticleCount(), 0);
}

// The end effect plays once the draw-in passes its point; a point of 1 or more is never passed.
TEST_F(RewardFly, TheEndEffectPlaysOnlyForAPointInsideTheDrawIn) {
    for (const float point : {0.5f, 1.0f, 1.5f}) {
        SCOPED_TRACE(point);
        Node& holder = Node::Create("burst");
        Fly& fly = holder.Add<Fly>();
        ParticleSystem& system = holder.AddChild("fly").Add<ParticleSystem>();
        system.Stop(true);
        fly.fly = Ref<ParticleSystem>(system);
        ParticleSystem& end = holder.AddChild("end").Add<ParticleSystem>();
        end.Stop(true);
        fly.end = Ref<ParticleSystem>(end);
        fly.target = Ref<Node>(Node::Create("target"));
        fly.maxVelocityFrame = 0;
        fly.slowVelocityFrame = 0;
        fly.minVelocityFrame = 0;
        fly.duration = 0.23f;  // The last step overshoots a progress of 1.
        fly.whenPlayEnd = point;
        Step();
        fly.StartRoutine(fly.Begain());
        Wait(0.6f);
        EXPECT_FALSE(fly.isPlaying());
        EXPECT_EQ(end.IsPlaying(), point < 1);
        holder.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace game
