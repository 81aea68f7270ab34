/*
 * Checks the numbers behind a frame without drawing one: how cameras map points to the screen and
 * back, how a window is letterboxed, which boxes are culled, in what order draws are sorted, and
 * how named values reach the render settings. The camera tests run on the AppTest fixture, since
 * they create nodes and resize the screen; the rest work on values made in the test. Boxes and
 * draw lists are kept small enough to trace by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/culling.h"
#include "engine/render/draw_order.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "support/app_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using CameraMaths = AppTest;

Camera& MakeCamera(Vec3 position, Vec3 forward) {
    Node& node = Node::Create("Camera");
    node.SetPosition(position);
    node.SetRotation(LookRotation(forward));
    return node.Add<Camera>();
}

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraMaths, ScreenPointsGoThereAndBackForBothProjections) {
    Screen::Instance().Resize(540, 960);
    for (const bool orthographic : {false, true}) {
        Camera& camera = MakeCamera({3, 40, 100000}, Normalized(Vec3(0.2f, -0.3f, 1)));
        camera.orthographic = orthographic;
        camera.orthographicSize = 50;
        // This runs from a quarter to three quarters of 540 pixels, x = 135 to 405, so the middle
        // is at 270 and the aspect is 270 / 960.
        camera.viewport = {0.25f, 0, 0.5f, 1};
        for (const Vec3 world : {Vec3(3, 40, 100020), Vec3(-10, 30, 100200), Vec3(20, 0, 100050)}) {
            // The screen point's z carries the distance ahead of the camera; without it the way
            // back to a world point would have no depth.
            const Vec3 screen = camera.WorldToScreenPoint(world);
            ExpectNear(camera.ScreenToWorldPoint(screen), world, 0.05f);
            const Ray ray = camera.ScreenPointToRay(Vec2(screen));
            const Vec3 toPoint = world - ray.origin;
            // Float positions near z = 100,000 are good to about a hundredth of a unit.
            EXPECT_NEAR(glm::length(glm::cross(Normalized(toPoint), ray.direction)), 0, 3e-3f);
        }
        // The point straight ahead lands in the middle of the camera's own rectangle.
        const Vec3 middle =
            camera.WorldToScreenPoint(camera.node().Position() + camera.node().Forward() * 30.0f);
        ExpectNear(middle, {270, 480, 30}, 0.05f);
        EXPECT_FLOAT_EQ(camera.Aspect(), 270.0f / 960.0f);
        camera.node().Destroy();
    }
}

TEST_F(CameraMaths, UpAndRightOnTheWorldAreUpAndRightOnTheScreen) {
    Screen::Instance().Resize(540, 960);
    const Camera& camera = MakeCamera({}, kForward);
    const Vec3 ahead = camera.WorldToViewportPoint({0, 0, 10});
    const Vec3 upRight = camera.WorldToViewportPoint({1, 1, 10});
    EXPECT_GT(upRight.x, ahead.x);
    EXPECT_GT(upRight.y, ahead.y);
    const Vec3 left = camera.WorldToViewportPoint({-1, 0, 10});
    EXPECT_LT(left.x, 0.5f);
}

TEST_F(CameraMaths, TheMainCameraIsTheEnabledOneSoTagged) {
    EXPECT_FALSE(Camera::Main());
    Camera& other = MakeCamera({}, kForward);
    Camera& main = MakeCamera({}, kForward);
    main.node().tag = "MainCamera";
    EXPECT_EQ(Camera::Main().Get(), &main);
    // A disabled camera doesn't count even though it is tagged, and the enabled one without the
    // tag isn't taken in its place.
    main.SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
    other.node().tag = "MainCamera";
    EXPECT_EQ(Camera::Main().Get(), &other);
}

// A tall window is filled only where the interface grows to its height, over 1280 pixels; a shorter
// one keeps the interface's 1280 units, and is letterboxed above and below so that its sides stay on.
TEST(PortraitView, LetterboxesAWideWindowAndFillsATallOne) {
    struct Case {
        int width, height;
        ViewPlacement expected;
    };
    // The 9:16 view is rounded and centred: 1920 x 1080 gives a width of 607.5, so 608, with (1920
    // - 608) / 2 = 656 to its left. At 500 x 1200 the height is 889, and half of the 311 left over
    // is cut to 155. At 1 x 1 the width of 0.56 rounds up to 1, so the view isn't empty.
    for (const Case& c : {Case{540, 960, {0, 0, 540, 960}}, Case{1920, 1080, {656, 0, 608, 1080}},
                          Case{1080, 2400, {0, 0, 1080, 2400}}, Case{600, 1400, {0, 0, 600, 1400}},
                          Case{450, 1000, {0, 100, 450, 800}}, Case{500, 1200, {0, 155, 500, 889}},
                          Case{1, 1, {0, 0, 1, 1}}, Case{9, 17, {0, 0, 9, 16}}}) {
        const ViewPlacement view = PlacePortraitView(c.width, c.height);
        EXPECT_EQ(view.x, c.expected.x) << c.width << "x" << c.height;
        EXPECT_EQ(view.y, c.expected.y) << c.width << "x" << c.height;
        EXPECT_EQ(view.width, c.expected.width) << c.width << "x" << c.height;
        EXPECT_EQ(view.height, c.expected.height) << c.width << "x" << c.height;
    }
}

// A camera at the origin looking along z, 60 degrees high, square, from 1 to 100.
Frustum StraightAhead() {
    return Frustum(glm::perspectiveLH_NO(60 * kDegToRad, 1.0f, 1.0f, 100.0f));
}

TEST(Culling, TheFrustumKeepsWhatTouchesItAndDropsTheRest) {
    struct Case {
        Bounds box;
        bool seen;
    };
    const Frustum frustum = StraightAhead();
    // At 10 ahead the view reaches 10 x tan 30 = 5.77 to each side. The box centred at 6.5 is kept
    // because its near side crosses that, though its centre is outside.
    for (const Case& c : {
             Case{Bounds::Around({0, 0, 10}, Vec3(1)), true},     // Ahead.
             Case{Bounds::Around({0, 0, -10}, Vec3(1)), false},   // Behind.
             Case{Bounds::Around({0, 0, 150}, Vec3(1)), false},   // Past the far plane.
             Case{Bounds::Around({0, 0, 120}, Vec3(50)), true},   // Reaching back over it.
             Case{Bounds::Around({30, 0, 10}, Vec3(1)), false},   // Off to the side.
             Case{Bounds::Around({0, 30, 10}, Vec3(1)), false},   // Above.
             Case{Bounds::Around({6.5f, 0, 10}, Vec3(2)), true},  // Across the edge.
             Case{Bounds::Around({0, 0, 0}, Vec3(400)), true},    // All around the camera.
         }) {
        EXPECT_EQ(frustum.Intersects(c.box), c.seen)
            << c.box.Center().x << "," << c.box.Center().y << "," << c.box.Center().z;
    }
}

TEST(Culling, TheBendMovesFarThingsBeforeTheyAreTested) {
    RenderSettings settings;
    settings.distort = {0, 0.001f};
    settings.distortStart = 20;
    // There is no bend up to the start at 20, then it grows with the square of the rest: at 70,
    // 0.001 x 50 x 50 = 2.5 down.
    EXPECT_EQ(BendOffset(settings, 10).y, 0);
    EXPECT_FLOAT_EQ(BendOffset(settings, 70).y, -2.5f);

    const CullView view{StraightAhead(), kForward, &settings};
    // Above the top of the view when straight, but bent down into it.
    const Bounds high = Bounds::Around({0, 60, 95}, Vec3(2));
    // At z = 95 the view's edge is at 54.8 and the bend is 0.001 x 75 x 75 = 5.6. That brings a
    // centre at 60 down to 54.4, inside, and takes the one at -52 below to -57.6, outside.
    EXPECT_FALSE(StraightAhead().Intersects(high));
    EXPECT_TRUE(view.Sees(high));
    // Ahead in a straight world, but bent away below the view.
    const Bounds low = Bounds::Around({0, -52, 95}, Vec3(2));
    EXPECT_TRUE(StraightAhead().Intersects(low));
    EXPECT_FALSE(view.Sees(low));
    // A long box is widened by the bend of its far end, not its centre.
    const Bounds bent = view.Bent({{-1, 0, 0}, {1, 1, 90}});
    // The far end at 90 drops 0.001 x 70 x 70 = 4.9 while the near end stays, so the top is still
    // 1. The drop at the centre would be just 0.6.
    EXPECT_FLOAT_EQ(bent.min.y, -4.9f);
    EXPECT_FLOAT_EQ(bent.max.y, 1);
}

TEST(Culling, ADistanceLimitCountsFromTheNearestPointOfTheBox) {
    const CullView view{StraightAhead(), kForward, nullptr};
    const Bounds longBox{{-1, -1, 5}, {1, 1, 60}};
    // The long box starts 5 ahead, within the limit of 10, though its centre is at 32.5. A limit
    // of 0 means none, so the box at 30 is dropped with 10 and seen with 0.
    EXPECT_TRUE(view.Sees(longBox, 10));
    EXPECT_FALSE(view.Sees(Bounds::Around({0, 0, 30}, Vec3(2)), 10));
    EXPECT_TRUE(view.Sees(Bounds::Around({0, 0, 30}, Vec3(2)), 0));
    EXPECT_FLOAT_EQ(DistanceTo(Bounds::Around({0, 0, 0}, Vec3(2))), 0);
    EXPECT_FLOAT_EQ(DistanceTo({{3, 4, -1}, {5, 6, 1}}), 5);
}

TEST(DrawOrder, QueuesThenOrderThenBlendedFarFirstAndOpaqueBatchesNearFirst) {
    const Material a, b;
    DrawItem items[] = {
        {.material = &a, .order = 0}, {.material = &b, .order = 0}, {.material = &a, .order = 0},
        {.material = &a, .order = 1}, {.material = &a, .order = 0}, {.material = &a, .order = 0},
    };
    // The values are the item, queue, whether it blends, distance and sequence number. The draws
    // point into items, which must stay in place while they are sorted. Sequence 3 is the nearest
    // of all, at 0, and still comes after 2 and 1, since order outranks distance.
    std::vector<QueuedDraw> draws = {
        {&items[0], 3000, true, 5, 0},  {&items[1], 2000, false, 9, 1}, {&items[2], 2000, false, 1, 2},
        {&items[3], 2000, false, 0, 3}, {&items[4], 3000, true, 50, 4}, {&items[5], 1000, false, 7, 5},
    };
    SortForDrawing(draws);
    std::vector<std::uint32_t> sequence;
    for (const QueuedDraw& draw : draws) sequence.push_back(draw.sequence);
    // The background first; then the geometry, the nearer material first, before the higher order;
    // then the transparent far to near.
    EXPECT_THAT(sequence, ElementsAre(5, 2, 1, 3, 4, 0));
}

TEST(DrawOrder, OpaqueCopiesOfOneMeshStayTogetherPlacedByTheNearest) {
    const Material a, b;
    Mesh coin, wall;
    DrawItem coins{.mesh = &coin, .material = &a}, walls{.mesh = &wall, .material = &b};
    // By distance alone the two meshes would mix: 5, 20, 40, 60, 90. Instead the coins go first
    // for their nearest, 5 against 20, and stay in one run, near to far inside it.
    std::vector<QueuedDraw> draws = {
        {&coins, 2000, false, 40, 0}, {&walls, 2000, false, 20, 1}, {&coins, 2000, false, 5, 2},
        {&walls, 2000, false, 90, 3}, {&coins, 2000, false, 60, 4},
    };
    SortForDrawing(draws);
    std::vector<std::uint32_t> sequence;
    for (const QueuedDraw& draw : draws) sequence.push_back(draw.sequence);
    EXPECT_THAT(sequence, ElementsAre(2, 0, 4, 1, 3));
}

TEST(DrawOrder, EqualDrawsKeepTheOrderTheyWereCollectedIn) {
    const Material material;
    DrawItem item{.material = &material};
    std::vector<QueuedDraw> draws;
    // Sequence numbers go in backwards, so a sort that just left ties as they lay would fail; the
    // number itself has to decide.
    for (std::uint32_t i = 0; i < 20; ++i) draws.push_back({&item, 3000, true, 4, 19 - i});
    SortForDrawing(draws);
    for (std::uint32_t i = 0; i < 20; ++i) EXPECT_EQ(draws[i].sequence, i);
}

TEST(RenderSettingsGlobals, TheNamedValuesReachTheSettings) {
    RenderSettings settings;
    // One vector carries two settings: x and y are the bend, z is where it starts.
    settings.SetGlobalVector("_Distort", {0.001f, 0.002f, 30, 0});
    EXPECT_EQ(settings.distort, Vec2(0.001f, 0.002f));
    EXPECT_EQ(settings.distortStart, 30);
    settings.SetGlobalColor("_SkyGradientTopColor", kCyan);
    EXPECT_EQ(settings.skyTop, kCyan);
    settings.SetGlobalColor("_FogSilhouetteColor", kGrey);
    EXPECT_EQ(settings.GetGlobalColor("_FogSilhouetteColor"), kGrey);
    // A name that was not set gives back the fallback passed in.
    EXPECT_EQ(settings.GetGlobalFloat("_Factor", 7), 7);
}

}  // namespace
}  // namespace engine
