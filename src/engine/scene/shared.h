// Process-wide state without statics: the current App keeps one object of each type asked for.
//
//     PlayerInfo& PlayerInfo::Instance() { return Shared<PlayerInfo>(); }     // A plain singleton.
//     Ref<Game> Game::Instance() { return SceneInstance<Game>(); }            // One in the scene.
//     bool& LoadScene::finished() { return Shared<LoadState>().finished; }    // A class-wide field.
#pragma once

#include <cstddef>
#include <typeinfo>

#include "engine/scene/scene.h"

namespace engine {
namespace detail {

struct SharedKind {
    SharedKind(const std::type_info& type, void* (*make)(), void (*unmake)(void*));

    const std::type_info& type;
    void* (*make)();
    void (*unmake)(void*);
    std::size_t index;
};

void* SharedObject(const SharedKind& kind);

template <class T>
struct Found {
    Ref<T> component;
};

}  // namespace detail

// Default-constructed on first use, and destroyed after the scene in the reverse order of creation.
// A constructor that reaches its own Shared<T>() throws.
template <class T>
T& Shared() {
    static const detail::SharedKind kind(
        typeid(T), []() -> void* { return new T(); }, [](void* object) { delete static_cast<T*>(object); });
    return *static_cast<T*>(detail::SharedObject(kind));
}

// The first T on an active node, looked up until one is found and then remembered.
template <class T>
Ref<T> SceneInstance() {
    Ref<T>& found = Shared<detail::Found<T>>().component;
    if (!found) found = Scene::Current().Top().GetInChildren<T>();
    return found;
}

// The same, but a node called `name` is made for it when the scene has none.
template <class T>
Ref<T> SceneInstanceOrCreate(const char* name) {
    if (!SceneInstance<T>()) Node::Create(name).Add<T>();
    return SceneInstance<T>();
}

}  // namespace engine
