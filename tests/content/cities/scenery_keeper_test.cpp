// A city's scenery is built only while the city is in use or about to be: the start city a part of
// a piece a frame from launch, a laid piece at once, another city once a portal to it is laid, and a
// city left behind lets its scenery go.
#include <algorithm>

#include "content/cities/cities.h"
#include "content/cities/scenery_keeper.h"
#include "content/models/track_objects.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/player_info.h"
#include "game/run/game.h"
#include "game/world/city.h"
#include "game/world/track.h"
#include "game/world/track_controller.h"
#include "game/world/track_piece.h"
#include "support/app_test.h"

namespace content::cities {
namespace {

class SceneryKeeping : public AppTest {
protected:
    SceneryKeeping() {
        models::RegisterTrackObjects(Resources::Instance());
        models::RegisterTrackObjectKinds();
        RegisterCities(Resources::Instance());
        PlayerInfo::Instance().SetTutorialStep(1);
        controller = Node::Create("track controller").Add<TrackController>();
        newYork = Resources::Instance().Instantiate("Cities/NewYork");
        paris = Resources::Instance().Instantiate("Cities/Paris");
    }

    static int Built(Node& city) { return city.Get<SceneryKeeper>()->PiecesBuilt(); }
    // The frames that building every piece of the city takes: a part of a piece a frame.
    static int Frames(Node& city) {
        int frames = 0;
        for (const Ref<PieceScenery>& piece : city.GetAllInChildren<PieceScenery>(Search::IncludeInactive))
            frames += std::max(1, SceneryBuild::PartsOf(piece->layout));
        return frames;
    }
    static int Pieces(Node& city) {
        return static_cast<int>(city.GetAllInChildren<PieceScenery>(Search::IncludeInactive).size());
    }
    // The pieces of the sub-scene a run enters the city in, built ahead of its arrival.
    static int EntryPieces(Node& city) {
        return static_cast<int>(
            std::ranges::count_if(city.GetAllInChildren<TrackPiece>(Search::IncludeInactive),
                                  [](const Ref<TrackPiece>& piece) { return piece->subscene == 0; }));
    }
    static bool Dressed(const Node& piece) {
        const Ref<PieceScenery> scenery = piece.Get<PieceScenery>();
        return scenery && scenery->Built() && piece.Find("Scenery");
    }
    // A city built ahead holds far more pieces than a run lays, so a piece's scenery waits for its
    // first drawing packed as the card will take it, holding no vertices of its own.
    static bool WaitsPacked(const Node& piece) {
        int meshes = 0;
        for (int i = 0; i < piece.ChildCount(); ++i) {
            if (piece.Child(i).name != "Scenery") continue;
            for (const Ref<MeshRenderer>& renderer :
                 piece.Child(i).GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
                if (!renderer->mesh || !renderer->mesh->Packed() || !renderer->mesh->vertices.empty())
                    return false;
                ++meshes;
            }
        }
        return meshes > 0;
    }
    Ref<TrackPiece> Piece(Node& city, std::string_view name) {
        const Ref<Node> node = city.Find(name);
        return node ? node->Get<TrackPiece>() : Ref<TrackPiece>{};
    }

    Ref<TrackController> controller;
    Ref<Node> newYork, paris;
};

TEST_F(SceneryKeeping, TheStartCityIsBuiltAPartOfAPieceAFrameAndLaidPiecesAtOnce) {
    ASSERT_GT(Pieces(*newYork), 20);
    EXPECT_EQ(Built(*newYork), 0) << "nothing is dressed with the track";
    controller->Restart();
    controller->LayTrackPieces(0);
    const std::vector<Ref<TrackPiece>> laid = controller->activeTrackPieces;
    ASSERT_GE(laid.size(), 2u);
    Step();
    for (const Ref<TrackPiece>& piece : laid) {
        EXPECT_TRUE(Dressed(piece->node())) << piece->node().name;
        EXPECT_TRUE(WaitsPacked(piece->node())) << piece->node().name;
    }
    EXPECT_EQ(Built(*newYork), static_cast<int>(laid.size())) << "the next is begun, not built";
    const std::vector<Ref<PieceScenery>> all =
        newYork->GetAllInChildren<PieceScenery>(Search::IncludeInactive);
    const auto begun =
        std::ranges::find_if(all, [](const Ref<PieceScenery>& piece) { return piece->Building(); });
    ASSERT_NE(begun, all.end());
    while ((*begun)->Building()) {
        for (int i = 0; i < (*begun)->node().ChildCount(); ++i) {
            const Node& child = (*begun)->node().Child(i);
            EXPECT_FALSE(child.name == "Scenery" && child.ActiveSelf())
                << "hidden until the piece is dressed";
        }
        Step();
    }
    EXPECT_TRUE((*begun)->Built());
    Step(Frames(*newYork));
    EXPECT_EQ(Built(*newYork), Pieces(*newYork));
    EXPECT_EQ(Built(*paris), 0) << "a city nobody is heading for";
}

TEST_F(SceneryKeeping, AnotherCityIsBuiltOnceAPortalToItIsLaidAndLetGoOnceLeft) {
    controller->Restart();
    Step(Frames(*newYork) + 1);
    const Ref<TrackPiece> portal = Piece(*newYork, "portal_paris");
    ASSERT_TRUE(portal);
    controller->activeTrackPieces.push_back(portal);
    Step(Frames(*paris));
    ASSERT_LT(EntryPieces(*paris), Pieces(*paris));
    EXPECT_EQ(Built(*paris), EntryPieces(*paris)) << "the sub-scene the runner arrives in";

    // In Paris, with one of its pieces still laid; then back at the start, where Paris is left.
    controller->activeTrackPieces.clear();
    controller->currentTrack = paris->Get<Track>();
    const Ref<TrackPiece> stillLaid =
        paris->Get<Track>()->CurrentSubScene()->TrackPieces()[TrackPieceType::Normal].front();
    controller->activeTrackPieces.push_back(stillLaid);
    Step(Frames(*paris));
    EXPECT_EQ(Built(*paris), Pieces(*paris)) << "the whole city, once entered";
    controller->currentTrack = newYork->Get<Track>();
    Step(Frames(*newYork));
    EXPECT_EQ(Built(*paris), 1);
    EXPECT_TRUE(Dressed(stillLaid->node()));
    EXPECT_EQ(Built(*newYork), Pieces(*newYork)) << "the start city, let go for its portal, is built again";

    controller->activeTrackPieces.clear();
    Step();
    EXPECT_EQ(Built(*paris), 0);
    EXPECT_FALSE(stillLaid->node().Find("Scenery"));
}

// Once a portal out of the city being run is laid, the run is bound for the next city: the city
// left keeps only what it lays, each piece dressed as it is laid, so that two whole cities are never
// held at a crossing. A run that ends before the portal has its city built again.
TEST_F(SceneryKeeping, ACityBeingLeftKeepsOnlyItsLaidPiecesWhileTheNextIsBuilt) {
    controller->Restart();
    controller->LayTrackPieces(0);
    Step(Frames(*newYork) + 1);
    ASSERT_EQ(Built(*newYork), Pieces(*newYork));
    const Ref<TrackPiece> portal = Piece(*newYork, "portal_paris");
    ASSERT_TRUE(portal);
    controller->activeTrackPieces.push_back(portal);
    const auto laidIn = [&](Node& city) {
        return static_cast<int>(std::ranges::count_if(
            controller->activeTrackPieces,
            [&](const Ref<TrackPiece>& piece) { return piece->node().Parent().Get() == &city; }));
    };
    Step(Frames(*paris));
    EXPECT_EQ(Built(*paris), EntryPieces(*paris)) << "the city ahead";
    EXPECT_EQ(Built(*newYork), laidIn(*newYork)) << "the city being left";
    for (const Ref<TrackPiece>& piece : controller->activeTrackPieces) EXPECT_TRUE(Dressed(piece->node()));

    // The track goes on past the portal until the runner reaches it: what it lays is dressed at once.
    Ref<TrackPiece> after;
    for (const Ref<TrackPiece>& piece : newYork->GetAllInChildren<TrackPiece>(Search::IncludeInactive)) {
        if (!after && !piece->node().Get<PieceScenery>()->Built()) after = piece;
    }
    ASSERT_TRUE(after);
    controller->activeTrackPieces.push_back(after);
    Step();
    EXPECT_TRUE(Dressed(after->node()));
    EXPECT_EQ(Built(*newYork), laidIn(*newYork));

    // The run ends before the portal: the start city is wanted whole again, and Paris is let go.
    controller->Restart();
    Step(Frames(*newYork) + Frames(*paris));
    EXPECT_EQ(Built(*newYork), Pieces(*newYork));
    EXPECT_EQ(Built(*paris), 0);
}

// A run gone on into another city lets the start city's scenery go, and the menu after it has the
// start city built again.
TEST_F(SceneryKeeping, TheStartCityIsLetGoWhileARunIsInAnotherCity) {
    Step(Frames(*newYork) + 1);
    ASSERT_EQ(Built(*newYork), Pieces(*newYork));
    const Ref<Game> game = Node::Create("game").Add<Game>();
    Step();
    game->IsInGame.SetValue(true);
    controller->currentTrack = paris->Get<Track>();
    Step(Frames(*newYork));
    EXPECT_EQ(Built(*newYork), 0);
    EXPECT_EQ(Built(*paris), Pieces(*paris)) << "the city the run is in";

    game->IsInGame.SetValue(false);
    Step(Frames(*newYork) + 1);
    EXPECT_EQ(Built(*newYork), Pieces(*newYork));
}

// Every piece not laid stands beside the station: while a run lays the track, only the laid pieces'
// scenery and beds are drawn, and the start city's first bed, which the menu shows.
TEST_F(SceneryKeeping, OnlyLaidPiecesAreShownWhileARunLaysTheTrack) {
    const auto shown = [](const Node& piece, std::string_view part) {
        const Ref<Node> found = piece.Find(part);
        return found && found->ActiveSelf();
    };
    Step(Frames(*newYork) + 1);
    const std::vector<Ref<PieceScenery>> pieces =
        newYork->GetAllInChildren<PieceScenery>(Search::IncludeInactive);
    const int bedsShown = static_cast<int>(std::ranges::count_if(
        pieces, [&](const Ref<PieceScenery>& piece) { return shown(piece->node(), "TrackBed"); }));
    EXPECT_EQ(bedsShown, 1) << "the menu's rails, and no more";
    EXPECT_TRUE(std::ranges::none_of(
        pieces, [&](const Ref<PieceScenery>& piece) { return shown(piece->node(), "Scenery"); }));

    controller->Restart();
    controller->LayTrackPieces(0);
    Step();
    for (const Ref<TrackPiece>& piece : controller->activeTrackPieces) {
        EXPECT_TRUE(shown(piece->node(), "Scenery")) << piece->node().name;
        EXPECT_TRUE(shown(piece->node(), "TrackBed")) << piece->node().name;
    }
    const Ref<TrackPiece> parisPiece =
        paris->Get<Track>()->CurrentSubScene()->TrackPieces()[TrackPieceType::Normal].front();
    EXPECT_FALSE(shown(parisPiece->node(), "TrackBed"));
    controller->activeTrackPieces.push_back(parisPiece);
    Step();
    EXPECT_TRUE(shown(parisPiece->node(), "TrackBed")) << "shown in the frame it is laid";
    EXPECT_TRUE(shown(parisPiece->node(), "Scenery"));
}

// A piece waits out of sight at a height of its own until it is laid, and again after a run, so that
// the triggers of pieces waiting are not kept touching every other piece's floor.
TEST_F(SceneryKeeping, PiecesWaitingApartTouchNoOtherPiece) {
    const auto piecesMet = [] { return Physics::Stats().overlaps; };
    Step();
    const int waiting = piecesMet();
    // The first piece of each city beside the station, their triggers on their floors: hundreds. All
    // pieces waiting in one place made some 25,000.
    EXPECT_LT(waiting, 1000);

    controller->Restart();
    controller->LayTrackPieces(0);
    Step();
    controller->Restart();
    Step();
    std::vector<float> heights;
    for (const Ref<TrackPiece>& piece : newYork->GetAllInChildren<TrackPiece>(Search::IncludeInactive)) {
        EXPECT_EQ(piece->node().Position().y, piece->parkedY) << piece->node().name;
        heights.push_back(piece->parkedY);
    }
    for (const Ref<TrackPiece>& piece : paris->GetAllInChildren<TrackPiece>(Search::IncludeInactive))
        heights.push_back(piece->parkedY);
    std::ranges::sort(heights);
    EXPECT_EQ(std::ranges::adjacent_find(heights), heights.end()) << "each at a height of its own";
    EXPECT_LE(piecesMet(), waiting);
}

}  // namespace
}  // namespace content::cities
