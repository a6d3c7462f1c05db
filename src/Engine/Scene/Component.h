#pragma once

#include <array>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Wait.h"
#include "Engine/Layout/Fields.h"
#include "Engine/Scene/Node.h"

/// Lets layouts use the class as a tag. Write it once, in the class's source file, inside its namespace.
#define ZORVALA_COMPONENT(Class) \
    [[maybe_unused]] static const bool kRegistered##Class = ::Zorvala::Component::Register<Class>(#Class)

namespace Zorvala {

/// A piece of behaviour or of looks on a node. Its node owns it; it is destroyed with the node.
class Component : public Object {
public:
    const Ref<Node>& GetNode() const { return _node; }
    template <class T>
    Ref<T> GetComponent() const {
        return _node->GetComponent<T>();
    }

    /// Shows or hides the whole node.
    void SetActive(bool active) { _node->SetActive(active); }
    bool IsActive() const { return _node->IsActive(); }

    /// Turns this component alone on or off.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    /// Enabled, and on a node that is active in the hierarchy.
    bool IsRunning() const { return _running; }

    /// Takes this component alone off its node. To destroy the node, use GetNode()->Destroy().
    void RemoveFromNode();

    /// Names the fields that a layout sets. An override calls its base class's first.
    virtual void DeclareFields(Fields& fields) {}

    using Factory = Ref<Component> (*)();
    using KindTest = bool (*)(const Component&);
    template <class T>
    static bool Register(const char* name) {
        return Register(
            name, []() -> Ref<Component> { return MakeRef<T>(); },
            [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
    }
    /// Null when no class of that name is registered.
    static Factory FindFactory(std::string_view name);
    /// Whether the class registered as the one name is, or derives from, the class registered as the other.
    static bool IsKindOf(std::string_view name, std::string_view baseName);
    static std::vector<std::string> RegisteredNames();

protected:
    /// Inside instantiation, active or not, once the whole layout's fields are set; children before their parents.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame in which the component runs.
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The node's size changed.
    virtual void OnRectChanged() {}
    /// A child of the node was added, removed, moved among its siblings, shown, hidden or resized.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class Scenes;

    enum Tick { kFixedUpdate, kUpdate, kLateUpdate, kTickCount };

    // Override these freely. They are private because the base forms take the component off the frame's lists.
    virtual void FixedUpdate() { _idle[kFixedUpdate] = true; }
    virtual void Update() { _idle[kUpdate] = true; }
    virtual void LateUpdate() { _idle[kLateUpdate] = true; }

    static bool Register(const char* name, Factory factory, KindTest isKind);
    void Call(void (Component::*callback)());
    void Create();
    void RefreshRunning();
    void TearDown();

    Ref<Node> _node;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
    std::array<bool, kTickCount> _idle{};
    std::array<bool, kTickCount> _listed{};
};

}  // namespace Zorvala
