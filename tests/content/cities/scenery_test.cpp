// The dressing of pieces: stretches of merged meshes on both sides from a city's description, the
// same every time, nothing overhead on a flight, and the start city within its triangle budget.
#include "content/cities/scenery.h"
#include "content/cities/cities.h"
#include "content/cities/new_york_scenery.h"
#include "engine/render/mesh_renderer.h"
#include "support/app_test.h"

namespace content::cities {
namespace {

constexpr float kPost = 4;

void Post(const PropSpot& spot) {
    spot.lit.Box({2, 10, 2}, spot.palette.metal, {.at = {0, 5, 0}});
    spot.glow.Box({1, 1, 1}, spot.palette.lamp, {.at = {0, 11, 0}});
}

void Span(const PropSpot& spot) {
    spot.lit.Box({100, 4, 6}, spot.palette.metal, {.at = {0, 70, 0}});
}

class Scenery : public AppTest {
protected:
    Scenery() {
        CityScenery city;
        city.palette.metal = Color::Hex(0x2F7D6D);
        city.palette.lamp = Color::Hex(0xFFE7A0);
        SubSceneScenery& street = city.subScenes[0];
        street.nearRows.push_back({.x = 50, .props = {{Post, kPost}}});
        street.overhead.push_back({Span, 200, 6});
        RegisterCityScenery("Test", std::move(city));
    }

    static TrackLayout Layout(std::string_view kind, float length, int subscene = 0) {
        return ParseTrackLayout(
            fmt::format("piece p\nkind {}\ncity Test\nsubscene {}\nlength {}\n", kind, subscene, length),
            "p");
    }
};

// Spread over frames, a piece's dressing is the one made at once: a part to lay out the props, then
// one for each stretch, each adding its stretch in turn.
TEST_F(Scenery, ADressingMadeInPartsIsTheOneMadeAtOnce) {
    const TrackLayout layout = Layout("Normal", 600);
    Node& whole = Node::Create("whole");
    AddScenery(whole, layout);
    Node& inParts = Node::Create("in parts");
    SceneryBuild build(inParts, layout);
    int parts = 1;
    EXPECT_FALSE(build.Next());
    EXPECT_EQ(inParts.ChildCount(), 0) << "the first part only lays the props out";
    while (!build.Next()) {
        ++parts;
        EXPECT_EQ(inParts.ChildCount(), parts - 1);
    }
    EXPECT_EQ(parts + 1, SceneryBuild::PartsOf(layout));
    EXPECT_TRUE(build.Next()) << "nothing is left";
    ASSERT_EQ(inParts.ChildCount(), whole.ChildCount());
    ASSERT_EQ(build.Stretches().size(), static_cast<std::size_t>(whole.ChildCount()));
    for (int i = 0; i < whole.ChildCount(); ++i) {
        const Node& a = whole.Child(i);
        const Node& b = inParts.Child(i);
        EXPECT_EQ(build.Stretches()[static_cast<std::size_t>(i)].Get(), &b);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.LocalPosition().z, b.LocalPosition().z);
        const auto meshes = [](const Node& stretch) {
            std::vector<int> triangles;
            for (const Ref<MeshRenderer>& renderer : stretch.GetAllInChildren<MeshRenderer>())
                triangles.push_back(renderer->mesh->TriangleCount());
            return triangles;
        };
        EXPECT_EQ(meshes(a), meshes(b)) << "stretch " << i;
    }

    SceneryBuild nothing(Node::Create("elsewhere"), Layout("Normal", 600, 3));
    EXPECT_TRUE(nothing.Next()) << "a sub-scene the city does not describe has no parts";
    EXPECT_EQ(SceneryBuild::PartsOf(Layout("Normal", 600, 3)), 0);
}

TEST_F(Scenery, DressesAPieceInStretchesOnBothSidesTheSameEveryTime) {
    Node& piece = Node::Create("piece");
    const TrackLayout layout = Layout("Normal", 600);
    AddScenery(piece, layout);
    ASSERT_EQ(piece.ChildCount(), 5);  // Four of 125 and the last 100.
    float left = 0, right = 0;
    for (int i = 0; i < piece.ChildCount(); ++i) {
        const Node& stretch = piece.Child(i);
        EXPECT_EQ(stretch.name, "Scenery");
        EXPECT_EQ(stretch.LocalPosition().z, 125.0f * static_cast<float>(i));
        const Ref<MeshRenderer> renderer = stretch.Get<MeshRenderer>();
        ASSERT_TRUE(renderer);
        EXPECT_TRUE(stretch.Find("lamps"));
        const Bounds bounds = renderer->WorldBounds();
        left = std::min(left, bounds.min.x);
        right = std::max(right, bounds.max.x);
        EXPECT_LE(bounds.max.z - bounds.min.z, 125 + kPost);
    }
    EXPECT_LT(left, -49);
    EXPECT_GT(right, 49);
    EXPECT_EQ(SceneryTriangles(layout), SceneryTriangles(Layout("Normal", 600)));
}

TEST_F(Scenery, LeavesOutWhatALayoutsCityOrFlightHasNoRoomFor) {
    // A flight passes where a bridge would stand: the same piece without its overheads.
    EXPECT_LT(SceneryTriangles(Layout("Jetpack", 600)), SceneryTriangles(Layout("Normal", 600)));
    EXPECT_GT(SceneryTriangles(Layout("Jetpack", 600)), 0);
    Node& piece = Node::Create("piece");
    AddScenery(piece, Layout("Normal", 600, 3));  // A sub-scene the city does not describe.
    AddScenery(piece, ParseTrackLayout("piece p\nkind Normal\ncity Nowhere\nlength 300\n", "p"));
    EXPECT_EQ(piece.ChildCount(), 0);
}

// Behind a passage's walls, or a runnable wall on one side, the near row cannot be seen from the
// track: it is left out there, and only there.
TEST_F(Scenery, LeavesOutTheNearRowBehindPassagesAndWalls) {
    const auto with = [](std::string_view objects) {
        return SceneryTriangles(
            ParseTrackLayout(fmt::format("piece p\nkind Normal\ncity Test\nlength 600\n{}", objects), "p"));
    };
    const int open = with("");
    const int tunnel = with("tunnel z 100 length 300\n");
    const int wall = with("wall lane left z 100\n");
    const int walls = with("wall lane left z 100\nwall lane right z 100\n");
    EXPECT_LT(tunnel, open);
    EXPECT_LT(wall, open);
    EXPECT_LT(walls, wall);
    EXPECT_LT(with("stair z 100 length 400\n"), walls);  // Its portal hides the row from its start.
    EXPECT_EQ(with("barrier lane left z 100\n"), open);
}

// What the camera sees of the track: about 1,000 units, the laid stretch ahead and a little behind.
TEST_F(Scenery, EveryCityStaysWithinItsShareOfTheTriangleBudget) {
    constexpr float kInView = 1000;
    constexpr int kShare = 12000;  // Of the 25,000 a frame; trains, coins and the runner take the rest.
    RegisterCities(Resources::Instance());
    for (const char* city : {"NewYork", "Paris", "Bangkok", "Mine"}) {
        const CityScenery* scenery = FindCityScenery(city);
        ASSERT_TRUE(scenery) << city;
        for (const auto& [subscene, dressing] : scenery->subScenes) {
            const TrackLayout layout =
                ParseTrackLayout(fmt::format("piece budget{}\nkind Normal\ncity {}\nsubscene {}\nlength {}\n",
                                             subscene, city, subscene, kInView),
                                 "budget");
            const int triangles = SceneryTriangles(layout);
            EXPECT_GT(triangles, 2000) << city << " sub-scene " << subscene;
            EXPECT_LE(triangles, kShare) << city << " sub-scene " << subscene;
            std::printf("%s sub-scene %d: %d triangles of scenery in %.0f units\n", city, subscene, triangles,
                        kInView);
        }
    }
}

}  // namespace
}  // namespace content::cities
