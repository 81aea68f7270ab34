// One city's track: its lane markers, its asset and its sub-scenes. One component per city scene.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/prelude.h"

namespace game {

struct City;
struct SubScene;
class TrackPiece;

class Track : public Component {
public:
    Track();
    ~Track() override;

    void AddToChunks(TrackPiece& newPiece);
    void Restart(bool isChangeCity);
    SubScene& GetSubSceneByName(int subOrder);
    // The sub-scene being laid; null when the city has none.
    SubScene* CurrentSubScene() const;
    // The order that follows `subOrder`, cycling; the current one if the city lacks `subOrder`.
    int ChangeToNextSubScene(int subOrder);
    bool AllowFlypack() const;
    void ChangeBackgroundMusic();
    Vec3 GetPosition(float x, float z) const;
    float GetTrackX(int trackIndex) const;

    std::string cityName;
    Ref<Node> trackLeft, trackRight;  // The outer lane centres.
    int numberOfTracks = 3;
    float cleanUpDistance = 2000;  // A laid piece whose end lies this far behind is taken back.
    float aheadDistance = 700;     // Laying keeps this much track ahead of the runner.
    std::unique_ptr<City> city;
    float trackSpacing = 0;
    std::map<int, SubScene*> subScenes;  // Into `city`, by order.
    int currentSubSceneId = 0;
    Ref<Node> changeCity;  // The exit whose blend colour fades as the runner leaves; may be absent.

protected:
    void Awake() override;

private:
    // Loads the city's asset once; the sub-scenes must exist before the pieces register.
    void LoadCity();
};

}  // namespace game
