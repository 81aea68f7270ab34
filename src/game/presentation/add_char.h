// Binds extra skinned meshes, made for another copy of a skeleton, to the bones of this rig by name.
#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/prelude.h"

namespace game {

class AddChar : public Component {
public:
    std::vector<Ref<SkinnedMeshRenderer>> childSkins;
    Ref<Node> parent;  // the rig to bind to

    // Bone i of each mesh becomes the first node under the rig, itself included, depth first, named
    // as its old bone i was; none where the rig has no such bone.
    void ResetBonesForAllchild();
};

}  // namespace game
