/*
 * Holds a list of distinct addresses and derives the bool from whether it is empty; OnChange fires
 * only on a flip, after the new value is stored.
 */
#include "game/core/variable.h"

#include <algorithm>

namespace game {

void VariableBool::Add(const void* holder) {
    if (std::ranges::find(objects_, holder) == objects_.end()) objects_.push_back(holder);
    Update();
}

void VariableBool::Remove(const void* holder) {
    std::erase(objects_, holder);
    Update();
}

void VariableBool::Clear() {
    objects_.clear();
    Update();
}

void VariableBool::Update() {
    const bool held = !objects_.empty();
    if (std::exchange(value_, held) != held) OnChange(held);
}

}  // namespace game
