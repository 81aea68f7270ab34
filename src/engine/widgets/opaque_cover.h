// Marks a nine-sliced sprite whose middle is opaque, as a popup's panel is: every frame it is drawn
// whole, it tells the renderer that neither the cameras drawn before its interface nor the panels
// beneath its own need shade what its middle hides, which on a software rasteriser would be shaded
// and then painted over.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/clone.h"
#include "engine/scene/component.h"

namespace engine {

class Sprite;
class UiRoot;

class OpaqueCover : public Component {
public:
    CLONEABLE(OpaqueCover, Component)

    void LateUpdate() override;

    // What the sprite hides for certain, in view pixels from the bottom left: its middle inside the
    // slices, whose corners may be round; none while it is not wholly opaque, clipped or turned.
    static std::optional<Rect> Hidden(const Sprite& sprite, const UiRoot& root);
};

}  // namespace engine
