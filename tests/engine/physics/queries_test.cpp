/*
 * Builds small worlds of colliders and asks rays, spheres and boxes what they meet, then counts
 * the work of a frame with and without a crowd far away. Expected numbers follow from the centres
 * and full sizes given to Box. The query tests never call Step: a move or a destroy must show in
 * the very next query. Only the last test runs frames, as it reads Physics::Stats after each.
 */
#include <chrono>
#include <cstdio>

#include "contact_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Queries = ContactTest;

// Keeps the order of the result, so that ElementsAre checks the order as well as the names.
std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    for (const Ref<Collider>& collider : colliders) names.push_back(collider->node().name);
    return names;
}

TEST_F(Queries, ADownRayGivesTheFirstColliderItMeets) {
    Box("ground", {0, -1, 0}, {100, 2, 100}).tag = "Ground";
    // Its top is at y 10, so a ray from 20 meets it after 10. The coin above spans z -1 to 1: a
    // ray at z 3 passes it, one at z 0 meets it first if triggers are asked for.
    Node& train = Box("train", {0, 5, 0}, {10, 10, 40});
    train.tag = "HitTrain";
    train.layer = 3;
    Box("coin", {0, 14, 0}, {2, 2, 2}, true).tag = "Coin";

    const auto hit = Physics::Raycast({0, 20, 3}, -kUp);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->node().name, "train");
    EXPECT_EQ(hit->tag(), "HitTrain");
    EXPECT_NEAR(hit->distance, 10, 1e-4);
    EXPECT_NEAR(hit->point.y, 10, 1e-4);
    EXPECT_NEAR(hit->point.z, 3, 1e-4);
    EXPECT_NEAR(hit->normal.y, 1, 1e-5);

    struct Case {
        const char* what;
        Vec3 origin;
        float maxDistance;
        LayerMask layers;
        QueryTriggers triggers;
        const char* expected;  // Empty when nothing is met.
    };
    // A hit exactly at the maximum distance counts: 10 is enough, 9.5 is not. A ray that starts
    // inside a shape does not meet that shape, so the one from within the train goes on to the
    // ground.
    const Case cases[] = {
        {"too short", {0, 20, 3}, 9.5f, kAllLayers, QueryTriggers::Ignore, ""},
        {"just long enough", {0, 20, 3}, 10, kAllLayers, QueryTriggers::Ignore, "train"},
        {"train's layer left out", {0, 20, 3}, INFINITY, ~LayerBit(3), QueryTriggers::Ignore, "ground"},
        {"triggers asked for", {0, 20, 0}, INFINITY, kAllLayers, QueryTriggers::Collide, "coin"},
        {"from inside the train", {0, 5, 3}, INFINITY, kAllLayers, QueryTriggers::Ignore, "ground"},
        {"beside everything", {200, 20, 0}, INFINITY, kAllLayers, QueryTriggers::Collide, ""},
    };
    for (const Case& test : cases) {
        const auto found = Physics::Raycast(test.origin, -kUp, test.maxDistance, test.layers, test.triggers);
        EXPECT_EQ(found ? found->collider->node().name : "", test.expected) << test.what;
    }
}

TEST_F(Queries, RaysMeetRoundShapesAndTurnedBoxesWhereTheyAre) {
    Node& ball = Node::Create("ball");
    ball.Add<SphereCollider>().SetRadius(2);
    ball.SetPosition({0, 0, 50000});
    Node& ramp = Node::Create("ramp");
    // Equal length and rise make 45 degrees: halfway along, at z 5, the surface is 5 high, and its
    // normal leans back towards the start.
    ramp.Add<RampCollider>().SetSlope({.length = 10, .rise = 10, .width = 4, .thickness = 1});
    ramp.SetPosition({20, 0, 0});

    const auto far = Physics::Raycast({0, 0, 0}, kForward);
    ASSERT_TRUE(far);
    EXPECT_NEAR(far->distance, 49998, 1e-1);
    EXPECT_NEAR(far->normal.z, -1, 1e-4);

    const auto slope = Physics::Raycast({20, 20, 5}, -kUp);
    ASSERT_TRUE(slope);
    EXPECT_NEAR(slope->point.y, 5, 1e-3);
    EXPECT_NEAR(slope->normal.y, std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(slope->normal.z, -std::sqrt(0.5f), 1e-4);
}

TEST_F(Queries, BoundsAndQueriesFollowAMoveAtOnce) {
    Node& truck = Node::Create("truck");
    Node& body = truck.AddChild("body", {0, 2, 0});
    body.Add<BoxCollider>().SetSize({4, 4, 10});
    const Bounds before = body.Get<BoxCollider>()->bounds();
    EXPECT_NEAR(before.max.z, 5, 1e-5);

    // Only the parent moves. The child's bounds, its old place and its new one must all be right
    // without a Step in between.
    truck.SetPosition({0, 0, 80000});
    EXPECT_NEAR(body.Get<BoxCollider>()->bounds().max.z, 80005, 1e-2);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, -kUp));
    const auto hit = Physics::Raycast({0, 10, 80000}, -kUp);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->node().name, "body");
    EXPECT_NEAR(hit->distance, 6, 1e-3);

    // A collider that has never been active still tells where it would be.
    Node& parked = Node::Create("parked");
    parked.SetActive(false);
    auto& box = parked.Add<BoxCollider>();
    EXPECT_NEAR(box.bounds().max.z, 0.5f, 1e-5);
    parked.SetPosition({0, 0, 100});
    EXPECT_NEAR(box.bounds().max.z, 100.5f, 1e-3);
    EXPECT_FALSE(Physics::Raycast({0, 10, 100}, -kUp));
}

TEST_F(Queries, OverlapsListWhatLiesWithinInTheOrderItCame) {
    // Made first and so listed first, against the order of the names.
    Box("b", {0, 0, 4}, {2, 2, 2});
    Box("a", {0, 0, 0}, {2, 2, 2});
    Box("trigger", {0, 0, 2}, {2, 2, 2}, true);
    Box("far", {0, 0, 40}, {2, 2, 2});
    // The boxes' near faces are at z 3 and z 1, so a radius of 1.5 around z 2 reaches both, while
    // 0.9 covers 1.1 to 2.9 and touches neither.
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 2}, 1.5f)), ElementsAre("b", "a"));
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 2}, 1.5f, kAllLayers, QueryTriggers::Collide)),
                ElementsAre("b", "a", "trigger"));
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 2}, 0.9f)), ElementsAre());
    // OverlapBox takes half sizes: 1.5 each way along z covers 0.5 to 3.5. Taken as the full
    // length it would reach neither.
    EXPECT_THAT(Names(Physics::OverlapBox({0, 0, 2}, {0.5f, 0.5f, 1.5f})), ElementsAre("b", "a"));
    // Turned a quarter about y, the long side lies across and reaches neither.
    EXPECT_THAT(Names(Physics::OverlapBox({0, 0, 2}, {0.5f, 0.5f, 1.5f}, Euler(0, 90, 0))), ElementsAre());
}

// A collider taller than a band of cells is found from every height it reaches, and only there, also
// after it moves up or down through the bands: a narrow one kept in the cells, one too wide for
// them, and one too wide and tall for the bands' lists of those.
TEST_F(Queries, ATallColliderIsFoundFromEveryHeightItReaches) {
    for (const float width : {4.0f, 400.0f}) {
        for (const float height : {600.0f, 3000.0f}) {
            SCOPED_TRACE(testing::Message() << width << " wide, " << height << " tall");
            const float top = height / 2;
            Node& column = Box("column", {0, 0, 0}, {width, height, width});
            const auto foundAt = [](float y) { return Names(Physics::OverlapSphere({0, y, 0}, 1)); };
            for (const float y : {-top + 1, -129.0f, -127.0f, 0.0f, 127.0f, 129.0f, top - 1})
                EXPECT_THAT(foundAt(y), ElementsAre("column")) << "at " << y;
            EXPECT_THAT(foundAt(-top - 20), ElementsAre());
            EXPECT_THAT(foundAt(top + 20), ElementsAre());
            const auto hit = Physics::Raycast({0, top + 2000, 0}, -kUp);
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->point.y, top, 1e-3f);

            // With height 600 the column moves from -300..300 to 300..900: heights -299 and 280
            // must now be empty, 400 and 899 filled. An entry left in its old cells would show
            // here.
            column.SetPosition({0, height, 0});
            EXPECT_THAT(foundAt(-top + 1), ElementsAre());
            EXPECT_THAT(foundAt(top - 20), ElementsAre());
            EXPECT_THAT(foundAt(top + 100), ElementsAre("column"));
            EXPECT_THAT(foundAt(height + top - 1), ElementsAre("column"));
            column.SetPosition({0, -height, 0});
            EXPECT_THAT(foundAt(top + 100), ElementsAre());
            EXPECT_THAT(foundAt(-height - top + 1), ElementsAre("column"));
            column.DestroyNow();
            // The column's centre when it was destroyed, so nothing of it may remain to be found.
            EXPECT_THAT(foundAt(-height), ElementsAre());
        }
    }
}

// Not a timed test: it prints what a frame costs, and checks that the work done does not grow.
TEST_F(Queries, AFrameCostsTheSameWithThousandsOfCollidersFarAway) {
    const auto measure = [this](int distant) {
        Node& world = Node::Create("world");
        // Along the run, coins in the runner's lane and trains beside it.
        for (int i = 0; i < 25; ++i) {
            // The pairs reach to z 864 and the runner covers 300 frames of 3, or 900, so it passes
            // them all and stays well short of the distant ones, which begin around 2000.
            const float z = 36.0f * static_cast<float>(i);
            Box("coin", {0, 5, z}, {2, 2, 2}, true).SetParent(world);
            Box("train", {20, 5, z}, {10, 10, 30}).SetParent(world);
        }
        for (int i = 0; i < distant; ++i) {
            const float z = 2000.0f + 12.0f * static_cast<float>(i);
            Box("coin", {static_cast<float>(i % 3) * 20 - 20, 5, z}, {2, 2, 2}, true).SetParent(world);
            Box("train", {static_cast<float>(i % 3) * 20 - 20, 5, z + 6}, {10, 10, 4}).SetParent(world);
        }
        Box("ground", {0, -1, 500}, {60, 2, 1000}).SetParent(world);
        CharacterController& runner = Runner({0, 0.1f, 0});
        runner.node().SetParent(world);
        Node& hit = runner.node().AddChild("hit capsule");
        hit.Add<CapsuleCollider>().isTrigger = true;
        Step();
        int looked = 0, tests = 0;
        const auto begin = std::chrono::steady_clock::now();
        constexpr int kFrames = 300;
        for (int frame = 0; frame < kFrames; ++frame) {
            runner.Move({0, -1, 3});
            Physics::Raycast(runner.node().Position(), -kUp);
            Step();
            // Each Step gives fresh counts, so they are added up over the run.
            looked += Physics::Stats().looked;
            tests += Physics::Stats().shapeTests;
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        std::printf(
            "[ cost     ] 50 near and %5d distant colliders: %.4f ms a frame, %d colliders looked at, %d "
            "shape tests\n",
            2 * distant, ms / kFrames, looked, tests);
        // Takes the runner along with everything else, so the next measurement starts from an
        // empty world whichever of the two runs first.
        world.DestroyNow();
        return std::pair(looked, tests);
    };
    // Exact equality: 5000 distant colliders may not cause a single extra look or shape test.
    EXPECT_EQ(measure(2500), measure(0));
}

}  // namespace
}  // namespace engine
