/*
 * Keeps the camera on a follow point by blending a CameraConfig and turning it into a CameraState.
 * UpdatePosition drives this: a step picked by CurrentFollowMode blends CurrentCameraConfig,
 * NormalFollow derives place, rotation and view from it, and the state is written to the camera
 * or, without one, to the node. Timed transitions advance by frame time, while spring, tunnel and
 * stair progress comes in through setters and is zeroed here when a step finishes. Awake has to
 * store the menu poses before SetCameraToTopMenu can restore them.
 */
#include "game/run/character_camera.h"

#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "game/core/device_info.h"
#include "game/run/camera_shake_controller.h"
#include "game/run/camera_wobble_controller.h"

namespace game {
namespace {

constexpr float kStairSplit = 0.6f;  // Stair progress at which the view passes the centre view.

// Relies on the declaration order of CameraFollowMode: a mode placed at or after Fighting gets no
// follow step.
bool FollowsAfterStep(CameraFollowMode mode) {
    return mode != CameraFollowMode::TopMenu && mode < CameraFollowMode::Fighting;
}

}  // namespace

void CameraConfig::Lerp(const CameraConfig& a, const CameraConfig& b, float t) {
    PositionOffset = LerpUnclamped(a.PositionOffset, b.PositionOffset, t);
    LookAtOffset = LerpUnclamped(a.LookAtOffset, b.LookAtOffset, t);
    cameraFOV = LerpUnclamped(a.cameraFOV, b.cameraFOV, t);
    CameraClamp = LerpUnclamped(a.CameraClamp, b.CameraClamp, t);
}

CameraState CameraState::Of(const Camera* camera) {
    if (!camera) return {Vec3{}, kNoRotation, 60};
    return {camera->node().Position(), camera->node().Rotation(), camera->fieldOfView};
}

CameraState CameraState::Of(const Node& node) {
    return {node.Position(), node.Rotation(), 60};
}

void CameraState::ApplyToCamera(Camera& camera) const {
    // Tablets see wider, up to a limit.
    constexpr float kTabletWidening = 26, kTabletLimit = 70;
    ApplyToObject(camera.node());
    const bool tablet = DeviceInfo::Instance().formFactor == DeviceInfo::FormFactor::iPad;
    // Only the camera's own value is widened: a state of 40 shows as 66, one of 50 as 70.
    // FieldOfView itself stays put, so NormalFollow, which blends from it on the next frame, does
    // not add the widening again.
    camera.fieldOfView = tablet ? std::min(FieldOfView + kTabletWidening, kTabletLimit) : FieldOfView;
}

void CameraState::ApplyToObject(Node& node) const {
    node.SetPosition(Position);
    node.SetRotation(Rotation);
}

Ref<CharacterCamera> CharacterCamera::Instance() {
    return SceneInstance<CharacterCamera>();
}

void CharacterCamera::Awake() {
    for (int i = 0; i < node().ComponentCount(); ++i) {
        // The loop does not stop at a match, so with several cameras on the node the last one is
        // kept.
        if (auto* camera = dynamic_cast<engine::Camera*>(&node().ComponentAt(i)))
            _camera = Ref<engine::Camera>(*camera);
    }
    if (const Ref<Node> parent = node().Parent()) {
        _anim = parent->Get<ClipPlayer>();
        topMenuCameraParentState = CameraState::Of(*parent);
    }
    // Read from the node rather than the camera, so the stored field of view is the fixed 60 of
    // that overload.
    topMenuCameraState = CameraState::Of(node());
}

float CharacterCamera::Aspect() const {
    return _camera ? _camera->Aspect() : Screen::Aspect();
}

void CharacterCamera::UpdatePosition(Vec3 position, Quat rotation, float deltaTime,
                                     bool allowHeightBlending) {
    // Copied because the steps below may change CurrentFollowMode. The frame that ends a
    // transition is still finished under the mode it began with.
    const CameraFollowMode mode = CurrentFollowMode;
    switch (mode) {
        case CameraFollowMode::TunnelTransition: TunnelStep(); break;
        case CameraFollowMode::FlyUp:
        case CameraFollowMode::FlyDown:
        case CameraFollowMode::SpeedUp:
        case CameraFollowMode::SpeedDown:
        case CameraFollowMode::WallUp:
        case CameraFollowMode::WallDown: TimedTransitionStep(deltaTime); break;
        case CameraFollowMode::StairDown:
        case CameraFollowMode::TransitionDown: StairStep(true); break;
        case CameraFollowMode::StairUp:
        case CameraFollowMode::TransitionUp: StairStep(false); break;
        case CameraFollowMode::SpringUp:
            CurrentCameraConfig.Lerp(StartCameraConfig, EndCameraConfig,
                                     UndertubeSpringUpCameraBlending.Evaluate(currentSpringProgress));
            break;
        case CameraFollowMode::SpringDown:
            // Start and end are swapped against SpringUp, so the view returns to where the rise
            // began. Progress is capped at 1 before the curve is read.
            CurrentCameraConfig.Lerp(
                EndCameraConfig, StartCameraConfig,
                UndertubeSpringDownCameraBlending.Evaluate(std::min(currentSpringProgress, 1.0f)));
            break;
        default: break;
    }
    // Has to come after the switch, since the follow reads the config just blended, and before the
    // spring code, which overrides the height computed here.
    if (FollowsAfterStep(mode)) {
        NormalFollow(position, rotation, CurrentCameraConfig.cameraFOV, deltaTime, allowHeightBlending);
    }
    if (mode == CameraFollowMode::SpringUp) {
        // The height rises from StartPostionY to the followed height on a curve of its own, apart
        // from the one that blends the config.
        const float y = Lerp(StartPostionY, CurrentCameraState.Position.y,
                             UndertubeCameraSpringBlending.Evaluate(currentSpringProgress));
        CurrentCameraState.Position.y = y;
        if (currentSpringProgress >= 1) {
            currentSpringProgress = 0;
            StartPostionY = y;
            CurrentFollowMode = CameraFollowMode::SpringDown;
        }
    } else if (mode == CameraFollowMode::SpringDown) {
        const float aboveFollow = CurrentCameraConfig.PositionOffset.y;
        // The node still holds the pose last applied. While that is at or above the runner's
        // offset height, the camera is pinned to it without smoothing, so it does not lag behind
        // the fall; once below, the smoothed height stands.
        if (node().Position().y >= position.y + aboveFollow)
            CurrentCameraState.Position.y = position.y + aboveFollow;
        if (currentSpringProgress >= 1) {
            currentSpringProgress = 0;
            CurrentFollowMode = CameraFollowMode::Normal;
        }
    }
    if (engine::Camera* camera = _camera.Get()) {
        CurrentCameraState.ApplyToCamera(*camera);
    } else {
        CurrentCameraState.ApplyToObject(node());
    }
}

void CharacterCamera::NormalFollow(Vec3 p, Quat q, float fieldOfView, float dt, bool allowHeightBlending) {
    // Crossing the turned forward with the unturned right axis lets the up vector follow pitch but
    // keeps roll out of it. The forward must not line up with kRight, as the product would then be
    // zero.
    const Vec3 up = Normalized(glm::cross(q * kForward, kRight));
    float y = p.y;
    if (allowHeightBlending) {
        const float smoothed = SmoothDamp(previousCharacterPosY, p.y, valueSpeedY, YFactor, dt);
        // A NaN is dropped for the raw height, because y is stored below as the start of the next
        // frame's smoothing.
        if (!std::isnan(smoothed)) y = smoothed;
    }
    // Caps the follow point, not the camera: with a cap of 10 and a vertical offset of 5 the
    // camera can still stand at 15.
    if (MaxCameraHeight >= 0) y = std::min(MaxCameraHeight, y);
    const Vec2 clamp = CurrentCameraConfig.CameraClamp;
    // Each side is tested against its own bound only: with a clamp of -15 to 15, an x of -20
    // becomes -15 and 20 becomes 15. Clamping before the smoothing lets the camera ease up to the
    // bound.
    float x = p.x < 0 ? std::max(clamp.x, p.x) : std::min(clamp.y, p.x);
    if (SmoothCameraHorizontalMovement) {
        const float smoothed = SmoothDamp(previousCharacterPosX, x, valueSpeedX, XFactor, dt);
        if (!std::isnan(smoothed)) x = smoothed;
    }
    const Vec3 target{x, y, p.z};
    previousCharacterPosX = x;
    previousCharacterPosY = y;

    const Vec3 shake = CameraShakeController ? CameraShakeController->Step(dt) : Vec3{};
    const Vec3 wobble = CameraWobbleController ? CameraWobbleController->Step(dt) : Vec3{};
    // Shake moves the camera but not the point it looks at, whereas wobble turns only the look-at
    // offset, so it swings the view without moving the camera.
    const Vec3 position = target + q * CurrentCameraConfig.PositionOffset + shake;
    const Vec3 lookAt = target + (q * Euler(wobble)) * CurrentCameraConfig.LookAtOffset;
    CurrentCameraState.Position = position;
    CurrentCameraState.Rotation = LookRotation(lookAt - position, up);
    // A cameraFOV of 30 on an aspect of 0.5 aims for 60. Each frame covers a share of the
    // remaining distance, so a change of aspect or config eases in.
    CurrentCameraState.FieldOfView =
        Lerp(CurrentCameraState.FieldOfView, fieldOfView / Aspect(), FOVBlendSpeed * dt);
}

void CharacterCamera::SetCameraTransition(CameraFollowMode mode, float transitionTime) {
    MaxCameraHeight = -1;
    TransitionTime = transitionTime;
    CurrentTransitionProgress = 0;
    CurrentFollowMode = mode;
    const CameraFollowPlayerConfig& configs = currentCameraFollowPlayerConfig;
    // Kept because WallDown starts from this value and the switch overwrites EndCameraConfig.
    const CameraConfig previousEnd = EndCameraConfig;
    StartCameraConfig = CurrentCameraConfig;
    switch (mode) {
        case CameraFollowMode::FlyUp: EndCameraConfig = configs.FlyingConfig; break;
        case CameraFollowMode::SpeedUp: EndCameraConfig = configs.OverdriveConfig; break;
        case CameraFollowMode::WallUp: EndCameraConfig = configs.WallConfig; break;
        case CameraFollowMode::SpringUp: EndCameraConfig = configs.SpringConfig; break;
        case CameraFollowMode::FlyDown:
        case CameraFollowMode::SpeedDown:
        case CameraFollowMode::StairDown:
        case CameraFollowMode::StairUp: EndCameraConfig = configs.NormalConfig; break;
        // Starts from the target of the last transition, not from the config as currently blended.
        case CameraFollowMode::WallDown:
            StartCameraConfig = previousEnd;
            EndCameraConfig = configs.NormalConfig;
            break;
        // Stored back to front, since the SpringDown step blends from EndCameraConfig to
        // StartCameraConfig: the view leaves the current config and arrives at the normal one.
        case CameraFollowMode::SpringDown:
            StartCameraConfig = configs.NormalConfig;
            EndCameraConfig = CurrentCameraConfig;
            break;
        // Other modes, TransitionUp and TransitionDown among them, keep the EndCameraConfig of the
        // previous transition.
        default: break;
    }
}

// Progress is a fraction of TransitionTime: a frame of 0.02 in a transition of 0.5 adds 0.04, so
// it ends after 25 frames.
void CharacterCamera::TimedTransitionStep(float dt) {
    // A zero length ends the blend at once rather than dividing by it.
    CurrentTransitionProgress = TransitionTime > 0 ? CurrentTransitionProgress + dt / TransitionTime : 1;
    CurrentCameraConfig.Lerp(StartCameraConfig, EndCameraConfig, CurrentTransitionProgress);
    if (CurrentTransitionProgress < 1) return;
    CurrentTransitionProgress = 0;
    const CameraFollowMode mode = CurrentFollowMode;
    // The upward modes keep their config under Flying until another transition is set; the
    // downward ones end in Normal. Neither follow-on mode has a blend step, so the config reached
    // here stays.
    const bool holds = mode == CameraFollowMode::FlyUp || mode == CameraFollowMode::SpeedUp ||
                       mode == CameraFollowMode::WallUp;
    CurrentFollowMode = holds ? CameraFollowMode::Flying : CameraFollowMode::Normal;
}

void CharacterCamera::SetCameraToTunnleTransition() {
    MaxCameraHeight = -1;
    CurrentFollowMode = CameraFollowMode::TunnelTransition;
    StartCameraConfig = CurrentCameraConfig;
    EndCameraConfig = currentCameraFollowPlayerConfig.TunnelCenterConfig;
}

void CharacterCamera::TunnelStep() {
    CurrentCameraConfig.Lerp(StartCameraConfig, EndCameraConfig,
                             TunnelCameraBlending.Evaluate(currentTunnelProgress));
    if (currentTunnelProgress < 1) return;
    currentTunnelProgress = 0;
    // The tunnel view is only a detour: the config saved on entry is put back exactly, whatever
    // value the curve ended on.
    CurrentCameraConfig = StartCameraConfig;
    CurrentFollowMode = CameraFollowMode::Normal;
}

void CharacterCamera::StairStep(bool down) {
    const UndertubeCameraSettings& settings = UndertubeStairCameraSettings;
    // A reference, so that zeroing it at the end clears the member for the next stair.
    float& s = down ? InternalUndertubeEnterCameraProgress : InternalUndertubeExitCameraProgress;
    const CameraConfig& centre =
        down ? settings.UndertubeDownCenterCameraConfig : settings.UndertubeUpCenterCameraConfig;
    const bool firstPhase = down ? s <= kStairSplit : s < kStairSplit;
    if (firstPhase) {
        // Stretches the first phase to a full curve: a progress of 0.3 is read at 0.5, and 0.6 at
        // 1.
        const float u = std::min(s / kStairSplit, 1.0f);
        const Curve& blend = down ? UndertubeEnterStairCameraBlending : UndertubeExitStairCameraBlending;
        const Curve& lookAtY = down ? settings.DescendLookAtYoffsetAC : settings.AscendLookAtYoffsetAC;
        const Curve& positionY = down ? settings.DescendPositionYoffsetAC : settings.AscendPositionYoffsetAC;
        CurrentCameraConfig.Lerp(StartCameraConfig, centre, blend.Evaluate(u));
        // The vertical offsets follow their own curves, so they must be written after the Lerp,
        // which sets them too.
        CurrentCameraConfig.LookAtOffset.y =
            LerpUnclamped(StartCameraConfig.LookAtOffset.y, centre.LookAtOffset.y, lookAtY.Evaluate(u));
        CurrentCameraConfig.PositionOffset.y =
            LerpUnclamped(StartCameraConfig.PositionOffset.y, centre.PositionOffset.y, positionY.Evaluate(u));
    } else {
        // Progress is not rescaled in this phase: at 0.8 the curve is read at 0.8, so its part
        // from 0.6 to 1 shapes the blend.
        CurrentCameraConfig.Lerp(centre, EndCameraConfig,
                                 UndertubePostStairCameraBlending.Evaluate(down ? s : std::min(s, 1.0f)));
    }
    if (s < 1) return;
    s = 0;
    CurrentCameraConfig = EndCameraConfig;
    CurrentFollowMode = CameraFollowMode::Normal;
}

void CharacterCamera::StartRun(Vec3 position, Quat rotation) {
    CurrentFollowMode = CameraFollowMode::Normal;
    Reset(position, rotation, false);
}

void CharacterCamera::Reset(Vec3 position, Quat rotation, bool resetPos) {
    TransitionTime = 0;
    MaxCameraHeight = -1;
    // Smoothing then starts at the new follow point instead of sweeping over from the old one.
    previousCharacterPosX = position.x;
    previousCharacterPosY = position.y;
    currentSpringProgress = CurrentTransitionProgress = currentTunnelProgress = 0;
    InternalUndertubeEnterCameraProgress = InternalUndertubeExitCameraProgress = 0;
    SmoothCameraHorizontalMovement = true;
    CurrentCameraConfig = currentCameraFollowPlayerConfig.NormalConfig;
    if (resetPos) {
        node().SetPosition(position + CurrentCameraConfig.PositionOffset);
        node().LookAt(position + CurrentCameraConfig.LookAtOffset);
        if (engine::Camera* camera = _camera.Get())
            camera->fieldOfView = CurrentCameraConfig.cameraFOV / Aspect();
    }
    // Read after the placement above so the state matches it. Without a camera this gives the zero
    // state, which the next line replaces with the node's pose.
    CurrentCameraState = CameraState::Of(_camera.Get());
    if (!_camera) CurrentCameraState = CameraState::Of(node());
    // Set before the update, or a leftover transition would blend its old configs over the normal
    // one.
    CurrentFollowMode = CameraFollowMode::Normal;
    // With a step of 1 and the default FOVBlendSpeed of 1, the field of view reaches its target at
    // once.
    UpdatePosition(position, rotation, 1, true);
}

void CharacterCamera::SetCameraToTopMenu() {
    if (ClipPlayer* anim = _anim.Get()) anim->Stop();
    MaxCameraHeight = -1;
    CurrentFollowMode = CameraFollowMode::TopMenu;
    // The parent goes first, because moving it carries the camera's node along.
    if (const Ref<Node> parent = node().Parent()) topMenuCameraParentState.ApplyToObject(*parent);
    topMenuCameraState.ApplyToObject(node());
    // The station is composed for the scene's own view; the menu stage's wider one would shrink the
    // runner on the platform.
    if (engine::Camera* camera = _camera.Get()) camera->fieldOfView = topMenuCameraState.FieldOfView;
    // UpdatePosition applies the state even in TopMenu, where nothing recomputes it; a stale one
    // would pull the camera back to the run.
    CurrentCameraState = _camera ? CameraState::Of(_camera.Get()) : CameraState::Of(node());
}

}  // namespace game
