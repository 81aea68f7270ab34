#include "game/world/track_controller.h"

#include "game/world/track.h"
#include "game/world/track_piece_controller.h"

namespace game {

Ref<TrackController> TrackController::Instance() {
    return SceneInstance<TrackController>();
}

TrackController::TrackController() : trackPieces(std::make_unique<TrackPieceController>()) {}
TrackController::~TrackController() = default;

void TrackController::Awake() {}

void TrackController::Update() {}

Vec3 TrackController::GetPosition(float x, float z) const {
    return currentTrack->GetPosition(x, z);
}

float TrackController::GetTrackX(int trackIndex) const {
    return currentTrack->GetTrackX(trackIndex);
}

int TrackController::NumberOfTracks() const {
    return currentTrack->numberOfTracks;
}

float TrackController::GetLastCheckPoint(float characterZ) const {
    if (IsRunningOnTutorialTrack) {
        for (const Ref<TrackPiece>& piece : activeTrackPieces) {
            if (piece && piece->trackPieceType == TrackPieceType::Tutorial)
                return piece->GetLastCheckPoint(characterZ);
        }
    }
    Log::Info("No checkpoints in track");
    return 0;
}

std::optional<TrackPiece::TrackCheckPoint> TrackController::GetNextCheckPoint(float characterZ) const {
    for (const Ref<TrackPiece>& piece : activeTrackPieces) {
        if (!piece || piece->CheckPoints.empty()) continue;
        if (auto checkpoint = piece->GetNextCheckPoint(characterZ)) return checkpoint;
    }
    return std::nullopt;
}

}  // namespace game
