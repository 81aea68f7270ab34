/*
 * Keeps one tree of nodes running: builds scenes into it, steps the components in it and takes out
 * what was destroyed. Enlist feeds two lists, one of components waiting for Start and one of those
 * with per-frame steps, and every pass tests a component's reference and flags again before
 * calling it, since an earlier call may have changed them. Removal goes in stages: DestroyLater
 * queues, FinishFrame hands what is due to DestroyNow, and the memory stays in the graveyard until
 * FinishFrame ends.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/scene/app.h"
#include "engine/scene/guard.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

const Template& SceneTemplate(const std::string& name) {
    const Template* build = Resources::Instance().FindTemplate("Scenes/" + name);
    if (!build) throw FatalError("there is no scene named \"" + name + "\"");
    return *build;
}

}  // namespace

Scene::Scene() : top_(new Node) {}

Scene& Scene::Current() {
    return App::Current().scene;
}

Node& Scene::Load(const std::string& name) {
    return Node::Instantiate(SceneTemplate(name), name);
}

// Only queues the request. The name is not looked up until AdvanceLoads builds the scene, so an
// unknown one is not noticed here. Each SceneLoad has its own allocation and keeps its address
// when loads_ grows.
Ref<SceneLoad> Scene::LoadAsync(const std::string& name) {
    SceneLoad& load = *loads_.emplace_back(std::make_unique<SceneLoad>());
    load.name = name;
    return load;
}

// Builds one scene a frame, so that a progress bar can move. Those that are free to activate do so
// together and in order, before any of them starts.
void Scene::AdvanceLoads() {
    for (std::size_t i = 0; i < loads_.size(); ++i) {
        SceneLoad& load = *loads_[i];
        // Progress 0 marks a load not yet begun. It is raised before the build, so a template that
        // throws is not built again in the next frame.
        if (load.progress == 0) {
            load.progress = SceneLoad::kBuilt;
            load.root = top_->AddHeldChild(load.name);
            // Held, it is neither stepped nor drawn until it activates, so the meshes it asks for
            // are made on other threads while its nodes are built, and are whole by the end.
            Guarded(nullptr, [&] {
                Resources::MakingAhead ahead(Resources::Instance());
                SceneTemplate(load.name)(*load.root);
                ahead.Finish();
            });
            return;
        }
        // A load that may not activate yet is passed over and does not hold up those behind it.
        if (load.isDone || !load.allowSceneActivation) continue;
        load.progress = 1;
        load.isDone = true;
        load.root->Release();
    }
}

// Unnamed layers hold empty strings, so an empty name would match the first of them; it gives -1
// instead. Of two layers with the same name the lower wins.
int Scene::LayerByName(std::string_view name) const {
    const auto found = std::ranges::find(layerNames_, name);
    return name.empty() || found == layerNames_.end() ? -1 : static_cast<int>(found - layerNames_.begin());
}

// A component enlisted twice before its Start has two entries in unstarted_, which RunStarts sorts
// out by started_. In stepped_ a second entry would mean two updates a frame, so listed_ prevents
// it.
void Scene::Enlist(Component& component) {
    if (!component.started_) unstarted_.emplace_back(component);
    if (!component.listed_ && (component.hasUpdate_ || component.hasLateUpdate_)) {
        component.listed_ = true;
        stepped_.emplace_back(component);
    }
}

void Scene::RunStarts() {
    // The size is read again each round, so a component enlisted by another's Start is started in
    // this same pass.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].Get();
        if (!component || !component->running_ || component->started_) continue;
        // Set before the call, so that neither an exception nor being enlisted again from within
        // Start leads to a second Start.
        component->started_ = true;
        Guarded(component, [component] { component->Start(); });
    }
    unstarted_.clear();
}

void Scene::RunUpdates() {
    // The count is fixed at the outset: what is enlisted during the pass waits for the next one.
    // Access is by index because the vector may grow meanwhile.
    for (std::size_t i = 0, count = stepped_.size(); i < count; ++i) {
        Component* component = stepped_[i].Get();
        if (component && component->running_ && component->started_ && component->hasUpdate_) {
            Guarded(component, [component] { component->Update(); });
        }
    }
}

void Scene::RunLateUpdates() {
    for (std::size_t i = 0, count = stepped_.size(); i < count; ++i) {
        Component* component = stepped_[i].Get();
        if (component && component->running_ && component->started_ && component->hasLateUpdate_) {
            Guarded(component, [component] { component->LateUpdate(); });
        }
    }
    // Entries leave the list only here, outside the loops that index it. Clearing listed_ along
    // with the entry lets Enlist add the component again later, at the end of the order.
    std::erase_if(stepped_, [](const Ref<Component>& component) {
        if (!component) return true;
        component->listed_ = component->running_ && (component->hasUpdate_ || component->hasLateUpdate_);
        return !component->listed_;
    });
}

void Scene::NotifyFocus(bool focused) {
    for (const Ref<Component>& component : top_->GetAllInChildren<Component>()) {
        if (component && component->awake_)
            Guarded(*component, [&] { component->OnApplicationFocus(focused); });
    }
}

void Scene::NotifyPause(bool paused) {
    for (const Ref<Component>& component : top_->GetAllInChildren<Component>()) {
        if (component && component->awake_)
            Guarded(*component, [&] { component->OnApplicationPause(paused); });
    }
}

// In rounds, and with every node still active, so that whoever saves on the way out finds the rest
// of the game in place.
void Scene::Shutdown() {
    // One list serves all three rounds: every quit call, then switching everything off, then
    // OnDestroy. The references are tested each time, since a handler may have destroyed others.
    const std::vector<Ref<Component>> all = top_->GetAllInChildren<Component>(Search::IncludeInactive);
    for (const Ref<Component>& component : all) {
        if (!component || !component->awake_ || !component->node().ActiveInHierarchy()) continue;
        Guarded(*component, [&] { component->OnApplicationQuit(); });
    }
    for (const Ref<Component>& component : all) {
        if (!component) continue;
        component->dying_ = true;
        component->Refresh();
    }
    for (const Ref<Component>& component : all) {
        if (!component || !std::exchange(component->awake_, false)) continue;
        Guarded(*component, [&] { component->OnDestroy(); });
    }
}

void Scene::DestroyLater(Node& node, float delay) {
    // Due by the game clock: with the clock at 12 and a delay of 1.5, the node goes in the first
    // FinishFrame that reads 13.5 or more.
    doomedNodes_.push_back({node, App::Current().clock.game + delay});
}

void Scene::DestroyLater(Component& component) {
    doomedComponents_.emplace_back(component);
}

// The subtree is switched off first, then told, and only then expired, so references to it still
// resolve during OnDestroy. The dying_ flags turn a repeated call, even one from inside OnDestroy,
// into nothing.
void Scene::DestroyNow(Node& node) {
    if (std::exchange(node.dying_, true)) return;
    node.held_ = true;
    node.RefreshActive();
    for (const Ref<Component>& component : node.GetAllInChildren<Component>(Search::IncludeInactive)) {
        if (!component || std::exchange(component->dying_, true) || !component->awake_) continue;
        Guarded(*component, [&] { component->OnDestroy(); });
    }
    Bury(node);
    graveyard_.push_back(node.Detach());
}

void Scene::DestroyNow(Component& component) {
    if (std::exchange(component.dying_, true)) return;
    component.Refresh();
    if (component.awake_) Guarded(component, [&] { component.OnDestroy(); });
    component.StopAllRoutines();
    component.Expire();
    // Ownership moves from the node's list to the graveyard, so the object outlives this call even
    // if one of its own methods made it.
    auto& siblings = component.node().components_;
    const auto slot = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    graveyard_.push_back(std::move(*slot));
    siblings.erase(slot);
}

void Scene::Bury(Node& node) {
    node.dying_ = true;
    node.Expire();
    for (const auto& component : node.components_) component->Expire();
    for (const auto& child : node.children_) Bury(*child);
}

void Scene::FinishFrame() {
    const double now = App::Current().clock.game;
    for (std::size_t i = 0; i < doomedNodes_.size(); ++i) {
        // A copy, because OnDestroy may queue further nodes and move the vector's storage under a
        // reference.
        const Doomed doomed = doomedNodes_[i];
        if (doomed.node && doomed.time <= now) DestroyNow(*doomed.node);
    }
    // Entries not yet due stay for a later frame; those whose node is gone, by this route or
    // another, drop out.
    std::erase_if(doomedNodes_, [](const Doomed& doomed) { return !doomed.node; });
    for (std::size_t i = 0; i < doomedComponents_.size(); ++i) {
        if (Component* component = doomedComponents_[i].Get()) DestroyNow(*component);
    }
    doomedComponents_.clear();
    graveyard_.clear();
}

}  // namespace engine
