// An object of the scene: a name, a place in the hierarchy, a pose, and the components that give it
// looks and behaviour. Parents own their children; everyone else holds a Ref.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Node;

// Fills in a new node. Nothing below the node wakes until the builder has returned; then its
// components are woken in the order they were added.
using Template = std::function<void(Node&)>;

enum class Search { ActiveOnly, IncludeInactive };

class Node final : public Tracked {
public:
    std::string name;
    std::string tag;
    int layer = 0;  // 0 to 31. A new child starts on its parent's layer.

    // A new active node at the top of the scene.
    static Node& Create(std::string name);
    // Builds a template at the top of the scene. Awake and OnEnable have run when it returns.
    static Node& Instantiate(const Template& build, std::string name = {});

    Node& AddChild(std::string name, Vec3 localPosition = {});
    Node& InstantiateChild(const Template& build, std::string name = {});
    // A deep copy with the same local pose. References within the subtree point into the copy.
    Node& Clone(Ref<Node> parent = {}) const;

    // At the end of this frame, or of the one in which `delay` game seconds have passed.
    void Destroy(float delay = 0);
    void DestroyNow();

    // Hierarchy.
    Ref<Node> Parent() const;  // Empty at the top of the scene.
    void SetParent(Ref<Node> parent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    std::vector<Ref<Node>> Children() const;  // A snapshot, so the loop may move or destroy them.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsWithin(const Node& ancestor) const;        // True of the node itself too.
    Ref<Node> Find(std::string_view path) const;      // "arm/hand", active or not.
    Ref<Node> FindDeep(std::string_view name) const;  // The first descendant so named, depth first.
    std::string Path() const;                         // "/scene/parent/name"
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Pose.
    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);
    void ResetLocalPose() { SetLocalPose({}, kNoRotation, Vec3(1)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    Vec3 WorldScale() const;  // Exact unless a parent's uneven scale skews the node.
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 target, Vec3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    const Mat4& WorldMatrix() const {
        if (poseStale_) UpdateWorldPose();
        return world_;
    }

    // Components. T may also be an interface that components implement. Searches begin with the
    // node itself. On an active node, Add runs Awake and OnEnable before it returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(new T(std::forward<Args>(args)...)));
    }

    template <class T>
    Ref<T> Get() const {
        return Cast<T>(FindComponent(&Is<T>));
    }

    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        return Cast<T>(FindComponentBelow(&Is<T>, search));
    }

    template <class T>
    Ref<T> GetInParent() const {
        return Cast<T>(FindComponentAbove(&Is<T>));
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> all;
        AppendAllInChildren(all, search);
        return all;
    }

    // The same, onto the end of a list the caller keeps, so that a search made every frame need not
    // allocate.
    template <class T>
    void AppendAllInChildren(std::vector<Ref<T>>& all, Search search = Search::ActiveOnly) const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(Ref<T>(found, *component));
        }
        for (const auto& child : children_) {
            if (child->activeSelf_ || search == Search::IncludeInactive)
                child->AppendAllInChildren(all, search);
        }
    }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component& ComponentAt(int index) const { return *components_.at(static_cast<std::size_t>(index)); }

private:
    friend class Component;
    friend class Scene;

    using Filter = bool (*)(Component*);

    template <class T>
    static bool Is(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }

    template <class T>
    static Ref<T> Cast(Component* component) {
        return component ? Ref<T>(dynamic_cast<T*>(component), *component) : Ref<T>();
    }

    Node() = default;

    Component& Attach(Component* owned);
    Component* FindComponent(Filter filter) const;
    Component* FindComponentBelow(Filter filter, Search search) const;
    Component* FindComponentAbove(Filter filter) const;

    Node& AddHeldChild(std::string name);
    void Release();
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& affected);
    std::unique_ptr<Node> Detach();
    void CopyInto(Node& copy, CloneMap& map) const;

    void MarkPoseStale();
    void UpdateWorldPose() const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool held_ = false;  // Kept inactive whatever activeSelf_ says: being built, or being destroyed.
    bool dying_ = false;

    bool poseWatched_ = false;
    mutable bool poseStale_ = true;  // Whenever it is set, it is set in all descendants.
    Vec3 localPosition_{};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable Mat4 world_{1};
    mutable Quat worldRotation_ = kNoRotation;
};

}  // namespace engine
