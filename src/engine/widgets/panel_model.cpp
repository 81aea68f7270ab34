#include "engine/widgets/panel_model.h"

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/widgets/panel.h"

namespace engine {

void PanelModel::Collect(const Camera& camera, DrawList& list) {
    const Ref<Panel> owner = panel ? panel : node().GetInParent<Panel>();
    if (!owner) {
        MeshRenderer::Collect(camera, list);
        return;
    }
    DrawList own;
    MeshRenderer::Collect(camera, own);
    const std::optional<Rect> clip = owner->CameraClip(camera);
    for (DrawItem item : own.Items()) {
        // Everything in the interface is drawn in the transparent queue; the model joins it there, in
        // a copy of its material so that the same material elsewhere in the world is untouched.
        if (item.material) {
            if (!interfaceMaterial_ || copiedFrom_ != item.material) {
                interfaceMaterial_ = item.material->Copy();
                copiedFrom_ = item.material;
            }
            interfaceMaterial_->renderQueue = render_queue::Transparent;
            item.material = interfaceMaterial_.get();
        }
        item.order = owner->depth * Panel::kOrderPerDepth + orderInPanel;
        item.clip = clip;
        list.Add(item);
    }
}

}  // namespace engine
