// A picture from an atlas: stretched whole, nine-sliced so that its corners keep their size, or
// filled part way, as a bar or a clock hand sweeps.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/clone.h"
#include "engine/widgets/atlas.h"
#include "engine/widgets/widget.h"

namespace engine {

class Sprite : public Widget {
public:
    CLONEABLE(Sprite, Widget, onRender)

    enum class Type { Simple, Sliced, Filled };
    enum class FillDirection { Horizontal, Vertical, Radial360 };

    std::shared_ptr<Atlas> atlas;
    std::string spriteName;
    Type type = Type::Simple;
    bool fillCenter = true;  // Sliced: false leaves the middle open.
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1;  // 0..1: from the left, the bottom, or clockwise from the top.
    bool invert = false;   // Fill from the right, the top, or anticlockwise.
    // Drawn over the sprite with the same triangles, for a sweeping shine.
    std::shared_ptr<Material> shineMaterial;

    const AtlasSprite* GetAtlasSprite() const;
    Vec2 NaturalSize() const override;

    std::shared_ptr<Material> GetMaterial() const override;
    std::shared_ptr<Material> SecondMaterial() const override { return shineMaterial; }
    void Fill(WidgetGeometry& geometry) override;

private:
    void FillSliced(WidgetGeometry& geometry, const AtlasSprite& sprite, Color32 tint) const;
    void FillRadial(WidgetGeometry& geometry, Rect rect, Vec2 uvMin, Vec2 uvMax, Color32 tint) const;
};

}  // namespace engine
