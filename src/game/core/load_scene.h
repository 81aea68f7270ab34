// The loading screen of the first scene: brings in the shared scene and the cities in the background,
// holds them back until all are nearly built, moves a bar at a steady pace, then lets them in and
// removes itself. Which cities come in is the start-up component's configuration.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Camera;
class Label;
class Slider;
class UiTexture;
class Widget;
}  // namespace engine

namespace game {

class LoadScene : public Component {
public:
    // True once every scene has come in and the bar has run out; never false again in this launch.
    // The main menu waits for it.
    static bool& finished();
    // True while the loading screen's routine runs, from its first frame to its last.
    static bool InProgress();

    Ref<Label> loadingLbl;
    Ref<Slider> slider;         // 0 to 1, and a little past 1 at the very end.
    Ref<UiTexture> background;  // Its picture is let go with the screen.
    // The bar's frame. While the scenes come in, all that changes on the screen lies within it: the
    // rest of the picture is kept from frame to frame instead of drawn again.
    Ref<Widget> barFrame;

private:
    static constexpr float kBuilt = SceneLoad::kBuilt;
    static constexpr int kStepsPerScene = 100;
    static constexpr int kFinishingStep = 4;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    // The picture covers the whole view: the scene behind it is not drawn until the loads are in,
    // and the picture itself only where the bar moves.
    void HideSceneBehind();
    void ShowSceneBehind();
    // Tells the renderer that only the bar changes.
    void HoldPictureStill();

    Routine Loading();
    // One frame's share of loads still pending; those that `arrived` leave the list.
    template <class Arrived>
    void Advance(std::vector<Ref<SceneLoad>>& pending, Arrived arrived);
    void ShowBar(float value);

    Ref<Camera> hiddenCamera_;
    std::uint32_t hiddenLayers_ = 0;

    Ref<SceneLoad> ao;
    std::vector<Ref<SceneLoad>> aoList;

public:
    // The routine's counters: the bar shows displayProgress / toProgress, 100 steps a scene.
    int len = 0;
    int isDone = 0;
    int progress = 0;
    int displayProgress = 0;
    int toProgress = 0;
    float sum = 0;
};

}  // namespace game
