// The station behind the menu, drawn: the platform with its figures from the menu camera, and the
// start of a run as a strip of frames, the camera moving from the menu view to the run's place
// behind the runner while the runner walks down into the middle lane.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "content/models/models.h"
#include "content/scenes/station.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "game/core/player_info.h"
#include "game/economy/catalogues.h"
#include "game/presentation/character_model.h"
#include "game/presentation/points_manager.h"
#include "game/presentation/station_steps.h"
#include "game/run/run_services.h"
#include "support/gl_test.h"
#include "support/png_file.h"

namespace content {
namespace {

// The run camera's place behind the runner at the start.
const Vec3 kRunEye{0, 30, -40};
const Vec3 kRunLook{0, 10, 40};
constexpr float kRunFieldOfView = 40;
constexpr float kPanSeconds = 1.6f;

class StationPicture : public GlTest {
protected:
    StationPicture() {
        LoadCatalogues();
        PlayerInfo::Instance().SetCurrentCharacter(0);
        Node& root = Node::Create("Station");
        AddModelFactories(root);
        Node& runnerNode = Node::Create("Runner");
        Node& model = runnerNode.InstantiateChild(CharacterModelTemplate(), "Model");
        runnerModel = model.Get<CharacterModel>();
        runnerModel->ChangeCharacterModel("slick", 0);
        runner = Ref<Node>(runnerNode);
        BuildStation(root, runner);
        Node& eye = Node::Create("Camera");
        camera = eye.Add<Camera>();
        camera->farClip = 900;
        camera->clear = Camera::Clear::Sky;
        RenderSettings& look = RenderSettings::Instance();
        look = RenderSettings{};
        look.fogStart = 200;
        look.fogEnd = 700;
        SetView(StationMenuCamera().position, StationMenuCamera().lookAt, StationMenuCamera().fieldOfView);
        Step();
    }
    ~StationPicture() override { game::RunServices::Instance() = {}; }

    void SetView(Vec3 position, Vec3 lookAt, float fieldOfView) {
        camera->node().SetPosition(position);
        camera->node().SetRotation(LookRotation(lookAt - position));
        camera->fieldOfView = fieldOfView;
    }

    // Eased from the menu view at 0 to the run's view behind the runner at 1, turning on the way.
    void Pan(float t) {
        const float s = t * t * (3 - 2 * t);
        const StationView menu = StationMenuCamera();
        const Vec3 runEye = runner->Position() + kRunEye;
        const Quat from = LookRotation(menu.lookAt - menu.position);
        const Quat to = LookRotation(runner->Position() + kRunLook - runEye);
        // Out over the track first, turning early, so the platform never fills the view.
        const Vec3 over{12, 28, 22};
        const Vec3 a = Lerp(menu.position, over, s), b = Lerp(over, runEye, s);
        camera->node().SetPosition(Lerp(a, b, s));
        const float turn = std::min(1.0f, s * 1.6f);
        camera->node().SetRotation(Slerp(from, to, turn * turn * (3 - 2 * turn)));
        camera->fieldOfView = Lerp(menu.fieldOfView, kRunFieldOfView, s);
    }

    Ref<Node> runner;
    Ref<CharacterModel> runnerModel;
    Ref<Camera> camera;
};

Image Strip(const std::vector<Image>& frames) {
    Image strip(frames.front().width * static_cast<int>(frames.size()), frames.front().height);
    for (std::size_t i = 0; i < frames.size(); ++i)
        for (int y = 0; y < strip.height; ++y)
            std::memcpy(strip.At(static_cast<int>(i) * frames[i].width, y), frames[i].At(0, y),
                        static_cast<std::size_t>(frames[i].width) * 4);
    return strip;
}

TEST_F(StationPicture, TheMenuStageAndTheHandOverToTheRun) {
    const auto directory = PictureDirectory();
    game::RunServices& services = game::RunServices::Instance();
    ASSERT_TRUE(services.startIdleRummages) << "the conductor answers the run";
    services.startIdleRummages();
    Wait(3);
    const Image menu = directory ? Draw(540, 960) : Draw();
    if (directory) WritePng(menu, *directory / "station_menu.png");
    // The platform, five figures and the train, within the frame's budget.
    EXPECT_LT(StationMesh()->TriangleCount(), 11000) << StationMesh()->TriangleCount();
    // Past the start line lie the run's pieces and their street: nothing of the station may stand in
    // them, or its platform and the street's props and kerbs go through each other.
    float farthest = -1000;
    for (const std::shared_ptr<Mesh>& part : StationMesh()->parts)
        for (const auto& vertex : part->vertices) farthest = std::max(farthest, vertex.position.z);
    EXPECT_LE(farthest, 0.01f);
    EXPECT_LT(Renderer::Instance().LastStats().triangles, 20000);

    bool runStarted = false;
    services.onNewGameStart();
    services.onPlayerPathStop([&] { runStarted = true; });
    std::vector<Image> frames;
    Vec3 last = runner->Position();
    float biggestStride = 0;
    for (int frame = 0; frame < 240 && !runStarted; ++frame) {
        Step();
        Pan(std::min(1.0f, static_cast<float>(frame) * kFrame / kPanSeconds));
        biggestStride = std::max(biggestStride, glm::distance(runner->Position(), last));
        last = runner->Position();
        if (frame % 20 == 0) frames.push_back(Draw(180, 320));
    }
    ASSERT_TRUE(runStarted);
    EXPECT_LT(glm::length(runner->Position()), 0.01f) << "the run takes over in the middle lane at z 0";
    EXPECT_LT(biggestStride, 2 * 30 * kFrame + 0.01f) << "the runner walks all the way, with no jump";
    frames.push_back(Draw(180, 320));
    if (directory) WritePng(Strip(frames), *directory / "station_handover.png");
}

}  // namespace
}  // namespace content
