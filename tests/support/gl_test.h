// The fixture for tests that draw: an AppTest with an off-screen GL ES 3.0 window, opened once for
// the whole test program and shared, since a GL context is costly to make.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/host/image.h"
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/app_test.h"

class GlTest : public AppTest {
public:
    static constexpr int kWidth = 270, kHeight = 480;

protected:
    GlTest();

    // Draws every camera at the given size of drawable and reads back the portrait view.
    engine::Image Draw(int width = kWidth, int height = kHeight);
    // The same, with nothing kept from the frame drawn before, even of a picture held still.
    engine::Image DrawWhole();
    // A camera on a new node, looking from `position` along `forward`.
    engine::Camera& AddCamera(engine::Vec3 position, engine::Vec3 forward = engine::kForward);
    // A flat unlit box of one colour on its own node, drawn by the cameras that see `layer`.
    static engine::MeshRenderer& FlatBox(engine::Vec3 at, engine::Vec3 size, engine::Color color, int layer);
    // The screen rectangle, in view pixels from the bottom left, spanned by two world corners as
    // `camera` sees them.
    static engine::Rect ScreenBox(const engine::Camera& camera, engine::Vec3 a, engine::Vec3 b);

    // The colour at a point of the picture, x from the left and y from the top, as 0..1.
    static engine::Color At(const engine::Image& image, int x, int y);
    static bool Near(engine::Color a, engine::Color b, float tolerance = 0.06f);

    // Where pictures go when the environment names a directory in UNDERTUBE_PICTURES; else nowhere.
    static std::optional<std::filesystem::path> PictureDirectory();

    engine::Window& window;
};
