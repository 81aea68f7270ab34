// Values that tell their subscribers when they change.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

template <class T>
class Variable {
public:
    explicit Variable(T initial = {}) : value_(initial) {}

    const T& Value() const { return value_; }
    void SetValue(T value) {
        if (std::exchange(value_, value) != value) OnChange(value);
    }

    Event<T> OnChange;

private:
    T value_;
};

// True while at least one holder is registered. Holders are told apart by address.
class VariableBool {
public:
    bool Value() const { return value_; }
    void Add(const void* holder);
    void Remove(const void* holder);
    void Clear();

    Event<bool> OnChange;

private:
    void Update();

    std::vector<const void*> objects_;
    bool value_ = false;
};

}  // namespace game
