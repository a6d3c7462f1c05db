#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Zorvala {

template <class T = void>
class BaseManager;

/// A long-lived service: a component on its own node under "Managers", made on first use and kept to the end.
template <>
class BaseManager<void> : public Component {
public:
    /// Called once a second.
    virtual void SlowUpdate() {}

    template <class T>
    static Ref<T> Create(const Ref<Node>& root) {
        return Create<T>("", root);
    }
    template <class T>
    static Ref<T> Create(const std::string& managerName, const Ref<Node>& root) {
        return Node::Create(managerName.empty() ? TypeName(typeid(T)) : managerName, root)->AddComponent<T>();
    }

    /// The manager of that class in the application's registry.
    template <class T>
    static T& Lookup() {
        return static_cast<T&>(
            Lookup(typeid(T), [](const Ref<Node>& root) -> Ref<BaseManager> { return Create<T>(root); }));
    }

    using Maker = Ref<BaseManager> (*)(const Ref<Node>& root);

private:
    static BaseManager& Lookup(const std::type_info& type, Maker make);
};

/// A manager reached as T::Instance().
template <class T>
class BaseManager : public BaseManager<> {
public:
    static T& Instance() { return Lookup<T>(); }
};

}  // namespace Zorvala
