/*
 * Keeps the scene's tree: it creates, builds, moves, finds and wakes nodes. Children are owned
 * through their parent's list while parent_ points back without owning, so a node moves by being
 * detached from one list and pushed onto another. SetActive, SetParent and Release end in
 * RefreshActive, which spreads the active flag downwards and then refreshes the components it
 * affected. A node under construction is held inactive until Release, so its components wake
 * together.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/app.h"

namespace engine {
namespace {

Scene& TheScene() {
    return App::Current().scene;
}

}  // namespace

Node& Node::Create(std::string name) {
    return TheScene().Top().AddChild(std::move(name));
}

Node& Node::Instantiate(const Template& build, std::string name) {
    return TheScene().Top().InstantiateChild(build, std::move(name));
}

Node& Node::AddChild(std::string childName, Vec3 localPosition) {
    Node& child = *children_.emplace_back(new Node);
    child.name = std::move(childName);
    child.layer = layer;
    child.parent_ = this;
    // Copied without a refresh, as a new node has no components to wake yet.
    child.activeInHierarchy_ = activeInHierarchy_;
    child.localPosition_ = localPosition;
    return child;
}

Node& Node::InstantiateChild(const Template& build, std::string childName) {
    Node& child = AddHeldChild(std::move(childName));
    build(child);
    child.Release();
    return child;
}

Node& Node::AddHeldChild(std::string childName) {
    Node& child = AddChild(std::move(childName));
    child.held_ = true;
    // Children added while the node is held inherit this value, so components attached anywhere
    // below it stay asleep until Release.
    child.activeInHierarchy_ = false;
    return child;
}

void Node::Release() {
    held_ = false;
    RefreshActive();
}

void Node::Destroy(float delay) {
    TheScene().DestroyLater(*this, delay);
}

void Node::DestroyNow() {
    TheScene().DestroyNow(*this);
}

Ref<Node> Node::Parent() const {
    // The scene's top node is the one without a parent, so its direct children report none.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

void Node::SetParent(Ref<Node> parent, bool keepWorldPose) {
    Node& target = parent ? *parent : TheScene().Top();
    if (&target == parent_ || dying_) return;
    // Refuses the node itself as well as its descendants; either would make a ring of nodes that
    // own each other, cut off from the scene.
    if (target.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // Read before the move, because afterwards these would be worked out through the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    target.children_.push_back(Detach());
    parent_ = &target;
    // The local pose has not changed, so the setters below may return early; the change of parent
    // must be marked here.
    MarkPoseStale();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 outer = target.WorldScale();
        // World scale is the product down the chain, so dividing by the target's gives the local
        // one: 6 under a parent of 2 becomes 3. With a zero on any axis there is no such quotient,
        // and the local scale stays as it was.
        if (outer.x != 0 && outer.y != 0 && outer.z != 0) SetLocalScale(scale / outer);
    }
    RefreshActive();
}

// Needs a parent. Whoever calls it must store the returned pointer and set parent_ again, or the
// node is deleted with its subtree.
std::unique_ptr<Node> Node::Detach() {
    const auto slot = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*slot);
    parent_->children_.erase(slot);
    parent_ = nullptr;
    return self;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(*child);
    return children;
}

int Node::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node* parent = parent_;
    std::unique_ptr<Node> self = Detach();
    // The count is taken after the removal, so it means the last place: with four siblings, an
    // index of 10 becomes 3.
    parent->children_.insert(parent->children_.begin() + std::clamp(index, 0, parent->ChildCount()),
                             std::move(self));
    parent_ = parent;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Ref<Node> Node::Find(std::string_view path) const {
    // "arm/hand" splits at 3 into "arm" and "hand". If the first child named "arm" has no "hand",
    // the loop goes on to the next one of that name.
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return *child;
        if (const Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Node> Node::FindDeep(std::string_view wanted) const {
    for (const auto& child : children_) {
        if (child->name == wanted) return *child;
        if (const Ref<Node> found = child->FindDeep(wanted)) return found;
    }
    return {};
}

std::string Node::Path() const {
    return (Parent() ? parent_->Path() : "") + "/" + name;
}

void Node::SetLayerRecursively(int newLayer) {
    layer = newLayer;
    for (const auto& child : children_) child->SetLayerRecursively(newLayer);
}

void Node::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

// All flags change first, so that every callback already sees the whole subtree in its new state.
void Node::RefreshActive() {
    std::vector<Ref<Component>>& affected = TheScene().scratch_;  // Callbacks nest, so it is a stack.
    const std::size_t first = affected.size();
    SpreadActive(affected);
    // Sorts just the entries this call added; those below first belong to an outer call that is
    // still walking them.
    std::sort(affected.begin() + static_cast<std::ptrdiff_t>(first), affected.end(),
              [](const Ref<Component>& a, const Ref<Component>& b) { return a->serial_ < b->serial_; });
    // Goes by index, since a nested call may grow the list and move its storage. A component
    // destroyed by an earlier callback leaves an empty Ref and is skipped.
    for (std::size_t i = first, end = affected.size(); i < end; ++i) {
        if (Component* component = affected[i].Get()) component->Refresh();
    }
    affected.resize(first);
}

void Node::SpreadActive(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf_ && !held_ && parent_ && parent_->activeInHierarchy_;
    // The children's flags depend on this one, so if it stays the same nothing below can change
    // either.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) affected.emplace_back(*component);
    for (const auto& child : children_) child->SpreadActive(affected);
}

Component& Node::Attach(Component* owned) {
    Component& component = *components_.emplace_back(owned);
    component.node_ = this;
    component.serial_ = ++TheScene().lastSerial_;
    // May run Awake and OnEnable at once, so the node and the serial have to be set before it.
    component.Refresh();
    return component;
}

Component* Node::FindComponent(Filter filter) const {
    for (const auto& component : components_) {
        if (filter(component.get())) return component.get();
    }
    return nullptr;
}

Component* Node::FindComponentBelow(Filter filter, Search search) const {
    if (Component* found = FindComponent(filter)) return found;
    for (const auto& child : children_) {
        // Filters children only: the node where the search starts is examined even when it is
        // switched off.
        if (!child->activeSelf_ && search == Search::ActiveOnly) continue;
        if (Component* found = child->FindComponentBelow(filter, search)) return found;
    }
    return nullptr;
}

Component* Node::FindComponentAbove(Filter filter) const {
    Component* found = FindComponent(filter);
    return found || !parent_ ? found : parent_->FindComponentAbove(filter);
}

}  // namespace engine
