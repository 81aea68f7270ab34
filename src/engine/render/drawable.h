// Whatever a camera can see: meshes, skinned meshes, particles, trails and widget panels all hand
// their triangles to the renderer through this one interface.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 matrix{1};  // Local to world.
    // Bone matrices, local to world, for a skinned mesh; empty otherwise.
    const std::vector<Mat4>* bones = nullptr;
    // Within one render queue, higher comes later; ties go by distance (far first when blended).
    int order = 0;
    // In the camera's pixels, bottom left origin. Nothing outside is drawn.
    std::optional<Rect> clip;
};

// Filled for one camera at a time. The pointers must stay good until the frame has been drawn.
class DrawList {
public:
    void Add(const DrawItem& item) { items_.push_back(item); }
    const std::vector<DrawItem>& Items() const { return items_; }
    void Clear() { items_.clear(); }

private:
    std::vector<DrawItem> items_;
};

// A component that draws. It is asked only while active and enabled, and only by cameras whose
// culling mask holds its node's layer. A subclass that overrides OnEnable or OnDisable calls these.
class Drawable : public Component {
public:
    // Adds what the camera should draw; culling by the frustum and by distance is the drawable's
    // own when it has bounds to test, or the renderer's for a plain mesh.
    virtual void Collect(const Camera& camera, DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
