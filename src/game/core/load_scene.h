// The loading screen of the first scene: brings in the shared scene and the cities in the background,
// holds them back until all are nearly built, moves a bar at a steady pace, then lets them in and
// removes itself. Which cities come in is the start-up component's configuration.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

class LoadScene : public Component {
public:
    // True once every scene has come in and the bar has run out; never false again in this launch.
    // The main menu waits for it.
    static bool& finished();

    // How the screen shows itself: the label, the bar (0 to 1, and a little past 1 at the very end) and
    // the background picture, released when the screen goes. The scene's builder wires them.
    std::function<void(const std::string&)> showLabel;
    std::function<void(float)> showBar;
    std::function<void()> releaseBackground;

private:
    static constexpr float kBuilt = SceneLoad::kBuilt;
    static constexpr int kStepsPerScene = 100;
    static constexpr int kFinishingStep = 4;

    void OnEnable() override;
    void Start() override;

    Routine Loading();
    // One frame's share of loads still pending; those that `arrived` leave the list.
    template <class Arrived>
    void Advance(std::vector<Ref<SceneLoad>>& pending, Arrived arrived);
    void ShowBar(float value);

    Ref<SceneLoad> ao;
    std::vector<Ref<SceneLoad>> aoList;

    int len = 0;
    int isDone = 0;
    int progress = 0;
    int displayProgress = 0;
    int toProgress = 0;
    float sum = 0;
};

}  // namespace game
