// Weak handles. A Ref tests false once its target is destroyed, and throws if it is used then.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace engine {

// Base of anything that a Ref may point at or that may subscribe to an Event. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}  // A copy is another object, with a life of its own.
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    bool IsAlive() const { return *slot_ == generation_; }

protected:
    // Empties every Ref to this object ahead of its destructor.
    void Expire();

private:
    template <class>
    friend class Ref;

    std::uint32_t* slot_;  // Outlives the object; its value moves on when the object goes.
    std::uint32_t generation_;
};

class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

// Trivially copyable, and T may be incomplete wherever the Ref is only stored or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*> Ref(U* target) {
        if (target) *this = Ref(target, *target);
    }

    template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target, target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target_(other.Get()), slot_(other.slot_), generation_(other.generation_) {}

    // Points at `part`, an interface or member of `owner`, for as long as `owner` lives.
    Ref(T* part, const Tracked& owner) : target_(part), slot_(owner.slot_), generation_(owner.generation_) {}

    T* Get() const { return target_ && *slot_ == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* target = Get()) return target;
        ThrowEmptyRef(typeid(T*));
    }

    // The same object as a U, or an empty Ref if it is none.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        cast.target_ = dynamic_cast<U*>(Get());
        cast.slot_ = slot_;
        cast.generation_ = generation_;
        return cast;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* target_ = nullptr;
    const std::uint32_t* slot_ = nullptr;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
