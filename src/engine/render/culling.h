// What a camera can see: the frustum test, distance culling and the bend that moves far things
// before they are tested. All of it works in camera-relative space, where the camera sits at 0.
#pragma once

#include <array>

#include "engine/base/math.h"

namespace engine {

struct RenderSettings;

// The offset the "_Distort" bend gives a point `ahead` world units in front of the camera.
Vec3 BendOffset(const RenderSettings& settings, float ahead);

class Frustum {
public:
    // From a projection times a view, in the space the view maps from.
    explicit Frustum(const Mat4& viewProjection);

    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_{};  // Inward normals: a point p is inside when dot(n, p) + w >= 0.
};

// A camera's view of the scene, ready to test bounds given relative to the camera.
struct CullView {
    Frustum frustum;
    Vec3 forward{0, 0, 1};
    const RenderSettings* settings = nullptr;

    // The box after the bend has moved it, as the vertex shader will.
    Bounds Bent(const Bounds& relative) const;
    // `cullDistance` 0 means no limit beyond the frustum.
    bool Sees(const Bounds& relative, float cullDistance = 0) const;
};

// The nearest distance from the origin to a box; 0 inside it.
float DistanceTo(const Bounds& bounds);

}  // namespace engine
