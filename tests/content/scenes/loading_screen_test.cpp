#include "content/content.h"
#include "engine/widgets/widgets.h"
#include "game/core/load_scene.h"
#include "support/app_test.h"

namespace content {
namespace {

using LaunchPicture = AppTest;

TEST_F(LaunchPicture, FillsItsBarWhileTheScenesComeInThenLeaves) {
    Register();
    Scene::Current().Load(kFirstScene);
    const Ref<Node> screen = Scene::Current().Top().FindDeep("LoadingScreen");
    ASSERT_TRUE(screen);
    const Ref<Slider> bar = screen->GetInChildren<Slider>();
    ASSERT_TRUE(bar);

    std::vector<float> shown;
    while (!LoadScene::finished() && shown.size() < 600) {
        Step();
        if (bar) shown.push_back(bar->value());
    }
    ASSERT_TRUE(LoadScene::finished());
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_EQ(shown.back(), 1);
    EXPECT_TRUE(Scene::Current().Top().Find("Merge"));
    Step(2);
    EXPECT_FALSE(screen);
}

}  // namespace
}  // namespace content
