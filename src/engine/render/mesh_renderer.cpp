/*
 * Hands the draw list one item a mesh, placed by the node's matrix or by a set of bone matrices.
 * Items hold plain pointers into the renderer's data, so that data must outlive the list's use of
 * them.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Drawable(other),
      mesh(other.mesh),
      order(other.order),
      material_(other.material_),
      ownsMaterial_(other.ownsMaterial_) {
    // A copy made from a renderer with its own material gets its own too.
    if (ownsMaterial_ && material_) material_ = material_->Copy();
}

// The first call swaps the shared material for a copy, so changes made through the result do not
// show on other renderers.
Material& MeshRenderer::OwnMaterial() {
    if (!ownsMaterial_) {
        material_ = material_ ? material_->Copy() : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *material_;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {node().Position(), node().Position()};
    return mesh->LocalBounds().Transformed(node().WorldMatrix());
}

void MeshRenderer::Collect(const Camera&, DrawList& list) {
    if (!mesh || !material_ || mesh->TriangleCount() == 0) return;
    list.Add(
        {.mesh = mesh.get(), .material = material_.get(), .matrix = node().WorldMatrix(), .order = order});
}

void SkinnedMeshRenderer::Collect(const Camera&, DrawList& list) {
    const std::shared_ptr<Material>& material = SharedMaterial();
    if (!mesh || !material || mesh->TriangleCount() == 0) return;
    boneMatrices_.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // A bone without a bind pose gets the identity, and a null bone follows the node.
        const Mat4 bind = i < bindPoses.size() ? bindPoses[i] : Mat4(1);
        boneMatrices_[i] = bones[i] ? bones[i]->WorldMatrix() * bind : node().WorldMatrix();
    }
    // With no bones at all, one matrix still places the mesh at its node.
    if (boneMatrices_.empty()) boneMatrices_.push_back(node().WorldMatrix());
    list.Add({.mesh = mesh.get(), .material = material.get(), .bones = &boneMatrices_, .order = order});
}

}  // namespace engine
