/*
 * Rebuilds the bone lists of the skinned meshes by name, keeping the index order because the
 * vertex weights refer to bones by index.
 */
#include "game/presentation/add_char.h"

namespace game {

void AddChar::ResetBonesForAllchild() {
    if (!parent) return;
    for (const Ref<SkinnedMeshRenderer>& skin : childSkins) {
        if (!skin) continue;
        std::vector<Ref<Node>> bones(skin->bones.size());
        for (std::size_t i = 0; i < bones.size(); ++i) {
            if (!skin->bones[i]) continue;
            const std::string& name = skin->bones[i]->name;
            bones[i] = parent->name == name ? parent : parent->FindDeep(name);
        }
        skin->rootBone = parent->Find(kRootBone);
        // Swapped in last, since the loop reads the names from the old list.
        skin->bones = std::move(bones);
    }
}

}  // namespace game
