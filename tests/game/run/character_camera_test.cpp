/*
 * Drives the run camera frame by frame along a hand-moved runner and checks where it ends up. The
 * fixture gives each view its own offsets, and linear curves make the expected blends plain
 * averages. Transitions are started by mode and then advanced either by the frame time or by a
 * progress that the test sets before each follow. The later tests leave the follow aside and check
 * the camera's shake, the wider tablet view and the full-screen fade.
 */
#include <cmath>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "game/core/device_info.h"
#include "game/run/camera_culling.h"
#include "game/run/camera_shake_controller.h"
#include "game/run/character_camera.h"
#include "support/app_test.h"

namespace game {
namespace {

// The clamp limits the followed x and is -15 to 15 unless a test gives its own.
CameraConfig Config(Vec3 position, Vec3 lookAt, float fov, Vec2 clamp = {-15, 15}) {
    CameraConfig config;
    config.PositionOffset = position;
    config.LookAtOffset = lookAt;
    config.cameraFOV = fov;
    config.CameraClamp = clamp;
    return config;
}

class RunCamera : public AppTest {
protected:
    RunCamera() {
        Node& rig = Node::Create("cameraRig");
        // The scene position differs from all the offsets below, so a return to the menu view
        // cannot be mistaken for a follow position.
        Node& node = rig.AddChild("camera", {3, 50, -70});
        camera = node.Add<CharacterCamera>();
        CameraFollowPlayerConfig& configs = camera->currentCameraFollowPlayerConfig;
        configs.NormalConfig = Config({0, 30, -40}, {0, 10, 40}, 40);
        configs.FlyingConfig = Config({0, 60, -60}, {0, 0, 60}, 50);
        configs.TunnelCenterConfig = Config({0, 20, -30}, {0, 10, 40}, 40);
        camera->TunnelCameraBlending = Curve::Linear(0, 0, 1, 1);
        camera->StartRun({0, 0, 0}, kNoRotation);
    }

    // One frame of following a runner at `position`.
    void Follow(Vec3 position, bool heightBlending = true) {
        Step();
        camera->UpdatePosition(position, kNoRotation, kFrame, heightBlending);
    }

    Vec3 CameraPosition() const { return camera->node().Position(); }

    Ref<CharacterCamera> camera;
};

TEST_F(RunCamera, StandsBehindAndAboveTheRunnerAndLooksAhead) {
    Follow({0, 0, 100});
    EXPECT_NEAR(CameraPosition().x, 0, 1e-3);
    EXPECT_NEAR(CameraPosition().y, 30, 1e-3);
    EXPECT_NEAR(CameraPosition().z, 60, 1e-3);
    const Vec3 forward = camera->node().Forward();
    // The camera stands at (0, 30, 60), so the view drops 20 over a distance of 80, a slope of
    // -0.25.
    EXPECT_NEAR(forward.y / forward.z, -20.0f / 80, 1e-3);  // Toward (0, 10, 140).
    EXPECT_NEAR(camera->CurrentCameraState.FieldOfView, 40 / Screen::Aspect(), 1e-3);
}

TEST_F(RunCamera, ClampsTheFollowXAndCapsItsHeight) {
    // The follow closes in over many frames, so each position is given two seconds to settle
    // before it is compared.
    for (int frame = 0; frame < 120; ++frame) Follow({20, 0, 0});
    EXPECT_NEAR(CameraPosition().x, 15, 0.01);
    for (int frame = 0; frame < 120; ++frame) Follow({-20, 0, 0});
    EXPECT_NEAR(CameraPosition().x, -15, 0.01);

    camera->SetMaxCameraHeight(5);
    for (int frame = 0; frame < 120; ++frame) Follow({0, 40, 0});
    // The cap applies to the runner's height before the offset is added: 5 + 30 = 35, although the
    // runner is at 40. A cap of -1 lifts it again and gives 40 + 30 = 70.
    EXPECT_NEAR(CameraPosition().y, 35, 0.01);
    camera->SetMaxCameraHeight(-1);
    for (int frame = 0; frame < 240; ++frame) Follow({0, 40, 0});
    EXPECT_NEAR(CameraPosition().y, 70, 0.01);
}

TEST_F(RunCamera, HeightBlendingLagsBehindAJumpButNotWithoutIt) {
    Follow({0, 20, 0});
    // The full follow height would be 20 + 30 = 50. With blending the first frame stays under 40;
    // without it the next frame is there at once.
    EXPECT_LT(CameraPosition().y, 40);
    Follow({0, 20, 0}, false);
    EXPECT_NEAR(CameraPosition().y, 50, 1e-3);
}

TEST_F(RunCamera, AFlightBlendsUpHoldsAndBlendsBackDown) {
    camera->SetCameraTransition(CameraFollowMode::FlyUp, 1);
    for (int frame = 0; frame < 30; ++frame) Follow({0, 0, 0}, false);
    // After 30 of 60 frames the offset is halfway from 30 to 60. One frame changes it by 0.5, so
    // the tolerance of 0.6 allows for one frame more or less.
    EXPECT_NEAR(camera->CurrentCameraConfig.PositionOffset.y, 45, 0.6);
    for (int frame = 0; frame < 60; ++frame) Follow({0, 0, 0}, false);
    EXPECT_EQ(camera->CurrentFollowMode, CameraFollowMode::Flying);
    // The last step overshoots a little, and the flight holds what it reached.
    const float reached = camera->CurrentCameraConfig.PositionOffset.y;
    EXPECT_NEAR(reached, 60, 0.6);
    for (int frame = 0; frame < 60; ++frame) Follow({0, 0, 0}, false);
    EXPECT_FLOAT_EQ(camera->CurrentCameraConfig.PositionOffset.y, reached);

    camera->SetCameraTransition(CameraFollowMode::FlyDown, 0);  // No length: over at once.
    Follow({0, 0, 0}, false);
    EXPECT_EQ(camera->CurrentFollowMode, CameraFollowMode::Normal);
    EXPECT_NEAR(camera->CurrentCameraConfig.PositionOffset.y, 30, 1e-3);
    // A blend with no length must not divide zero by zero: one such result would stay in the
    // position.
    EXPECT_FALSE(std::isnan(CameraPosition().y));
}

TEST_F(RunCamera, ATunnelFollowsItsProgressAndEndsWhereItBegan) {
    camera->SetCameraToTunnleTransition();
    camera->SetCurrentTunnelProgress(0.5f);
    Follow({0, 0, 0}, false);
    // Halfway between the normal height of 30 and the tunnel's 20. At progress 1 the mode returns
    // to Normal, and the height with it.
    EXPECT_NEAR(camera->CurrentCameraConfig.PositionOffset.y, 25, 1e-3);
    camera->SetCurrentTunnelProgress(1);
    Follow({0, 0, 0}, false);
    EXPECT_EQ(camera->CurrentFollowMode, CameraFollowMode::Normal);
    EXPECT_NEAR(camera->CurrentCameraConfig.PositionOffset.y, 30, 1e-3);
}

TEST_F(RunCamera, AStairDownPassesThroughTheCentreViewAndEndsInTheNormalOne) {
    UndertubeCameraSettings& settings = camera->UndertubeStairCameraSettings;
    settings.UndertubeDownCenterCameraConfig = Config({0, 10, -30}, {0, 0, 40}, 40);
    settings.DescendLookAtYoffsetAC = settings.DescendPositionYoffsetAC = Curve::Linear(0, 0, 1, 1);
    camera->UndertubeEnterStairCameraBlending = camera->UndertubePostStairCameraBlending =
        Curve::Linear(0, 0, 1, 1);
    camera->SetCameraTransition(CameraFollowMode::StairDown, 1);
    // Down to 0.6 the height falls from 30 to the centre view's 10, so 0.3 gives 20. After that
    // the way back is weighed by the whole progress: at 0.8 it is 10 + 0.8 * 20 = 26, and at 1 it
    // is 30.
    const std::vector<std::pair<float, float>> heights{{0, 30}, {0.3f, 20}, {0.6f, 10}, {0.8f, 26}, {1, 30}};
    for (const auto& [progress, height] : heights) {
        camera->SetUndertubeEnterCameraProgress(progress);
        Follow({0, 0, 0}, false);
        EXPECT_NEAR(camera->CurrentCameraConfig.PositionOffset.y, height, 1e-3) << progress;
    }
    EXPECT_EQ(camera->CurrentFollowMode, CameraFollowMode::Normal);
}

TEST_F(RunCamera, APogoLaunchSwingsUpThenDownAndBackToNormal) {
    camera->currentCameraFollowPlayerConfig.SpringConfig = Config({0, 50, -50}, {0, 0, 40}, 40);
    camera->UndertubeSpringUpCameraBlending = camera->UndertubeSpringDownCameraBlending =
        Curve::Linear(0, 0, 1, 1);
    camera->UndertubeCameraSpringBlending = Curve::Linear(0, 0, 1, 1);
    camera->SetStartPositionY(0);
    camera->SetCameraTransition(CameraFollowMode::SpringUp, 1);
    camera->SetCurrentSpringProgress(0.5f);
    Follow({0, 100, 0}, false);
    EXPECT_NEAR(camera->CurrentCameraConfig.PositionOffset.y, 40, 1e-3);
    // The follow height is the runner's 100 plus the blended offset of 40; half of 140 above a
    // launch height of 0 is 70.
    EXPECT_NEAR(CameraPosition().y, 70, 1e-3);  // Halfway from the launch height to the follow.
    camera->SetCurrentSpringProgress(1);
    Follow({0, 100, 0}, false);
    EXPECT_EQ(camera->CurrentFollowMode, CameraFollowMode::SpringDown);
    // The way down has its own run of progress, so it has to be set to 1 once more before the mode
    // can return to Normal.
    camera->SetCurrentSpringProgress(1);
    Follow({0, 0, 0}, false);
    EXPECT_EQ(camera->CurrentFollowMode, CameraFollowMode::Normal);
}

TEST_F(RunCamera, TheMenuViewIsTheSceneViewAndNoFollowMovesIt) {
    camera->SetCameraToTopMenu();
    // The z of the camera's scene position, although the fixture has already started a run.
    EXPECT_NEAR(CameraPosition().z, -70, 1e-3);
    Follow({0, 0, 500});
    EXPECT_NEAR(CameraPosition().z, -70, 1e-3);
    EXPECT_EQ(camera->CurrentFollowMode, CameraFollowMode::TopMenu);
}

TEST_F(RunCamera, AShakeMovesTheCameraOnlyForItsLength) {
    auto& shake = camera->node().Add<CameraShakeController>();
    camera->CameraShakeController = shake;
    Follow({0, 0, 0}, false);
    EXPECT_NEAR(CameraPosition().x, 0, 1e-4);
    shake.Shake();
    float moved = 0;
    for (int frame = 0; frame < 20; ++frame) {
        Follow({0, 0, 0}, false);
        // Adds up how far x and z are from their resting place at (0, -40) and keeps the largest
        // sum, since a single frame of the shake may happen to lie near zero.
        moved = std::max(moved, std::abs(CameraPosition().x) + std::abs(CameraPosition().z + 40));
    }
    EXPECT_GT(moved, 0.01);
    for (int frame = 0; frame < 20; ++frame) Follow({0, 0, 0}, false);
    EXPECT_NEAR(CameraPosition().x, 0, 1e-4);
}

TEST_F(RunCamera, ATabletSeesWiderUpToALimit) {
    auto& view = Node::Create("view").Add<Camera>();
    // Each pair is the angle in the camera state and the angle expected on the iPad: 60 becomes 70
    // and 40 becomes 66. On the small form factor the state's angle is applied unchanged.
    const std::vector<std::pair<float, float>> cases{{60, 70}, {40, 66}};
    for (const auto& formFactor : {DeviceInfo::FormFactor::small, DeviceInfo::FormFactor::iPad}) {
        DeviceInfo::Instance().formFactor = formFactor;
        for (const auto& [state, applied] : cases) {
            CameraState{{}, kNoRotation, state}.ApplyToCamera(view);
            EXPECT_FLOAT_EQ(view.fieldOfView, formFactor == DeviceInfo::FormFactor::iPad ? applied : state);
        }
    }
}

using CameraFade = AppTest;

TEST_F(CameraFade, GoesToTheColourHoldsAndComesBackThenSwitchesOff) {
    auto& fade = Node::Create("camera").Add<CameraCulling>();
    Step();
    EXPECT_FALSE(fade.Enabled());
    // Three parts of 0.3 seconds are about 54 frames, so the 70 below also cover the time after
    // the fade has ended.
    fade.SetToAndThenBack(kBlack, 0.3f, 0.3f, 0.3f);
    std::vector<float> tints{fade.tint};
    for (int frame = 0; frame < 70; ++frame) {
        Step();
        tints.push_back(fade.tint);
    }
    // A tint of 1 leaves the picture as it is and 0 is the full colour. The search is for exactly
    // 0, so the fade has to land on it and not merely come close.
    const auto darkest = std::ranges::find(tints, 0.0f);
    ASSERT_NE(darkest, tints.end());
    EXPECT_TRUE(std::is_sorted(tints.begin(), darkest, std::greater<>()));
    // The hold lasts 0.3 seconds, which is 18 frames; two more or fewer are accepted for the
    // frames at either end.
    EXPECT_NEAR(std::count(tints.begin(), tints.end(), 0.0f), 0.3 / kFrame, 2);
    EXPECT_TRUE(std::is_sorted(darkest, tints.end()));
    EXPECT_EQ(tints.back(), 1);
    EXPECT_FALSE(fade.Enabled());
    EXPECT_EQ(fade.state, CameraCulling::FadeState::None);
}

}  // namespace
}  // namespace game
