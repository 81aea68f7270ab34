/*
 * Runs particle systems and trails through frames of the app fixture, or ahead of them with
 * Simulate, and checks what is left: counts, positions and ages. The Particles fixture hands out
 * an emitter that is silent until a test calls Emit or sets a rate, so the counts can be worked
 * out from rate, lifetime and time passed.
 */
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "support/app_test.h"

namespace engine {
namespace {

class Particles : public AppTest {
protected:
    // Each call makes a new node, so a test may hold two systems at once. With rate 0, particles
    // come only from Emit.
    ParticleSystem& System() {
        Node& node = Node::Create("Sparks");
        node.SetPosition({0, 10, 0});
        auto& system = node.Add<ParticleSystem>();
        system.rate = 0;
        system.lifetime = 1;
        system.speed = 6;
        system.coneAngle = 0;  // Straight along the node's forward, z.
        return system;
    }
};

TEST_F(Particles, TheyStepEachFrameWithoutBeingDrawnAndMayBeMoved) {
    ParticleSystem& system = System();
    system.Emit(5);
    ASSERT_EQ(system.ParticleCount(), 5);
    EXPECT_EQ(system.Particles()[0].position, Vec3(0, 10, 0));
    // Half a second at speed 6 carries them 3 units along z.
    Wait(0.5f);
    EXPECT_NEAR(system.Particles()[0].position.z, 3, 0.01f);

    system.Particles()[0].position = {7, 7, 7};
    system.Particles()[0].velocity = {0, 0, 0};
    Step();
    EXPECT_EQ(system.Particles()[0].position, Vec3(7, 7, 7));

    Time::SetScale(0);
    Wait(2);  // A stopped clock stops them.
    EXPECT_EQ(system.ParticleCount(), 5);
    Time::SetScale(1);
    // With the 0.5 seconds before the stop this passes the lifetime of 1; the 2 seconds at scale 0
    // do not count.
    Wait(0.6f);
    EXPECT_EQ(system.ParticleCount(), 0);  // Each lives one second.
}

TEST_F(Particles, TheRateEmitsWhilePlayingAndStopEndsOnlyTheEmission) {
    ParticleSystem& system = System();
    system.rate = 30;
    // Longer than both waits together, so no particle expires and the count shows only what was
    // emitted.
    system.lifetime = 10;
    Wait(1);  // Played on waking.
    EXPECT_NEAR(system.ParticleCount(), 30, 1);
    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    Wait(1);
    EXPECT_NEAR(system.ParticleCount(), 30, 1);
    EXPECT_TRUE(system.IsAlive());
    system.Stop(true);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(Particles, FastForwardReachesTheSteadyStateAndAOnceOffSystemRunsOut) {
    ParticleSystem& system = System();
    system.rate = 20;
    // Of about 100 emitted in 5 seconds only those of the last second are still alive.
    system.Simulate(5);
    EXPECT_NEAR(system.ParticleCount(), 20, 2);  // Rate times lifetime.
    EXPECT_LE(system.Particles().front().age, 1);

    ParticleSystem& once = System();
    once.looping = false;
    once.duration = 0.5f;
    once.rate = 20;
    // Emission ends at 0.5 and the last particle dies by about 1.5, well inside the 3 seconds.
    once.Simulate(3);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(once.ParticleCount(), 0);
    // Play starts the duration afresh: a quarter second at rate 20 gives 5.
    once.Play();
    once.Simulate(0.25f);
    EXPECT_NEAR(once.ParticleCount(), 5, 1);
}

TEST_F(Particles, GravityAndDragBendTheirFlight) {
    ParticleSystem& system = System();
    system.gravity = {0, -10, 0};
    system.drag = 0.5f;
    system.Emit(1);
    system.Simulate(0.5f);
    const Particle& particle = system.Particles().front();
    EXPECT_LT(particle.position.y, 10);
    EXPECT_LT(particle.velocity.z, 6);
    EXPECT_GT(particle.velocity.z, 0);
}

TEST_F(Particles, AnInactiveSystemDoesNotStepAndKeepsToItsMaximum) {
    ParticleSystem& system = System();
    system.maxParticles = 3;
    system.Emit(10);
    EXPECT_EQ(system.ParticleCount(), 3);
    system.node().SetActive(false);
    // Twice the lifetime: the three survive only because an inactive system does not age them.
    Wait(2);
    system.node().SetActive(true);
    EXPECT_EQ(system.ParticleCount(), 3);
}

TEST_F(Particles, InAnotherNodesSpaceTheyFollowThatNode) {
    Node& target = Node::Create("Target");
    target.SetPosition({100, 0, 0});
    ParticleSystem& system = System();
    system.simulationSpace = ParticleSystem::Space::Custom;
    system.customSpace = Ref<Node>(target);
    system.speed = 0;
    system.Emit(1);
    // Born at the system's node, written in the target's space.
    EXPECT_EQ(system.Particles()[0].position, Vec3(-100, 10, 0));
    // The stored position stays the same, which means the particle rises 50 in the world along
    // with its target.
    target.SetPosition({100, 50, 0});
    Step();
    EXPECT_EQ(system.Particles()[0].position, Vec3(-100, 10, 0));
    system.Particles()[0].position = {};  // Pulled to the target's origin.
    Step();
    EXPECT_EQ(system.Particles()[0].position, Vec3(0));
}

TEST_F(Particles, PlayStopAndClearReachTheSystemsBelow) {
    ParticleSystem& parent = System();
    Node& child = parent.node().AddChild("Embers");
    auto& embers = child.Add<ParticleSystem>();
    embers.rate = 0;
    parent.Stop();
    EXPECT_FALSE(embers.IsPlaying());
    embers.Emit(3);
    parent.Clear();
    EXPECT_EQ(embers.ParticleCount(), 0);
    parent.Play();
    EXPECT_TRUE(embers.IsPlaying());
    embers.Stop();
    EXPECT_TRUE(parent.IsPlaying());  // But not upward.
}

using Trails = AppTest;

TEST_F(Trails, AMovingNodeLeavesPointsThatExpire) {
    Node& node = Node::Create("Head");
    auto& trail = node.Add<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 1;
    for (int frame = 0; frame < 10; ++frame) {
        // Steps of 2 exceed the minimum distance of 1, so each frame leaves its own point.
        node.SetPosition({0, 0, static_cast<float>(frame) * 2});
        Step();
    }
    EXPECT_EQ(trail.PointCount(), 10);
    Wait(1);  // Standing still adds nothing, and the old points go.
    EXPECT_EQ(trail.PointCount(), 1);

    for (int frame = 0; frame < 10; ++frame) {  // Small moves follow the newest point.
        node.SetPosition(node.Position() + Vec3(0.05f, 0, 0));
        Step();
    }
    // The moves add up to 0.5, short of the minimum of 1, so they share one new point beside the
    // one that stayed.
    EXPECT_EQ(trail.PointCount(), 2);
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0);
}

}  // namespace
}  // namespace engine
