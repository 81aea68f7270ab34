/*
 * Drives the loading screen frame by frame and checks which scenes it builds, how its bar and step
 * count advance and when the main camera draws again. The fixture's scene templates just log their
 * names into built, Open connects a configured LoadScene to a slider whose changes go to bar, and
 * StepUntilFinished samples displayProgress into steps. The tests then compare these logs with the
 * expected order and end values.
 */
#include "game/core/load_scene.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/widgets/slider.h"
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
        // The configuration is filled in before the LoadScene exists, so the screen cannot start
        // from half-set values.
        GlobalInit& config = Node::Create("GlobalInit").Add<GlobalInit>();
        config.debug = debug;
        config.cityScenename = "Mine";
        config.citiesScenename = {"NewYork", "Paris"};
        screen = Node::Create("LoadScene").Add<LoadScene>();
        screen->slider = Node::Create("Bar").Add<Slider>();
        screen->slider->onChange.Subscribe(&listener, [this](float value) { bar.push_back(value); });
        return screen;
    }

    void StepUntilFinished() {
        // The cap of 600 frames ends a load that never finishes, and the callers then fail on
        // their own check of finished().
        for (int frame = 0; frame < 600 && !LoadScene::finished(); ++frame) {
            Step();
            if (screen) steps.push_back(screen->displayProgress);
        }
    }

    Ref<LoadScene> screen;
    std::vector<std::string> built;
    Tracked listener;
    std::vector<float> bar;
    std::vector<int> steps;
};

TEST_F(LoadingScreen, TheBarOnlyMovesForwardAndRunsPastItsEndBeforeTheScreenGoes) {
    Open(false);
    StepUntilFinished();
    ASSERT_TRUE(LoadScene::finished());
    EXPECT_THAT(built, ElementsAre("Merge", "NewYork", "Paris"));
    EXPECT_TRUE(std::ranges::is_sorted(bar));
    EXPECT_EQ(bar.back(), 1);
    // Three scenes make 300 steps; the last steps are 4 each and end beyond 300.
    EXPECT_EQ(screen->toProgress, 300);
    EXPECT_TRUE(std::ranges::is_sorted(steps));
    // Frames without progress leave equal neighbours, which would make the last difference 0. Once
    // they are gone, a last step of 4 that ends in 301 to 304 started at 297 to 300.
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    ASSERT_GE(steps.size(), 3u);
    EXPECT_GT(steps.back(), 300);
    EXPECT_LE(steps.back(), 304);
    EXPECT_EQ(steps.back() - steps[steps.size() - 2], 4);

    Step(2);
    EXPECT_FALSE(screen);
}

TEST_F(LoadingScreen, TheSceneBehindThePictureIsNotDrawnUntilTheLoadsAreIn) {
    Node& eye = Node::Create("Main Camera");
    eye.tag = "MainCamera";
    Camera& camera = eye.Add<Camera>();
    camera.cullingMask = 0b1011;
    Open(false);
    Step(3);
    EXPECT_EQ(camera.cullingMask, 0u) << "hidden behind the picture";
    StepUntilFinished();
    ASSERT_TRUE(LoadScene::finished());
    EXPECT_EQ(camera.cullingMask, 0b1011u);

    // A screen taken away before the end gives the scene back too.
    camera.cullingMask = 0b110;
    // The flag does not belong to one screen and is still true from the first load, so it is
    // cleared before the second.
    LoadScene::finished() = false;
    Open(false);
    Step(3);
    EXPECT_EQ(camera.cullingMask, 0u);
    screen->node().Destroy();
    Step();
    EXPECT_EQ(camera.cullingMask, 0b110u);
}

TEST_F(LoadingScreen, SingleCityModeLoadsOnlyTheSharedSceneAndThatCity) {
    Open(true);
    StepUntilFinished();
    EXPECT_TRUE(LoadScene::finished());
    EXPECT_THAT(built, ElementsAre("Merge", "Mine"));
}

}  // namespace
}  // namespace game
