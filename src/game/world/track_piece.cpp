#include "game/world/track_piece.h"

namespace game {

void TrackPiece::Awake() {}

float TrackPiece::GetLastCheckPoint(float characterZ) const {
    if (CheckPoints.empty()) return 0;
    for (std::size_t i = CheckPoints.size() - 1; i > 0; --i) {
        if (CheckPoints[i].Z <= characterZ) return CheckPoints[i].Z;
    }
    return CheckPoints.front().Z;
}

std::optional<TrackPiece::TrackCheckPoint> TrackPiece::GetNextCheckPoint(float characterZ) const {
    const float pieceZ = node().Position().z;
    for (const TrackCheckPoint& checkpoint : CheckPoints) {
        if (pieceZ + checkpoint.Z >= characterZ) return TrackCheckPoint{checkpoint.y, pieceZ + checkpoint.Z};
    }
    return std::nullopt;
}

}  // namespace game
