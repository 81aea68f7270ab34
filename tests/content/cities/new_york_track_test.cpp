// The start city's authored track: every layout builds, the city has the pieces a run needs, and it
// can be laid for a long run.
#include <set>

#include "content/cities/cities.h"
#include "content/cities/track_pieces.h"
#include "content/models/track_objects.h"
#include "game/core/player_info.h"
#include "game/run/tutorial.h"
#include "game/world/chest_pickup.h"
#include "game/world/city.h"
#include "game/world/spawn_upgrade.h"
#include "game/world/track.h"
#include "game/world/track_controller.h"
#include "support/app_test.h"

namespace content::cities {
namespace {

class NewYorkTrack : public AppTest {
protected:
    NewYorkTrack() {
        // The modelled objects, as the game registers them, before the cities that place them.
        models::RegisterTrackObjects(Resources::Instance());
        models::RegisterTrackObjectKinds();
        RegisterCities(Resources::Instance());
        controller = Node::Create("track controller").Add<TrackController>();
        Resources::Instance().Instantiate("Cities/NewYork");
        track = Scene::Current().Top().GetInChildren<Track>();
    }

    std::vector<Ref<TrackPiece>> Pieces(TrackPieceType type) const {
        return track->CurrentSubScene()->TrackPieces()[type];
    }

    float Length(TrackPieceType type) const {
        float total = 0;
        for (const Ref<TrackPiece>& piece : Pieces(type)) total += piece->zSize;
        return total;
    }

    Ref<TrackController> controller;
    Ref<Track> track;
};

TEST_F(NewYorkTrack, EveryLayoutBuildsAndTheCityHasWhatARunNeeds) {
    EXPECT_FALSE(Logged("Tracks/NewYork"));
    ASSERT_TRUE(track);
    ASSERT_TRUE(track->city);
    EXPECT_EQ(track->city->order, 0);

    // The way in: zMinimum 0, gone after the first piece; every other normal piece comes later.
    int entries = 0;
    float longest = 0;
    for (const Ref<TrackPiece>& piece : Pieces(TrackPieceType::Normal)) {
        if (piece->zMinimum == 0) {
            ++entries;
            EXPECT_GE(piece->zSize, 500);
            EXPECT_EQ(piece->zMaximum, 1);
        } else {
            EXPECT_GE(piece->zMinimum, 1);
            EXPECT_FALSE(piece->zMaximumActive) << piece->node().name;
            longest = std::max(longest, piece->zSize);
        }
    }
    EXPECT_EQ(entries, 1);
    // A piece is laid once at a time: the rest must cover what is kept laid.
    EXPECT_GT(Length(TrackPieceType::Normal) - 600, track->aheadDistance + track->cleanUpDistance + longest);

    ASSERT_EQ(Pieces(TrackPieceType::Tutorial).size(), 1u);
    const TrackPiece& tutorial = *Pieces(TrackPieceType::Tutorial)[0];
    EXPECT_GE(tutorial.CheckPoints.size(), 3u);
    // The last lesson ends the tutorial and lets the board be used, or it stays barred all run.
    const std::vector<Ref<Tutorial>> lessons =
        tutorial.node().GetAllInChildren<Tutorial>(Search::IncludeInactive);
    ASSERT_GE(lessons.size(), 4u);
    int ends = 0;
    for (const Ref<Tutorial>& lesson : lessons) {
        if (!lesson->endTutorial) continue;
        ++ends;
        EXPECT_TRUE(lesson->allowHelmet);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Pieces(TrackPieceType::Jetpacklanding).size(), 1u);
    EXPECT_GE(Length(TrackPieceType::Jetpack), 440 * (1.5f + 20));
    for (const Ref<TrackPiece>& chest : Pieces(TrackPieceType::Chest)) {
        EXPECT_EQ(chest->node().GetAllInChildren<ChestPickup>(Search::IncludeInactive).size(), 1u);
    }
    EXPECT_FALSE(Pieces(TrackPieceType::Chest).empty());
}

TEST_F(NewYorkTrack, LaysARunFromTheEntryPieceOnWithoutFaults) {
    PlayerInfo::Instance().SetTutorialStep(1);
    SpawnUpgradeManager::Instance().Restart();
    controller->Restart();
    controller->ResetALLtrack();
    controller->LayTrackPieces(0);
    EXPECT_EQ(controller->activeTrackPieces.front()->node().name, "entry");
    std::set<std::string> seen;
    for (float z = 0; z < 30000; z += 4) {
        controller->LayTrackPieces(z);
        for (const Ref<TrackPiece>& piece : controller->activeTrackPieces) seen.insert(piece->node().name);
        if (static_cast<int>(z) % 16 == 0) Step();
    }
    EXPECT_TRUE(seen.contains("chest"));
    EXPECT_GE(seen.size(), 8u);
    EXPECT_EQ(controller->nextChestIndex, 3);
}

TEST_F(NewYorkTrack, AModelledObjectTakesTheStandInsPlace) {
    Resources::Instance().AddTemplate("Objects/RollBarrier", [](Node& root) { root.AddChild("modelled"); });
    Node& scratch = Node::Create("scratch");
    BuildTrackPiece(scratch,
                    ParseTrackLayout("piece a\nkind Normal\nlength 100\n"
                                     "barrier lane left z 40 type roll\nbarrier lane mid z 50 type jump\n",
                                     "X"));
    const Node& piece = scratch.Child(0);
    ASSERT_EQ(piece.ChildCount(), 4);  // The two objects, then the bed and its floor.
    EXPECT_TRUE(piece.Find("TrackBed") && piece.Find("Floor"));
    EXPECT_TRUE(piece.Child(0).Find("modelled"));
    EXPECT_EQ(piece.Child(0).LocalPosition(), Vec3(-20, 0, 40));
    EXPECT_TRUE(piece.Child(1).Find("blocker_jump"));
}

TEST_F(NewYorkTrack, ABrokenLayoutIsLeftOutWithItsFileLineAndCause) {
    Node& scratch = Node::Create("scratch");
    const LayoutError error = [&] {
        try {
            BuildTrackPiece(
                scratch, ParseTrackLayout("piece a\nkind Normal\nlength 100\n\nrocket lane mid z 5\n", "X"));
        } catch (const LayoutError& caught) {
            return caught;
        }
        return LayoutError("", 0, "");
    }();
    EXPECT_STREQ(error.what(), "X:5: no object is called \"rocket\"");
    Step();
    EXPECT_EQ(scratch.ChildCount(), 0);
}

}  // namespace
}  // namespace content::cities
