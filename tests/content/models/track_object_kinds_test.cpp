/*
 * Feeds short layout texts through ParseTrackLayout and cities::BuildTrackPiece, then searches the
 * resulting node tree for the objects each line should have produced. Both layout tests call
 * content::Register before they build anything, and both start from the same header text. Good
 * lines are checked by the values that reach the components, bad ones by the LayoutError that is
 * thrown and the line it names. The last test builds no track: it reads the roll barrier's mesh
 * directly and checks vertex colours.
 */
#include <gtest/gtest.h>

#include "content/cities/track_pieces.h"
#include "content/content.h"
#include "content/models/track_object_models.h"
#include "engine/render/mesh.h"
#include "game/world/coin_layouts.h"
#include "game/world/moving_o.h"
#include "game/world/pickups.h"
#include "support/app_test.h"

namespace content::models {
namespace {

using TrackObjectKinds = AppTest;

constexpr const char* kHeader = "piece test\nkind Normal\ncity NewYork\nsubscene 0\nlength 600\nzmin 1\n";

TEST_F(TrackObjectKinds, LayoutLinesBuildTheModelledObjects) {
    content::Register();
    const std::string text = std::string(kHeader) +
                             "coins lane mid z 40 count 8 step 15\n"
                             "coins lane left z 100 y 29 count 3 step 10 arc 20\n"
                             "barrier lane right z 200 type roll\n"
                             "movingtrain lane left z 400 cars 2 speed 1.5 stop 80\n"
                             "key lane mid z 300\n"
                             "bush lane mid z 350\n";
    Node& track = Node::Create("track");
    Node& piece = cities::BuildTrackPiece(track, ParseTrackLayout(text, "test"));
    // The search takes in inactive nodes, so an object is found whether or not the piece has
    // switched it on yet.
    const Ref<CoinLine> row = piece.GetInChildren<CoinLine>(Search::IncludeInactive);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->coinSpacing, 15);
    // Eight coins 15 apart span seven gaps, from 0 to 105, and a ninth would stand at 120. A
    // length strictly between the two holds exactly eight.
    EXPECT_GT(row->length, 7 * 15);
    EXPECT_LT(row->length, 8 * 15);
    const Ref<CoinJumpCurve> arc = piece.GetInChildren<CoinJumpCurve>(Search::IncludeInactive);
    ASSERT_TRUE(arc);
    // The left lane gives x -20, while y 29 and z 100 come straight from the layout line.
    EXPECT_EQ(arc->node().LocalPosition(), Vec3(-20, 29, 100));
    EXPECT_TRUE(piece.FindDeep("blocker_roll"));
    const Ref<MovingTrain> train = piece.GetInChildren<MovingTrain>(Search::IncludeInactive);
    ASSERT_TRUE(train);
    EXPECT_EQ(train->speed, 1.5f);
    // The one word "stop 80" sets two things: that the train stops at all, and at what distance.
    EXPECT_TRUE(train->willStop);
    EXPECT_EQ(train->distanceWhenStop, 80);
    EXPECT_EQ(train->trainCount, 2);
    EXPECT_TRUE(piece.GetInChildren<GemPickup>(Search::IncludeInactive));
    EXPECT_TRUE(piece.FindDeep("bush"));
}

TEST_F(TrackObjectKinds, AValueABuilderCannotUseNamesItsLine) {
    content::Register();
    struct Case {
        const char* line;
        const char* cause;
    };
    for (const Case c : {Case{"barrier lane mid z 10 type fence", "jump, roll or high"},
                         Case{"train lane mid z 10 cars 9", "1 to 4 cars"},
                         Case{"coins lane mid z 10 step 0", "step above 0"}}) {
        SCOPED_TRACE(c.line);
        Node& track = Node::Create("track");
        try {
            cities::BuildTrackPiece(track, ParseTrackLayout(std::string(kHeader) + c.line + "\n", "test"));
            // Reached when the build did not throw, so a bad value that is silently accepted fails
            // the test.
            ADD_FAILURE() << "built";
        } catch (const LayoutError& error) {
            EXPECT_EQ(error.line, 7);
            // Looks for a fragment of the message, so the words around the cause may change
            // freely.
            EXPECT_NE(std::string(error.what()).find(c.cause), std::string::npos) << error.what();
        }
        // Takes away whatever was built before the throw, so the next case starts without it.
        track.DestroyNow();
    }
}

// The run camera passes a few units above a roll barrier's board, and in the last frame before the
// board leaves the view only its top shows, across the bottom of the view: in the dark of the frame
// that top flashed as a band. The faces looking up from the board are pale.
TEST_F(TrackObjectKinds, ARollBarriersBoardHasAPaleTop) {
    const std::shared_ptr<Mesh> mesh = RollBarrierMesh();
    // Half the width less 2 units on each side, which leaves the posts out of the check.
    constexpr float kBetweenPosts = kObstacleWidth / 2 - 2;
    int tops = 0;
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        const Vertex* corners[] = {&mesh->vertices[mesh->indices[i]], &mesh->vertices[mesh->indices[i + 1]],
                                   &mesh->vertices[mesh->indices[i + 2]]};
        const Vec3 middle = (corners[0]->position + corners[1]->position + corners[2]->position) / 3.0f;
        // Keeps a triangle if its first corner's normal points nearly straight up, its middle lies
        // no more than 0.05 below the barrier's top, and it is between the posts.
        if (corners[0]->normal.y < 0.9f || middle.y < kRollBarrierTop - 0.05f ||
            std::abs(middle.x) > kBetweenPosts)
            continue;
        ++tops;
        // The three channels must add up to more than 330, an average above 110: a corner of 120,
        // 110 and 105 makes 335 and passes, while one of 110 each does not.
        for (const Vertex* corner : corners)
            EXPECT_GT(corner->color.r + corner->color.g + corner->color.b, 3 * 110)
                << "a dark top at " << middle.x << ", " << middle.z;
    }
    // Without this, a filter that matched no triangle would let the test pass with nothing
    // checked.
    EXPECT_GT(tops, 0);
}

}  // namespace
}  // namespace content::models
