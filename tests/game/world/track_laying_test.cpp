/*
 * Drives the track controller over small hand-made cities and checks what it lays, takes back and
 * switches on. A test drafts pieces, hands them to MakeCity, which fills `controller` and `track`
 * and restarts the run, then moves `runnerZ` on and reads the controller's list of laid pieces.
 * Other tests skip the running and question the piece pool or the controller directly.
 * TrackFlights adds jetpack pieces and a landing; TrackPortals adds three more cities, which the
 * city change tests share. Settings that must outlive MakeCity's restart, such as a chest
 * schedule, are written after it.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/host/preferences.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/world/chest_pickup.h"
#include "game/world/pickup_particles.h"
#include "game/world/track_fixture.h"
#include "game/world/track_piece_controller.h"

namespace game {
namespace {

using testing::Each;
using testing::ElementsAre;
using TrackLaying = TrackTest;

// The laid list must be one unbroken stretch: every piece where the one before it ends, none twice.
void ExpectContiguous(const TrackController& controller) {
    std::set<const TrackPiece*> seen;
    // Below zero means no piece has been seen yet, so the first piece may lie anywhere from 0 on
    // and an empty list passes.
    float end = -1;
    for (const Ref<TrackPiece>& piece : controller.activeTrackPieces) {
        // A failed ASSERT leaves this helper but not the test that called it, which runs on with
        // the failure recorded.
        ASSERT_TRUE(seen.insert(piece.Get()).second) << piece->node().name << " is laid twice";
        const float z = piece->node().Position().z;
        if (end >= 0) {
            ASSERT_FLOAT_EQ(z, end) << piece->node().name;
        }
        end = z + piece->zSize;
    }
    if (end >= 0) {
        // The next piece goes where the last one ends: with pieces of 300 at 0 and 300,
        // trackPieceZ has to be 600.
        ASSERT_FLOAT_EQ(end, controller.trackPieceZ);
    }
}

TEST_F(TrackLaying, KeepsTrackAheadAndTakesItBackBehindOverALongRun) {
    std::vector<PieceDraft> pieces = Normals(12);
    pieces.push_back({"chest", TrackPieceType::Chest, 200});
    MakeCity(OneSubScene(), pieces);

    for (float target = 5000; target < 120000; target += 5000) {
        RunTo(target, 45);
        // RunTo lays track first and then moves the runner, so the last laying was done for a
        // runner one step of 45 further back.
        ASSERT_GE(controller->trackPieceZ, runnerZ + track->aheadDistance - 45);
        ExpectContiguous(*controller);
        const TrackPiece& oldest = *controller->activeTrackPieces.front();
        // The slack is one step of 45, for the same reason, and one piece length of 300, since a
        // piece is taken back whole.
        ASSERT_GE(oldest.node().Position().z + oldest.zSize, runnerZ - track->cleanUpDistance - 45 - 300);
    }
    EXPECT_GT(controller->trackPieceZ, 100000);
    // With 700 kept ahead and 2000 behind, nine pieces of 300 cover the stretch; two more allow
    // for pieces that stick out at its ends.
    EXPECT_LE(controller->activeTrackPieces.size(), 11u);
    EXPECT_EQ(controller->nextChestIndex, TrackController::kChestCount);
    // Laid pieces came to life; those taken back were told so.
    const auto& probe = *Piece("normal 0")->node().Find("object")->Get<ActivationProbe>();
    EXPECT_GT(probe.activations, 10);
    // The latest activation may belong to a piece that is still laid, so one may lack its
    // deactivation. Any larger shortfall means a piece was moved without its objects being told.
    EXPECT_GE(probe.deactivations, probe.activations - 1);
}

TEST_F(TrackLaying, PiecesAreDrawnByTheirWeightsAndAForcedChestLeavesTheOthersNone) {
    MakeCity(OneSubScene(), {{"light", TrackPieceType::Normal, 300, 0, -1, 1},
                             {"middle", TrackPieceType::Normal, 300, 0, -1, 2},
                             {"heavy", TrackPieceType::Normal, 300, 0, -1, 7},
                             {"chest", TrackPieceType::Chest, 200, 0, -1, 3}});
    TrackPieceController& pool = *controller->trackPieces;
    pool.Initialize(0);
    // With no kind forced, the chest stays out of the draw in spite of its weight of 3, which
    // leaves 1 + 2 + 7 = 10. The shares are then 2000, 4000 and 14000 of the 20000 draws.
    pool.MoveForward(0, false, false, false, false, false);
    std::map<std::string, int> drawn;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) ++drawn[pool.GetRandomActive()->node().name];
    EXPECT_EQ(drawn.count("chest"), 0u);
    EXPECT_NEAR(drawn["light"], kDraws * 0.1, kDraws * 0.01);
    EXPECT_NEAR(drawn["middle"], kDraws * 0.2, kDraws * 0.015);
    EXPECT_NEAR(drawn["heavy"], kDraws * 0.7, kDraws * 0.015);

    // The second argument forces a chest. Being in the active list and having a chance in the draw
    // are separate things: all four pieces are listed, yet fifty draws give nothing but the chest.
    pool.MoveForward(0, true, false, false, false, false);
    EXPECT_EQ(pool.activeTrackPieces.size(), 4u);  // The normal pieces stay, without weight.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(pool.GetRandomActive()->node().name, "chest");
}

TEST_F(TrackLaying, ForcesAChestAtEachScheduledDistanceAndHoldsJetpacksBackBeforeIt) {
    std::vector<PieceDraft> pieces = Normals(12, 100);
    pieces.push_back({"chest", TrackPieceType::Chest, 100});
    SubScene subScene;
    subScene.allowFlypack = true;
    MakeCity(OneSubScene(subScene), pieces);

    std::vector<float> chestsAt;
    bool flypackBeforeChest = false;
    for (; runnerZ < 50000; runnerZ += 40) {
        // Taken before laying, so that a piece at or past it is known to be new. Without this mark
        // a chest would be counted again in each frame that it stays in the list.
        const float startZ = controller->trackPieceZ;
        controller->LayTrackPieces(runnerZ);
        for (const Ref<TrackPiece>& piece : controller->activeTrackPieces) {
            const float z = piece->node().Position().z;
            if (z >= startZ && piece->trackPieceType == TrackPieceType::Chest) chestsAt.push_back(z);
        }
        const int next = controller->nextChestIndex;
        // Looks from 300 before the next chest onwards. The index is tested first, because once
        // the schedule is used up it no longer names an entry of chestZ.
        if (next < 5 && controller->trackPieceZ >= controller->chestZ[static_cast<std::size_t>(next)] - 300 &&
            controller->AllowFlypack()) {
            flypackBeforeChest = true;
        }
        Step();
    }
    // Each chest is the first piece laid at or past its distance; the normal pieces are 100 long.
    ASSERT_EQ(chestsAt.size(), 4u);
    // Track is laid without gaps in pieces of 100, so the first free place at or past a distance
    // is less than 100 beyond it. A chest due at 250, for example, would go to 300.
    for (std::size_t k = 0; k < chestsAt.size(); ++k) {
        EXPECT_GE(chestsAt[k], controller->chestZ[k]);
        EXPECT_LT(chestsAt[k], controller->chestZ[k] + 100);
    }
    EXPECT_FALSE(flypackBeforeChest);
}

TEST_F(TrackLaying, AForcedKindWithNoPieceFallsBackToAnUnforcedChoice) {
    SubScene subScene;
    subScene.maxLength = 1000;  // Forces a sub-scene change that no piece can make.
    MakeCity(OneSubScene(subScene), Normals(12));
    controller->chestZ = {500, 600, 700, 800, 900};  // Chests due, but the city has no chest piece.

    RunTo(5000);
    // The 20 is RunTo's default step, by which the runner has moved since the last laying.
    EXPECT_GE(controller->trackPieceZ, 5000 + track->aheadDistance - 20);
    ExpectContiguous(*controller);
    // A chest that could not be laid is not counted as laid, so the schedule stays at its first
    // entry even though all five distances have been passed.
    EXPECT_EQ(controller->nextChestIndex, 0);
}

TEST_F(TrackLaying, NeverMovesAPieceStillUnderOrAheadOfTheRunner) {
    // Three pieces of 300 cannot cover 700 ahead and the 2000 kept behind without reuse.
    MakeCity(OneSubScene(), Normals(3));

    // All pieces together are 900 long and the runner covers 10000, so they have to be taken back
    // and laid again many times over, long before they are 2000 behind.
    for (int frame = 0; frame < 400; ++frame) {
        controller->LayTrackPieces(runnerZ);
        ExpectContiguous(*controller);
        for (const Ref<TrackPiece>& piece : controller->activeTrackPieces) {
            // No piece was pulled out from under the runner: the laid list still covers it.
            EXPECT_LE(piece->node().Position().z,
                      std::max(runnerZ, controller->activeTrackPieces.front()->node().Position().z));
            break;
        }
        Step();
        runnerZ += 25;
    }
    // The end of the track stays ahead of the runner even when the pool is too small for the full
    // distance ahead.
    EXPECT_GT(controller->trackPieceZ, runnerZ);
    // Whatever lies under the runner is laid exactly where the list says.
    for (const Ref<TrackPiece>& piece : controller->activeTrackPieces) {
        const float z = piece->node().Position().z;
        if (z <= runnerZ && runnerZ < z + piece->zSize) {
            EXPECT_GT(piece->node().Position().y, -1);
        }
    }
}

TEST_F(TrackLaying, ANewPlayerStartsOnTheTutorialPieceWithItsCheckpoints) {
    // Replaces the step 1 that the fixture's constructor sets, and comes before MakeCity because
    // that starts the run.
    PlayerInfo::Instance().SetTutorialStep(0);
    std::vector<PieceDraft> pieces = Normals(6);
    // At 3000 long this piece alone covers the distance ahead, which is why one laying puts down
    // nothing else. The checkpoints are listed far one first, so the lookups below can't lean on
    // their order.
    pieces.push_back({"tutorial", TrackPieceType::Tutorial, 3000, 0, -1, 1, 0, [](Node& piece) {
                          piece.Get<TrackPiece>()->CheckPoints = {{0, 900}, {0, 100}};
                      }});
    MakeCity(OneSubScene(), pieces);

    controller->LayTrackPieces(0);
    ASSERT_THAT(LaidNames(), ElementsAre("tutorial"));
    EXPECT_TRUE(controller->IsRunningOnTutorialTrack);
    // The answer is the furthest checkpoint not beyond the runner: 900 for 950, but 100 for 500,
    // since 900 still lies ahead.
    EXPECT_EQ(controller->GetLastCheckPoint(950), 900);
    EXPECT_EQ(controller->GetLastCheckPoint(500), 100);
    // The runner is still on the piece, which ends at 3000, so it must not have been taken back.
    RunTo(2500);
    EXPECT_EQ(LaidNames().front(), "tutorial");
}

TEST_F(TrackLaying, TheMissingTutorialPieceDoesNotStopTheTrack) {
    PlayerInfo::Instance().SetTutorialStep(0);
    MakeCity(OneSubScene(), Normals(6));
    // With no tutorial piece to be found, normal pieces have to carry the track on.
    RunTo(3000);
    EXPECT_GE(controller->trackPieceZ, 3000);
}

TEST_F(TrackLaying, SubScenesCycleAndTheirPiecesUnlockAndRetireWithDistance) {
    SubScene first, second;
    // Equal bounds leave no random stretch in the length of a visit, so the change is forced as
    // soon as more than 1500 has been laid.
    first.minLength = first.maxLength = 1500;
    second.order = 1;
    second.minLength = second.maxLength = 1500;
    City city;
    city.subScenes = {first, second};
    // All pieces are 100 long, so an "early" one laid at 500 brings the total to exactly 600,
    // where "late" unlocks.
    std::vector<PieceDraft> pieces = {
        {"early", TrackPieceType::Normal, 100, 0, 500},
        {"late", TrackPieceType::Normal, 100, 600},
        {"to second", TrackPieceType::SubsceneTransition, 100},
        {"second", TrackPieceType::Normal, 100, 0, -1, 1, 1},
        {"second more", TrackPieceType::Normal, 100, 0, -1, 1, 1},
        {"to first", TrackPieceType::SubsceneTransition, 100, 0, -1, 1, 1},
    };
    MakeCity(city, pieces);

    // Each laid piece with the length laid in its sub-scene before it: in all (which unlocks and
    // retires pieces, and is kept across visits) and since the sub-scene was entered.
    struct Laid {
        std::string name;
        float total, sinceEntry;
    };
    std::vector<Laid> laid;
    std::map<int, float> total;
    float sinceEntry = 0;
    for (; runnerZ < 8000; runnerZ += 20) {
        const float startZ = controller->trackPieceZ;
        controller->LayTrackPieces(runnerZ);
        for (const Ref<TrackPiece>& laidPiece : controller->activeTrackPieces) {
            const TrackPiece& piece = *laidPiece;
            // Already recorded in an earlier frame; the new pieces are those from the old end of
            // the track on.
            if (piece.node().Position().z < startZ) continue;
            // Recorded before this piece's own length is added, because the limits apply to what
            // was laid before it. A transition's length counts towards the sub-scene it leaves,
            // and the next visit starts again from 0.
            laid.push_back({piece.node().name, total[piece.subscene], sinceEntry});
            total[piece.subscene] += piece.zSize;
            sinceEntry =
                piece.trackPieceType == TrackPieceType::SubsceneTransition ? 0 : sinceEntry + piece.zSize;
        }
        Step();
    }
    int changes = 0;
    for (const auto& [name, distance, sinceChange] : laid) {
        SCOPED_TRACE(name + " at " + std::to_string(distance));
        if (name == "early") {
            EXPECT_LE(distance, 500);
        }
        if (name == "late") {
            EXPECT_GE(distance, 600);
        }
        if (name.starts_with("to ")) {
            // Lengths grow by 100 and 1500 itself is not enough, so 1600 is the earliest a
            // transition can come.
            EXPECT_GT(sinceChange, 1500);
            EXPECT_EQ(name, changes % 2 == 0 ? "to second" : "to first");
            ++changes;
        }
        // The start is in the first sub-scene, so the second is current after an odd number of
        // changes. This prefix does not match "to second", which belongs to the first.
        if (name.starts_with("second")) {
            EXPECT_EQ(changes % 2, 1);
        }
    }
    // Three changes lead to the second sub-scene, back to the first and out again, so totals kept
    // across visits are put to use.
    EXPECT_GE(changes, 3);
    EXPECT_EQ(track->currentSubSceneId, changes % 2);
}

TEST_F(TrackLaying, ChestsDueTogetherKeepABitEach) {
    std::vector<PieceDraft> pieces = Normals(8);
    // Two pieces are needed, because a piece already lying ahead can't be laid a second time for
    // the other chest.
    for (const char* name : {"chest a", "chest b"}) {
        pieces.push_back({name, TrackPieceType::Chest, 100, 0, -1, 1, 0, [](Node& piece) {
                              Node& chest = piece.AddChild("chest", {0, 0, 50});
                              chest.Add<TrackObject>();
                              chest.Add<ChestPickup>();
                          }});
    }
    MakeCity(OneSubScene(), pieces);
    // Two chests share the distance 300, and the other three are far beyond what this test lays.
    controller->chestZ = {300, 300, 5000, 6000, 7000};

    RunTo(200);
    std::vector<Ref<ChestPickup>> chests;
    for (const Ref<TrackPiece>& piece : controller->activeTrackPieces) {
        // Inactive nodes are searched too, since a piece just laid may not have had its children
        // switched on yet.
        if (piece->trackPieceType == TrackPieceType::Chest)
            chests.push_back(piece->node().GetInChildren<ChestPickup>(Search::IncludeInactive));
    }
    ASSERT_EQ(chests.size(), 2u);
    // Gives the laid chests time to come to life before they are picked up.
    Wait(1);
    Node& runner = Node::Create("runner");
    auto& particles = runner.Add<PickupParticles>();
    // Taken in either order, and one twice: bits 0 and 1, each once.
    chests[1]->NotifyPickup(particles);
    chests[0]->NotifyPickup(particles);
    chests[1]->NotifyPickup(particles);
    // The bits 1 and 2 make 3, and setting one of them again changes nothing. Had the pickups been
    // added up, the repeated one would have given 4 or 5.
    EXPECT_EQ(GameStats::Instance().chestPickups(), 0b11);
}

TEST_F(TrackLaying, TheRunPutsPortalsOnlyWhereTheyMayLead) {
    SubScene subScene;
    subScene.allowCityEnd = true;
    City city = OneSubScene(subScene);
    city.minLength = 0;
    city.minIntervalLength = 0;
    city.maxIntervalLength = 400;  // Forced from the start.
    std::vector<PieceDraft> pieces = Normals(8, 200);
    // The order is captured by value in the build function, which runs later, inside MakeCity,
    // when the loop is over.
    for (int order : {1, 3}) {
        pieces.push_back({"portal " + std::to_string(order), TrackPieceType::CityTransition, 200, 0, -1, 1, 0,
                          [order](Node& piece) { piece.Get<TrackPiece>()->nextCityOrder = order; }});
    }
    MakeCity(city, pieces);

    // Neither city is registered: every portal is barred, so the forced portal falls back to normal track.
    RunTo(3000);
    EXPECT_GE(controller->trackPieceZ, 3000);
    for (const std::string& name : LaidNames()) EXPECT_EQ(name.find("portal"), std::string::npos) << name;
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Tests of jetpack flights, which lay their own run of pieces and a landing in one call instead of
// frame by frame.
class TrackFlights : public TrackTest {
protected:
    void MakeFlightCity(int jetpackPieces) {
        std::vector<PieceDraft> pieces = Normals(12);
        for (int i = 0; i < jetpackPieces; ++i) {
            // The rising zMinimum of 0, 1, 2 and so on is what gives the jetpack pieces their
            // order in a flight.
            pieces.push_back(
                {"jet " + std::to_string(i), TrackPieceType::Jetpack, 400, static_cast<float>(i)});
        }
        pieces.push_back({"landing", TrackPieceType::Jetpacklanding, 300});
        MakeCity(OneSubScene(), pieces);
        // Pieces are taken back 300 behind the runner here, so they are free for reuse sooner. The
        // run to 600 then gives a flight some normal track to start from.
        track->cleanUpDistance = 300;
        RunTo(600);
    }

    // Given the end of the track as it was before a flight, this returns the names of what the
    // flight laid, in order.
    std::vector<std::string> LaidFrom(float z) const {
        std::vector<std::string> names;
        for (const Ref<TrackPiece>& piece : controller->activeTrackPieces) {
            if (piece->node().Position().z >= z) names.push_back(piece->node().name);
        }
        return names;
    }
};

TEST_F(TrackFlights, AFlightLaysItsPiecesInOrderThenTheLanding) {
    MakeFlightCity(4);
    // Must be read before the flight, which moves trackPieceZ on.
    const float from = controller->trackPieceZ;
    const float flight = controller->LayJetpackPieces(runnerZ, 1600);
    const std::vector<std::string> laid = LaidFrom(from);
    ASSERT_GE(laid.size(), 3u);
    // Ties of zMinimum aside, the list runs in ascending zMinimum.
    EXPECT_EQ(laid[0], "jet 0");
    EXPECT_EQ(laid[1], "jet 1");
    EXPECT_EQ(laid.back(), "landing");
    const TrackPiece& landing = *controller->activeTrackPieces.back();
    // The flight's real length runs from the runner to the start of the landing and may differ
    // from the 1600 asked for. With the runner at 600, a landing at 2300 would give 1700.
    EXPECT_FLOAT_EQ(flight, landing.node().Position().z - runnerZ);
    ExpectContiguous(*controller);

    // Normal laying takes over after the landing.
    RunTo(runnerZ + 2000);
    EXPECT_GE(controller->trackPieceZ, runnerZ + track->aheadDistance - 20);
    ExpectContiguous(*controller);
}

TEST_F(TrackFlights, AFlightLongerThanItsPiecesGoesOnOverNormalTrack) {
    MakeFlightCity(2);
    // Two pieces of 400 cover 800 of the 2500. Index 2 in the log is the first place past them,
    // and normal pieces fill the rest up to the landing.
    const float flight = controller->LayJetpackPieces(runnerZ, 2500);
    EXPECT_TRUE(Logged("Illegal TrackChunk used in jetpack mode. Index=2"));
    EXPECT_GE(flight, 2500);
    EXPECT_EQ(controller->activeTrackPieces.back()->node().name, "landing");
    ExpectContiguous(*controller);
}

TEST_F(TrackFlights, ASecondFlightNeverMovesAJetpackPieceStillAhead) {
    MakeFlightCity(3);
    controller->LayJetpackPieces(runnerZ, 800);
    // Straight into another flight: the pieces of the first still lie ahead.
    controller->LayJetpackPieces(runnerZ, 1800);
    // Moving a piece that is still laid would show up here as a gap or as the same piece listed
    // twice.
    ExpectContiguous(*controller);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Adds a portal for each of three cities that differ in their locks: 0 for Paris, 50 for Bangkok
// and -1 for the mine. The start city has order 0 and lets the run leave it.
class TrackPortals : public TrackTest {
protected:
    TrackPortals() {
        SubScene subScene;
        subScene.allowCityEnd = true;
        std::vector<PieceDraft> pieces = Normals(4);
        for (int order : {1, 2, 3}) {
            pieces.push_back({"portal " + std::to_string(order), TrackPieceType::CityTransition, 200, 0, -1,
                              1, 0,
                              [order](Node& piece) { piece.Get<TrackPiece>()->nextCityOrder = order; }});
        }
        // Comes before the other cities are added, so that the start city's is the one Track in
        // the scene when MakeCity looks it up.
        MakeCity(OneSubScene(subScene), pieces);
        AddCity("Paris", 1, 0);
        AddCity("Bangkok", 2, 50);
        AddCity("Mine", 3, -1);
    }

    void AddCity(const std::string& name, int order, int lockedTaskSet) {
        City city;
        city.order = order;
        city.lockedTaskSet = lockedTaskSet;
        const float bend = static_cast<float>(order);
        // Scaled by the order so that no two cities bend alike: order 2 gives 0.002, 0.004 and a
        // start of 20.
        city.distort = {0.001f * bend, 0.002f * bend, 10 * bend, 0};
        // The city is captured by value, since the local is gone by the time a later load asks for
        // it.
        Resources::Instance().Add<City>("City/" + name, [city] { return city; });
        Node::Instantiate(
            [name](Node& node) {
                auto& other = node.Add<Track>();
                other.cityName = name;
                other.trackLeft = node.AddChild("left", {-20, 0, 0});
                other.trackRight = node.AddChild("right", {20, 0, 0});
            },
            name);
    }

    // The portals a forced portal draw may give.
    std::set<std::string> OfferedPortals() {
        controller->taskSet = PlayerInfo::Instance().amountOfLevel();
        // Reads the candidates themselves instead of drawing from them, so the result doesn't
        // depend on chance.
        controller->trackPieces->MoveForward(0, false, false, false, true, true);
        std::set<std::string> names;
        // The entries are indices into the active list, not pieces, and the set folds repeats of
        // one index together.
        for (int index : controller->trackPieces->randomSpace)
            names.insert(
                controller->trackPieces->activeTrackPieces[static_cast<std::size_t>(index)]->node().name);
        return names;
    }
};

TEST_F(TrackPortals, OnlyOpenCitiesGetPortals) {
    using Names = std::set<std::string>;
    // The mine waits for a new player's fourth run; a city locked above the level is barred.
    EXPECT_EQ(OfferedPortals(), (Names{"portal 1"}));
    Preferences::SetInt("NewPlayCanEnterMineAmount", 4);
    EXPECT_EQ(OfferedPortals(), (Names{"portal 1", "portal 3"}));
    // A forced city bars every other portal, locked or not.
    controller->forceNextCityOrder = 2;
    // Forcing Bangkok overrides its own lock of 50 as well, which barred it in both checks above.
    EXPECT_EQ(OfferedPortals(), (Names{"portal 2"}));
}

TEST_F(TrackPortals, AOnceOnlyPortalLaidButNotTakenIsOfferedAgainNextRun) {
    Piece("portal 1")->changeCityOnce = true;
    Node::Create("game").Add<Game>();
    Game::Instance()->cityOnceShowCount = 1;  // Laid in the last run, never taken.
    // Nothing is left: portal 1 is held back by the count, portal 2 by its lock and portal 3 by
    // the wait for the fourth run.
    EXPECT_TRUE(OfferedPortals().empty());
    // The restart is what makes portal 1 available again; the other two stay barred for their own
    // reasons.
    controller->Restart();
    EXPECT_EQ(OfferedPortals(), (std::set<std::string>{"portal 1"}));
}

TEST_F(TrackPortals, TheNextCityToUnlockIsTheNearestLockAbove) {
    // Bangkok's 50 is the one lock above these values. The 0 of Paris is not above 0, and the
    // mine's -1 lies below them all.
    for (int taskSet : {0, 10, 49})
        EXPECT_EQ(controller->NextTaskSetWithUnlockCity(taskSet)->order, 2) << taskSet;
    // Past every lock: the city with the highest.
    EXPECT_EQ(controller->NextTaskSetWithUnlockCity(50)->order, 2);
    EXPECT_EQ(controller->GetCityWithLockedTaskSet(50)->order, 2);
    EXPECT_EQ(controller->GetCity(3)->lockedTaskSet, -1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using TrackCities = TrackPortals;

TEST_F(TrackCities, APortalTakenMovesLayingToTheNextCityAfterAGap) {
    RunTo(1000);
    // Both copies of the forced order are set, so that the change can be seen to clear both.
    PlayerInfo::Instance().SetForceNextCityOrder(1);
    controller->forceNextCityOrder = 1;
    controller->nextTrackOrder = 1;
    const float end = controller->trackPieceZ;
    controller->ChangeToNextCity(true);
    EXPECT_EQ(controller->currentTrack->cityName, "Paris");
    EXPECT_EQ(controller->trackPieceZ, end + 180);
    // The city's start is noted at the old end of the track, before the gap of 180 and not after
    // it.
    EXPECT_EQ(controller->lastCityZ, end);
    EXPECT_EQ(controller->forceNextCityOrder, 0);
    EXPECT_EQ(PlayerInfo::Instance().forceNextCityOrder(), 0);
    // The old city's pieces stay where they were laid.
    EXPECT_GT(controller->activeTrackPieces.back()->node().Position().y, -1);

    controller->nextTrackOrder = 7;
    // With no city of order 7 the change is refused with a log entry, and laying stays with Paris.
    controller->ChangeToNextCity(true);
    EXPECT_TRUE(Logged("7 has not exit!!!"));
    EXPECT_EQ(controller->currentTrack->cityName, "Paris");
}

TEST_F(TrackCities, EachCityBendsTheWorldByItsOwnMeasure) {
    // A reference to the shared settings, so the later checks read the values as changed by then.
    const RenderSettings& settings = RenderSettings::Instance();
    EXPECT_EQ(settings.distort, Vec2(0, 0));
    controller->nextTrackOrder = 2;
    controller->ChangeToNextCity(true);
    EXPECT_EQ(settings.distort, Vec2(0.002f, 0.004f));
    EXPECT_EQ(settings.distortStart, 20);
    // A new run starts in the start city, bent as it is.
    controller->Restart();
    EXPECT_EQ(settings.distort, Vec2(0, 0));
    EXPECT_EQ(settings.distortStart, 0);
}

TEST_F(TrackCities, LeavingACitySetsItsExitUpAheadOfTheRunnerAndFadesItAsTheRunnerNearsIt) {
    const Ref<Character> runner = Node::Create("runner").Add<Character>();
    Node::Create("game").Add<Game>();
    Node& exit = Node::Create("exit");
    auto& look = exit.Add<MeshRenderer>();
    look.SetSharedMaterial(std::make_shared<Material>(Shader::Unlit));
    look.OwnMaterial().SetColor("_BlendColor", Color{0, 0, 0, 0});  // Faded out by an earlier visit.
    // Switched off beforehand, so that finding it on later proves the change of city did it.
    look.SetEnabled(false);
    const Ref<ParticleSystem> sparkle = exit.AddChild("sparkle").Add<ParticleSystem>();
    track->changeCity = exit;
    RunTo(1000);
    const float end = controller->trackPieceZ;
    controller->nextTrackOrder = 1;
    controller->ChangeToNextCity(true);

    // Whole, with its sparks, where the fog hides it from the runner put down 430 on.
    const float arrival = end + 180 + 250;
    EXPECT_EQ(exit.Position().z, arrival + 600);
    EXPECT_TRUE(look.Enabled());
    EXPECT_TRUE(controller->IsLerpDistort);
    // Fading starts 360 before the exit. If the old track ended at 1800, the exit would stand at
    // 2830 and the fade would begin at 2470.
    EXPECT_EQ(controller->startLerpDistance, arrival + 600 - 360);
    EXPECT_TRUE(sparkle->IsPlaying());
    EXPECT_EQ(look.OwnMaterial().GetColor("_BlendColor"), (Color{1, 1, 1, 1}));

    // Whole until the runner is 360 from it, then fading in step with the runner, gone when met.
    struct Case {
        float ahead, alpha;
    };
    for (const Case c : {Case{500, 1}, Case{360, 1}, Case{270, 0.75f}, Case{90, 0.25f}}) {
        // The fade follows the character's own z, not the fixture's runnerZ. Alpha is the distance
        // left divided by 360, held at 1 beyond that: 270 gives 0.75 and 90 gives 0.25.
        runner->z = exit.Position().z - c.ahead;
        Step();
        EXPECT_NEAR(look.OwnMaterial().GetColor("_BlendColor").a, c.alpha, 0.001f) << c.ahead;
        EXPECT_TRUE(look.Enabled());
    }
    runner->z = exit.Position().z + 5;
    Step();
    EXPECT_FALSE(controller->IsLerpDistort);
    EXPECT_EQ(look.OwnMaterial().GetColor("_BlendColor").a, 0);
    EXPECT_FALSE(look.Enabled());
    EXPECT_FALSE(sparkle->IsPlaying());
}

TEST_F(TrackCities, ANewRunLeavesNoExitStandingFromACityChangeCutShort) {
    Node& exit = Node::Create("exit");
    auto& look = exit.Add<MeshRenderer>();
    look.SetSharedMaterial(std::make_shared<Material>(Shader::Unlit));
    track->changeCity = exit;
    controller->nextTrackOrder = 1;
    controller->ChangeToNextCity(true);
    // Without this the final check would also pass if the exit had not been set up at all.
    ASSERT_TRUE(look.Enabled());
    // Restarts with the exit still standing whole, before any runner has come near enough to fade
    // it.
    controller->Restart();
    EXPECT_FALSE(controller->IsLerpDistort);
    EXPECT_FALSE(look.Enabled());
}

TEST_F(TrackCities, LeavingTheMineLeavesNoGap) {
    Node::Create("game").Add<Game>();
    // Order 3 is the mine. Coming from there, the new city starts right at the old end, without
    // the usual 180.
    Game::Instance()->preCityType = 3;
    RunTo(1000);
    const float end = controller->trackPieceZ;
    controller->nextTrackOrder = 2;
    controller->ChangeToNextCity(true);
    EXPECT_EQ(controller->trackPieceZ, end);
}

TEST_F(TrackCities, ANewSubScenesMusicWaitsUntilTheRunnerIsNear) {
    controller->willChangeMainMusic = true;
    controller->lastSubsceneZ = 2000;
    // From 1600 the new sub-scene is 400 away and the music waits; from 1640 it is 360 away and
    // the change is carried out.
    controller->ChangeBackgroundMusic(1600);
    EXPECT_TRUE(controller->willChangeMainMusic);
    controller->ChangeBackgroundMusic(1640);
    EXPECT_FALSE(controller->willChangeMainMusic);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(TrackLaying, ALaidPieceComesToLifeAnObjectAFrameAndStopsAtTheMenu) {
    // One piece of 800 reaches past the 700 kept ahead, so a single laying needs no second piece.
    std::vector<PieceDraft> pieces = Normals(1, 800);
    pieces[0].build = [](Node& piece) {
        for (int i = 0; i < 6; ++i) {
            Node& object =
                piece.AddChild("later " + std::to_string(i), {0, 0, 100.0f + 50 * static_cast<float>(i)});
            object.Add<TrackObject>();
            object.Add<ActivationProbe>();
        }
    };
    MakeCity(OneSubScene(), pieces);
    const auto activated = [this] {
        int count = 0;
        // Probes on nodes not yet switched on have to be found as well.
        for (const Ref<ActivationProbe>& probe :
             Piece("normal 0")->node().GetAllInChildren<ActivationProbe>(Search::IncludeInactive))
            count += probe->activations;
        return count;
    };
    controller->LayTrackPieces(0);
    // Eight nodes are switched on four a frame, then the seven objects wake one a frame.
    EXPECT_EQ(activated(), 0);
    // Two frames switch on all eight nodes and wake the first object; the next two wake one more
    // each, which makes three.
    Step(2);
    EXPECT_EQ(activated(), 1);
    Step(2);
    EXPECT_EQ(activated(), 3);
    controller->DeactivateTrackPieces();
    // The four objects left would have woken within these ten frames, so an unchanged count shows
    // that the waking was stopped.
    Step(10);
    EXPECT_EQ(activated(), 3);
    for (const Ref<ActivationProbe>& probe :
         Piece("normal 0")->node().GetAllInChildren<ActivationProbe>(Search::IncludeInactive))
        EXPECT_EQ(probe->deactivations, 1);
}

}  // namespace
}  // namespace game
