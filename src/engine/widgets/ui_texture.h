// A whole texture drawn as a widget, such as a downloaded picture or a baked gradient.
#pragma once

#include <memory>

#include "engine/scene/clone.h"
#include "engine/widgets/widget.h"

namespace engine {

class Texture;

class UiTexture : public Widget {
public:
    CLONEABLE(UiTexture, Widget, onRender)

    // The part of the picture to show, 0..1 from its top left corner.
    Rect uvRect{0, 0, 1, 1};

    const std::shared_ptr<Texture>& mainTexture() const { return texture_; }
    void SetMainTexture(std::shared_ptr<Texture> texture);
    // Replaces the plain material made for the texture, say with one that shines.
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    Vec2 NaturalSize() const override;
    std::shared_ptr<Material> GetMaterial() const override { return texture_ ? material_ : nullptr; }
    void Fill(WidgetGeometry& geometry) override;

private:
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
