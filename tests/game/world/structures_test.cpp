/*
 * Checks tunnels, walls and water boards against a runner moving along the track. The objects are
 * built by small functions handed to the instantiating helpers, and contact comes either from
 * RunTo carrying the runner into a trigger box or from a direct call. Results are read back from
 * the component's own fields, or from the ride events a water board sends.
 */
#include <gtest/gtest.h>

#include "game/core/player_info.h"
#include "game/world/tunnel.h"
#include "game/world/wall.h"
#include "game/world/water_board.h"
#include "track_objects_fixture.h"

namespace game {
namespace {

using Structures = TrackObjectsTest;

TEST_F(Structures, ATunnelMeasuresItselfByItsMarkersOrElseItsVolume) {
    Node& marked = Node::Instantiate(
        [](Node& n) {
            auto& box = n.Add<BoxCollider>();
            box.isTrigger = true;
            box.SetSize({60, 40, 300});
            auto& tunnel = n.Add<Tunnel>();
            tunnel.type = Tunnel::TunnelType::Upstair;
            tunnel.start = Ref<Node>(n.AddChild("start", {0, 0, 100}));
            tunnel.end = Ref<Node>(n.AddChild("end", {0, 40, 300}));
        },
        "stair");
    // The markers win over the 300 long box: from 100 to 300 is 200, and a rise of 40 over that
    // gives a slope of 0.2.
    EXPECT_EQ(marked.Get<Tunnel>()->tunnelLength, 200);
    EXPECT_EQ(marked.Get<Tunnel>()->slope, 0.2f);
    Node& bare = Node::Instantiate(
        [](Node& n) {
            auto& box = n.Add<BoxCollider>();
            box.isTrigger = true;
            box.SetSize({60, 40, 300});
            n.Add<Tunnel>().type = Tunnel::TunnelType::None;
        },
        "tunnel");
    EXPECT_EQ(bare.Get<Tunnel>()->tunnelLength, 300);
    EXPECT_EQ(bare.Get<Tunnel>()->slope, 1);
}

TEST_F(Structures, TheRunnerIsInsideATunnelBetweenEnteringAndLeavingIt) {
    Node& node = Node::Instantiate(
        [](Node& n) {
            n.SetPosition({0, 0, 200});
            auto& box = n.Add<BoxCollider>();
            box.isTrigger = true;
            // A box 100 long around z 200 reaches from 150 to 250, so the runs to 140 and 260 end
            // 10 short of it and 10 past it.
            box.SetSize({60, 40, 100});
            n.Add<Tunnel>().type = Tunnel::TunnelType::None;
        },
        "tunnel");
    const Ref<Tunnel> tunnel = node.Get<Tunnel>();
    RunTo(140);
    EXPECT_FALSE(tunnel->inTunnel);
    RunTo(200);
    EXPECT_TRUE(tunnel->inTunnel);
    RunTo(260);
    EXPECT_FALSE(tunnel->inTunnel);
}

TEST_F(Structures, TheWallHintShowsTenTimesACityAndOnlyInTheWallsLane) {
    int hints = 0;
    Node& node = Laid("wall", {-30, 0, 0}, [](Node& n) {
        auto& box = n.Add<BoxCollider>();
        box.isTrigger = true;
        auto& wall = n.Add<Wall>();
        wall.bCollider = box;
        wall.trackIndex = 0;
        wall.displayText = true;
        wall.text = "UI_TOP_TIP_GOOD_JOB";
        wall.cityName = "NewYork";
    });
    const Ref<Wall> wall = node.Get<Wall>();
    wall->cityName = "NewYork";
    Step(3);
    // The runner is in the centre lane: the wall's lane is the left one.
    Activate(node);
    // This contact in the wrong lane shows nothing and must not use up one of the ten hints
    // counted below.
    wall->OnTrigger();
    Step();
    EXPECT_FALSE(wall->hasShowMesh);
    character->ChangeTrack(-1, 0.1f);
    Step(10);
    // The loop below relies on the runner having reached lane 0, hence the hard stop here.
    ASSERT_EQ(character->trackIndex, 0);
    for (int laying = 0; laying < 12; ++laying) {
        Activate(node);
        wall->OnTrigger();
        Step();
        if (wall->hasShowMesh) ++hints;
    }
    EXPECT_EQ(hints, 10);
    // Another city has hints of its own; leaving the lane ends the hint at once.
    wall->cityName = "Paris";
    Activate(node);
    wall->OnTrigger();
    Step();
    EXPECT_TRUE(wall->hasShowMesh);
    character->ChangeTrack(1, 0.1f);
    Step();
    EXPECT_FALSE(wall->Enabled());
}

TEST_F(Structures, AWaterBoardBelongsToTheLaneItFloatsIn) {
    struct Case {
        float x;
        int lane;
    };
    // The bounds belong to the centre lane: exactly 10 to either side is still lane 1, and 10.5 is
    // past it.
    for (const Case c : {Case{-10, 1}, Case{-10.5f, 0}, Case{10, 1}, Case{10.5f, 2}, Case{0, 1}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(WaterBoard::LaneAt(c.x), c.lane);
    }
}

TEST_F(Structures, AWaterBoardCarriesTheRunnerToItsEndOnce) {
    std::vector<std::string> rides;
    WaterBoard::GetOnWaterBoard().Subscribe(
        &spy, [&rides](int lane) { rides.push_back(fmt::format("on {}", lane)); });
    WaterBoard::GetOffWaterBoard().Subscribe(
        &spy, [&rides](int lane) { rides.push_back(fmt::format("off {}", lane)); });
    Node& holder = Node::Create("holder");
    holder.SetPosition({0, 0, 100});
    Node& node = holder.InstantiateChild(
        [](Node& n) {
            n.Add<TrackObject>();
            auto& box = n.Add<BoxCollider>();
            box.isTrigger = true;
            box.SetSize({14, 10, 40});
            // Reaches from z 0 to 40 in the node's own space, so from 100 to 140 on the track with
            // the holder at 100.
            box.SetCenter({0, 5, 20});
            n.AddChild("board", {0, 0, 10});
            auto& board = n.Add<WaterBoard>();
            board.MoveZ = 150;
        },
        "waterBoard");
    const Ref<WaterBoard> board = node.Get<WaterBoard>();
    Activate(node);
    const float start = board->target->Position().z;
    // The runner's own contact is the first touch; later ones start nothing.
    RunTo(90);
    // Touching again during the ride answers yes but sends no second event, as the list of rides
    // shows.
    EXPECT_TRUE(board->BeTouched());
    EXPECT_EQ(rides, (std::vector<std::string>{"on 1"}));
    const float offset = board->offset;
    EXPECT_GT(offset, 0);
    RunTo(150);
    EXPECT_NEAR(board->target->Position().z - character->z, offset, 0.01f);
    // The board stops 150 past its start with the runner trailing it by the offset, so the ride
    // ends at start + 150 - offset; 5 more puts the runner past that.
    RunTo(start + 150 - offset + 5);
    EXPECT_EQ(rides, (std::vector<std::string>{"on 1", "off 1"}));
    EXPECT_FALSE(board->BeTouched());  // Over: only says the ride is no longer running.
}

}  // namespace
}  // namespace game
