// A city's authored description and its sub-scenes: the stretches of a city that each have their own
// pieces, music and pacing rules.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/prelude.h"
#include "game/world/track_piece_type.h"

namespace game {

enum class LanguageKey;
class TrackPiece;

struct SubScene {
    static constexpr float kOutOfSight = -1000;  // Height of the highest piece not laid.

    // Puts the piece into the list of its kind, in ascending zMinimum; among equals the later first.
    void AddToDict(TrackPiece& tp);
    // Without isChangeCity every piece drops out of sight to its own height below y -1000 (its
    // `parkedY`). LastZ goes back to 0 either way.
    void Restart(bool isChangeCity);
    std::map<TrackPieceType, std::vector<Ref<TrackPiece>>>& TrackPieces() { return trackPieces; }

    std::string mainMusic;
    int minLength = -1;  // Laid length after which the sub-scene may end; -1 in the asset: no limit.
    int maxLength = -1;  // ... must end.
    bool allowCityEnd = false;
    bool allowFlypack = false;
    int order = 0;
    std::map<TrackPieceType, std::vector<Ref<TrackPiece>>> trackPieces;
    float LastZ = 0;  // Laid in this sub-scene since the city was last restarted.
};

// Loaded by its track from "City/" + the track's name.
struct City {
    LanguageKey cityName{};
    // The global shader vector "_Distort" while the city is laid: how far the world bends sideways
    // (x) and down (y) per square unit ahead, from `z` units ahead of the camera on.
    std::array<float, 4> distort{};
    std::vector<SubScene> subScenes;
    int minLength = 0;
    int minIntervalLength = 0;
    int maxIntervalLength = 0;
    bool allowSnow = false;
    int order = 0;           // Unique; 0 is the start city.
    int lockedTaskSet = -1;  // Player level at which the city unlocks; -1: not tied to a level.
};

}  // namespace game
