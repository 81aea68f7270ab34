// A ribbon left behind a moving node: each point lives `time` seconds, and the ribbon narrows and
// fades from the node to its oldest point. Points are taken once a frame, after the animation and
// the late frame steps, so the ribbon ends where the node is drawn.
#pragma once

#include <deque>
#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/scene/clone.h"

namespace engine {

class TrailRenderer : public Drawable {
public:
    CLONEABLE(TrailRenderer, Drawable)

    TrailRenderer();

    float time = 0.5f;  // Seconds a point stays.
    float startWidth = 1, endWidth = 0;
    Color startColor = kWhite, endColor = kWhite.WithAlpha(0);
    float minVertexDistance = 0.5f;  // A new point only once the node has moved this far.
    bool emitting = true;
    int order = 0;
    std::shared_ptr<Material> material;  // Unlit and alpha-blended unless set otherwise.

    void Clear() { points_.clear(); }
    int PointCount() const { return static_cast<int>(points_.size()); }
    // Takes the node's present position; the Present phase calls it once a frame.
    void Sample();

    void Collect(const Camera& camera, DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Point {
        Vec3 position;
        float born;
    };

    std::deque<Point> points_;  // Oldest first.
    Mesh mesh_;
};

}  // namespace engine
