/*
 * Prepares a track piece once in Awake, then serves the run with it. Awake sorts the checkpoints
 * and objects, and both checkpoint lookups rely on that ascending order. DeactivateObstacles and
 * RestoreHiddenObstacles work as a pair over hiddenObstacles, which holds each obstacle's local
 * position from its first hiding until the restore empties the list.
 */
#include "game/world/track_piece.h"

#include <algorithm>
#include <limits>

#include "engine/physics/collider.h"
#include "game/world/base_o.h"
#include "game/world/randomizer.h"
#include "game/world/track.h"
#include "game/world/track_object.h"

namespace game {
namespace {

struct ParkingPlaces {
    int taken = 0;
};

}  // namespace

void TrackPiece::Awake() {
    // The count is shared by all pieces: the first waits at kOutOfSight, the second 250 below it,
    // the third 500 below.
    parkedY = SubScene::kOutOfSight - kParkingStep * static_cast<float>(Shared<ParkingPlaces>().taken++);
    objects = node().GetAllInChildren<TrackObject>(Search::IncludeInactive);
    if (!zMaximumActive) zMaximum = std::numeric_limits<float>::max();

    // The track is looked for on the topmost node first and only then among the ancestors; a piece
    // with no track still finishes its setup.
    Node* root = &node();
    while (const Ref<Node> parent = root->Parent()) root = parent.Get();
    Ref<Track> track = root->Get<Track>();
    if (!track) track = node().GetInParent<Track>();
    if (track) track->AddToChunks(*this);

    for (const Ref<Randomizer>& randomizer : node().GetAllInChildren<Randomizer>(Search::IncludeInactive)) {
        randomizer->InitializeRandomizer();
    }
    std::sort(CheckPoints.begin(), CheckPoints.end(),
              [](const TrackCheckPoint& a, const TrackCheckPoint& b) { return a.Z < b.Z; });
    if (!hasSorted) {
        std::stable_sort(objects.begin(), objects.end(),
                         [](const Ref<TrackObject>& a, const Ref<TrackObject>& b) {
                             return a->node().Position().z < b->node().Position().z;
                         });
        hasSorted = true;
    }
}

void TrackPiece::Deactivate() {
    for (const Ref<TrackObject>& object : objects) {
        if (object && object->OnDeactivate.HasSubscribers()) object->Deactivate();
    }
}

void TrackPiece::DeactivateObstacles(float maxZ) {
    for (const Ref<Node>& child : node().Children()) DeactiveObstaclesRecursive(*child, maxZ);
}

void TrackPiece::DeactiveObstaclesRecursive(Node& child, float maxZ) {
    const Ref<Collider> collider = child.Get<Collider>();
    const float z = collider ? collider->bounds().min.z : child.Position().z;
    // Only a node with a FlagObject is moved, and its children go with it; any other node is just
    // walked through.
    if (!child.Get<FlagObject>()) {
        for (const Ref<Node>& grandChild : child.Children()) DeactiveObstaclesRecursive(*grandChild, maxZ);
        return;
    }
    if (z >= maxZ || child.layer == kLateLayer) return;
    const Ref<Node> handle(child);
    // A second call before the restore finds the obstacle already at kHiddenY. Recording it again
    // would add an entry whose saved height is -1000, and the restore would leave it there.
    const bool remembered =
        std::any_of(hiddenObstacles.begin(), hiddenObstacles.end(),
                    [&handle](const auto& entry) { return entry.first.Get() == handle.Get(); });
    const Vec3 local = child.LocalPosition();
    if (!remembered) hiddenObstacles.emplace_back(handle, local);
    child.SetLocalPosition({local.x, kHiddenY, local.z});
}

void TrackPiece::RestoreHiddenObstacles() {
    for (const auto& [obstacle, position] : hiddenObstacles) {
        if (obstacle) obstacle->SetLocalPosition(position);
    }
    hiddenObstacles.clear();
}

float TrackPiece::GetLastCheckPoint(float characterZ) const {
    if (CheckPoints.empty()) return 0;
    // Takes `characterZ` from the start of the piece. With checkpoints at 40, 200 and 400, 250
    // gives 200; 10 lies before them all and gives the first, 40.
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
