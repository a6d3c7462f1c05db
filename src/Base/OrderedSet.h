#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Zorvala {

/// A small set that iterates in insertion order. Lookups are linear.
template <class T>
class OrderedSet {
public:
    using value_type = T;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> values) {
        for (const auto& value : values) insert(value);
    }

    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }
    size_t size() const { return _values.size(); }
    bool empty() const { return _values.empty(); }
    void clear() { _values.clear(); }
    bool contains(const T& value) const { return std::find(begin(), end(), value) != end(); }

    /// False when the value was there already.
    bool insert(const T& value) {
        if (contains(value)) return false;
        _values.push_back(value);
        return true;
    }
    bool erase(const T& value) { return std::erase(_values, value) > 0; }

    const std::vector<T>& Values() const { return _values; }

private:
    std::vector<T> _values;
};

}  // namespace Zorvala
