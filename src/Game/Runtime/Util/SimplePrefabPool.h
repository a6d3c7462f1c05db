#pragma once

#include <vector>

#include "Engine/Layout/Layouts.h"

namespace Zorvala {

/// Copies of one template component, handed out and taken back for reuse. A new copy is shown; after that, showing and
/// hiding it is its user's business.
template <class T>
class SimplePrefabPool {
public:
    SimplePrefabPool() = default;
    /// Free copies are parked beside the template.
    explicit SimplePrefabPool(const Ref<T>& component) : SimplePrefabPool(component, component->GetNode()->Parent()) {}
    SimplePrefabPool(const Ref<T>& component, const Ref<Node>& poolHolder)
        : _component(component), _poolHolder(poolHolder) {}

    int SpawnedCount() const { return static_cast<int>(_spawnedList.size()); }
    /// New copies stand at its end and reused ones at its front.
    std::vector<Ref<T>> SpawnedList() const { return _spawnedList; }

    Ref<T> Spawn() { return Spawn(_poolHolder.Lock()); }

    /// The copy becomes the last child of `target`.
    Ref<T> Spawn(const Ref<Node>& target) {
        std::erase(_list, nullptr);
        if (_list.empty()) {
            const Ref<T> copy = Clone(_component, target);
            return _spawnedList.emplace_back(copy);
        }
        const Ref<T> reused = _list.back();
        _list.pop_back();
        reused->GetNode()->SetParent(target);
        _spawnedList.insert(_spawnedList.begin(), reused);
        return reused;
    }

    void Return(Ref<T> component) {
        std::erase(_spawnedList, component);
        Park(component);
    }

    /// Gives the copies that were taken back, which leaves out those destroyed meanwhile.
    std::vector<Ref<T>> ReturnAll() {
        std::vector<Ref<T>> returned = std::exchange(_spawnedList, {});
        std::erase(returned, nullptr);
        for (const Ref<T>& component : returned) Park(component);
        return returned;
    }

private:
    void Park(const Ref<T>& component) {
        if (!_poolHolder || std::ranges::find(_list, component) != _list.end()) return;
        const Ref<Node> holder = _poolHolder.Lock();
        if (holder != component->GetNode()->Parent()) component->GetNode()->SetParent(holder);
        _list.push_back(component);
    }

    /// The free copies, the one returned last at the end.
    std::vector<Ref<T>> _list;
    Ref<T> _component;
    Weak<Node> _poolHolder;
    std::vector<Ref<T>> _spawnedList;
};

}  // namespace Zorvala
