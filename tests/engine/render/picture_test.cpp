/*
 * Runs the shared street scene for thirty frames, draws it, and saves the picture when a directory
 * is given for it; the check itself asks just for more than 10,000 triangles, so the look is left
 * to the eye.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "picture_scene.h"
#include "support/gl_test.h"
#include "support/png_file.h"

namespace engine {
namespace {

using Picture = GlTest;

TEST_F(Picture, TheStreetIsLitFoggedAndBent) {
    PictureScene scene = BuildPictureScene();
    Step();
    const Vec3 start = scene.trailHead->Position();
    for (int frame = 1; frame <= 30; ++frame) {
        const float t = static_cast<float>(frame);
        scene.trailHead->SetPosition(start + Vec3(4 * std::sin(t * 0.3f), 3 * std::sin(t * 0.2f), t * 1.4f));
        Step();
        // Emitted late, so that eight more steps spread the sparks before the picture is drawn.
        if (frame == 22) scene.burst->Emit(60);
    }
    const Image image = Draw(540, 960);
    if (const auto directory = PictureDirectory()) WritePng(image, *directory / "street.png");
    EXPECT_GT(Renderer::Instance().LastStats().triangles, 10000);
}

}  // namespace
}  // namespace engine
