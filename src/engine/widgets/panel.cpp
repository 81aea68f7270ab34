/*
 * Turns the widgets of a panel into meshes, joining those next to each other in depth order that
 * share a material. Collect is the way in for a camera: BuildBatches lists the widgets, lets each
 * fill its geometry and appends that in world space, then Collect copies the batches into kept
 * meshes and adds them to the draw list. Alpha and clipping are worked out afresh by walking up
 * the parent panels. Even the const methods write to scratch_, whose storage is reused between
 * draws, so one panel must not be built on two threads at once.
 */
#include "engine/widgets/panel.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

// No value means unclipped, not empty. Rectangles that miss each other therefore give one of zero
// size, as 0 to 100 against 150 to 200 gives width 0, and BuildBatches then draws nothing.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a) return b;
    if (!b) return a;
    const float x0 = std::max(a->x, b->x), y0 = std::max(a->y, b->y);
    const float x1 = std::min(a->x + a->width, b->x + b->width),
                y1 = std::min(a->y + a->height, b->y + b->height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Tests the box around the vertices from `from` onwards, as earlier ones belong to other widgets
// in the batch. Merely touching the clip's edge does not count.
bool Overlaps(const Rect& clip, const std::vector<Vertex>& vertices, std::size_t from) {
    Vec2 lo(1e30f), hi(-1e30f);
    for (std::size_t i = from; i < vertices.size(); ++i) {
        lo = glm::min(lo, Vec2(vertices[i].position));
        hi = glm::max(hi, Vec2(vertices[i].position));
    }
    return hi.x > clip.x && lo.x < clip.x + clip.width && hi.y > clip.y && lo.y < clip.y + clip.height;
}

}  // namespace

float Panel::FinalAlpha() const {
    const Ref<Panel> above = ParentPanel();
    return above ? alpha * above->FinalAlpha() : alpha;
}

// The search starts at the parent so that the panel cannot find itself, which would make
// FinalAlpha and WorldClip recurse without end.
Ref<Panel> Panel::ParentPanel() const {
    const Ref<Node> parent = node().Parent();
    return parent ? parent->GetInParent<Panel>() : Ref<Panel>();
}

std::optional<Rect> Panel::WorldClip() const {
    std::optional<Rect> own;
    if (clipping) {
        const Vec4 region = finalClipRegion();
        const Vec3 a = node().TransformPoint({region.x - region.z * 0.5f, region.y - region.w * 0.5f, 0});
        const Vec3 b = node().TransformPoint({region.x + region.z * 0.5f, region.y + region.w * 0.5f, 0});
        // The region holds its centre and full size: {0, -50, 200, 100} spans -100 to 100 across
        // and -100 to 0 up. A negative scale swaps the corners, hence min and abs.
        own = Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    const Ref<Panel> above = ParentPanel();
    return above ? Intersect(own, above->WorldClip()) : own;
}

bool Panel::IsVisible(Vec3 world) const {
    const std::optional<Rect> clip = WorldClip();
    return !clip || clip->Contains(Vec2(world));
}

std::vector<Ref<Widget>> Panel::Widgets() const {
    std::vector<Ref<Widget>> mine;
    GatherWidgets(mine);
    return mine;
}

void Panel::GatherWidgets(std::vector<Ref<Widget>>& widgets) const {
    std::vector<Ref<Widget>>& found = scratch_.found;
    found.clear();
    node().AppendAllInChildren(found);
    // Stable by depth, ties in the hierarchy's order; sorted by place as well, as a stable sort would
    // be but without its buffer.
    std::vector<std::pair<int, std::size_t>>& order = scratch_.order;
    order.clear();
    for (std::size_t i = 0; i < found.size(); ++i) {
        // The search also reaches widgets under nested panels; those belong to the nearer panel
        // and would be drawn twice if kept.
        if (found[i]->IsActiveAndEnabled() && found[i]->GetPanel().Get() == this)
            order.emplace_back(found[i]->depth, i);
    }
    std::ranges::sort(order);
    widgets.clear();
    for (const auto& [depth, place] : order) widgets.push_back(std::move(found[place]));
    found.clear();
}

std::vector<PanelBatch> Panel::BuildBatches() const {
    std::vector<PanelBatch> batches;
    BuildBatches(batches);
    return batches;
}

void Panel::BuildBatches(std::vector<PanelBatch>& batches) const {
    // Batches filled so far. The vector may be longer, as old entries are overwritten in place to
    // reuse their vertex and index storage.
    std::size_t used = 0;
    const std::optional<Rect> clip = WorldClip();
    if (clip && (clip->width <= 0 || clip->height <= 0)) {
        batches.clear();
        return;
    }
    // Taken out while in use, so that a widget's hook that draws this panel again finds its own.
    std::vector<Ref<Widget>> widgets = std::move(scratch_.widgets);
    WidgetGeometry geometry = std::move(scratch_.geometry);
    // While widgetsAreStatic holds, the first list is used again, so widgets added or given a new
    // depth go unnoticed. A build with it off gathers afresh and clears `listed`.
    if (!widgetsAreStatic || !scratch_.listed) {
        GatherWidgets(widgets);
        scratch_.listed = widgetsAreStatic;
    }
    // Adds the widget's triangles; false if they lie wholly outside the clip.
    const auto append = [&](const std::shared_ptr<Material>& material, Widget& widget) {
        // Compared with the last batch only: materials A, B, A make three batches, since joining
        // the two A's would break the depth order.
        if (used == 0 || batches[used - 1].material != material) {
            if (used == batches.size()) batches.emplace_back();
            PanelBatch& fresh = batches[used++];
            fresh.material = material;
            fresh.vertices.clear();
            fresh.indices.clear();
            fresh.clip = clip;
            fresh.widgets = 0;
        }
        PanelBatch& batch = batches[used - 1];
        const auto first = static_cast<std::uint32_t>(batch.vertices.size());
        const float alphaScale = widget.FinalAlpha();
        const Mat4& matrix = widget.node().WorldMatrix();
        // Taken by copy, because the same geometry may be appended again for the second material
        // and must still be in local space.
        for (Vertex vertex : geometry.vertices) {
            vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
            // Clamped so that an alpha above 1 cannot wrap round in eight bits; 255 at one half
            // becomes 128.
            vertex.color.a = static_cast<std::uint8_t>(std::lround(vertex.color.a * Clamp01(alphaScale)));
            batch.vertices.push_back(vertex);
        }
        // Indices count from the widget's own first vertex: after 8 vertices already in the batch,
        // 0 to 3 become 8 to 11.
        for (const std::uint32_t index : geometry.indices) batch.indices.push_back(first + index);
        if (clip && !Overlaps(*clip, batch.vertices, first)) {
            batch.vertices.resize(first);  // Scrolled out of sight: nothing to draw.
            batch.indices.resize(batch.indices.size() - geometry.indices.size());
            return false;
        }
        ++batch.widgets;
        // A second material overwrites this, so the widget reports the later of its two batches.
        widget.drawOrder_ = DrawOrder(static_cast<int>(used - 1));
        return true;
    };
    for (const Ref<Widget>& widget : widgets) {
        // A kept list can hold widgets that have since gone or been switched off; a fresh one was
        // filtered by GatherWidgets.
        if (!widget || (widgetsAreStatic && !widget->IsActiveAndEnabled())) continue;
        const std::shared_ptr<Material> material = widget->GetMaterial();
        if (!material || widget->FinalAlpha() <= 0) continue;
        geometry.vertices.clear();
        geometry.indices.clear();
        widget->Fill(geometry);
        if (geometry.Empty()) continue;
        if (!append(material, *widget)) continue;
        const std::shared_ptr<Material> second = widget->SecondMaterial();
        // The result can be ignored, as the same triangles have just passed the same clip.
        if (second) append(second, *widget);
        // Once a draw, with the material that an effect on it drives: the second if there is one.
        widget->onRender(second ? *second : *material);
    }
    // A batch whose widgets were all clipped away stays, empty, so that every batch keeps the draw
    // order its widgets were told.
    batches.resize(used);
    scratch_.widgets = std::move(widgets);
    scratch_.geometry = std::move(geometry);
}

std::optional<Rect> Panel::CameraClip(const Camera& camera) const {
    const std::optional<Rect> clip = WorldClip();
    if (!clip) return std::nullopt;
    const Vec3 a = camera.WorldToScreenPoint({clip->x, clip->y, 0});
    const Vec3 b = camera.WorldToScreenPoint({clip->x + clip->width, clip->y + clip->height, 0});
    const Rect view = camera.PixelRect();
    // Subtracting the view's corner makes the clip relative to the camera's own picture: a left
    // edge at 350 in a view starting at 100 becomes 250.
    return Rect{std::min(a.x, b.x) - view.x, std::min(a.y, b.y) - view.y, std::abs(b.x - a.x),
                std::abs(b.y - a.y)};
}

void Panel::Collect(const Camera& camera, DrawList& list) {
    std::vector<PanelBatch>& batches = scratch_.batches;
    BuildBatches(batches);
    const std::optional<Rect> clip = CameraClip(camera);
    // Meshes are kept from frame to frame, so that the graphics card's buffers are refilled, not remade.
    // Never shrunk: another camera may still hold this frame's pointers into them.
    while (drawn_.list.size() < batches.size()) drawn_.list.push_back({std::make_shared<Mesh>(), nullptr});
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const PanelBatch& batch = batches[i];
        // The skipped batch still uses up its index, which keeps the later orders equal to those
        // given to the widgets.
        if (batch.indices.empty()) continue;
        Mesh& mesh = *drawn_.list[i].mesh;
        mesh.vertices = batch.vertices;
        mesh.indices = batch.indices;
        mesh.MarkChanged();
        // The draw item below holds bare pointers, so drawn_ shares ownership of the material to
        // keep it alive after the batches are rebuilt.
        drawn_.list[i].material = batch.material;
        DrawItem item;
        item.mesh = &mesh;
        item.material = batch.material.get();
        item.order = DrawOrder(static_cast<int>(i));
        item.clip = clip;
        list.Add(item);
    }
}

}  // namespace engine
