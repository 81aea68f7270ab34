// A multicast callback. Subscribers are called in the order they subscribed, may come and go while
// the event is being raised, and are dropped when their owner is destroyed.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <list>
#include <type_traits>

#include "engine/base/ref.h"

namespace engine {

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event& other) : subscribers_(other.subscribers_) {}
    Event& operator=(const Event&) = delete;

    // `handler` is a method of `owner`, or a function of (Args...) or of (Owner&, Args...).
    // Subscribing the same method of the same owner again changes nothing.
    template <std::derived_from<Tracked> Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        const MethodKey key = KeyOf(handler);
        if (key != MethodKey{} && Holds(owner, key)) return;
        auto call = [handler]([[maybe_unused]] Tracked& self, Args... args) mutable {
            if constexpr (std::is_invocable_v<Handler&, Args...>) {
                handler(args...);
            } else {
                std::invoke(handler, static_cast<Owner&>(self), args...);
            }
        };
        DropGone();
        subscribers_.push_back({owner, key, std::move(call)});
    }

    // Removes every subscription of `owner`.
    void Unsubscribe(const Tracked* owner) {
        for (Subscriber& subscriber : subscribers_) {
            if (subscriber.owner.Get() == owner) subscriber.owner = nullptr;
        }
    }

    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Tracked* owner, Method method) {
        for (Subscriber& subscriber : subscribers_) {
            if (subscriber.owner.Get() == owner && subscriber.key == KeyOf(method))
                subscriber.owner = nullptr;
        }
    }

    void Clear() {
        for (Subscriber& subscriber : subscribers_) subscriber.owner = nullptr;
    }

    bool HasSubscribers() const {
        for (const Subscriber& subscriber : subscribers_) {
            if (subscriber.owner) return true;
        }
        return false;
    }

    // Raises the event. Whoever subscribes meanwhile is first called the next time.
    void operator()(Args... args) {
        DropGone();
        const Raising raising(depth_);
        auto subscriber = subscribers_.begin();
        for (std::size_t left = subscribers_.size(); left > 0; --left, ++subscriber) {
            if (Tracked* owner = subscriber->owner.Get()) subscriber->call(*owner, args...);
        }
    }

    // Lets cloning point the subscriptions at the copies of their owners.
    template <class Visit>
    void ForEachOwner(Visit visit) {
        for (Subscriber& subscriber : subscribers_) visit(subscriber.owner);
    }

private:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;  // All zero for anything but a method.

    struct Subscriber {
        Ref<Tracked> owner;
        MethodKey key;
        std::function<void(Tracked&, Args...)> call;
    };

    struct Raising {
        explicit Raising(int& counter) : depth(++counter) {}
        ~Raising() { --depth; }
        int& depth;
    };

    template <class Handler>
    static MethodKey KeyOf([[maybe_unused]] const Handler& handler) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof handler <= sizeof key);
            std::memcpy(key.data(), &handler, sizeof handler);
        }
        return key;
    }

    bool Holds(const Tracked* owner, const MethodKey& key) const {
        for (const Subscriber& subscriber : subscribers_) {
            if (subscriber.owner.Get() == owner && subscriber.key == key) return true;
        }
        return false;
    }

    void DropGone() {
        if (depth_ > 0) return;
        for (auto subscriber = subscribers_.begin(); subscriber != subscribers_.end();) {
            subscriber = subscriber->owner ? std::next(subscriber) : subscribers_.erase(subscriber);
        }
    }

    std::list<Subscriber> subscribers_;
    int depth_ = 0;
};

}  // namespace engine
