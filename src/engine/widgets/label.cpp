#include "engine/widgets/label.h"

#include <cmath>

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_root.h"

namespace engine {
namespace {

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.weight == b.weight && a.fontSize == b.fontSize && a.spacingX == b.spacingX &&
           a.spacingY == b.spacingY && a.alignment == b.alignment &&
           a.verticalAlignment == b.verticalAlignment && a.overflow == b.overflow &&
           a.multiLine == b.multiLine && a.maxLineCount == b.maxLineCount && a.markup == b.markup;
}

// The offsets at which an outline repeats the letters, as multiples of the effect distance.
constexpr Vec2 kOutline[] = {{-1, 0},        {1, 0},       {0, -1},       {0, 1},
                             {-0.7f, -0.7f}, {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}};

}  // namespace

const TextLayout& Label::Layout() {
    if (laidText_ != text_ || laidSize_ != size || !SameStyle(laidStyle_, style)) {
        layout_ = LayoutText(text_, style, size);
        laidText_ = text_;
        laidStyle_ = style;
        laidSize_ = size;
    }
    return layout_;
}

void Label::ProcessText() {
    const TextLayout& layout = Layout();
    if (style.overflow == TextOverflow::ResizeFreely) size = layout.printedSize;
    if (style.overflow == TextOverflow::ResizeHeight) size.y = layout.printedSize.y;
    Layout();
}

std::shared_ptr<Material> Label::GetMaterial() const {
    return text_.empty() ? nullptr : Glyphs::Instance().material();
}

void Label::Fill(WidgetGeometry& geometry) {
    ProcessText();
    const TextLayout& layout = layout_;
    if (layout.glyphs.empty()) return;
    // Rasterised at about the size the screen shows, so that the letters stay sharp.
    const Ref<UiRoot> root = node().GetInParent<UiRoot>();
    const float scale = root ? node().WorldScale().y / root->node().WorldScale().y : node().WorldScale().y;
    const float pixelsPerUnit = (root ? root->PixelsPerUnit() : 1) * std::abs(scale);
    const int pixels = Glyphs::BucketFor(layout.fontSize * pixelsPerUnit);
    const Rect box = LocalRect();
    const Vec2 topLeft(box.x, box.y + box.height);
    Glyphs& glyphs = Glyphs::Instance();
    const auto emit = [&](Vec2 offset, bool isEffect) {
        for (const PlacedGlyph& glyph : layout.glyphs) {
            const GlyphBitmap& bitmap = glyphs.Bitmap(style.weight, glyph.character, pixels);
            if (bitmap.empty) continue;
            const Vec2 pen = topLeft + glyph.pen + offset;
            const Vec2 min(pen.x + bitmap.left * layout.fontSize,
                           pen.y + (bitmap.top - bitmap.height) * layout.fontSize);
            const Vec2 max = min + Vec2(bitmap.width, bitmap.height) * layout.fontSize;
            Color tint = isEffect ? effectColor : glyph.coloured ? glyph.color : color;
            tint.a = isEffect ? effectColor.a : 1;
            geometry.Quad(min, max, bitmap.uvMin, bitmap.uvMax, Color32::From(tint));
        }
    };
    if (effect == Effect::Outline) {
        for (const Vec2 direction : kOutline) emit(direction * effectDistance, true);
    } else if (effect == Effect::Shadow) {
        emit({effectDistance.x, -effectDistance.y}, true);
    }
    emit({}, false);
}

}  // namespace engine
