// A picture of New York's track as laid, seen from the run camera's place.
#include <gtest/gtest.h>

#include "content/cities/cities.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "game/core/player_info.h"
#include "game/world/track_controller.h"
#include "support/gl_test.h"
#include "support/png_file.h"

namespace content::cities {
namespace {

using Picture = GlTest;

TEST_F(Picture, NewYorksTrackAsLaid) {
    RegisterCities(Resources::Instance());
    PlayerInfo::Instance().SetTutorialStep(1);
    Ref<TrackController> controller = Node::Create("track controller").Add<TrackController>();
    Resources::Instance().Instantiate("Cities/NewYork");
    controller->Restart();
    controller->ResetALLtrack();
    // The last pass lays at z 1580, just beyond the camera's 1560, with a step run after each
    // laying so that the track is built up in stages as in a run.
    for (float z = 0; z < 1600; z += 20) {
        controller->LayTrackPieces(z);
        Step();
    }
    Wait(3);
    // A plain ground, so the objects read against something.
    MeshBuilder ground;
    ground.Box({70, 1, 3000}, Color::Hex(0x9C8F80), {.at = {0, -0.5f, 2800}});
    auto& floor = Node::Create("ground").Add<MeshRenderer>();
    floor.mesh = ground.NoGroundShade().Build();
    floor.SetSharedMaterial(std::make_shared<Material>(Shader::Lit));

    Node& eye = Node::Create("Camera");
    eye.SetPosition({0, 34, 1560});
    // The aim point is 30 lower and 120 further on, which tips the view down by about 14 degrees.
    eye.SetRotation(LookRotation(Vec3(0, 4, 1680) - eye.Position()));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 58;
    camera.farClip = 800;
    const Image image = Draw(540, 960);
    // The file is written only when a picture directory is given; the drawing and the check below
    // run either way.
    if (const auto directory = PictureDirectory()) WritePng(image, *directory / "new_york_track.png");
    // A plain box takes only 12 triangles, so a count above 200 can't come from the ground alone.
    EXPECT_GT(Renderer::Instance().LastStats().triangles, 200);
}

}  // namespace
}  // namespace content::cities
