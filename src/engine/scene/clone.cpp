/*
 * Copies a live subtree in two passes: nodes and components are duplicated first while a map
 * records each source with its copy, then the copied components have their references redirected
 * through that map.
 */
#include "engine/scene/clone.h"

#include "engine/base/type_name.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"

namespace engine {

Node& Node::Clone(Ref<Node> parent) const {
    // Built at the top of the scene, in case the new parent lies within what is being copied.
    Node& copy = App::Current().scene.Top().AddHeldChild(name);
    CloneMap map;
    CopyInto(copy, map);
    for (const Ref<Component>& component : copy.GetAllInChildren<Component>(Search::IncludeInactive)) {
        component->Remap(map);
    }
    // The copy is still held, so the move wakes nothing; Release then wakes components whose
    // references already point into the copy.
    copy.SetParent(parent, false);
    copy.Release();
    return copy;
}

void Node::CopyInto(Node& copy, CloneMap& map) const {
    map.Add(*this, copy);
    copy.tag = tag;
    copy.layer = layer;
    copy.activeSelf_ = activeSelf_;
    copy.SetLocalPose(localPosition_, localRotation_, localScale_);
    for (const auto& owned : components_) {
        const Component& component = *owned;
        std::unique_ptr<Component> twin = component.Copy();
        // Comparing exact types also catches a class that merely inherits its base's Copy and
        // would be cut down to that base.
        if (const Component* made = twin.get(); !made || typeid(*made) != typeid(component)) {
            throw std::logic_error(TypeName(typeid(component)) + " on " + Path() + " is not CLONEABLE");
        }
        map.Add(component, copy.Attach(twin.release()));
    }
    for (const auto& child : children_) child->CopyInto(copy.AddChild(child->name), map);
}

}  // namespace engine
