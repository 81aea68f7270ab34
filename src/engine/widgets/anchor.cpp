/*
 * Moves a node to a side, corner or centre of a container widget or of the visible interface,
 * keeping the node's own depth. SidePoint gives the place as fractions of width and height, and
 * Apply scales them, adds the offsets and converts to world space.
 */
#include "engine/widgets/anchor.h"

#include "engine/scene/node.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

Vec2 SidePoint(Anchor::Side side) {
    switch (side) {
        case Anchor::Side::BottomLeft: return {0, 0};
        case Anchor::Side::Left: return {0, 0.5f};
        case Anchor::Side::TopLeft: return {0, 1};
        case Anchor::Side::Top: return {0.5f, 1};
        case Anchor::Side::TopRight: return {1, 1};
        case Anchor::Side::Right: return {1, 0.5f};
        case Anchor::Side::BottomRight: return {1, 0};
        case Anchor::Side::Bottom: return {0.5f, 0};
        case Anchor::Side::Center: return {0.5f, 0.5f};
    }
    return {0.5f, 0.5f};
}

}  // namespace

void Anchor::Update() {
    if (!runOnlyOnce || !applied_) Apply();
}

void Anchor::Apply() {
    const Vec2 at = SidePoint(side);
    Vec3 world{};
    if (container) {
        const auto corners = container->WorldCorners();
        const Vec3 bottomLeft = corners[0], topRight = corners[2];
        const Vec3 size = topRight - bottomLeft;
        world = bottomLeft + Vec3(size.x * (at.x + relativeOffset.x), size.y * (at.y + relativeOffset.y), 0);
        // Subtracting the transformed origin leaves the offset turned and scaled like the
        // container, without its position.
        world +=
            container->node().TransformPoint(Vec3(pixelOffset, 0)) - container->node().TransformPoint(Vec3{});
    } else {
        const Ref<UiRoot> root = node().GetInParent<UiRoot>();
        // applied_ stays false here, so Update tries again even when runOnlyOnce is set.
        if (!root) return;
        const Vec2 size = root->VisibleSize();
        // Measured from the middle: Right on a view of 720 by 1280 without offsets gives (360, 0).
        const Vec2 local = (at - Vec2(0.5f) + relativeOffset) * size + pixelOffset;
        world = root->node().TransformPoint(Vec3(local, 0));
    }
    world.z = node().Position().z;
    node().SetPosition(world);
    applied_ = true;
}

}  // namespace engine
