#include "game/core/load_scene.h"
#include "engine/scene/resources.h"
#include "game/core/global_init.h"
#include "support/app_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class LoadingScreen : public AppTest {
protected:
    LoadingScreen() {
        for (const std::string scene : {"Merge", "NewYork", "Paris", "Mine"}) {
            Resources::Instance().AddTemplate("Scenes/" + scene,
                                              [this, scene](Node&) { built.push_back(scene); });
        }
    }

    Ref<LoadScene> Open(bool debug) {
        GlobalInit& config = Node::Create("GlobalInit").Add<GlobalInit>();
        config.debug = debug;
        config.cityScenename = "Mine";
        config.citiesScenename = {"NewYork", "Paris"};
        screen = Node::Create("LoadScene").Add<LoadScene>();
        screen->showBar = [this](float value) { bar.push_back(value); };
        screen->releaseBackground = [this] { released = true; };
        return screen;
    }

    void StepUntilFinished() {
        for (int frame = 0; frame < 600 && !LoadScene::finished(); ++frame) Step();
    }

    Ref<LoadScene> screen;
    std::vector<std::string> built;
    std::vector<float> bar;
    bool released = false;
};

TEST_F(LoadingScreen, TheBarOnlyMovesForwardAndRunsPastItsEndBeforeTheScreenGoes) {
    Open(false);
    StepUntilFinished();
    ASSERT_TRUE(LoadScene::finished());
    EXPECT_THAT(built, ElementsAre("Merge", "NewYork", "Paris"));
    EXPECT_TRUE(std::ranges::is_sorted(bar));
    // Three scenes make 300 steps; the last steps are 4 each and end beyond 300.
    ASSERT_GE(bar.size(), 3u);
    EXPECT_GT(bar.back(), 1);
    EXPECT_LE(bar.back(), 304.0f / 300);
    EXPECT_NEAR(bar.back() - bar[bar.size() - 2], 4.0f / 300, 1e-6);

    EXPECT_TRUE(screen);
    Step(2);
    EXPECT_FALSE(screen);
    EXPECT_TRUE(released);
}

TEST_F(LoadingScreen, SingleCityModeLoadsOnlyTheSharedSceneAndThatCity) {
    Open(true);
    StepUntilFinished();
    EXPECT_TRUE(LoadScene::finished());
    EXPECT_THAT(built, ElementsAre("Merge", "Mine"));
}

}  // namespace
}  // namespace game
