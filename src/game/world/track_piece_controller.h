// The weighted pool from which the next track piece is drawn: the candidates of the current
// sub-scene under the pacing rules, each repeated by its weight in the pick list.
#pragma once

#include <map>
#include <vector>

#include "game/prelude.h"
#include "game/world/track_piece_type.h"

namespace game {

class TrackPiece;

class TrackPieceController {
public:
    // Rebuilds the candidates for a fresh sub-scene.
    void Initialize(float z);
    // Rebuilds the candidates before a normal draw; `z` is the sub-scene's LastZ.
    void MoveForward(float z, bool forcePutChest, bool changeEnvEnable, bool forceChangeEnv,
                     bool changeCityEnable, bool forceChangeCity);
    void Recalculate(bool onlySpecial);
    Ref<TrackPiece> GetRandomActive();
    bool CanDeliver() const { return !randomSpace.empty(); }
    Ref<TrackPiece> GetPieceBySpecialTrackPieceType(TrackPieceType type);
    Ref<TrackPiece> GetJetPakPiece(int index);

    // The sub-scene's list of that kind; null when it has none.
    std::vector<Ref<TrackPiece>>* List(TrackPieceType type) const;

    std::vector<Ref<TrackPiece>> activeTrackPieces;  // The candidates.
    int lastAddedIndex = -1;
    std::vector<int> randomSpace;  // Candidate indices, each repeated by its weight.
    std::map<TrackPieceType, std::vector<Ref<TrackPiece>>>* trackPieces = nullptr;  // The sub-scene's lists.

private:
    // Whether pieces of `type` may join the candidates under the pacing flags.
    static bool Passes(TrackPieceType type, bool forcePutChest, bool changeEnvEnable, bool forceChangeEnv,
                       bool changeCityEnable, bool forceChangeCity);
};

}  // namespace game
