/*
 * Holds one city's own copy of its asset and finds its sub-scenes by order. Awake measures the
 * lanes, loads the city, registers with TrackController and resets the sub-scenes, while pieces
 * join theirs through AddToChunks. currentSubSceneId is the shared state: music, flypack
 * permission and laying all follow the sub-scene it names.
 */
#include "game/world/track.h"

#include <climits>
#include <cmath>
#include <stdexcept>

#include "engine/scene/resources.h"
#include "game/presentation/audio_player.h"
#include "game/world/city.h"
#include "game/world/track_controller.h"
#include "game/world/track_piece.h"

namespace game {

// Defined here because the header only declares City, and destroying the unique_ptr needs the
// complete type.
Track::Track() = default;
Track::~Track() = default;

void Track::Awake() {
    if (trackLeft && trackRight) {
        // The distance between the outer markers is split into the gaps between lanes: markers 40
        // apart with 3 lanes give 20. numberOfTracks must be at least 2.
        trackSpacing = glm::length(trackRight->Position() - trackLeft->Position()) /
                       static_cast<float>(numberOfTracks - 1);
    }
    // Must come before AddTrack, which reads the city's order and distortion.
    LoadCity();
    if (const Ref<TrackController> controller = TrackController::Instance())
        controller->AddTrack(cityName, *this);
    Restart(false);
}

void Track::LoadCity() {
    if (city || cityName.empty()) return;
    const std::shared_ptr<City> asset = Resources::Instance().Load<City>("City/" + cityName);
    if (!asset) {
        Log::Error("{} is not exit in Resources/City fold.", cityName);
        return;
    }
    // Each track keeps its own copy: its sub-scenes gather the pieces and the laid lengths.
    city = std::make_unique<City>(*asset);
    subScenes.clear();
    for (SubScene& subScene : city->subScenes) {
        // A length of -1 means no limit, so a distance compared with it does not get past it.
        if (subScene.minLength == -1) subScene.minLength = INT_MAX;
        if (subScene.maxLength == -1) subScene.maxLength = INT_MAX;
        // The map points into city, so replacing city means rebuilding the map.
        subScenes[subScene.order] = &subScene;
    }
}

void Track::AddToChunks(TrackPiece& newPiece) {
    // A piece may register before this track's Awake has run; once the city is loaded, the call
    // does nothing.
    LoadCity();
    const auto found = subScenes.find(newPiece.subscene);
    if (found == subScenes.end()) {
        Log::Error("{} is not exit in {}'s subScenes.", newPiece.subscene, cityName);
        return;
    }
    found->second->AddToDict(newPiece);
}

void Track::Restart(bool isChangeCity) {
    for (auto& [order, subScene] : subScenes) subScene->Restart(isChangeCity);
    currentSubSceneId = 0;
}

SubScene* Track::CurrentSubScene() const {
    const auto found = subScenes.find(currentSubSceneId);
    return found == subScenes.end() ? nullptr : found->second;
}

SubScene& Track::GetSubSceneByName(int subOrder) {
    const auto found = subScenes.find(subOrder);
    if (found != subScenes.end()) return *found->second;
    Log::Error("{} does not contain {}", cityName, subOrder);
    // An unknown order falls back to the current sub-scene, and the call throws when that is
    // missing too.
    if (SubScene* current = CurrentSubScene()) return *current;
    throw std::out_of_range(cityName + " has no sub-scenes");
}

int Track::ChangeToNextSubScene(int subOrder) {
    if (subScenes.contains(subOrder)) {
        // With 3 sub-scenes, order 2 leads to 3 % 3 = 0. The orders must run from 0 without gaps
        // for the result to exist.
        currentSubSceneId = (subOrder + 1) % static_cast<int>(subScenes.size());
    }
    return currentSubSceneId;
}

bool Track::AllowFlypack() const {
    const SubScene* subScene = CurrentSubScene();
    return subScene && subScene->allowFlypack;
}

void Track::ChangeBackgroundMusic() {
    const SubScene* subScene = CurrentSubScene();
    if (!subScene || subScene->mainMusic.empty()) return;
    if (const Ref<AudioPlayer> audio = AudioPlayer::Instance())
        audio->PlayMusic(subScene->mainMusic, 0.5f, 0.5f, 0.5f);
}

Vec3 Track::GetPosition(float x, float z) const {
    return trackLeft->Position() + z * kForward + x * kRight;
}

float Track::GetTrackX(int trackIndex) const {
    // Index 0 is the middle between the markers, so with a spacing of 20 the indices -1 and 1 lie
    // 20 to either side.
    return (trackLeft->Position().x + trackRight->Position().x) / 2 +
           static_cast<float>(trackIndex) * trackSpacing;
}

}  // namespace game
