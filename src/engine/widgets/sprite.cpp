/*
 * Turns an atlas picture into quads or triangles over the widget's local rectangle. Fill looks the
 * sprite up by name, converts its pixel box to page coordinates, and then emits one quad, passes
 * the work to the nine-slice or radial routine, or cuts a quad to the fill amount. Local y runs
 * upward while picture rows run downward, so the bottom of the rectangle pairs with the larger v
 * throughout. While the atlas is unset or lacks the name, there is no material and no geometry.
 */
#include "engine/widgets/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace engine {
namespace {

struct UvFrame {
    Vec2 min, max;  // Top left and bottom right, 0..1 of the page.
};

// The page size is made a float first, so these are not integer divisions: x 64 and width 32 on a
// page 256 wide give u from 0.25 to 0.375.
UvFrame UvOf(const Atlas& atlas, int x, int y, int w, int h) {
    const auto pageW = static_cast<float>(atlas.texture()->Width());
    const auto pageH = static_cast<float>(atlas.texture()->Height());
    return {{x / pageW, y / pageH}, {(x + w) / pageW, (y + h) / pageH}};
}

// The point on the rectangle's edge in the direction `turn` (0..1, clockwise from straight up).
Vec2 EdgePoint(const Rect& r, float turn) {
    const Vec2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    const float angle = turn * 2 * kPi;
    // Sine for x and cosine for y put turn 0 straight up and make growing turns run clockwise;
    // 0.25 points right.
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // How far the ray runs before it meets a vertical side (sx) or a horizontal one (sy); the
    // nearer is the edge. A ray parallel to a pair of sides gets a huge distance instead of a
    // division by zero. In a 100 by 100 box, turn 0.25 takes sx = 50 and lands in the middle of
    // the right side.
    const float sx = std::abs(direction.x) > 1e-6f ? r.width * 0.5f / std::abs(direction.x) : 1e30f;
    const float sy = std::abs(direction.y) > 1e-6f ? r.height * 0.5f / std::abs(direction.y) : 1e30f;
    return centre + direction * std::min(sx, sy);
}

}  // namespace

const AtlasSprite* Sprite::GetAtlasSprite() const {
    return atlas ? atlas->Find(spriteName) : nullptr;
}

// Pixels times the atlas's pixel size: 64 by 32 pixels at 0.5 give 32 by 16 units. Without a
// sprite the current size is returned, so sizing to nature then changes nothing.
Vec2 Sprite::NaturalSize() const {
    const AtlasSprite* sprite = GetAtlasSprite();
    if (!sprite) return size;
    return Vec2(static_cast<float>(sprite->width), static_cast<float>(sprite->height)) * atlas->pixelSize();
}

std::shared_ptr<Material> Sprite::GetMaterial() const {
    if (!GetAtlasSprite()) return nullptr;
    return spriteName == Atlas::kWhite ? atlas->plainMaterial() : atlas->material();
}

void Sprite::Fill(WidgetGeometry& geometry) {
    const AtlasSprite* sprite = GetAtlasSprite();
    if (!sprite) return;
    // The tint carries full alpha whatever the widget's own is, so the alpha of `color` has no
    // effect on the geometry made here.
    const Color32 tint = Color32::From(color.WithAlpha(1));
    const Rect r = LocalRect();
    const UvFrame uv = UvOf(*atlas, sprite->x, sprite->y, sprite->width, sprite->height);
    switch (type) {
        case Type::Simple:
            geometry.Quad({r.x, r.y}, {r.x + r.width, r.y + r.height}, uv.min, uv.max, tint);
            return;
        case Type::Sliced: FillSliced(geometry, *sprite, tint); return;
        case Type::Filled: break;
    }
    const float amount = Clamp01(fillAmount);
    if (amount <= 0) return;
    if (fillDirection == FillDirection::Radial360) {
        FillRadial(geometry, r, uv.min, uv.max, tint);
        return;
    }
    // Box and picture are cut by the same fraction, so the picture is revealed rather than
    // squeezed: a bar 100 wide at 0.3 ends at r.x + 30 and shows the left 30% of the sprite.
    Vec2 min(r.x, r.y), max(r.x + r.width, r.y + r.height);
    Vec2 uvMin = uv.min, uvMax = uv.max;
    if (fillDirection == FillDirection::Horizontal) {
        if (!invert) {
            max.x = min.x + r.width * amount;
            uvMax.x = uvMin.x + (uv.max.x - uv.min.x) * amount;
        } else {
            min.x = max.x - r.width * amount;
            uvMin.x = uvMax.x - (uv.max.x - uv.min.x) * amount;
        }
    } else {
        // Picture v runs downward: the bottom of the sprite is uv max.y.
        if (!invert) {
            // The bottom stays put: the box's top edge comes down, and uvMin.y, the top of the
            // picture, moves toward uvMax.y to match.
            max.y = min.y + r.height * amount;
            uvMin.y = uvMax.y - (uv.max.y - uv.min.y) * amount;
        } else {
            min.y = max.y - r.height * amount;
            uvMax.y = uvMin.y + (uv.max.y - uv.min.y) * amount;
        }
    }
    geometry.Quad(min, max, uvMin, uvMax, tint);
}

void Sprite::FillSliced(WidgetGeometry& geometry, const AtlasSprite& sprite, Color32 tint) const {
    const Rect r = LocalRect();
    const float unit = atlas->pixelSize();
    float left = sprite.borderLeft * unit, right = sprite.borderRight * unit;
    float bottom = sprite.borderBottom * unit, top = sprite.borderTop * unit;
    // A box smaller than its corners shrinks them evenly rather than folding them over.
    if (left + right > r.width && left + right > 0) {
        // Borders of 30 and 10 in a box 20 wide get k = 0.5 and become 15 and 5. The middle column
        // is then left with no width and is skipped below.
        const float k = r.width / (left + right);
        left *= k, right *= k;
    }
    if (top + bottom > r.height && top + bottom > 0) {
        const float k = r.height / (top + bottom);
        top *= k, bottom *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    // Cuts in the picture use the unscaled borders, so corners that were shrunk still show their
    // whole art.
    const int px[4] = {sprite.x, sprite.x + sprite.borderLeft, sprite.x + sprite.width - sprite.borderRight,
                       sprite.x + sprite.width};
    // Picture rows from the bottom of the sprite up, to match ys.
    const int py[4] = {sprite.y + sprite.height, sprite.y + sprite.height - sprite.borderBottom,
                       sprite.y + sprite.borderTop, sprite.y};
    const auto pageW = static_cast<float>(atlas->texture()->Width());
    const auto pageH = static_cast<float>(atlas->texture()->Height());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            // A sprite without a left border has xs[0] == xs[1]; such empty cells add no quad.
            if (xs[column + 1] - xs[column] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            // py falls as ys rises, so the cell's smaller v comes from row + 1 and its larger from
            // row.
            geometry.Quad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                          {px[column] / pageW, py[row + 1] / pageH},
                          {px[column + 1] / pageW, py[row] / pageH}, tint);
        }
    }
}

// Builds a fan of triangles around the centre, each taking its texture coordinates from where its
// corners lie in the rectangle, so the picture stays still while the sweep uncovers it.
void Sprite::FillRadial(WidgetGeometry& geometry, Rect r, Vec2 uvMin, Vec2 uvMax, Color32 tint) const {
    const auto uvAt = [&](Vec2 p) {
        return Vec2(uvMin.x + (p.x - r.x) / r.width * (uvMax.x - uvMin.x),
                    uvMax.y - (p.y - r.y) / r.height * (uvMax.y - uvMin.y));
    };
    const float amount = Clamp01(fillAmount);
    // The sweep runs clockwise from the top; inverted, it ends at the top instead.
    const float start = invert ? 1 - amount : 0, end = invert ? 1 : amount;
    // An amount of 0.25 gives turns 0, 0.125, 0.25, or 0.75, 0.875, 1 when inverted: two
    // triangles. A full circle gives five; without the turns in between, its two ends would meet
    // and enclose nothing.
    std::vector<float> turns{start};
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner > start && corner < end) turns.push_back(corner);
    }
    turns.push_back(end);
    const Vec2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    for (std::size_t i = 0; i + 1 < turns.size(); ++i) {
        const Vec2 a = EdgePoint(r, turns[i]), b = EdgePoint(r, turns[i + 1]);
        geometry.Triangle(centre, a, b, uvAt(centre), uvAt(a), uvAt(b), tint);
    }
}

}  // namespace engine
