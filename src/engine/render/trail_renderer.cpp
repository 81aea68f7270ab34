/*
 * Builds a ribbon that turns its flat side to the camera. While the component is enabled, Sample
 * runs in the Present phase, dropping old points and adding new ones. Collect turns the points
 * left into two vertices each, rebuilding mesh_ for the camera it is given.
 */
#include "engine/render/trail_renderer.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

std::shared_ptr<Material> DefaultMaterial() {
    auto material = std::make_shared<Material>(Shader::Unlit, "Trail");
    material->blend = Blend::Alpha;
    material->renderQueue = render_queue::Transparent;
    material->depthWrite = false;
    material->cullBack = false;
    return material;
}

}  // namespace

TrailRenderer::TrailRenderer() : material(DefaultMaterial()) {}

void TrailRenderer::OnEnable() {
    Drawable::OnEnable();
    App::Current().On(Phase::Present).Subscribe(this, &TrailRenderer::Sample);
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    App::Current().On(Phase::Present).Unsubscribe(this);
}

void TrailRenderer::Sample() {
    const float now = Time::Now();
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
    if (!emitting) return;
    const Vec3 here = node().Position();
    // The newest point follows the node until it has moved far enough to leave one behind.
    if (points_.size() >= 2 &&
        glm::distance(points_[points_.size() - 2].position, here) < minVertexDistance) {
        // With a distance of 0.5, points at 0 and 0.3 and the node at 0.4, the last point moves to
        // 0.4 and its age starts again. At 0.6 it stays behind and a new one is added.
        points_.back() = {here, now};
    } else if (points_.empty() || glm::distance(points_.back().position, here) > 0) {
        points_.push_back({here, now});
    }
}

void TrailRenderer::Collect(const Camera& camera, DrawList& list) {
    if (points_.size() < 2 || !material) return;
    const Vec3 eye = camera.node().Position();
    const float now = Time::Now();
    mesh_.vertices.clear();
    mesh_.indices.clear();
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const Vec3 p = points_[i].position;
        const Vec3 ahead = points_[std::min(i + 1, points_.size() - 1)].position;
        const Vec3 behind = points_[i == 0 ? 0 : i - 1].position;
        // Square to both the path and the line to the eye, so the ribbon faces the camera. An end
        // point stands in for its missing neighbour.
        const Vec3 side = Normalized(glm::cross(ahead - behind, eye - p));
        // 0 at the node, 1 where a point is about to go.
        const float t = time > 0 ? Clamp01((now - points_[i].born) / time) : 1;
        const float width = Lerp(startWidth, endWidth, t) * 0.5f;
        const Color32 tint = Color32::From(Lerp(startColor, endColor, t));
        mesh_.vertices.push_back({.position = p - side * width, .color = tint, .uv = {0, t}});
        mesh_.vertices.push_back({.position = p + side * width, .color = tint, .uv = {1, t}});
        if (i == 0) continue;
        // Point 1 gives a = 0: triangles 0, 1, 3 and 0, 3, 2 join the older point's vertices 0 and
        // 1 to 2 and 3.
        const auto a = static_cast<std::uint32_t>(2 * i - 2);
        for (const std::uint32_t index : {a, a + 1, a + 3, a, a + 3, a + 2}) mesh_.indices.push_back(index);
    }
    mesh_.MarkChanged();
    list.Add({.mesh = &mesh_, .material = material.get(), .matrix = Mat4(1), .order = order});
}

}  // namespace engine
