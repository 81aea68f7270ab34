// An authored stretch of three-lane track with everything that stands on it. Pieces live in the city
// scenes, register once with their sub-scene when the scene loads, and are laid again and again: laid
// pieces are moved, never created.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "game/prelude.h"
#include "game/world/city.h"
#include "game/world/track_piece_type.h"

namespace game {

class TrackObject;

class TrackPiece : public Component {
public:
    // Objects on this render layer come to life after all others and are never hidden around a
    // revive.
    static constexpr int kLateLayer = 16;
    static constexpr float kHiddenY = -1000;  // Local height of a hidden obstacle.
    // Between the heights at which two pieces wait while not laid: more than any piece stands tall.
    static constexpr float kParkingStep = 250;

    // A place to respawn: height `y`, and `Z` from the start of the piece (or, when answered by
    // GetNextCheckPoint, along the track).
    struct TrackCheckPoint {
        float y = 0;
        float Z = 0;
    };

    // Raises OnDeactivate of every object.
    void Deactivate();
    // Moves every obstacle root that begins before `maxZ` out of sight, remembering where it stood.
    void DeactivateObstacles(float maxZ);
    void RestoreHiddenObstacles();
    float GetLastCheckPoint(float characterZ) const;
    std::optional<TrackCheckPoint> GetNextCheckPoint(float characterZ) const;

    int subscene = 0;  // Order of the sub-scene the piece belongs to.
    TrackPieceType trackPieceType = TrackPieceType::Normal;
    float zSize = 40;
    int probability = 1;  // Weight in the draw.
    float zMinimum = 0;   // Sub-scene distance from which a Normal piece may be drawn.
    bool zMaximumActive = false;
    float zMaximum = 0;                        // The largest float when zMaximumActive is false.
    std::vector<TrackCheckPoint> CheckPoints;  // Ascending Z after creation.
    std::vector<Ref<TrackObject>> objects;     // Every TrackObject below, in ascending world z.
    bool hasSorted = false;
    int nextCityOrder = -1;  // For a CityTransition piece: the city its portal leads to.
    bool changeCityOnce = false;
    std::vector<std::pair<Ref<Node>, Vec3>> hiddenObstacles;  // With the local position to restore.
    // Where the piece waits while not laid, out of sight and a place of its own: pieces waiting
    // together would touch each other's floors with all their triggers, tens of thousands of
    // overlaps that the contact world would follow for nothing.
    float parkedY = SubScene::kOutOfSight;

protected:
    // The creation step: gathers the objects, registers with the city's sub-scene, and has every
    // randomizer hide its children.
    void Awake() override;

private:
    void DeactiveObstaclesRecursive(Node& child, float maxZ);
};

}  // namespace game
