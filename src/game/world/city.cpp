/*
 * Keeps a sub-scene's pieces sorted by zMinimum within their kind, and on a restart lowers them to
 * their parked heights.
 */
#include "game/world/city.h"

#include <algorithm>

#include "game/world/track_piece.h"

namespace game {

void SubScene::AddToDict(TrackPiece& tp) {
    std::vector<Ref<TrackPiece>>& list = trackPieces[tp.trackPieceType];
    // Adding 10 to 0, 10, 20 puts it ahead of the old 10; empty references are passed over.
    const auto later = std::find_if(list.begin(), list.end(), [&tp](const Ref<TrackPiece>& other) {
        return other && other->zMinimum >= tp.zMinimum;
    });
    list.insert(later, Ref<TrackPiece>(&tp));
}

void SubScene::Restart(bool isChangeCity) {
    if (!isChangeCity) {
        for (auto& [type, list] : trackPieces) {
            for (const Ref<TrackPiece>& piece : list) {
                if (!piece) continue;
                Vec3 position = piece->node().Position();
                position.y = piece->parkedY;
                piece->node().SetPosition(position);
            }
        }
    }
    LastZ = 0;
}

}  // namespace game
