#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "support/gl_test.h"

namespace engine {
namespace {

constexpr int kUiLayer = 5;

// What a widget panel does: hands over quads in interface units, with a clip rectangle.
class QuadPanel : public Drawable {
public:
    Mesh mesh;
    std::shared_ptr<Material> material;
    std::optional<Rect> clip;

    void Collect(const Camera&, DrawList& list) override {
        list.Add({.mesh = &mesh, .material = material.get(), .matrix = node().WorldMatrix(), .clip = clip});
    }
};

class Surfaces : public GlTest {
protected:
    Surfaces() {
        RenderSettings::Instance().fog = false;
        RenderSettings::Instance().skyTop = RenderSettings::Instance().skyHorizon = kBlack;
    }

    Camera& UiCamera() {
        Camera& camera = AddCamera({0, 0, -100});
        camera.orthographic = true;
        camera.orthographicSize = 640;  // Half of the 1280 interface units.
        camera.cullingMask = 1u << kUiLayer;
        camera.clear = Camera::Clear::DepthOnly;
        camera.depth = 10;
        return camera;
    }

    QuadPanel& Quad(Rect units, Color color, std::shared_ptr<Texture> texture = {}) {
        Node& node = Node::Create("Quad");
        node.layer = kUiLayer;
        auto& panel = node.Add<QuadPanel>();
        const Color32 c = Color32::From(color);
        const Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (const Vec2 k : corners)
            panel.mesh.vertices.push_back(
                {.position = {units.x + k.x * units.width, units.y + k.y * units.height, 0},
                 .color = c,
                 .uv = k});
        panel.mesh.indices = {0, 1, 2, 0, 2, 3};
        panel.mesh.MarkChanged();
        panel.material = std::make_shared<Material>(Shader::Ui);
        panel.material->blend = Blend::Alpha;
        panel.material->renderQueue = render_queue::Transparent;
        panel.material->texture = std::move(texture);
        return panel;
    }
};

TEST_F(Surfaces, WidgetsDrawTextureTimesColourOverTheWorldWithinTheirClip) {
    Camera& world = AddCamera({});
    world.clear = Camera::Clear::SolidColor;
    world.background = Color::Hex(0x204080);
    world.cullingMask = 1u;
    UiCamera();

    Image checker;
    checker.width = checker.height = 2;
    checker.pixels = {255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255};
    auto texture = std::make_shared<Texture>(checker);
    texture->filter = Texture::Filter::Nearest;
    QuadPanel& tinted = Quad({-300, -300, 600, 600}, Color::Hex(0xFF8000), texture);
    QuadPanel& veil = Quad({-360, 200, 720, 400}, kWhite.WithAlpha(0.5f));
    veil.clip = Rect{0, 0, kWidth, kHeight / 2.0f};  // Only the lower half of the view.

    const Image image = Draw();
    // Texture coordinates count down from the picture's top row, so the quad's bottom (v = 0)
    // shows the top row: white on the left, black on the right, times orange.
    EXPECT_TRUE(Near(At(image, kWidth / 2 - 30, kHeight / 2 + 30), Color::Hex(0xFF8000)));
    EXPECT_TRUE(Near(At(image, kWidth / 2 + 30, kHeight / 2 + 30), kBlack));
    EXPECT_TRUE(Near(At(image, 5, kHeight - 5), Color::Hex(0x204080)));
    // The veil lies in the upper part of the view, all of it outside its clip.
    EXPECT_TRUE(Near(At(image, 5, 30), Color::Hex(0x204080)));
    veil.clip.reset();
    EXPECT_TRUE(Near(At(Draw(), 5, 30), Color::Hex(0x9099C0)));
    tinted.node().SetActive(false);
}

// A shine is a second pass over a widget that lights a slanted band as it sweeps. At rest it lights
// nothing, so it costs no draw and no pixel; sweeping, it lights its band and leaves the rest.
TEST_F(Surfaces, AShineAtRestIsNotDrawnAndASweepingOneLightsOnlyItsBand) {
    Camera& world = AddCamera({});
    world.clear = Camera::Clear::SolidColor;
    world.background = kBlack;
    world.cullingMask = 1u;
    UiCamera();
    const Color green = Color::Hex(0x4CC552);
    Quad({-300, -300, 600, 600}, green);
    QuadPanel& shine = Quad({-300, -300, 600, 600}, kWhite);
    shine.material->SetFloat("_IsOpenFlowLight", 0);
    shine.material->SetFloat("_FlowLightOffset", 0.5f);  // The band's middle a quarter of the view right.

    shine.node().SetActive(false);
    const Image plain = Draw();
    const int plainDraws = Renderer::Instance().LastStats().drawCalls;
    shine.node().SetActive(true);
    const Image resting = Draw();
    EXPECT_EQ(Renderer::Instance().LastStats().drawCalls, plainDraws);
    EXPECT_EQ(resting.pixels, plain.pixels);

    shine.material->SetFloat("_IsOpenFlowLight", 1);
    const Image sweeping = Draw();
    EXPECT_EQ(Renderer::Instance().LastStats().drawCalls, plainDraws + 1);
    // On the band, where the view's x less its y (both 0..1, y up) is a quarter: lighter.
    const Color onBand = At(sweeping, kWidth * 5 / 8, kHeight - kHeight * 3 / 8);
    EXPECT_GT(onBand.r, green.r + 0.3f);
    EXPECT_TRUE(Near(At(sweeping, kWidth / 2, kHeight / 2), green));
}

// A surface fades through its blend colour: its own, or else the one the whole scene is given.
TEST_F(Surfaces, ABlendedSurfaceFadesByItsOwnBlendColourOrElseTheScenesOne) {
    Camera& camera = AddCamera({});
    camera.clear = Camera::Clear::SolidColor;
    camera.background = kBlack;
    camera.cullingMask = 1u;
    Node& wall = Node::Create("wall");
    wall.SetPosition({0, 0, 50});
    auto& look = wall.Add<MeshRenderer>();
    MeshBuilder kit;
    kit.NoGroundShade();
    kit.Box({400, 400, 1}, kWhite);
    look.mesh = kit.Build();
    auto material = std::make_shared<Material>(Shader::Unlit);
    material->blend = Blend::Alpha;
    material->renderQueue = render_queue::Transparent;
    look.SetSharedMaterial(material);
    const auto middle = [this] { return At(Draw(), kWidth / 2, kHeight / 2); };
    const auto grey = [](float level) { return Color{level, level, level, 1}; };

    EXPECT_TRUE(Near(middle(), kWhite));
    RenderSettings::Instance().SetGlobalColor("_BlendColor", kWhite.WithAlpha(0.25f));
    EXPECT_TRUE(Near(middle(), grey(0.25f)));
    material->SetColor("_BlendColor", kWhite.WithAlpha(0.5f));
    EXPECT_TRUE(Near(middle(), grey(0.5f)));
    material->SetColor("_BlendColor", kWhite.WithAlpha(0));
    EXPECT_TRUE(Near(middle(), kBlack));
}

TEST_F(Surfaces, ABoneCarriesTheVerticesWeightedToIt) {
    AddCamera({});
    Node& root = Node::Create("Rig");
    root.SetPosition({0, 0, 20});
    Node& hips = root.AddChild("Hips");
    Node& hand = root.AddChild("Hand", {0, 0, 0});
    MeshBuilder kit;
    kit.NoGroundShade().Bone(0).Box({2, 2, 0.1f}, kWhite, {.at = {-3, 0, 0}});
    kit.Bone(1).Box({2, 2, 0.1f}, kWhite, {.at = {3, 0, 0}});
    auto& skin = root.Add<SkinnedMeshRenderer>();
    skin.mesh = kit.Build();
    skin.SetSharedMaterial(std::make_shared<Material>(Shader::Unlit));
    skin.bones = {Ref<Node>(hips), Ref<Node>(hand)};
    skin.bindPoses = {Mat4(1), Mat4(1)};

    const auto lit = [](const Image& image, int x, int y) { return At(image, x, y).r > 0.5f; };
    const int right = kWidth / 2 + 62, left = kWidth / 2 - 62, middle = kHeight / 2;
    Image image = Draw();
    EXPECT_TRUE(lit(image, left, middle));
    EXPECT_TRUE(lit(image, right, middle));
    hand.SetLocalPosition({0, 4, 0});  // The right box rises; the left stays.
    image = Draw();
    EXPECT_TRUE(lit(image, left, middle));
    EXPECT_FALSE(lit(image, right, middle));
    EXPECT_TRUE(lit(image, right, middle - 83));

    // Culled by where its bones take it: both behind the camera.
    hips.SetLocalPosition({0, 0, -40});
    hand.SetLocalPosition({0, 0, -40});
    Draw();
    EXPECT_EQ(Renderer::Instance().LastStats().triangles, 0);
}

TEST(Materials, ACopyOrAnOwnMaterialLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>(Shader::Lit, "Brick");
    shared->SetColor(kWhite);
    const std::shared_ptr<Material> copy = shared->Copy();
    copy->SetColor(kCyan);
    copy->SetFloat("_ClipUp", 0.5f);
    EXPECT_EQ(shared->color(), kWhite);
    EXPECT_FALSE(shared->HasProperty("_ClipUp"));
    EXPECT_EQ(copy->GetFloat("_ClipUp"), 0.5f);
    EXPECT_EQ(copy->GetFloat("_Missing", 3), 3);
    EXPECT_EQ(copy->GetColor("_Missing", kGrey), kGrey);
    EXPECT_EQ(copy->name, "Brick");
}

using MeshRenderers = AppTest;

TEST_F(MeshRenderers, OwnMaterialsAreCopiedOnFirstUseAndInClones) {
    auto shared = std::make_shared<Material>();
    Node& a = Node::Create("A");
    auto& first = a.Add<MeshRenderer>();
    first.SetSharedMaterial(shared);
    Node& b = Node::Create("B");
    auto& second = b.Add<MeshRenderer>();
    second.SetSharedMaterial(shared);

    first.OwnMaterial().SetColor(kCyan);
    EXPECT_EQ(shared->color(), kWhite);
    EXPECT_EQ(&first.OwnMaterial(), first.SharedMaterial().get());  // The same copy every time.

    Node& clone = a.Clone();
    Material& cloned = clone.Get<MeshRenderer>()->OwnMaterial();
    EXPECT_EQ(cloned.color(), kCyan);
    cloned.SetColor(kBlack);
    EXPECT_EQ(first.SharedMaterial()->color(), kCyan);
    EXPECT_EQ(second.SharedMaterial(), shared);
}

}  // namespace
}  // namespace engine
