// Gathers the widgets below it, up to the next panel, into a few batches: one per run of widgets that
// share a material, in order of depth. A panel may clip what it draws, and what can be touched, to a
// region of its own space; a scroll view moves the panel one way and the region the other.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/scene/clone.h"
#include "engine/widgets/widget.h"

namespace engine {

class Material;
class Widget;

struct PanelBatch {
    std::shared_ptr<Material> material;
    std::vector<Vertex> vertices;  // World space.
    std::vector<std::uint32_t> indices;
    std::optional<Rect> clip;  // World space.
    int widgets = 0;
};

class Panel : public Drawable {
public:
    CLONEABLE(Panel, Drawable)

    // Panels draw in order of depth, the higher over the lower; so are they hit.
    int depth = 0;
    float alpha = 1;
    bool clipping = false;
    Vec4 baseClipRegion{0, 0, 300, 200};  // Centre x, y and size, in the panel's space.
    Vec2 clipOffset{};
    // A static panel keeps the list of widgets it drew and does not look through its hierarchy for
    // new ones until it is refreshed; widgets switched off still leave it at once.
    bool widgetsAreStatic = false;
    void Refresh() { scratch_.listed = false; }

    // Draw order of the batches at depth d begins at d times this; a model placed between panels
    // takes an order inside that range.
    static constexpr int kOrderPerDepth = 100;

    Vec4 finalClipRegion() const {
        return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.z,
                baseClipRegion.w};
    }
    float FinalAlpha() const;
    Ref<Panel> ParentPanel() const;
    // The region that this panel and every clipping panel above it leave visible, in world space.
    std::optional<Rect> WorldClip() const;
    bool IsVisible(Vec3 world) const;
    // The same region in the camera's pixels, as draw items take it.
    std::optional<Rect> CameraClip(const Camera& camera) const;

    // The widgets that this panel draws, in drawing order.
    std::vector<Ref<Widget>> Widgets() const;
    std::vector<PanelBatch> BuildBatches() const;
    // The same into lists the caller keeps: their batches and room are reused, so that a panel drawn
    // every frame does not allocate.
    void GatherWidgets(std::vector<Ref<Widget>>& widgets) const;
    void BuildBatches(std::vector<PanelBatch>& batches) const;
    int DrawOrder(int batch) const { return depth * kOrderPerDepth + batch; }

    void Collect(const Camera& camera, DrawList& list) override;

private:
    struct Drawn {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
    };
    // Kept until the next collection, since the renderer holds pointers; a copy starts with none.
    struct DrawnMeshes {
        std::vector<Drawn> list;
        DrawnMeshes() = default;
        DrawnMeshes(const DrawnMeshes&) {}
        DrawnMeshes& operator=(const DrawnMeshes&) { return *this; }
    };
    DrawnMeshes drawn_;
    // Lists reused by each collection.
    struct Scratch {
        std::vector<Ref<Widget>> widgets, found;
        std::vector<std::pair<int, std::size_t>> order;  // Depth and place in the hierarchy.
        std::vector<PanelBatch> batches;
        WidgetGeometry geometry;
        bool listed = false;  // `widgets` holds a static panel's list.
        Scratch() = default;
        Scratch(const Scratch&) {}
        Scratch& operator=(const Scratch&) { return *this; }
    };
    mutable Scratch scratch_;
};

}  // namespace engine
