#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Math.h"
#include "Engine/Core/Ref.h"

namespace Zorvala {

class Component;
struct LayoutOrigin;

/// A place in the scene: a transform (y up), a rectangle anchored in its parent's, components, and children, which are
/// drawn in order. A node belongs to its parent or, as a root, to its scene, until it is destroyed.
class Node final : public Object {
public:
    /// A node of no size at the centre of `parent`, or a root of the active scene.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = nullptr);
    explicit Node(std::string name);
    ~Node() override;

    /// Takes the subtree out of the scene at once, after its destroy callbacks. Touching it later is harmless.
    void Destroy();
    void DestroyChildren();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, for messages.
    std::string Path() const;

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // The tree.
    Node* Parent() const { return _parent; }
    const std::vector<Ref<Node>>& Children() const { return _children; }
    /// Makes this the last child. With `keepWorldPose` the node stays where it is on screen, and as large.
    void SetParent(const Ref<Node>& parent, bool keepWorldPose = false);
    bool IsWithin(const Node* ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    /// The first descendant of that name, depth first, or none.
    Ref<Node> Find(std::string_view name) const;

    // Components.
    const std::vector<Ref<Component>>& Components() const { return _components; }
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        Ref<T> component = MakeRef<T>(std::forward<Args>(args)...);
        Attach(component);
        Awaken(*component);
        return component;
    }
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& each : _components) {
            if (T* found = dynamic_cast<T*>(each.AsObject())) return Ref<T>(found, each.AsObject());
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    /// Looks at this node, then upwards.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Node* node = this; node; node = node->_parent) {
            if (Ref<T> found = node->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    /// Looks at this node, then downwards, depth first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (Object* each : ComponentsBelow(includeInactive)) {
            if (T* match = dynamic_cast<T*>(each)) found.emplace_back(match, each);
        }
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        for (Object* each : ComponentsBelow(includeInactive)) {
            if (T* match = dynamic_cast<T*>(each)) return Ref<T>(match, each);
        }
        return nullptr;
    }

    // The rectangle. Anchors and the pivot are fractions, (0, 0) being the bottom left.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    /// How much larger than the span of its anchors the node is.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { SetSizeDelta(_sizeDelta + size - _size); }
    /// Stretches the node over its parent.
    void Fill(Insets margin = {});
    /// The rectangle in the node's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-(_size * _pivot), _size - _size * _pivot}; }
    /// The upright box around the rectangle in world space.
    Rect WorldRect() const;

    // The transform.
    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    Vec3 Scale() const { return _scale; }
    void SetScale(Vec3 scale);
    void SetScale(float scale) { SetScale(Vec3::All(scale)); }
    /// In degrees.
    Vec3 EulerAngles() const { return _eulerAngles; }
    void SetEulerAngles(Vec3 degrees);
    /// About the z axis, in degrees, anticlockwise.
    float Rotation() const { return _eulerAngles.Z; }
    void SetRotation(float degrees) { SetEulerAngles({_eulerAngles.X, _eulerAngles.Y, degrees}); }
    Vec3 WorldPosition() const { return LocalToWorld().Origin; }
    void SetWorldPosition(Vec3 position);
    const Affine& LocalToParent() const { return _localToParent; }
    Affine LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Point(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return LocalToWorld().Inverse().Point(world); }

private:
    friend class Component;
    friend class LayoutBuilder;
    friend class Scenes;

    void Attach(const Ref<Component>& component);
    void Detach(const Component& component);
    static void Awaken(Component& component);
    void CreateComponents();
    void RefreshActive();
    void RefreshActiveFlags();
    void RefreshComponents();
    void RefreshRect();
    void RefreshTransform();
    void NotifyComponents(void (Component::*callback)());
    void NotifyParent();
    void LeaveParent();
    void TearDown();
    void ReleaseSubtree();
    std::vector<Object*> ComponentsBelow(bool includeInactive) const;
    void CollectComponents(bool includeInactive, std::vector<Object*>& found) const;

    std::string _name;
    Node* _parent = nullptr;
    std::vector<Ref<Node>> _children;
    std::vector<Ref<Component>> _components;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _dying = false;

    Vec2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition, _sizeDelta, _size;
    Vec3 _localPosition, _eulerAngles, _scale{1, 1, 1};
    Affine _localToParent;

    /// The layout instance and the element in it that made this node; what a clone is built from.
    std::shared_ptr<const LayoutOrigin> _origin;
    int _originIndex = 0;
};

}  // namespace Zorvala
