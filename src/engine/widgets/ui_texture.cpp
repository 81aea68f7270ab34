/*
 * Draws a texture, or the part of it chosen by uvRect, as one quad.
 */
#include "engine/widgets/ui_texture.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/widgets/atlas.h"

namespace engine {

void UiTexture::SetMainTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    // A plain material is made anew, while one set by SetMaterial stays and is given the texture,
    // which its other holders see too.
    if (!material_ || material_->name == "ui") {
        material_ = MakeUiMaterial(texture_);
    } else {
        material_->texture = texture_;
    }
}

Vec2 UiTexture::NaturalSize() const {
    // Keeps MakePixelPerfect from changing the size before a texture is set.
    if (!texture_) return size;
    return {texture_->Width() * uvRect.width, texture_->Height() * uvRect.height};
}

void UiTexture::Fill(WidgetGeometry& geometry) {
    const Rect r = LocalRect();
    // Opaque here, because the panel applies alpha later.
    geometry.Quad({r.x, r.y}, {r.x + r.width, r.y + r.height}, {uvRect.x, uvRect.y},
                  {uvRect.x + uvRect.width, uvRect.y + uvRect.height}, Color32::From(color.WithAlpha(1)));
}

}  // namespace engine
