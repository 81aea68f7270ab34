#include "content/content.h"
#include "engine/host/screen.h"
#include "engine/render/renderer.h"
#include "engine/widgets/widgets.h"
#include "game/core/load_scene.h"
#include "support/app_test.h"
#include "support/gl_test.h"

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

using LaunchPictureDrawn = GlTest;

// The loading screen is drawn again only around its bar: every frame of it must be the picture
// drawn whole, and all but the first drawn so, the frames in which the scenes come in beneath the
// picture among them.
TEST_F(LaunchPictureDrawn, EveryFrameDrawnAroundTheBarIsThePictureDrawnWhole) {
    Screen::Instance().Resize(kWidth, kHeight);  // As the window gives it before the first scene.
    Register();
    Scene::Current().Load(kFirstScene);
    int frames = 0, inPart = 0, differing = 0;
    while (!LoadScene::finished() && frames < 600) {
        Step();
        ++frames;
        const Image drawn = Draw();
        inPart += Renderer::Instance().LastDrawnInPart();
        differing += drawn.pixels != DrawWhole().pixels;
    }
    ASSERT_TRUE(LoadScene::finished());
    EXPECT_EQ(differing, 0);
    EXPECT_GE(inPart, frames - 2) << frames << " frames";
    Step();
    Draw();
    EXPECT_FALSE(Renderer::Instance().LastDrawnInPart());  // The station shows: nothing is held.
}

}  // namespace
}  // namespace content
