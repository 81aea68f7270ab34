// Binds extra skinned meshes, made for another copy of a skeleton, to the bones of this rig by name.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/prelude.h"

namespace game {

class AddChar : public Component {
public:
    std::vector<Ref<SkinnedMeshRenderer>> childSkins;
    Ref<Node> parent;  // the rig to bind to

    // The rig's child that every rebound mesh takes as its root bone.
    static constexpr std::string_view kRootBone = "Bip001 Pelvis";

    // Bone i of each mesh becomes the first node under the rig, itself included, depth first, named
    // as its old bone i was; none where the rig has no such bone. Each mesh's root bone becomes the
    // rig's child kRootBone (none when it has no such child).
    void ResetBonesForAllchild();
};

}  // namespace game
