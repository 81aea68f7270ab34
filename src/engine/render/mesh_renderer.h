// Draws a mesh at its node's pose: rigidly, or bent by bones.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/clone.h"

namespace engine {

class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other);
    CLONEABLE(MeshRenderer, Drawable)

    std::shared_ptr<const Mesh> mesh;
    int order = 0;  // Within the material's render queue.

    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        material_ = std::move(material);
        ownsMaterial_ = false;
    }
    // This renderer's own copy, made on first use, so that changing it affects no other renderer.
    Material& OwnMaterial();

    Bounds WorldBounds() const;
    void Collect(const Camera& camera, DrawList& list) override;

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

// Each vertex follows its bones; bone i is bones[i], with bindPoses[i] taking the mesh's space
// into that bone's space as the mesh was modelled. At most 48 bones.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    CLONEABLE(SkinnedMeshRenderer, MeshRenderer, bones, rootBone)

    std::vector<Ref<Node>> bones;
    std::vector<Mat4> bindPoses;
    // The top of the skeleton the bones hang from, for whoever needs the rig as one: the drawing
    // goes by the bones alone.
    Ref<Node> rootBone;

    void Collect(const Camera& camera, DrawList& list) override;

private:
    std::vector<Mat4> boneMatrices_;
};

}  // namespace engine
