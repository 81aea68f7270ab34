#include <cstdlib>
#include <filesystem>

#include "engine/host/files.h"
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/widgets/panel_model.h"
#include "support/widget_kit.h"

namespace engine {
namespace {

using KitPicture = KitTest;

constexpr int kWidth = 540, kHeight = 960;

std::array<int, 3> PixelAt(const Image& image, Vec2 screen) {
    // The picture's rows run from the top; screen points from the bottom.
    const std::uint8_t* p =
        image.At(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
    return {p[0], p[1], p[2]};
}

std::shared_ptr<Mesh> Cube(float half) {
    auto mesh = std::make_shared<Mesh>();
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3 n : normals) {
        const Vec3 u = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        const Vec3 v = glm::cross(n, u);
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        for (const Vec2 c : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            Vertex vertex;
            vertex.position = (n + u * c.x + v * c.y) * half;
            vertex.normal = n;
            vertex.color = Color32::From(Color::Hex(0xC65CF2));
            mesh->vertices.push_back(vertex);
        }
        for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->indices.push_back(first + i);
        for (const std::uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) mesh->indices.push_back(first + i);
    }
    mesh->MarkChanged();
    return mesh;
}

// An off-screen window, and a camera that clears it to the sky's blue beneath the interface.
std::unique_ptr<Window> OpenUnderSky() {
    std::unique_ptr<Window> window = Window::Open({.width = kWidth, .height = kHeight, .offscreen = true});
    Camera& sky = Node::Create("sky").Add<Camera>();
    sky.clear = Camera::Clear::SolidColor;
    sky.background = Color::Hex(0x5FB4F5);
    sky.cullingMask = 0;
    return window;
}

// A popup of the kind every screen is made of, drawn off screen: the picture is written where
// UNDERTUBE_PICTURES points, for a person to look at, and a few pixels are checked here.
TEST_F(KitPicture, APopupDrawsWithItsPanelButtonTextAndClippedList) {
#if defined(__SANITIZE_ADDRESS__)
    // The software GL driver's own blocks, held until exit by threads and modules that are gone by
    // then, would be reported as leaks; the widgets themselves are checked by the other tests.
    GTEST_SKIP() << "drawing is not checked under the address sanitizer";
#endif
    std::unique_ptr<Window> window = OpenUnderSky();

    Node& popup = AddPanel(root->node(), "popup", 1);
    Sprite& dim = AddSprite(popup, "dim", Atlas::kWhite, {720, 1400}, {}, -10);
    dim.color = Color::Hex(0x10182E, 0.45f);
    AddSprite(popup, "frame", "panel", {640, 1000}, {0, -20, 0}, 0);
    AddSprite(popup, "ribbon", "button_green", {420, 100}, {0, 470, 0}, 1);
    Label& title = AddLabel(popup, "REWARDS", {380, 80}, 56, {0, 476, 0}, 2);
    title.effect = Label::Effect::Outline;
    title.effectColor = Color::Hex(0x1E2A4A);
    title.effectDistance = {3, 3};

    AddSprite(popup, "coin", "coin", {96, 96}, {-190, 340, 0}, 2);
    Label& amount = AddLabel(popup, "[FFC629]1,250[-] coins", {360, 70}, 48, {40, 340, 0}, 2);
    amount.color = Color::Hex(0x1E2A4A);
    amount.style.alignment = TextAlignment::Left;
    for (const auto& [text, y] : {std::pair{"Collect every coin!", 230.0f},
                                  {"收集所有金币！", 160.0f},
                                  {"コインを全部集めよう！", 90.0f}}) {
        Label& line = AddLabel(popup, text, {560, 64}, 44, {0, y, 0}, 2);
        line.effect = Label::Effect::Outline;
        line.effectColor = Color::Hex(0x1E2A4A);
        line.effectDistance = {3, 3};
    }

    Node& list = AddPanel(popup, "list", 2);
    Panel& listPanel = *list.Get<Panel>();
    listPanel.clipping = true;
    listPanel.baseClipRegion = {0, -140, 560, 300};
    ScrollView& scroll = list.Add<ScrollView>();
    Node& rows = list.AddChild("rows", {0, -20, 0});
    Grid& grid = rows.Add<Grid>();
    grid.arrangement = Grid::Arrangement::Vertical;
    grid.cellHeight = 110;
    grid.pivot = {0.5f, 1};
    for (int i = 0; i < 6; ++i) {
        Sprite& row = AddSprite(rows, "row" + std::to_string(i), "row", {540, 100}, {}, 0);
        AddSprite(row.node(), "icon", "coin", {64, 64}, {-210, 0, 0}, 1);
        Label& name =
            AddLabel(row.node(), i % 2 ? "每日奖励 Daily" : "ボーナス Bonus", {380, 56}, 40, {30, 0, 0}, 1);
        name.color = Color::Hex(0x1E2A4A);
        name.style.alignment = TextAlignment::Left;
    }
    // The model sits between the list and the button, inside the list's window.
    Node& gem = list.AddChild("gem", {170, -345, 0});
    PanelModel& model = gem.Add<PanelModel>();
    model.mesh = Cube(34);
    model.SetSharedMaterial(std::make_shared<Material>(Shader::Lit));
    gem.SetLocalEulerAngles({30, 40, 0});
    gem.layer = UiRoot::kUiLayer;

    Button& play = AddButton(popup, "play", {380, 120}, {0, -400, 0}, 3);
    Label& playText = AddLabel(play.node(), "PLAY", {300, 90}, 60, {0, 6, 0}, 4);
    playText.effect = Label::Effect::Outline;
    playText.effectColor = Color::Hex(0x1E2A4A);
    playText.effectDistance = {3, 3};

    Step(2);
    // Pull the list up a little, so that a row is cut by the window's lower edge.
    const Vec2 inList = root->LocalToScreen({0, -140});
    Press(inList);
    MoveTo(inList + Vec2(0, 40));
    MoveTo(inList + Vec2(0, 80));
    scroll.currentMomentum = {};
    Step();

    Renderer::Instance().Draw(kWidth, kHeight);
    const Image shot = Renderer::Instance().ReadPixels();
    if (const char* folder = std::getenv("UNDERTUBE_PICTURES")) {
        ASSERT_TRUE(FileWriter().Write(std::filesystem::path(folder) / "widget_kit.png", EncodePng(shot)));
    }
    ASSERT_EQ(shot.width, kWidth);

    // The panel's middle is cream, its edge navy, and the button's face green over a darker lip.
    const auto near = [](std::array<int, 3> got, std::uint32_t hex) {
        const Color want = Color::Hex(hex);
        return std::abs(got[0] - want.r * 255) < 14 && std::abs(got[1] - want.g * 255) < 14 &&
               std::abs(got[2] - want.b * 255) < 14;
    };
    EXPECT_TRUE(near(PixelAt(shot, root->LocalToScreen({280, 20})), 0xFFF6E3));
    EXPECT_TRUE(near(PixelAt(shot, root->LocalToScreen({-317, 0})), 0x1E2A4A));
    EXPECT_TRUE(near(PixelAt(shot, root->LocalToScreen({150, -420})), 0x4CC552));
    EXPECT_TRUE(near(PixelAt(shot, root->LocalToScreen({150, -450})), 0x2C8A35));
    // The model is drawn over the rows of its list, and cut off by the list's window.
    const std::array<int, 3> gemPixel = PixelAt(shot, root->LocalToScreen({170, -255}));
    EXPECT_LT(gemPixel[1], 150) << gemPixel[0] << " " << gemPixel[1] << " " << gemPixel[2];
    EXPECT_TRUE(near(PixelAt(shot, root->LocalToScreen({170, -300})), 0xFFF6E3));
    // Rows scrolled below the window's lower edge are cut away: cream shows there, not row blue.
    EXPECT_TRUE(near(PixelAt(shot, root->LocalToScreen({240, -300})), 0xFFF6E3));
    EXPECT_TRUE(near(PixelAt(shot, root->LocalToScreen({240, -280})), 0xDDEEFB) ||
                near(PixelAt(shot, root->LocalToScreen({240, -280})), 0x1E2A4A));
}

// A flat fill, like the dim under every popup, is shaded as its colour alone, not sampled from the
// atlas's white patch over the whole view; it looks just as the sampled patch did.
TEST_F(KitPicture, AFlatFillSamplesNothingAndLooksAsTheSampledPatchDid) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "drawing is not checked under the address sanitizer";
#endif
    std::unique_ptr<Window> window = OpenUnderSky();
    Node& screen = AddPanel(root->node(), "screen", 0);
    AddSprite(screen, "frame", "panel", {640, 1000}, {0, -20, 0}, 0);
    AddSprite(screen, "coin", "coin", {96, 96}, {-190, 340, 0}, 1);
    Node& popup = AddPanel(root->node(), "popup", 1);
    Sprite& dim = AddSprite(popup, "dim", Atlas::kWhite, {4000, 6000}, {}, 0);
    dim.color = Color::Hex(0x10182E, 0.55f);
    AddSprite(popup, "card", "panel", {400, 300}, {0, 100, 0}, 1);
    Step(2);

    const std::vector<PanelBatch> batches = popup.Get<Panel>()->BuildBatches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_FALSE(batches[0].material->texture);
    EXPECT_EQ(batches[1].material, atlas->material());
    Renderer::Instance().Draw(kWidth, kHeight);
    const Image plain = Renderer::Instance().ReadPixels();

    // The same dim sampled from a page of white, as the patch was drawn.
    Image page(16, 16);
    std::fill(page.pixels.begin(), page.pixels.end(), std::uint8_t{255});
    dim.atlas = std::make_shared<Atlas>(std::move(page), std::vector<AtlasSprite>{{"white", 4, 4, 8, 8}},
                                        atlas->pixelSize());
    dim.spriteName = "white";
    Step();
    ASSERT_TRUE(popup.Get<Panel>()->BuildBatches()[0].material->texture);
    Renderer::Instance().Draw(kWidth, kHeight);
    EXPECT_EQ(Renderer::Instance().ReadPixels().pixels, plain.pixels);
}

}  // namespace
}  // namespace engine
