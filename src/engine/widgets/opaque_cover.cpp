/*
 * Works out each frame which screen rectangle the sprite on this node is sure to cover, and hands
 * it to the renderer with the stage of drawing it covers from. LateUpdate gathers sprite, root and
 * camera, and Hidden does the geometry. Hidden gives nothing when in doubt, since too large a
 * rectangle would leave holes in the picture while a missing one only costs shading. The texture
 * itself is not read, so the picture's middle must really be opaque.
 */
#include "engine/widgets/opaque_cover.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"

namespace engine {

std::optional<Rect> OpaqueCover::Hidden(const Sprite& sprite, const UiRoot& root) {
    const AtlasSprite* picture = sprite.GetAtlasSprite();
    if (!picture || !sprite.atlas || sprite.type != Sprite::Type::Sliced || !sprite.fillCenter) return {};
    if (!sprite.IsActiveAndEnabled() || sprite.FinalAlpha() < 1) return {};
    const Ref<Panel> panel = sprite.GetPanel();
    if (!panel || panel->WorldClip()) return {};
    // The slices as the sprite draws them, shrunk evenly where the box is smaller than they are.
    const Rect r = sprite.LocalRect();
    const float unit = sprite.atlas->pixelSize();
    // Borders of 30 and 30 in a box 40 wide give 1.5, so each is drawn 20 wide and no middle is
    // left, which the test below turns away.
    const float across = std::max(1.0f, (picture->borderLeft + picture->borderRight) * unit / r.width);
    const float up = std::max(1.0f, (picture->borderTop + picture->borderBottom) * unit / r.height);
    const Vec2 low(r.x + picture->borderLeft * unit / across, r.y + picture->borderBottom * unit / up);
    const Vec2 high(r.x + r.width - picture->borderRight * unit / across,
                    r.y + r.height - picture->borderTop * unit / up);
    if (high.x <= low.x || high.y <= low.y) return {};
    const Node& node = sprite.node();
    const Vec2 a = root.WorldToScreen(node.TransformPoint({low.x, low.y, 0}));
    const Vec2 b = root.WorldToScreen(node.TransformPoint({low.x, high.y, 0}));
    const Vec2 c = root.WorldToScreen(node.TransformPoint({high.x, high.y, 0}));
    // Only a box still upright on the screen is its own bounds.
    constexpr float kSlack = 0.01f;
    // A quarter turn fails here too, as its left edge lies flat; a half turn passes, and min and
    // max put its corners in order.
    if (std::abs(a.x - b.x) > kSlack || std::abs(b.y - c.y) > kSlack) return {};
    const Vec2 from = glm::min(a, c), to = glm::max(a, c);
    if (to.x - from.x < 1 || to.y - from.y < 1) return {};  // Not a whole pixel.
    return Rect{from.x, from.y, to.x - from.x, to.y - from.y};
}

void OpaqueCover::LateUpdate() {
    const Ref<Sprite> sprite = node().Get<Sprite>();
    const Ref<UiRoot> root = node().GetInParent<UiRoot>();
    const Ref<Camera> camera = root ? root->node().GetInChildren<Camera>() : Ref<Camera>();
    // The camera is only looked for under a root, so having one means that root can be
    // dereferenced below.
    if (!sprite || !camera || !camera->IsActiveAndEnabled()) return;
    const std::optional<Rect> hidden = Hidden(*sprite, *root);
    if (!hidden) return;
    // The interface beneath is what its camera draws before the sprite's panel: the panels below.
    const std::shared_ptr<Material> material = sprite->GetMaterial();
    // DrawOrder(0) is the panel's first batch, so batches of the same panel drawn before the
    // sprite are not counted as hidden. Hidden has already ruled out a sprite without a panel.
    const DrawStage from{material ? material->renderQueue : std::numeric_limits<int>::min(),
                         sprite->GetPanel()->DrawOrder(0)};
    Renderer::Instance().Occlude(*this, *camera, *hidden, from);
}

}  // namespace engine
