/*
 * Keeps key and value pairs in one vector, in the order of their insertion. Lookups go through the
 * const Find, which compares keys from the front, and the mutable versions reuse it. Adding or
 * erasing entries can invalidate references, pointers and iterators taken earlier.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Zorvala {

/// A small map that iterates in insertion order. Lookups are linear, and inserting moves the entries.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // Takes the entries as given, without merging equal keys; Find then sees the first of them.
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }
    bool contains(const Key& key) const { return Find(key) != nullptr; }

    /// The value under `key`, or null.
    const Value* Find(const Key& key) const {
        for (const auto& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    // Casting const away is sound, since this overload is called on a map that is not const
    // itself.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    // Returns a copy, so the result stays valid when the map changes.
    Value GetOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    const Value& at(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map");
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    // A missing key is added at the end with a value-initialised Value, so even reading through
    // this operator can grow the map.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return _entries.emplace_back(key, Value{}).second;
    }

    bool erase(const Key& key) {
        const auto entry = std::find_if(begin(), end(), [&](const value_type& each) { return each.first == key; });
        if (entry == end()) return false;
        // Closes the gap by moving later entries forward, which keeps their order.
        _entries.erase(entry);
        return true;
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : _entries) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& entry : _entries) values.push_back(entry.second);
        return values;
    }

    // Order counts: maps with the same entries inserted in a different order are unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

}  // namespace Zorvala
