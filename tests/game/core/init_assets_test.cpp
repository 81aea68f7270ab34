#include "game/core/init_assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "support/app_test.h"

namespace game {
namespace {

class CityAssets : public AppTest {
protected:
    CityAssets() {
        glow = std::make_shared<Material>(Shader::Unlit, "glow");
        chest = std::make_shared<Material>(Shader::Lit, "chest");
        // Filled in before it wakes, as a scene's builder does.
        Node& city = Node::Create("City");
        city.SetActive(false);
        assets = city.Add<InitAssets>();
        assets->glowGold = glow;
        assets->chestBox = chest;
        assets->fogGradientTop = Color::Hex(0x1B1430);
        city.SetActive(true);
    }

    Ref<MeshRenderer> Renderer(std::shared_ptr<Material> material) {
        Ref<MeshRenderer> renderer = Node::Create("Thing").Add<MeshRenderer>();
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }

    std::shared_ptr<Material> glow, chest;
    Ref<InitAssets> assets;
};

TEST_F(CityAssets, SharedMaterialsGetOneSceneCopyAndChestsAFreshOneEachTime) {
    const Ref<MeshRenderer> coinA = Renderer(glow), coinB = Renderer(glow);
    const auto plain = std::make_shared<Material>(Shader::Lit, "brick");
    const Ref<MeshRenderer> wall = Renderer(plain);
    assets->NotifyInitMaterials({coinA, wall});
    assets->NotifyInitMaterials({coinB});
    EXPECT_EQ(coinA->SharedMaterial(), coinB->SharedMaterial());
    EXPECT_NE(coinA->SharedMaterial(), glow);
    EXPECT_EQ(coinA->SharedMaterial()->name, "clone_glow");
    EXPECT_EQ(wall->SharedMaterial(), plain);

    const auto first = assets->CloneMaterial(chest), second = assets->CloneMaterial(chest);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name, "clone_chest");
    EXPECT_EQ(assets->CloneMaterial(plain), nullptr);
}

TEST_F(CityAssets, TheGlowCopyTakesTheCityColourAndAChestIsClippedToItsPanel) {
    Step();
    const auto copy = assets->original2CloneMaterials.at(glow);
    EXPECT_EQ(copy->GetFloat("_Falloff"), 200);
    EXPECT_FALSE(glow->HasProperty("_Falloff"));
    EXPECT_FLOAT_EQ(RenderSettings::Instance().GetGlobalFloat("_Factor"), 1);

    const Ref<MeshRenderer> box = Renderer(chest);
    assets->SetChestBox({box}, Vec4(0, 100, 400, 300), 1280);
    EXPECT_NE(box->SharedMaterial(), chest);
    EXPECT_FLOAT_EQ(box->SharedMaterial()->GetFloat("_ClipUp"), 500.0f / 1280);
    EXPECT_FLOAT_EQ(box->SharedMaterial()->GetFloat("_ClipDown"), -100.0f / 1280);

    // A chest whose material the scene does not list is clipped on a copy of its own: the models'
    // shared material also draws every other chest, which the panel's band must not cut.
    const auto kit = std::make_shared<Material>(Shader::Lit, "Chests");
    const Ref<MeshRenderer> inCell = Renderer(kit), elsewhere = Renderer(kit);
    assets->SetChestBox({inCell}, Vec4(0, 100, 400, 300), 1280);
    EXPECT_FLOAT_EQ(inCell->SharedMaterial()->GetFloat("_ClipUp"), 500.0f / 1280);
    EXPECT_FALSE(kit->HasProperty("_ClipUp"));
    EXPECT_FALSE(elsewhere->SharedMaterial()->HasProperty("_ClipDown"));
}

// The sky belongs to the current city's lighting, which eases it through a city change: the run's
// calls into the scene's hook, once a frame while it changes city, must not pull it back.
TEST_F(CityAssets, TheBlendHookLeavesTheSkyToTheCitiesLighting) {
    Step();
    RenderSettings& settings = RenderSettings::Instance();
    settings.skyTop = Color::Hex(0xF2A8B8);
    for (const float blend : {0.0f, 0.4f, 1.0f}) {
        assets->ApplyThemeBlend(blend);
        EXPECT_FLOAT_EQ(assets->themeBlend(), blend);
        EXPECT_NEAR(settings.skyTop.r, Color::Hex(0xF2A8B8).r, 1e-6);
    }
}

}  // namespace
}  // namespace game
