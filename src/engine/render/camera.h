// A view into the scene. Cameras draw in order of depth, each clearing as it says and drawing only
// the layers of its culling mask.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};
};

class Camera : public Component {
public:
    enum class Clear { Sky, SolidColor, DepthOnly, Nothing };

    float depth = 0;
    std::uint32_t cullingMask = ~0u;  // One bit a layer.
    Rect viewport{0, 0, 1, 1};        // Of the portrait view, 0..1, bottom left origin.
    Clear clear = Clear::Sky;
    Color background = kBlack;

    bool orthographic = false;
    float orthographicSize = 5;  // Half the view's height in world units.
    float fieldOfView = 60;      // Vertical, in degrees.
    float nearClip = 0.3f;
    float farClip = 1000;
    // Per layer; 0 means farClip. Things farther than this on that layer are not drawn.
    std::array<float, 32> layerCullDistances{};
    // The way the sun travels, in the camera's own space (x right, y up, z ahead), for a camera that
    // shows models face on: the world's sun, which lights a run from behind the runner, would leave
    // their faces in the shade. Zero: the world's sun.
    Vec3 ownLight{};
    // The shade of faces turned from that light, for such a camera: the world's cool shade greys a
    // figure's skin and cloth on a warm backdrop. Clear: the world's shade.
    Color ownShade = kClear;

    static Ref<Camera> Main();  // The enabled camera tagged "MainCamera", if any.

    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    // Screen points are in pixels of the portrait view, bottom left origin, z the distance ahead.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    Rect PixelRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
