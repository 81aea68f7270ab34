// A 3D model shown in the interface: drawn in the order of its panel, just over that panel's
// widgets and under any panel of greater depth, and cut off by the panel's clip region when it
// lies in a scrolled list.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/clone.h"
#include "engine/widgets/panel.h"

namespace engine {

class Panel;

class PanelModel : public MeshRenderer {
public:
    CLONEABLE(PanelModel, MeshRenderer, panel)

    static constexpr int kModelOrder = 50;

    Ref<Panel> panel;  // The nearest panel above when unset.
    // Within the panel's range of draw orders; past any batch count a panel reaches.
    int orderInPanel = kModelOrder;

    void Collect(const Camera& camera, DrawList& list) override;

private:
    std::shared_ptr<Material> interfaceMaterial_;
    const Material* copiedFrom_ = nullptr;
};

}  // namespace engine
