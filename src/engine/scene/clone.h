// Cloning of live subtrees. Most things are built afresh from their Template; a component that must
// also be copied as it stands says so in one line, naming the references to carry into the copy:
//
//     CLONEABLE(PrizeCard, Component, icon, amountLabel, onClick)
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

#define CLONEABLE(Type, Base, ...)                               \
    std::unique_ptr<::engine::Component> Copy() const override { \
        return std::make_unique<Type>(*this);                    \
    }                                                            \
    void Remap(const ::engine::CloneMap& map) override {         \
        Base::Remap(map);                                        \
        map.Apply(__VA_ARGS__);                                  \
    }

namespace engine {

// From each node and component of a subtree to its copy.
class CloneMap {
public:
    void Add(const Tracked& source, Tracked& copy) { copies_[&source] = &copy; }

    // Takes Refs, Events and vectors of them. What points outside the subtree is left as it is.
    template <class... Fields>
    void Apply(Fields&... fields) const {
        (Redirect(fields), ...);
    }

private:
    template <class T>
    void Redirect(Ref<T>& ref) const {
        const auto copy = copies_.find(dynamic_cast<const Tracked*>(ref.Get()));
        if (copy != copies_.end()) ref = Ref<T>(dynamic_cast<T*>(copy->second), *copy->second);
    }

    template <class... Args>
    void Redirect(Event<Args...>& event) const {
        event.ForEachOwner([this](Ref<Tracked>& owner) { Redirect(owner); });
    }

    template <class T>
    void Redirect(std::vector<T>& list) const {
        for (T& item : list) Redirect(item);
    }

    std::unordered_map<const Tracked*, Tracked*> copies_;
};

}  // namespace engine
