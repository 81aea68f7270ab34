/*
 * Decides whether a box given relative to the camera can show in its view. CullView::Sees leads
 * the way: Bent first widens the box by the bend, DistanceTo checks it against the limit, and
 * Frustum tests it against six planes taken from the matrix. The tests change no state, so they
 * can run in any order.
 */
#include "engine/render/culling.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_settings.h"

namespace engine {

// Nothing moves up to `distortStart`; past it the shift grows with the square. With a start of 10
// and distort.x of 0.001, a point 30 ahead moves by 0.001 * 20 * 20 = 0.4.
Vec3 BendOffset(const RenderSettings& settings, float ahead) {
    const float past = std::max(ahead - settings.distortStart, 0.0f);
    const float squared = past * past;
    return {settings.distort.x * squared, -settings.distort.y * squared, 0};
}

Frustum::Frustum(const Mat4& m) {
    // Rows of the matrix; GLM stores columns.
    const auto row = [&m](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const Vec4 x = row(0), y = row(1), z = row(2), w = row(3);
    planes_ = {w + x, w - x, w + y, w - y, w + z, w - z};
    for (Vec4& plane : planes_) plane /= glm::length(Vec3(plane));
}

bool Frustum::Intersects(const Bounds& bounds) const {
    const Vec3 center = bounds.Center();
    const Vec3 extents = bounds.Extents();
    for (const Vec4& plane : planes_) {
        const Vec3 normal(plane);
        // How far the box reaches from its centre along the normal. Only a box wholly behind one
        // plane fails, so one just outside a corner of the frustum can still pass.
        const float reach = glm::dot(glm::abs(normal), extents);
        if (glm::dot(normal, center) + plane.w + reach < 0) return false;
    }
    return true;
}

Bounds CullView::Bent(const Bounds& relative) const {
    if (!settings || (settings->distort.x == 0 && settings->distort.y == 0)) return relative;
    // The bend grows with the distance ahead, so its extremes lie at the box's nearest and farthest
    // corners along the view.
    float nearest = 0, farthest = 0;
    bool first = true;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p((corner & 1) ? relative.max.x : relative.min.x,
                     (corner & 2) ? relative.max.y : relative.min.y,
                     (corner & 4) ? relative.max.z : relative.min.z);
        const float ahead = glm::dot(p, forward);
        nearest = first ? ahead : std::min(nearest, ahead);
        farthest = first ? ahead : std::max(farthest, ahead);
        first = false;
    }
    const Vec3 a = BendOffset(*settings, nearest), b = BendOffset(*settings, farthest);
    // Taking min and max keeps the box valid whichever sign the distortion has.
    return {relative.min + glm::min(a, b), relative.max + glm::max(a, b)};
}

bool CullView::Sees(const Bounds& relative, float cullDistance) const {
    const Bounds bent = Bent(relative);
    if (cullDistance > 0 && DistanceTo(bent) > cullDistance) return false;
    return frustum.Intersects(bent);
}

float DistanceTo(const Bounds& bounds) {
    // A box from (3, -1, 4) to (5, 1, 6) gives (3, 0, 4), a distance of 5.
    const Vec3 nearest = glm::clamp(Vec3(0), bounds.min, bounds.max);
    return glm::length(nearest);
}

}  // namespace engine
