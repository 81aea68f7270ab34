// The run camera: it follows the runner from behind and above, one step a frame from the current run
// state, blending between configurations as the run climbs for the jetpack, widens for a speed-up,
// shifts for a wall, drops into tunnels and onto stairs and swings with the pogo stick.
#pragma once

#include "engine/animation/curve.h"
#include "game/prelude.h"
#include "game/run/camera_follow_mode.h"

namespace engine {
class Camera;
class ClipPlayer;
}  // namespace engine

namespace game {

class CameraShakeController;
class CameraWobbleController;

// Where the camera stands and looks relative to the follow point, its view and its sideways clamp.
struct CameraConfig {
    Vec3 PositionOffset{};  // Turned by the follow rotation.
    Vec3 LookAtOffset{};
    float cameraFOV = 0;  // Before division by the screen aspect: narrower screens see wider.
    Vec2 CameraClamp{};   // Lowest and highest follow x.

    void ApplyNewConfig(const CameraConfig& other) { *this = other; }
    // Does not clamp t, so a blend curve that leaves 0..1 overshoots.
    void Lerp(const CameraConfig& a, const CameraConfig& b, float t);
};

struct CameraFollowPlayerConfig {
    CameraConfig BoundConfig, FlyingConfig, NormalConfig, OverdriveConfig, SpringConfig, TunnelCenterConfig,
        WallConfig;
};

// The curves and centre views of the stairs down into and up out of an underground passage.
struct UndertubeCameraSettings {
    Curve AscendLookAtYoffsetAC, AscendPositionYoffsetAC, DescendLookAtYoffsetAC, DescendPositionYoffsetAC;
    CameraConfig UndertubeDownCenterCameraConfig, UndertubeUpCenterCameraConfig;
};

struct CameraState {
    Vec3 Position{};
    Quat Rotation = kNoRotation;
    float FieldOfView = 60;

    static CameraState Of(const Camera* camera);  // Zero, no rotation and 60 without a camera.
    static CameraState Of(const Node& node);      // A field of view of 60.
    void ApplyToCamera(Camera& camera) const;
    void ApplyToObject(Node& node) const;
};

class CharacterCamera : public Component {
public:
    static Ref<CharacterCamera> Instance();

    // The per-frame step, with the follow point; the states pass no rotation.
    void UpdatePosition(Vec3 position, Quat rotation, float deltaTime, bool allowHeightBlending);
    void StartRun(Vec3 position, Quat rotation);
    // With resetPos the camera jumps to its place behind the follow point at once.
    void Reset(Vec3 position, Quat rotation, bool resetPos);
    void SetCameraToTopMenu();
    void SetCameraToTunnleTransition();
    void SetCameraTransition(CameraFollowMode mode, float transitionTime);
    void Revive() { MaxCameraHeight = -1; }
    // A negative height means no cap.
    void SetMaxCameraHeight(float height) { MaxCameraHeight = height; }
    void SetStartPositionY(float y) { StartPostionY = y; }

    void SetCurrentSpringProgress(float value) { currentSpringProgress = value; }
    void SetCurrentTunnelProgress(float value) { currentTunnelProgress = value; }
    void SetUndertubeEnterCameraProgress(float value) { InternalUndertubeEnterCameraProgress = value; }
    void SetUndertubeExitCameraProgress(float value) { InternalUndertubeExitCameraProgress = value; }

    Ref<ClipPlayer> Animation() const { return _anim; }
    Ref<engine::Camera> GetCamera() const { return _camera; }
    CameraFollowPlayerConfig& CurrentCameraFollowPlayerConfig() { return currentCameraFollowPlayerConfig; }

    Ref<game::CameraShakeController> CameraShakeController;
    Ref<game::CameraWobbleController> CameraWobbleController;
    CameraConfig CurrentCameraConfig, StartCameraConfig, EndCameraConfig;
    CameraState CurrentCameraState;
    CameraFollowMode CurrentFollowMode = CameraFollowMode::TunnelTransition;
    CameraFollowPlayerConfig currentCameraFollowPlayerConfig;
    float currentSpringProgress = 0;
    float CurrentTransitionProgress = 0;
    float currentTunnelProgress = 0;
    float InternalUndertubeEnterCameraProgress = 0, InternalUndertubeExitCameraProgress = 0;
    float MaxCameraHeight = -1;
    float previousCharacterPosX = 0, previousCharacterPosY = 0;
    bool SmoothCameraHorizontalMovement = false;
    float StartPostionY = 0;
    Curve UndertubeEnterStairCameraBlending, UndertubeExitStairCameraBlending,
        UndertubePostStairCameraBlending, UndertubeCameraSpringBlending, UndertubeSpringDownCameraBlending,
        UndertubeSpringUpCameraBlending, TunnelCameraBlending;
    UndertubeCameraSettings UndertubeStairCameraSettings;
    CameraState topMenuCameraState, topMenuCameraParentState;
    float TransitionTime = 0;
    float XFactor = 0.05f, YFactor = 0.1f;  // Smoothing times of the follow x and y.
    float FOVBlendSpeed = 1;
    float valueSpeedX = 0, valueSpeedY = 0;

protected:
    void Awake() override;

private:
    void NormalFollow(Vec3 position, Quat rotation, float fieldOfView, float deltaTime,
                      bool allowHeightBlending);
    void TimedTransitionStep(float deltaTime);
    void TunnelStep();
    void StairStep(bool down);
    float Aspect() const;

    Ref<ClipPlayer> _anim;
    Ref<engine::Camera> _camera;
};

}  // namespace game
