/*
 * Converts points between world, viewport and screen, builds the view and projection matrices, and
 * lists the camera in the render registry while it is enabled. Nothing is cached: each call reads
 * the node's pose, the lens and the screen size afresh.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/screen.h"
#include "engine/render/render_registry.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kRayLength = 1;

}  // namespace

Ref<Camera> Camera::Main() {
    // If several cameras carry the tag, the first in the registry's list wins.
    for (Camera* camera : RenderRegistry::Instance().cameras) {
        if (camera->node().tag == "MainCamera") return Ref<Camera>(camera);
    }
    return {};
}

void Camera::OnEnable() {
    RenderRegistry::Instance().cameras.push_back(this);
}

void Camera::OnDisable() {
    RenderRegistry::Remove(RenderRegistry::Instance().cameras, this);
}

Rect Camera::PixelRect() const {
    const auto width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    return {viewport.x * width, viewport.y * height, viewport.width * width, viewport.height * height};
}

float Camera::Aspect() const {
    const Rect rect = PixelRect();
    // An empty rectangle gives 1, which keeps the projection finite.
    return rect.height > 0 && rect.width > 0 ? rect.width / rect.height : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
    // The scale is fixed at 1, so a scaled node does not distort the view.
    return glm::inverse(Compose(node().Position(), node().Rotation(), Vec3(1)));
}

Mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        const float halfWidth = orthographicSize * Aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * view;
    // In perspective w is the depth ahead, so a point level with the eye would divide by zero.
    // Behind the eye w stays negative and x and y come out mirrored; check z first.
    const float w = std::abs(clip.w) > 1e-20f ? clip.w : 1e-20f;
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 point = WorldToViewportPoint(world);
    const Rect rect = PixelRect();
    return {rect.x + point.x * rect.width, rect.y + point.y * rect.height, point.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect rect = PixelRect();
    const float ndcX = rect.width > 0 ? (screen.x - rect.x) / rect.width * 2 - 1 : 0;
    const float ndcY = rect.height > 0 ? (screen.y - rect.y) / rect.height * 2 - 1 : 0;
    // At 60 degrees and z = 10 this is 10 * tan(30°), about 5.77; an orthographic view has the
    // same half height at every depth.
    const float halfHeight =
        orthographic ? orthographicSize : screen.z * std::tan(fieldOfView * kDegToRad * 0.5f);
    const Vec3 view(ndcX * halfHeight * Aspect(), ndcY * halfHeight, screen.z);
    return node().Position() + node().Rotation() * view;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Two depths under one pixel give parallel rays in an orthographic view and spreading ones in
    // perspective. The origin lies on the near plane, so distances along the ray start there.
    const Vec3 from = ScreenToWorldPoint(Vec3(screen, nearClip));
    const Vec3 to = ScreenToWorldPoint(Vec3(screen, nearClip + kRayLength));
    return {from, Normalized(to - from)};
}

}  // namespace engine
