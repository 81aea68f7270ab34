// A small map that keeps its keys in the order they were added, as the save file lists them.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace game {

template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    Value* Find(const Key& key) {
        auto entry = std::ranges::find(entries_, key, &Entry::first);
        return entry == entries_.end() ? nullptr : &entry->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    // Adds the key at the end, with a default value, when it is new.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries_.emplace_back(key, Value{}).second;
    }
    void Erase(const Key& key) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; });
    }
    void Clear() { entries_.clear(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace game
