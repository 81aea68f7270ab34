/*
 * Reads both curves at the current progress, scales them by the intensity, then advances the
 * progress, capped at 1.
 */
#include "game/run/camera_wobble_controller.h"

namespace game {

Vec3 CameraWobbleController::Step(float deltaTime) {
    const Vec3 tilt =
        Vec3(-WobbleX_AC.Evaluate(AnimationTime), WobbleY_AC.Evaluate(AnimationTime), 0) * WobbleIntensity;
    AnimationTime = WobbleLength > 0 ? std::min(AnimationTime + deltaTime / WobbleLength, 1.0f) : 1;
    return tilt;
}

}  // namespace game
