// The sweeping shine, the world's colour theme and the gradient bake.
#include "game/presentation/scene_effects.h"

#include "engine/render/render_settings.h"
#include "game/core/shaders.h"
#include "game/ui/ui_screen_controller.h"
#include "support/app_test.h"

namespace game {
namespace {

using SceneEffects = AppTest;

// Counts the frames in which the shine is on, from the first frame of a sweep to the first off.
int SweepLength(const Material& material, const std::function<void()>& step) {
    int on = 0;
    // The cap ends the loop if the shine never goes off, and the result is then 200. A shine that
    // is already off after the first step gives 0.
    for (int frame = 0; frame < 200; ++frame) {
        step();
        // The flag is read after the step, so the step that switches the shine off is not counted:
        // a sweep of 46 steps returns 45.
        if (material.GetFloat(Shaders::Instance().IsOpenFlowLight) == 0) return on;
        ++on;
    }
    return on;
}

TEST_F(SceneEffects, AMeshShineSweepsFortySixStepsRestsAndSweepsAgain) {
    Node& node = Node::Create("Shiny");
    // The node stays inactive while its components are added and filled in, so activation finds
    // the renderer and material already set.
    node.SetActive(false);
    auto& renderer = node.Add<MeshRenderer>();
    auto& shine = node.Add<EffectFlowLoightForMesh>();
    shine.render = Ref<MeshRenderer>(renderer);
    shine.mCurMaterial = std::make_shared<Material>(Shader::Unlit, "Shine");
    node.SetActive(true);
    ASSERT_NE(renderer.SharedMaterial(), shine.mCurMaterial) << "a copy of its own";
    const Material& material = *renderer.SharedMaterial();
    EXPECT_EQ(SweepLength(material, [this] { Step(); }), 45) << "the 46th step ends the sweep";
    // Together with the next wait this brackets the rest: still off 2.9 seconds after the sweep
    // ended, on again by 3.1.
    Wait(2.9f);
    EXPECT_EQ(material.GetFloat(Shaders::Instance().IsOpenFlowLight), 0) << "still resting";
    Wait(0.2f);
    EXPECT_EQ(material.GetFloat(Shaders::Instance().IsOpenFlowLight), 1);
}

TEST_F(SceneEffects, AShineWithNothingToDrawOnStaysIdleAndOneGoneMidRestStaysGone) {
    Node& bare = Node::Create("Bare");
    bare.SetActive(false);
    // No renderer or material is given, so neither activation nor a step may start the sweep.
    auto& idle = bare.Add<EffectFlowLightForTex>();
    bare.SetActive(true);
    Step();
    EXPECT_FALSE(idle.mIsPlaying);

    Node& node = Node::Create("Shiny");
    node.SetActive(false);
    auto& shine = node.Add<EffectFlowLoightForMesh>();
    // With so low a limit, the single Sweep call below is enough to reach the rest.
    shine.mUvXMax = 0.01f;
    node.SetActive(true);
    Material material;
    shine.Sweep(material);
    node.Destroy();
    Wait(4);  // The rest ends after its owner has gone.
}

TEST_F(SceneEffects, ResumingRestoresTheSkyColoursButNotTheFogOrBackground) {
    Node& node = Node::Create("Theme");
    node.SetActive(false);
    auto& theme = node.Add<OnlyOneTheme>();
    theme.fogColor = Color::Hex(0x112233);
    theme.fogGradientTop = Color::Hex(0x445566);
    theme.fogGradientBottom = Color::Hex(0x778899);
    theme.glowGold = std::make_shared<Material>();
    theme.glowGoldColor = Color::Hex(0xFFC629);
    // Made before the theme is activated and never assigned to it, so the theme has to find it by
    // itself.
    auto& culling = Node::Create("Run camera").Add<CameraCulling>();
    node.SetActive(true);
    RenderSettings& settings = RenderSettings::Instance();
    EXPECT_EQ(settings.fogColor, Color::Hex(0x112233));
    EXPECT_FLOAT_EQ(theme.glowGold->GetFloat("_Falloff"), 200);
    EXPECT_EQ(theme.cameraCulling, Ref<CameraCulling>(culling)) << "found in the scene";
    EXPECT_FLOAT_EQ(culling.distances[1], 200);

    // The screen controller reports a return, whether from the background or from another window.
    settings.SetGlobalColor("_SkyGradientTopColor", kBlack);
    // Both colours are overwritten first, so whichever one the resume event restores shows up as
    // changed.
    settings.fogColor = kBlack;
    // The first call fetches the event and the second pair of brackets raises it.
    UIScreenController::OnApplicationResumed()();
    EXPECT_EQ(settings.GetGlobalColor("_SkyGradientTopColor"), Color::Hex(0x445566));
    EXPECT_EQ(settings.fogColor, kBlack);

    node.Destroy();
    Step();
    settings.SetGlobalColor("_SkyGradientTopColor", kBlack);
    UIScreenController::OnApplicationResumed()();
    EXPECT_EQ(settings.GetGlobalColor("_SkyGradientTopColor"), kBlack) << "a theme gone listens no more";
}

TEST_F(SceneEffects, TheGradientBakeSplitsTheStripBetweenItsTwoRamps) {
    TwoGradientToTexture bake;
    // Four pixels put the split at (4 - 1) / 2 = 1.5, so pixels 0 and 1 come from the first ramp
    // and 2 and 3 from the second. Pixel 2 lies a third of the way along, leaving red at 255 * 2/3
    // = 170.
    bake.pixelWidth = 4;
    bake.firstGradient.keys = {{0, kBlack}, {1, kWhite}};
    bake.secondGradient.keys = {{0, Color::Hex(0xFF0000)}, {1, Color::Hex(0x0000FF)}};
    const Image& pixels = bake.Initialize()->Pixels();
    ASSERT_EQ(pixels.width, 4);
    ASSERT_EQ(pixels.height, 1);
    EXPECT_EQ(pixels.At(0, 0)[0], 0);
    EXPECT_NEAR(pixels.At(1, 0)[0], 170, 1) << "1 / 1.5 of the first ramp";
    EXPECT_NEAR(pixels.At(2, 0)[0], 170, 1) << "(2 - 1.5) / 1.5 of the second, red to blue";
    EXPECT_EQ(pixels.At(3, 0)[2], 255);
}

}  // namespace
}  // namespace game
