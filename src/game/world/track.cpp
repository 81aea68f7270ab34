#include "game/world/track.h"

#include <cmath>

#include "game/world/city.h"

namespace game {

Track::Track() = default;
Track::~Track() = default;

void Track::Awake() {
    if (trackLeft && trackRight) {
        trackSpacing = glm::length(trackRight->Position() - trackLeft->Position()) /
                       static_cast<float>(numberOfTracks - 1);
    }
}

Vec3 Track::GetPosition(float x, float z) const {
    return trackLeft->Position() + z * kForward + x * kRight;
}

float Track::GetTrackX(int trackIndex) const {
    return (trackLeft->Position().x + trackRight->Position().x) / 2 +
           static_cast<float>(trackIndex) * trackSpacing;
}

}  // namespace game
