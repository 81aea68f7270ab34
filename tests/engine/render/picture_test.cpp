#include <gtest/gtest.h>

#include <chrono>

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
    scene.burst->Emit(60);
    for (int frame = 0; frame < 12; ++frame) {
        scene.trailHead->SetPosition(scene.trailHead->Position() + Vec3(0.8f, 0.5f, 4));
        Step();
    }
    const Image image = Draw(540, 960);
    if (const auto directory = PictureDirectory()) WritePng(image, *directory / "street.png");
    EXPECT_GT(Renderer::Instance().LastStats().triangles, 10000);
}

}  // namespace
}  // namespace engine
