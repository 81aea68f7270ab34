#include "contact_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Triggers = ContactTest;

TEST_F(Triggers, AnOverlapBeginsAndEndsOnceOnBothNodesBetweenFrames) {
    Node& zone = Listening(Box("zone", {0, 0, 10}, {4, 4, 4}, true));
    Node& mover = Listening(Box("mover", {0, 0, 0}, {1, 1, 1}));
    Step();
    EXPECT_THAT(contacts, IsEmpty());

    mover.SetPosition({0, 0, 9});
    EXPECT_THAT(contacts, IsEmpty());  // Nothing is told in the middle of a frame.
    Step();
    EXPECT_THAT(contacts, ElementsAre("zone enters mover", "mover enters zone"));
    for (const float z : {9.5f, 10.0f, 10.5f}) {
        mover.SetPosition({0, 0, z});
        Step();
    }
    EXPECT_EQ(contacts.size(), 2u);

    mover.SetPosition({0, 0, 20});
    Step();
    EXPECT_THAT(contacts, ElementsAre("zone enters mover", "mover enters zone", "zone exits mover",
                                      "mover exits zone"));
    (void)zone;
}

TEST_F(Triggers, TwoTriggersMeetButTwoSolidsDoNot) {
    Listening(Box("solid a", {0, 0, 0}, {2, 2, 2}));
    Listening(Box("solid b", {0, 0, 1}, {2, 2, 2}));
    Listening(Box("trigger a", {10, 0, 0}, {2, 2, 2}, true));
    Listening(Box("trigger b", {10, 0, 1}, {2, 2, 2}, true));
    Step();
    EXPECT_THAT(contacts, ElementsAre("trigger a enters trigger b", "trigger b enters trigger a"));
}

TEST_F(Triggers, ShapesMeetOnlyWhereTheyReallyTouch) {
    // Bounds overlap in each case, the shapes themselves only in the first of each pair.
    Listening(Box("zone", {0, 0, 0}, {4, 4, 4}, true));
    Node& ball = Node::Create("ball");
    ball.Add<SphereCollider>().SetRadius(1);
    ball.SetPosition({2.8f, 2.8f, 0});  // Beyond the box's edge, though its bounds reach into it.
    Node& turned = Node::Create("turned");
    turned.SetLocalEulerAngles({0, 45, 0});
    turned.Add<BoxCollider>().SetSize({1, 1, 1});
    turned.SetPosition({2.6f, 0, 2.6f});  // Its bounds reach the corner; the box does not.
    Node& pill = Node::Create("pill");
    auto& capsule = pill.Add<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    capsule.SetHeight(6);
    capsule.SetDirection(2);
    pill.SetPosition({2.4f, 0, 4});  // Lying along z, its round end just reaches the box.
    Step();
    EXPECT_THAT(contacts, ElementsAre("zone enters pill"));
}

TEST_F(Triggers, ASwitchedOffColliderRaisesNoExitAndEntersAgainWhenBack) {
    Listening(Box("zone", {0, 0, 0}, {4, 4, 4}, true));
    Node& mover = Listening(Box("mover", {0, 0, 0}, {1, 1, 1}));
    Step();
    contacts.clear();

    mover.Get<BoxCollider>()->SetEnabled(false);
    Step();
    mover.Get<BoxCollider>()->SetEnabled(true);
    Step();
    EXPECT_THAT(contacts, ElementsAre("zone enters mover", "mover enters zone"));

    contacts.clear();
    mover.SetActive(false);
    Step();
    mover.SetActive(true);
    Step();
    mover.Destroy();
    Step(2);
    EXPECT_THAT(contacts, ElementsAre("zone enters mover", "mover enters zone"));
}

TEST_F(Triggers, ADisabledListenerStillHears) {
    Node& zone = Listening(Box("zone", {0, 0, 0}, {4, 4, 4}, true));
    zone.Get<ContactLog>()->SetEnabled(false);
    Box("mover", {0, 0, 0}, {1, 1, 1});
    Step();
    EXPECT_THAT(contacts, ElementsAre("zone enters mover"));
}

TEST_F(Triggers, ListenersMayDestroySwitchOffOrMoveWhatTheyAreToldOf) {
    // Three triggers are entered in one step; each reacts differently in its enter callback.
    Node& doomed = Listening(Box("doomed", {0, 0, 0}, {2, 2, 2}, true));
    Node& shy = Listening(Box("shy", {0, 0, 3}, {2, 2, 2}, true));
    Node& pushy = Listening(Box("pushy", {0, 0, 6}, {2, 2, 2}, true));
    doomed.Get<ContactLog>()->onEnter = [&](Collider&) { doomed.DestroyNow(); };
    shy.Get<ContactLog>()->onEnter = [&](Collider&) { shy.Get<BoxCollider>()->SetEnabled(false); };
    Node& bar = Listening(Box("bar", {0, 10, 3}, {1, 1, 10}));
    pushy.Get<ContactLog>()->onEnter = [&](Collider& other) { other.node().SetPosition({0, 20, 3}); };
    Step();
    bar.SetPosition({0, 0, 3});
    Step();
    // The doomed trigger and the shy one are gone before the bar hears of them; the pushy one lets
    // it hear, and it leaves in the next step.
    EXPECT_THAT(contacts,
                ElementsAre("doomed enters bar", "shy enters bar", "pushy enters bar", "bar enters pushy"));
    Step();
    EXPECT_THAT(contacts.back(), "bar exits pushy");
    EXPECT_EQ(contacts.size(), 6u);
    Step(3);
    EXPECT_EQ(contacts.size(), 6u);
}

TEST_F(Triggers, AFastMoverSweepsThroughThinTriggersButATeleportDoesNot) {
    constexpr float kFlight = 7.3f;  // Units a frame.
    for (int i = 0; i < 4; ++i) {
        Listening(Box("gate " + std::to_string(i), {0, 0, 20 + 3.7f * i}, {10, 10, 0.1f}, true));
    }
    Node& flyer = Node::Create("flyer");
    flyer.Add<SphereCollider>().SetRadius(0.25f);
    Step();
    for (int frame = 0; frame < 8; ++frame) {
        flyer.SetPosition(flyer.Position() + Vec3(0, 0, kFlight));
        Step();
    }
    // Each frame tells what the way since the last one crossed: exits first, then entries.
    EXPECT_THAT(contacts, ElementsAre("gate 0 enters flyer", "gate 0 exits flyer", "gate 1 enters flyer",
                                      "gate 2 enters flyer", "gate 1 exits flyer", "gate 2 exits flyer",
                                      "gate 3 enters flyer", "gate 3 exits flyer"));

    contacts.clear();
    flyer.SetPosition({0, 0, 0});
    Physics::Teleported(flyer);
    Step(2);
    EXPECT_THAT(contacts, IsEmpty());
}

TEST_F(Triggers, AListenerCanTellWhereTheTwoFirstMet) {
    Node& wall = Box("wall", {0, 5, 50}, {10, 10, 20});
    Node& mover = Listening(Box("mover", {0, 5, 30}, {2, 2, 2}, true));
    Collider& moving = *mover.Get<BoxCollider>();
    Bounds met{};
    mover.Get<ContactLog>()->onEnter = [&](Collider& other) {
        met = moving.bounds().AtFirstTouch(moving.lastMotion() - other.lastMotion(), other.bounds());
    };
    Step();
    struct Case {
        const char* name;
        Vec3 from, step;
        float metMaxZ, metMinX;
    };
    const Case cases[] = {
        // Head on: however deep the frame carried it, it met the front face.
        {"short step", {0, 5, 37}, {0, 0, 2.5f}, 40, -1},
        {"long step", {0, 5, 36}, {0, 0, 7}, 40, -1},
        // From the side, alongside the wall: it met the side face, well past the front.
        {"side", {-9, 5, 45}, {6, 0, 1}, 46.5f, -7},
    };
    for (const Case& c : cases) {
        mover.SetPosition(c.from);
        Physics::Teleported(mover);
        Step();
        mover.SetPosition(c.from + c.step);
        Step();
        EXPECT_NEAR(met.max.z, c.metMaxZ, 1e-3f) << c.name;
        EXPECT_NEAR(met.min.x, c.metMinX, 1e-3f) << c.name;
        EXPECT_EQ(moving.lastMotion(), c.step) << c.name;
        mover.SetPosition({0, 5, 0});
        Physics::Teleported(mover);
        Step();
    }
    EXPECT_EQ(wall.Get<BoxCollider>()->lastMotion(), Vec3{}) << "it stood still";
}

TEST_F(Triggers, TwoFastMoversMeetWhereTheirPathsCross) {
    Node& across = Listening(Node::Create("across"));
    across.Add<SphereCollider>().isTrigger = true;
    across.SetPosition({-10, 0, 0});
    Node& along = Node::Create("along");
    along.Add<SphereCollider>();
    along.SetPosition({0, 0, -10});
    Step();
    across.SetPosition({10, 0, 0});
    along.SetPosition({0, 0, 10});
    Step();
    EXPECT_THAT(contacts, ElementsAre("across enters along"));
}

TEST_F(Triggers, LayersThatDoNotMeetRaiseNothing) {
    Listening(Box("zone", {0, 0, 0}, {4, 4, 4}, true)).layer = 8;
    Box("mover", {0, 0, 0}, {1, 1, 1}).layer = 9;
    Physics::IgnoreLayerCollision(8, 9);
    Step();
    EXPECT_THAT(contacts, IsEmpty());
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
}

TEST_F(Triggers, ABodyDoesNotTouchItself) {
    Node& runner = Listening(Box("runner", {0, 0, 0}, {2, 2, 2}, true));
    Listening(runner.AddChild("hit box")).Add<BoxCollider>();
    Step();
    EXPECT_THAT(contacts, IsEmpty());
}

TEST_F(Triggers, ASecondRunRepeatsTheFirst) {
    const auto run = [this] {
        contacts.clear();
        Box("floor", {0, -1, 300}, {60, 2, 800});
        Node& ramp = Node::Create("ramp");
        ramp.SetPosition({0, 0, 100});
        ramp.Add<RampCollider>().SetSlope({.length = 40, .rise = 10, .width = 60});
        Box("deck", {0, 5, 190}, {60, 10, 100});
        for (int i = 0; i < 30; ++i) {
            const Vec3 at(static_cast<float>(i % 3) * 4 - 4, 3, 12.0f * static_cast<float>(i));
            Listening(Box("coin " + std::to_string(i), at, {2, 2, 2}, true));
        }
        CharacterController& runner = Runner({0, 0.1f, 0});
        Node& hit = Listening(runner.node().AddChild("hit capsule"));
        hit.Add<CapsuleCollider>().isTrigger = true;
        hit.Get<CapsuleCollider>()->SetCenter({0, 4, 0});

        RandomSource random(7);
        float verticalSpeed = 0;
        for (int frame = 0; frame < 70; ++frame) {
            verticalSpeed -= 500 * Time::Delta();
            runner.Move({random.Range(-1.0f, 1.0f), verticalSpeed * Time::Delta(), 3});
            if (runner.isGrounded() && verticalSpeed < 0) verticalSpeed = 0;
            Step();
            const Vec3 at = runner.node().Position();
            contacts.push_back(fmt::format("{} {} {}", at.x, at.y, at.z));
        }
        return contacts;
    };
    const std::vector<std::string> first = run();
    EXPECT_TRUE(std::ranges::any_of(
        first, [](const std::string& line) { return line == "hit capsule enters coin 1"; }));
    EXPECT_GT(std::stof(first.back().substr(first.back().find(' ') + 1)), 10);  // Up the ramp, on the deck.
    Relaunch();
    EXPECT_EQ(run(), first);
}

// Triggers that lie on the floor stay in touch with it frame after frame without being tested
// again, and the one that moves off it still leaves.
TEST_F(Triggers, StillOverlapsAreKeptUntestedUntilOneSideMoves) {
    Box("floor", {0, -1, 0}, {200, 2, 200});
    std::vector<Node*> zones;
    for (int i = 0; i < 20; ++i)
        zones.push_back(&Listening(Box("zone", {static_cast<float>(i) * 8 - 80, 0, 0}, {4, 4, 4}, true)));
    Step();
    EXPECT_EQ(contacts.size(), 20u);
    contacts.clear();
    Step();
    EXPECT_EQ(Physics::Stats().overlaps, 20);
    EXPECT_EQ(Physics::Stats().shapeTests, 0) << "nothing moved";
    EXPECT_THAT(contacts, IsEmpty());

    zones.front()->SetPosition({-80, 10, 0});
    Step();
    EXPECT_THAT(contacts, ElementsAre("zone exits floor"));
    EXPECT_EQ(Physics::Stats().overlaps, 19);
}

// A scene coming in starts many overlaps in one frame, beside ones already going on: they are told
// in order, and each one's end is still found from either of its colliders.
TEST_F(Triggers, ManyOverlapsBeginningTogetherJoinThoseGoingOn) {
    Listening(Box("low", {0, -1, 0}, {400, 2, 400}));
    std::vector<Node*> zones;
    for (int i = 0; i < 30; ++i)
        zones.push_back(&Listening(Box("zone", {static_cast<float>(i) * 8 - 120, 0, 0}, {4, 4, 4}, true)));
    Step();
    EXPECT_EQ(Physics::Stats().overlaps, 30);
    Listening(Box("high", {0, 1.5f, 0}, {400, 2, 400}));
    contacts.clear();
    Step();
    EXPECT_EQ(Physics::Stats().overlaps, 60);
    ASSERT_EQ(contacts.size(), 60u);
    EXPECT_EQ(contacts.front(), "zone enters high");

    contacts.clear();
    zones[17]->SetPosition({-120 + 17 * 8, 40, 0});
    zones[3]->SetPosition({-120 + 3 * 8, 40, 0});
    Step();
    EXPECT_EQ(std::ranges::count(contacts, "zone exits low"), 2);
    EXPECT_EQ(std::ranges::count(contacts, "zone exits high"), 2);
    EXPECT_EQ(Physics::Stats().overlaps, 56);
    zones[17]->SetPosition({-120 + 17 * 8, 0, 0});
    contacts.clear();
    Step();
    EXPECT_EQ(contacts.size(), 4u);
    EXPECT_EQ(Physics::Stats().overlaps, 58);
}

// A piece laid moves off the floors of every piece waiting where it was built, so many overlaps end in
// one frame: each is told once, and those going on are still found from either of their colliders.
TEST_F(Triggers, ManyOverlapsEndingTogetherLeaveTheOthersWhole) {
    Listening(Box("low", {0, -1, 0}, {400, 2, 400}));
    Node& high = Listening(Box("high", {0, 1.5f, 0}, {400, 2, 400}));
    std::vector<Node*> zones;
    for (int i = 0; i < 30; ++i)
        zones.push_back(&Listening(Box("zone", {static_cast<float>(i) * 8 - 120, 0, 0}, {4, 4, 4}, true)));
    Step();
    ASSERT_EQ(Physics::Stats().overlaps, 60);

    contacts.clear();
    high.SetPosition({0, 500, 0});
    Step();
    EXPECT_EQ(std::ranges::count(contacts, "zone exits high"), 30);
    EXPECT_EQ(std::ranges::count(contacts, "high exits zone"), 30);
    EXPECT_EQ(contacts.size(), 60u);
    EXPECT_EQ(Physics::Stats().overlaps, 30);

    contacts.clear();
    zones[5]->SetPosition({-120 + 5 * 8, 40, 0});
    Step();
    EXPECT_THAT(contacts, UnorderedElementsAre("zone exits low", "low exits zone"));
    high.SetPosition({0, 1.5f, 0});
    contacts.clear();
    Step();
    EXPECT_EQ(std::ranges::count(contacts, "zone enters high"), 29);
    EXPECT_EQ(Physics::Stats().overlaps, 58);

    contacts.clear();
    zones[9]->SetPosition({-120 + 9 * 8, 40, 0});
    Step();
    EXPECT_EQ(std::ranges::count(contacts, "zone exits low"), 1);
    EXPECT_EQ(std::ranges::count(contacts, "zone exits high"), 1);
    EXPECT_EQ(Physics::Stats().overlaps, 56);
}

// The pieces of a city waiting to be laid are parked one below another over the same ground, and
// come in together: each trigger meets its own piece's floor, one too large for the grid's cells,
// and the work of finding that grows with the pieces, not with the pieces times the pieces.
TEST_F(Triggers, PiecesParkedOneBelowAnotherComeInWithoutLookingAtEachOther) {
    const auto comeIn = [this](int pieces) {
        Node& city = Node::Create("city");
        for (int piece = 0; piece < pieces; ++piece) {
            const float y = -1000 - 250 * static_cast<float>(piece);
            Box("floor", {0, y - 1, 300}, {80, 2, 600}).SetParent(city);
            for (int zone = 0; zone < 10; ++zone)
                Listening(Box("zone", {0, y + 1, 15 + 30 * static_cast<float>(zone)}, {4, 4, 4}, true))
                    .SetParent(city);
        }
        contacts.clear();
        Step();
        EXPECT_EQ(Physics::Stats().overlaps, 10 * pieces);
        EXPECT_EQ(std::ranges::count(contacts, "zone enters floor"), 10 * pieces);
        const int compared = Physics::Stats().compared;
        city.DestroyNow();
        Step();
        return compared;
    };
    const int one = comeIn(1);
    EXPECT_GT(one, 0);
    // A piece parked across the edge of a band shares it with the next: a little more than forty.
    EXPECT_LE(comeIn(40), 60 * one);
}

}  // namespace
}  // namespace engine
