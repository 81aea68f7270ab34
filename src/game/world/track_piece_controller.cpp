/*
 * Keeps the pool of candidate pieces and draws from it by weight. Initialize fills it with the
 * Normal pieces for a starting distance; MoveForward then adds those that have come into range,
 * drops those that are out of it and picks the special kinds afresh. Both end in Recalculate,
 * which turns the candidates into the index list that GetRandomActive draws from. That list holds
 * positions in activeTrackPieces, so a change to the candidates must be followed by Recalculate
 * before the next draw.
 */
#include "game/world/track_piece_controller.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/host/preferences.h"
#include "game/powerups/mine_car.h"
#include "game/run/game.h"
#include "game/world/city.h"
#include "game/world/track_controller.h"
#include "game/world/track_piece.h"

namespace game {

namespace {

constexpr int kMineVisitsBeforePortal = 3;  // Runs a new player makes before the mine's portal shows.

bool IsSpecial(const Ref<TrackPiece>& piece) {
    return piece && piece->trackPieceType != TrackPieceType::Normal;
}

// Without a mine car instance, the order is read from a default-constructed one.
float MineCityOrder() {
    const Ref<MineCar> mineCar = MineCar::Instance();
    return mineCar ? mineCar->MineCityOrder : MineCar{}.MineCityOrder;
}

// Whether a portal to `order` may be offered this run.
bool PortalOpen(int order) {
    const Ref<TrackController> controller = TrackController::Instance();
    if (!controller) return false;
    // A forced order of 1 or more decides alone: the mine rule and the city's lock below are not
    // consulted.
    if (controller->forceNextCityOrder >= 1) return order == controller->forceNextCityOrder;
    const City* city = controller->GetCity(order);
    if (!city) return false;
    // A stored count of 3 still keeps the mine's portal shut; from 4 on, only the task set lock
    // decides.
    if (Preferences::GetInt("NewPlayCanEnterMineAmount", 0) <= kMineVisitsBeforePortal &&
        static_cast<float>(order) == MineCityOrder()) {
        return false;
    }
    return city->lockedTaskSet <= controller->taskSet;
}

float CityOnceShowCount() {
    const Ref<Game> game = Game::Instance();
    return game ? game->cityOnceShowCount : 0;
}

}  // namespace

// The result points into the sub-scene's own map, so changes made through it change the
// sub-scene's list.
std::vector<Ref<TrackPiece>>* TrackPieceController::List(TrackPieceType type) const {
    if (!trackPieces) return nullptr;
    const auto found = trackPieces->find(type);
    return found == trackPieces->end() ? nullptr : &found->second;
}

void TrackPieceController::Initialize(float z) {
    activeTrackPieces.clear();
    lastAddedIndex = -1;
    if (const auto* normal = List(TrackPieceType::Normal)) {
        for (int i = 0; i < static_cast<int>(normal->size()); ++i) {
            const Ref<TrackPiece>& piece = (*normal)[static_cast<std::size_t>(i)];
            if (piece && piece->zMinimum <= z && z < piece->zMaximum) {
                activeTrackPieces.push_back(piece);
                // Remembers the last match, so that MoveForward goes on behind it; with no match
                // it stays -1 and MoveForward starts at the front.
                lastAddedIndex = i;
            }
        }
    }
    Recalculate(false);
}

void TrackPieceController::MoveForward(float z, bool forcePutChest, bool changeEnvEnable, bool forceChangeEnv,
                                       bool changeCityEnable, bool forceChangeCity) {
    // Special pieces are added anew on each call; if the old ones stayed, they would pile up and
    // gain weight with every draw. Normal pieces stay in until their range ends.
    std::erase_if(activeTrackPieces, IsSpecial);
    if (trackPieces) {
        for (auto& [type, list] : *trackPieces) {
            if (!Passes(type, forcePutChest, changeEnvEnable, forceChangeEnv, changeCityEnable,
                        forceChangeCity))
                continue;
            if (type == TrackPieceType::Normal) {
                // Stopping at the first piece that begins too far on needs the list in ascending
                // zMinimum. With minimums 0, 0, 300, 600, lastAddedIndex 1 and z 350, index 2 is
                // added and the loop stops at 3.
                for (int i = lastAddedIndex + 1; i < static_cast<int>(list.size()); ++i) {
                    const Ref<TrackPiece>& piece = list[static_cast<std::size_t>(i)];
                    if (piece && piece->zMinimum > z) break;
                    if (piece) activeTrackPieces.push_back(piece);
                    lastAddedIndex = i;
                }
            } else {
                for (const Ref<TrackPiece>& piece : list) {
                    if (piece) activeTrackPieces.push_back(piece);
                }
            }
        }
    }
    std::erase_if(activeTrackPieces, [z](const Ref<TrackPiece>& piece) {
        if (!piece) return true;
        // The end is inclusive here: a piece with zMaximum 100 stays at z 100 and goes once z is
        // beyond it.
        if (piece->trackPieceType == TrackPieceType::Normal) return piece->zMaximum < z;
        if (piece->trackPieceType == TrackPieceType::CityTransition) return !PortalOpen(piece->nextCityOrder);
        return false;
    });
    // In a forced draw the Normal candidates stay in the pool but get no entries in the pick list,
    // so they are back at the next ordinary draw.
    Recalculate(forcePutChest || forceChangeEnv || forceChangeCity);
}

bool TrackPieceController::Passes(TrackPieceType type, bool forcePutChest, bool changeEnvEnable,
                                  bool forceChangeEnv, bool changeCityEnable, bool forceChangeCity) {
    switch (type) {
        case TrackPieceType::Tutorial:
        case TrackPieceType::Jetpack:
        case TrackPieceType::Jetpacklanding: return false;
        default: break;
    }
    // The order of the tests sets the precedence: a forced chest beats a forced sub-scene change,
    // which beats a forced city change. Each force is tested before or without regard to its own
    // enable flag, except that a disabled sub-scene change is ruled out before the city is looked
    // at.
    if (forcePutChest) return type == TrackPieceType::Chest;
    if (type == TrackPieceType::Chest) return false;
    if (forceChangeEnv) return type == TrackPieceType::SubsceneTransition;
    if (!changeEnvEnable && type == TrackPieceType::SubsceneTransition) return false;
    if (forceChangeCity) return type == TrackPieceType::CityTransition;
    if (!changeCityEnable && type == TrackPieceType::CityTransition) return false;
    return true;
}

void TrackPieceController::Recalculate(bool onlySpecial) {
    randomSpace.clear();
    const bool onceShown = CityOnceShowCount() != 0;
    for (int k = 0; k < static_cast<int>(activeTrackPieces.size()); ++k) {
        const TrackPiece& piece = *activeTrackPieces[static_cast<std::size_t>(k)];
        if (onlySpecial && piece.trackPieceType == TrackPieceType::Normal) continue;
        if (piece.changeCityOnce && onceShown) continue;
        // Weights 2, 0 and 3 give the list 0, 0, 2, 2, 2, so the third piece is drawn three times
        // in five. A negative weight counts as 0; cast to an unsigned size it would ask for a huge
        // number of entries.
        randomSpace.insert(randomSpace.end(), static_cast<std::size_t>(std::max(piece.probability, 0)), k);
    }
}

Ref<TrackPiece> TrackPieceController::GetRandomActive() {
    if (randomSpace.empty()) return {};
    const int u = Random::Range(0, static_cast<int>(randomSpace.size()));
    return activeTrackPieces[static_cast<std::size_t>(randomSpace[static_cast<std::size_t>(u)])];
}

// Goes round the pacing flags and the portal test: every piece of the kind competes by weight
// alone. They remain candidates until the next call that clears the special pieces.
Ref<TrackPiece> TrackPieceController::GetPieceBySpecialTrackPieceType(TrackPieceType type) {
    std::erase_if(activeTrackPieces, IsSpecial);
    if (const auto* list = List(type)) {
        for (const Ref<TrackPiece>& piece : *list) {
            if (piece) activeTrackPieces.push_back(piece);
        }
    }
    Recalculate(true);
    return GetRandomActive();
}

Ref<TrackPiece> TrackPieceController::GetJetPakPiece(int index) {
    const auto* list = List(TrackPieceType::Jetpack);
    if (!list || index < 0 || index >= static_cast<int>(list->size())) {
        Log::Error("Illegal TrackChunk used in jetpack mode. Index={}", index);
        return {};
    }
    return (*list)[static_cast<std::size_t>(index)];
}

}  // namespace game
