#include "content/cities/scenery_keeper.h"

#include <algorithm>
#include <utility>

#include "content/cities/scenery.h"
#include "game/core/load_scene.h"
#include "game/run/game.h"
#include "game/world/city.h"
#include "game/world/track.h"
#include "game/world/track_controller.h"
#include "game/world/track_piece.h"

namespace content::cities {
namespace {

// Pieces a frame, at most, whose scenery is let go once their city is left.
constexpr int kReleasesPerFrame = 4;

// Which pieces are likely to be laid first: the tutorial, then each sub-scene from its entry on.
auto BuildOrder(const PieceScenery& scenery) {
    const Ref<TrackPiece> piece = scenery.node().Get<TrackPiece>();
    const bool tutorial = piece && piece->trackPieceType == TrackPieceType::Tutorial;
    return std::tuple{tutorial ? 0 : 1, piece ? piece->subscene : 0, piece ? piece->zMinimum : 0.0f};
}

// Whether the piece lies where a run entering its city begins: its first sub-scene, whose pieces the
// build order puts first.
bool EnteredBy(const PieceScenery& scenery) {
    const Ref<TrackPiece> piece = scenery.node().Get<TrackPiece>();
    return !piece || piece->subscene == 0;
}

// Whether a portal out of the city `city` is laid.
bool LeavingBy(const TrackController& controller, const Node& city) {
    const Ref<Track> track = city.Get<Track>();
    return std::ranges::any_of(controller.activeTrackPieces, [&](const Ref<TrackPiece>& piece) {
        return piece && piece->trackPieceType == TrackPieceType::CityTransition &&
               piece->node().Parent().Get() == &city &&
               !(track && track->city && piece->nextCityOrder == track->city->order);
    });
}

}  // namespace

void PieceScenery::Build() {
    if (built_) return;
    if (!building_) building_ = std::make_unique<SceneryBuild>(node(), layout);
    while (!building_->Next()) {
    }
    Finished();
}

bool PieceScenery::BuildPart() {
    if (built_) return true;
    if (!building_) building_ = std::make_unique<SceneryBuild>(node(), layout);
    if (building_->Next()) {
        Finished();
        return true;
    }
    // Out of sight until the whole piece is dressed, as a piece dressed at once is hidden in the
    // frame it is built unless it is laid.
    if (!building_->Stretches().empty()) building_->Stretches().back()->SetActive(false);
    return false;
}

// Shown, as the dressing comes: the keeper hides it again in the same frame unless it is laid.
void PieceScenery::Finished() {
    stretches_ = building_->Stretches();
    building_.reset();
    for (const Ref<Node>& stretch : stretches_) {
        if (stretch) stretch->SetActive(true);
    }
    built_ = true;
    shown_ = true;
}

void PieceScenery::ShowBed(bool shown) {
    if (std::exchange(bedShown_, shown) == shown) return;
    for (int i = 0; i < node().ChildCount(); ++i) {
        Node& child = node().Child(i);
        if (child.name == "TrackBed") child.SetActive(shown);
    }
}

void PieceScenery::Show(bool shown) {
    if (std::exchange(shown_, shown) == shown) return;
    for (const Ref<Node>& stretch : stretches_) {
        if (stretch) stretch->SetActive(shown);
    }
}

void PieceScenery::Release() {
    if (building_) {
        for (const Ref<Node>& stretch : building_->Stretches()) {
            if (stretch) stretch->DestroyNow();
        }
        building_.reset();
    }
    if (!built_) return;
    built_ = false;
    for (const Ref<Node>& stretch : stretches_) {
        if (stretch) stretch->DestroyNow();
    }
    stretches_.clear();
}

bool SceneryKeeper::Wanted() const {
    const Ref<TrackController> controller = TrackController::Instance();
    const Ref<Track> track = node().Get<Track>();
    // With no run to follow (a picture of a city, say) the whole city is wanted.
    if (!controller || !track) return true;
    // The city being run, until a portal out of it is laid: from then on the run is bound for the
    // other city, and only the pieces this one still lays, each built as it is laid, are drawn of
    // it. Holding the rest of it while the next city is built would hold two cities' scenery.
    if (controller->currentTrack == track) return !LeavingBy(*controller, node());
    // The start city waits at the menu for the next run. A run gone on into another city lets it go
    // like any other, and builds it again ahead of a portal back or once the run is over: with the
    // cities a long run passes it held three cities' scenery at once.
    const Ref<Game> game = Game::Instance();
    if (controller->StartTrack() == track && !(game && game->IsInGame.Value())) return true;
    // A portal to this city is laid: the runner may be here within a few seconds.
    return Awaited();
}

bool SceneryKeeper::Awaited() const {
    const Ref<TrackController> controller = TrackController::Instance();
    const Ref<Track> track = node().Get<Track>();
    return controller && track && track->city &&
           std::ranges::any_of(controller->activeTrackPieces, [&](const Ref<TrackPiece>& piece) {
               return piece && piece->trackPieceType == TrackPieceType::CityTransition &&
                      piece->nextCityOrder == track->city->order;
           });
}

int SceneryKeeper::PiecesBuilt() const {
    return static_cast<int>(std::ranges::count_if(
        pieces_, [](const Ref<PieceScenery>& piece) { return piece && piece->Built(); }));
}

void SceneryKeeper::Start() {
    for (const Ref<PieceScenery>& piece : node().GetAllInChildren<PieceScenery>(Search::IncludeInactive))
        pieces_.push_back(piece);
    std::ranges::stable_sort(pieces_, {}, [](const Ref<PieceScenery>& piece) { return BuildOrder(*piece); });
    // Every piece is built where the first stands, beside the station, whose rails it gives the
    // menu; the others wait out of sight, each at its own height, until they are laid.
    for (std::size_t i = 1; i < pieces_.size(); ++i) {
        const Ref<TrackPiece> piece = pieces_[i]->node().Get<TrackPiece>();
        if (!piece) continue;
        const Vec3 at = piece->node().Position();
        piece->node().SetPosition({at.x, piece->parkedY, at.z});
    }
}

void SceneryKeeper::LateUpdate() {
    Keep();
}

void SceneryKeeper::Keep() {
    // A laid piece is drawn this frame: it cannot wait for its turn.
    const Ref<TrackController> controller = TrackController::Instance();
    const auto laid = [&](const PieceScenery& scenery) {
        return controller &&
               std::ranges::any_of(controller->activeTrackPieces, [&](const Ref<TrackPiece>& piece) {
                   return piece && &piece->node() == &scenery.node();
               });
    };
    if (controller) {
        for (const Ref<TrackPiece>& piece : controller->activeTrackPieces) {
            if (!piece || piece->node().Parent().Get() != &node()) continue;
            if (const Ref<PieceScenery> scenery = piece->node().Get<PieceScenery>()) scenery->Build();
        }
    }
    if (Wanted()) {
        // The loading screen's frames are paced: the station comes first, the city after it.
        if (!LoadScene::InProgress()) {
            const auto next = std::ranges::find_if(
                pieces_, [](const Ref<PieceScenery>& piece) { return piece && !piece->Built(); });
            // Ahead of the runner's arrival, the sub-scene a city is entered in; the rest once it
            // is being run, when the city left has let go of its own.
            const bool entered = controller && controller->currentTrack == node().Get<Track>();
            if (next != pieces_.end() && (entered || !Awaited() || EnteredBy(**next))) (*next)->BuildPart();
        }
        ShowLaid(controller && controller->StartTrack() == node().Get<Track>());
        return;
    }
    int released = 0;
    for (const Ref<PieceScenery>& piece : pieces_) {
        if (released == kReleasesPerFrame) break;
        if (!piece || !(piece->Built() || piece->Building()) || laid(*piece)) continue;
        piece->Release();
        ++released;
    }
    ShowLaid(false);
}

void SceneryKeeper::ShowLaid(bool startCity) {
    const Ref<TrackController> controller = TrackController::Instance();
    // With no run to follow, a picture of the city say, everything is shown.
    if (!controller) return;
    for (const Ref<PieceScenery>& piece : pieces_) {
        if (!piece) continue;
        const bool laid = std::ranges::any_of(
            controller->activeTrackPieces,
            [&](const Ref<TrackPiece>& track) { return track && &track->node() == &piece->node(); });
        if (piece->Built()) piece->Show(laid);
        piece->ShowBed(laid || (startCity && piece == pieces_.front()));
    }
}

}  // namespace content::cities
