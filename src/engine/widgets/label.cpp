#include "engine/widgets/label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_root.h"

namespace engine {
namespace {

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.weight == b.weight && a.fontSize == b.fontSize && a.minFontSize == b.minFontSize &&
           a.spacingX == b.spacingX && a.spacingY == b.spacingY && a.alignment == b.alignment &&
           a.verticalAlignment == b.verticalAlignment && a.overflow == b.overflow &&
           a.multiLine == b.multiLine && a.maxLineCount == b.maxLineCount && a.markup == b.markup;
}

// An outline repeats the letters around a circle of the effect's size, in more steps as it grows
// on screen, so that a thick one shows no notches between the copies. Eight copies fall short of
// the circle by under a thirteenth of its radius, less than half a pixel up to six; every copy is
// a blended pass over the letters, which a software rasteriser pays for per pixel.
constexpr int kOutlineSteps = 8;
constexpr int kThickOutlineSteps = 16;
constexpr float kThickOutlinePixels = 6;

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
        const float reach = std::max(effectDistance.x, effectDistance.y) * pixelsPerUnit;
        const int steps = reach > kThickOutlinePixels ? kThickOutlineSteps : kOutlineSteps;
        for (int i = 0; i < steps; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(steps);
            emit(Vec2(std::cos(angle), std::sin(angle)) * effectDistance, true);
        }
    } else if (effect == Effect::Shadow) {
        emit({effectDistance.x, -effectDistance.y}, true);
    }
    emit({}, false);
}

}  // namespace engine
