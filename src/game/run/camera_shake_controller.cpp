#include "game/run/camera_shake_controller.h"

namespace game {
namespace {

// A point inside the unit sphere, from the camera's own stream, so that a shake never changes a
// seeded run.
Vec3 InsideUnitSphere(RandomSource& random) {
    while (true) {
        const Vec3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1) return p;
    }
}

}  // namespace

void CameraShakeController::Shake() {
    AnimationTime = 0;
    diff = {};
}

Vec3 CameraShakeController::Step(float deltaTime) {
    diff += InsideUnitSphere(random_) * ShakeIntensity;
    const Vec3 offset = diff * (1 - AnimationTime) * deltaTime;
    AnimationTime = ShakeLength > 0 ? std::min(AnimationTime + deltaTime / ShakeLength, 1.0f) : 1;
    return offset;
}

}  // namespace game
