#include "content/cities/city_kit.h"

#include "content/cities/track_pieces.h"
#include "game/world/track.h"

namespace content::cities {

namespace {
constexpr float kLaneX = 20;
}  // namespace

void BuildCityTrack(Node& node, std::string_view cityName, float cleanUpDistance) {
    Node& left = node.AddChild("trackLeft", {-kLaneX, 0, 0});
    Node& right = node.AddChild("trackRight", {kLaneX, 0, 0});
    auto& track = node.Add<Track>();
    track.cityName = std::string(cityName);
    track.trackLeft = left;
    track.trackRight = right;
    track.cleanUpDistance = cleanUpDistance;
    BuildTrackPieces(node, fmt::format("Tracks/{}", cityName));
}

}  // namespace content::cities
