// Everything that exists in the game at one time: the tree of nodes, the order in which their
// components are stepped, and the removal of what was destroyed. Scenes are only ever added to it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// A scene on its way in. It is built in a later frame, then waits at 0.9 until it may activate.
struct SceneLoad : Tracked {
    static constexpr float kBuilt = 0.9f;

    std::string name;
    bool allowSceneActivation = true;
    float progress = 0;
    bool isDone = false;
    Ref<Node> root;
};

class Scene {
public:
    static constexpr int kLayerCount = 32;

    Scene();
    static Scene& Current();

    // The unnamed node above all others.
    Node& Top() { return *top_; }

    // Both build the template "Scenes/" + name.
    Node& Load(const std::string& name);
    Ref<SceneLoad> LoadAsync(const std::string& name);

    void NameLayer(int layer, std::string name) {
        layerNames_.at(static_cast<std::size_t>(layer)) = std::move(name);
    }
    int LayerByName(std::string_view name) const;  // -1 if there is none.

private:
    friend class App;
    friend class Component;
    friend class Node;

    struct Doomed {
        Ref<Node> node;
        double time;
    };

    void AdvanceLoads();
    void Enlist(Component& component);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void Shutdown();

    void DestroyLater(Node& node, float delay);
    void DestroyLater(Component& component);
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void Bury(Node& node);
    void FinishFrame();

    std::unique_ptr<Node> top_;
    std::array<std::string, kLayerCount> layerNames_;
    std::vector<std::unique_ptr<SceneLoad>> loads_;
    std::uint64_t lastSerial_ = 0;
    std::vector<Ref<Component>> scratch_;
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Component>> stepped_;  // In the order they were enabled.
    std::vector<Doomed> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    // Destroyed but not yet freed, since one of their methods may still be running.
    std::vector<std::unique_ptr<Tracked>> graveyard_;
};

}  // namespace engine
