/*
 * Drives a CharacterController over floors, walls, ramps, stairs, gaps and under ceilings, and
 * checks where it ends up, whether it is grounded and which hits it reports. Tests call Move
 * directly, or RunFrames where a fall must build up speed from frame to frame. The runner's foot
 * lies at its node's origin, so the node's y reads as the height of the foot, and at rest it lies
 * about skinWidth above the surface.
 */
#include "contact_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Controller = ContactTest;

constexpr float kGravity = 500;

// Moves the runner for `frames` frames by `ahead` forward a frame, under gravity, as a run would.
void RunFrames(CharacterController& runner, Vec3 ahead, int frames, float& verticalSpeed) {
    for (int frame = 0; frame < frames; ++frame) {
        verticalSpeed -= kGravity * Time::Delta();
        // The ahead part is a distance for one frame, but verticalSpeed is per second, so only the
        // fall is scaled by the frame time.
        runner.Move(ahead + kUp * (verticalSpeed * Time::Delta()));
        // Without this the speed would keep growing while the runner stands, and the next drop
        // would begin far too fast. The caller keeps the value, so a fall goes on across calls.
        if (runner.isGrounded() && verticalSpeed < 0) verticalSpeed = 0;
    }
}

class ControllerOnFloor : public Controller {
protected:
    ControllerOnFloor() {
        Box("floor", {0, -1, 0}, {200, 2, 400});
        Step();
    }
};

TEST_F(ControllerOnFloor, ItRestsJustAboveTheFloorAndStaysGroundedThroughAZeroMove) {
    // Out here neighbouring float values lie almost 0.008 apart, so the same resting height must
    // come out with a coarse z too.
    Box("floor far down the track", {0, -1, 99000}, {200, 2, 400});
    for (const float drop : {0.0f, 0.05f, 3.0f, 100.0f, 5000.0f}) {
        for (const float z : {0.0f, 99000.0f}) {
            CharacterController& runner = Runner({0, 1, z});
            runner.Move({0, -1, 0});
            // The first move lands it from height 1; this one presses on, by up to 5000 against a
            // floor 2 thick.
            runner.Move({0, -drop, 0});
            const float y = runner.node().Position().y;
            EXPECT_GT(y, 0) << drop << " at " << z;
            EXPECT_LT(y, 2 * runner.skinWidth) << drop << " at " << z;
            EXPECT_TRUE(runner.isGrounded());

            EXPECT_EQ(runner.Move({}), CollisionFlags::None);
            EXPECT_TRUE(runner.isGrounded());
            EXPECT_EQ(runner.node().Position().y, y);
            EXPECT_EQ(runner.Move({0, 2, 0}), CollisionFlags::None);
            EXPECT_FALSE(runner.isGrounded());
            runner.node().DestroyNow();
        }
    }
}

TEST_F(Controller, SunkIntoAThinFloorItComesOutOnTopEvenWhenPushedFarDown) {
    // It fills y -0.5 to 0, so the foot starts inside it and the push of 100 could carry it out
    // below.
    Box("thin floor", {0, -0.25f, 0}, {40, 0.5f, 40});
    CharacterController& runner = Runner({0, -0.2f, 0});
    runner.Move({0, -100, 0});
    EXPECT_NEAR(runner.node().Position().y, runner.skinWidth, 1e-3);
    EXPECT_TRUE(runner.isGrounded());
}

TEST_F(ControllerOnFloor, ItSlidesAlongAWallWithoutLosingTravelAlongIt) {
    Box("wall", {6, 5, 0}, {2, 10, 400}).tag = "HitLeftBoundSide";
    CharacterController& runner = Runner({0, 0.1f, 0});
    std::vector<ControllerColliderHit> hits;
    Tracked listener;
    runner.OnControllerColliderHit.Subscribe(&listener,
                                             [&](const ControllerColliderHit& hit) { hits.push_back(hit); });

    CollisionFlags flags{};
    // Four moves ask for 12 along x, but the wall's face at x 5 stops the runner's side there; all
    // 40 along z must remain.
    for (int frame = 0; frame < 4; ++frame) flags = runner.Move({3, -1, 10});
    const Vec3 at = runner.node().Position();
    EXPECT_NEAR(at.x, 5 - runner.radius() - runner.skinWidth, 1e-3);
    EXPECT_NEAR(at.z, 40, 1e-3);
    EXPECT_TRUE(Any(flags, CollisionFlags::Sides));
    EXPECT_TRUE(Any(flags, CollisionFlags::Below));

    const auto wall =
        std::ranges::find(hits, "HitLeftBoundSide", [](const auto& hit) { return hit.collider->tag(); });
    ASSERT_NE(wall, hits.end());
    EXPECT_NEAR(wall->normal.x, -1, 1e-4);
    EXPECT_NEAR(wall->point.x, 5, 1e-3);
    // The hit carries the length of the whole move that was asked for, here about 10.49, not the
    // part left at the wall.
    EXPECT_NEAR(wall->moveLength, glm::length(Vec3(3, -1, 10)), 1e-4);
    EXPECT_NEAR(glm::length(wall->moveDirection), 1, 1e-5);
}

TEST_F(ControllerOnFloor, ItClimbsRampsAndLedgesUpToItsLimits) {
    struct Case {
        const char* what;
        Vec3 slope;  // Length along z, rise, and 0 for a ramp; 0, height and 1 for a ledge.
        bool climbs;
    };
    // The ramps rise at about 27, 44 and 76 degrees, and the ledges lie on either side of the
    // runner's stepOffset of 1.5.
    const Case cases[] = {
        {"gentle ramp", {40, 20, 0}, true}, {"ramp at the limit", {20, 19.5f, 0}, true},
        {"steep ramp", {10, 40, 0}, false}, {"low ledge", {0, 1.2f, 1}, true},
        {"high ledge", {0, 3, 1}, false},
    };
    for (const Case& test : cases) {
        Node& obstacle = Node::Create(test.what);
        obstacle.SetPosition({0, 0, 10});
        float top = test.slope.y;
        if (test.slope.z == 0) {
            obstacle.Add<RampCollider>().SetSlope(
                {.length = test.slope.x, .rise = test.slope.y, .width = 20});
            // It begins where the ramp ends and is 100 long: for the gentle ramp z 50 to 150,
            // which holds the end of the run at 120.
            Box("plateau", {0, top / 2, 10 + test.slope.x + 50}, {20, top, 100}).SetParent(obstacle);
        } else {
            obstacle.Add<BoxCollider>().SetSize({20, top, 200});
            obstacle.Get<BoxCollider>()->SetCenter({0, top / 2, 100});
        }
        CharacterController& runner = Runner({0, 0.1f, 0});
        float verticalSpeed = 0;
        Step();
        RunFrames(runner, {0, 0, 2}, 60, verticalSpeed);
        const Vec3 at = runner.node().Position();
        if (test.climbs) {
            EXPECT_NEAR(at.z, 120, 1e-2) << test.what;
            EXPECT_GT(at.y, top) << test.what;
            EXPECT_LT(at.y, top + 2 * runner.skinWidth) << test.what;
            EXPECT_TRUE(runner.isGrounded()) << test.what;
        } else {
            EXPECT_LT(at.z, 10) << test.what;
            EXPECT_LT(at.y, 0.5f) << test.what;
        }
        obstacle.DestroyNow();
        runner.node().DestroyNow();
    }
}

TEST_F(Controller, PushedFarDownAStairItLosesNoForwardTravel) {
    // Ten steps down, each one unit lower and four long, then a floor.
    for (int step = 0; step < 10; ++step) {
        // Step n has its top at -n and covers z 4n to 4n + 4.
        Box("step", {0, -5.0f - step, 4.0f * step + 2}, {20, 10, 4});
    }
    Box("floor", {0, -15, 100}, {20, 10, 120});
    CharacterController& runner = Runner({0, 0.08f, 0});
    Step();
    for (int frame = 1; frame <= 12; ++frame) {
        // The steps block nearly all of the 100 down, and that must not use up the 5 forward.
        runner.Move({0, -100, 5});
        const Vec3 at = runner.node().Position();
        EXPECT_NEAR(at.z, 5.0f * frame, 1e-3) << frame;
        EXPECT_TRUE(runner.isGrounded()) << frame;
        // Never below the step under its middle.
        const float under = at.z < 40 ? -std::floor(at.z / 4) : -10;
        EXPECT_GT(at.y, under) << frame;
    }
    EXPECT_NEAR(runner.node().Position().y, -10 + runner.skinWidth, 1e-3);
}

TEST_F(Controller, ItRollsOverANarrowGapAndFallsIntoAWideOne) {
    Box("before", {0, -1, 10}, {20, 2, 20});
    Box("after narrow gap", {0, -1, 31}, {20, 2, 20});  // A gap of one unit at z 20.
    Box("after wide gap", {0, -1, 61}, {20, 2, 10});    // A gap of fifteen units at z 41.
    Box("pit", {0, -21, 50}, {20, 2, 100});
    CharacterController& runner = Runner({0, 0.1f, 0});
    Step();
    float verticalSpeed = 0;
    float lowest = INFINITY;
    for (int frame = 0; frame < 20; ++frame) {
        // Run singly to check every frame; the 20 frames end at z 40, past the narrow gap and just
        // before the wide one at 41.
        RunFrames(runner, {0, 0, 2}, 1, verticalSpeed);
        lowest = std::min(lowest, runner.node().Position().y);
        EXPECT_TRUE(runner.isGrounded()) << frame;
    }
    EXPECT_GT(lowest, 0);
    RunFrames(runner, {0, 0, 2}, 40, verticalSpeed);
    EXPECT_LT(runner.node().Position().y, -19);
}

TEST_F(ControllerOnFloor, ItPassesThroughTriggersWhichStillHearOfIt) {
    // Its bottom at 0.5 keeps it clear of the floor, which would otherwise be told as a contact
    // too.
    Listening(Box("zone", {0, 4.5f, 20}, {20, 8, 2}, true));
    Box("ceiling", {0, 30, 60}, {20, 2, 20});
    CharacterController& runner = Runner({0, 0.1f, 0});
    Step();
    std::vector<std::string> hit;
    Tracked listener;
    runner.OnControllerColliderHit.Subscribe(
        &listener, [&](const ControllerColliderHit& h) { hit.push_back(h.collider->node().name); });
    for (int frame = 0; frame < 20; ++frame) {
        runner.Move({0, -1, 2});
        Step();
    }
    EXPECT_NEAR(runner.node().Position().z, 40, 1e-3);
    EXPECT_THAT(contacts, ElementsAre("zone enters runner", "zone exits runner"));
    EXPECT_NEAR(runner.velocity().z, 2 / kFrame, 1e-2);

    runner.detectCollisions = false;
    runner.node().SetPosition({0, 0.1f, 20});
    Step();
    EXPECT_EQ(contacts.size(), 2u);
    runner.detectCollisions = true;

    hit.clear();
    runner.node().SetPosition({0, 20, 60});
    EXPECT_TRUE(Any(runner.Move({0, 10, 0}), CollisionFlags::Above));
    // The ceiling's underside is at 29 and the runner is 8 tall, so of the 10 asked only about 1
    // is travelled.
    EXPECT_NEAR(runner.node().Position().y, 29 - 8 - runner.skinWidth, 1e-3);
    EXPECT_THAT(hit, ElementsAre("ceiling"));
}

TEST_F(ControllerOnFloor, ASqueezedCapsuleFitsUnderWhatStopsAFullOne) {
    Box("bar", {0, 6, 20}, {20, 2, 2});
    CharacterController& runner = Runner({0, 0.1f, 0});
    runner.SetHeight(4);
    // Half the height keeps the foot at the origin; with its top at 4 the runner fits under the
    // bar, which starts at 5.
    runner.SetCenter({0, 2, 0});
    float verticalSpeed = 0;
    RunFrames(runner, {0, 0, 1}, 30, verticalSpeed);
    EXPECT_NEAR(runner.node().Position().z, 30, 1e-3);

    runner.SetHeight(8);
    runner.SetCenter({0, 4, 0});
    runner.node().SetPosition({0, 0.1f, 0});
    RunFrames(runner, {0, 0, 1}, 30, verticalSpeed);
    EXPECT_LT(runner.node().Position().z, 19);
}

}  // namespace
}  // namespace engine
