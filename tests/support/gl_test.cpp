/*
 * Gives drawing tests one window and a few helpers to put up cameras and flat boxes, draw a frame
 * and read colours out of it. The constructor makes the shared window's context current; a test
 * then builds its scene, takes an Image from Draw or DrawWhole, and looks at it with At and Near.
 * The Renderer is one instance for all of them, so a setting changed there has to be put back.
 */
#include "support/gl_test.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

using namespace engine;

namespace {

Window& SharedWindow() {
    static const std::unique_ptr<Window> window = [] {
        // The last 0 keeps a video driver that the environment has already chosen.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        return Window::Open({.width = GlTest::kWidth, .height = GlTest::kHeight, .offscreen = true});
    }();
    return *window;
}

}  // namespace

// A test that opens a window of its own leaves no context current when it closes it.
GlTest::GlTest() : window(SharedWindow()) {
    window.MakeCurrent();
}

MeshRenderer& GlTest::FlatBox(Vec3 at, Vec3 size, Color color, int layer) {
    Node& node = Node::Create("Box");
    node.SetPosition(at);
    node.layer = layer;
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = MeshBuilder().NoGroundShade().Box(size, color).Build();
    // A new material for each box, so that changing one box's leaves the others as they were.
    renderer.SetSharedMaterial(std::make_shared<Material>(Shader::Unlit));
    return renderer;
}

Rect GlTest::ScreenBox(const Camera& camera, Vec3 a, Vec3 b) {
    // The corners may come in any order: screen points (30, 80) and (10, 20) give {10, 20, 20,
    // 60}.
    const Vec2 sa(camera.WorldToScreenPoint(a)), sb(camera.WorldToScreenPoint(b));
    const Vec2 low = glm::min(sa, sb), high = glm::max(sa, sb);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Image GlTest::Draw(int width, int height) {
    Renderer::Instance().Draw(width, height);
    return Renderer::Instance().ReadPixels();
}

// Drawn first into targets of another kind, so that the frame's own are made anew.
Image GlTest::DrawWhole() {
    using Smoothing = Renderer::Smoothing;
    Renderer& renderer = Renderer::Instance();
    const Smoothing was = renderer.smoothing;
    renderer.smoothing = was == Smoothing::None ? Smoothing::EdgeBlend : Smoothing::None;
    renderer.Draw(kWidth, kHeight);
    renderer.smoothing = was;
    return Draw();
}

Camera& GlTest::AddCamera(Vec3 position, Vec3 forward) {
    Node& node = Node::Create("Camera");
    node.SetPosition(position);
    node.SetRotation(LookRotation(forward));
    return node.Add<Camera>();
}

Color GlTest::At(const Image& image, int x, int y) {
    const std::uint8_t* p = image.At(x, y);
    return Color::Bytes(p[0], p[1], p[2], p[3]);
}

// Alpha is not compared. The default of 0.06 lets a channel differ by 15 steps of 255, but not by
// 16.
bool GlTest::Near(Color a, Color b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::optional<std::filesystem::path> GlTest::PictureDirectory() {
    const char* directory = std::getenv("UNDERTUBE_PICTURES");
    // A variable that is set but empty counts as unset.
    if (!directory || !*directory) return std::nullopt;
    std::filesystem::create_directories(directory);
    return std::filesystem::path(directory);
}
