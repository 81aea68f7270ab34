// A piece of behaviour or data attached to a Node.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/ref.h"
#include "engine/routine/routine.h"

namespace engine {

class CloneMap;
class Node;

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component& other) : Tracked(other), enabled_(other.enabled_) {}

    // Not yet available in the constructor: set-up that needs the node belongs in Awake.
    Node& node() const { return *node_; }

    // A disabled component loses its frame steps only; routines, contacts and subscriptions go on.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return running_; }

    // Runs the first step at once. The routine stops when the node is deactivated, and does not
    // start on a node that is not active.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Removes this component, but not its node, at the end of the frame.
    void DestroyComponent();

    // Both come from CLONEABLE (clone.h); a component without it cannot be cloned.
    virtual std::unique_ptr<Component> Copy() const { return nullptr; }
    virtual void Remap(const CloneMap&) {}

protected:
    virtual void Awake() {}  // Once, when the node first becomes active, enabled or not.
    virtual void OnEnable() {}
    virtual void Start() {}  // Once, before the first Update and after every Awake of its scene.
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  // Only if Awake ran.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Asks for OnPoseChanged whenever the node's world pose goes stale after having been read.
    // The callback should only take note: it runs in the middle of the move.
    void WatchPose();
    virtual void OnPoseChanged() {}

private:
    friend class Node;
    friend class Scene;

    // A component that overrides neither is taken off the frame lists the first time round.
    virtual void Update() { hasUpdate_ = false; }
    virtual void LateUpdate() { hasLateUpdate_ = false; }

    // Runs whichever of Awake, OnEnable and OnDisable the present flags call for.
    void Refresh();

    Node* node_ = nullptr;
    std::uint64_t serial_ = 0;  // Creation order.
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;  // Between OnEnable and OnDisable.
    bool started_ = false;
    bool dying_ = false;
    bool hasRoutines_ = false;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    bool listed_ = false;
};

}  // namespace engine
