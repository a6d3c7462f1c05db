/*
 * Keeps the node tree consistent while nodes are created, moved, switched on or off and destroyed.
 * Parents own their children through counted references and children point back with a raw
 * pointer, so a node that may lose its last owner is held by a local `keep`. SetParent links a
 * node into a parent or the root list, and LeaveParent takes it out of either. Activity changes
 * and destruction run in two passes, so that component callbacks see a finished state of the
 * subtree.
 */
#include "Engine/Scene/Node.h"

#include <algorithm>

#include "Engine/Core/World.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scenes.h"

namespace Zorvala {

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    Ref<Node> node = MakeRef<Node>(std::move(name));
    node->SetParent(parent);
    return node;
}

Node::Node(std::string name) : _name(std::move(name)) {}

// A child that someone else still holds outlives its parent, so its raw back pointer is cleared
// here.
Node::~Node() {
    for (const auto& child : _children) child->_parent = nullptr;
}

void Node::Destroy() {
    if (_dying) return;
    // LeaveParent may drop the last reference to this node, and ReleaseSubtree still has to run on
    // it.
    const Ref<Node> keep(this);
    TearDown();
    LeaveParent();
    ReleaseSubtree();
}

void Node::DestroyChildren() {
    // Each Destroy erases the child from `_children`, hence the walk over a copy.
    for (const auto& child : std::vector(_children)) child->Destroy();
}

// Every destroy callback of the subtree runs while all of it is still whole.
void Node::TearDown() {
    _dying = true;
    for (const auto& component : std::vector(_components)) component->TearDown();
    for (const auto& child : std::vector(_children)) child->TearDown();
}

void Node::ReleaseSubtree() {
    _dying = true;
    _activeInHierarchy = false;
    _origin = nullptr;
    MarkDestroyed();
    for (const auto& component : std::exchange(_components, {})) component->MarkDestroyed();
    // The list is emptied before the walk, and each child is unlinked, so a node still held
    // elsewhere ends up alone instead of pointing at a dead parent.
    for (const auto& child : std::exchange(_children, {})) {
        child->_parent = nullptr;
        child->ReleaseSubtree();
    }
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void Node::SetActive(bool active) {
    if (active == _active) return;
    const Ref<Node> keep(this);
    _active = active;
    RefreshActive();
    NotifyParent();
}

void Node::RefreshActive() {
    const bool before = _activeInHierarchy;
    // All flags below are settled before the first component hears of it. Switching a node under
    // an inactive parent changes no effective flag, so its components are left alone.
    RefreshActiveFlags();
    if (before != _activeInHierarchy) RefreshComponents();
}

void Node::RefreshActiveFlags() {
    const bool active = _active && !IsDestroyed() && (!_parent || _parent->_activeInHierarchy);
    // Descendants depend on this flag alone besides their own, so an unchanged value ends the
    // descent.
    if (active == std::exchange(_activeInHierarchy, active)) return;
    for (const auto& child : _children) child->RefreshActiveFlags();
}

void Node::RefreshComponents() {
    for (size_t i = 0; i < _components.size(); ++i) Ref(_components[i])->RefreshRunning();
    if (_children.empty()) return;
    for (const auto& child : std::vector(_children)) child->RefreshComponents();
}

void Node::SetParent(const Ref<Node>& parent, bool keepWorldPose) {
    if (_dying) return;
    const Ref<Node> keep(this);
    // The argument may refer to an entry in a child list that LeaveParent is about to shift, so it
    // is copied first.
    const Ref<Node> newParent = parent;
    // What is put under a destroyed node shares its fate, so a flow that outlives its page leaves nothing behind.
    if (newParent.Get() && newParent->_dying) return Destroy();
    // IsWithin counts the node itself, so this also refuses a node as its own parent, before
    // anything has changed.
    if (newParent && newParent->IsWithin(this)) throw std::logic_error(Path() + " cannot be its own ancestor");

    // World pose and size must be read now: both depend on the old parent.
    const Affine world = keepWorldPose ? LocalToWorld() : Affine();
    const Vec2 size = _size;
    LeaveParent();
    _parent = newParent.Get();
    if (_parent) {
        _parent->_children.push_back(keep);
    } else {
        World::Get<Scenes>().AddRoot(keep);
    }
    // SetSize and SetLocalPosition below work by difference from the current values, which must
    // already be those under the new parent.
    RefreshRect();
    if (keepWorldPose) {
        const Affine local = _parent ? _parent->LocalToWorld().Inverse() * world : world;
        SetSize(size);
        // The length of an axis has no sign, so mirroring is taken over from the old scale; the Z
        // scale stays as it was.
        SetScale(
            {std::copysign(local.AxisX.Length(), _scale.X), std::copysign(local.AxisY.Length(), _scale.Y), _scale.Z});
        // Undoes the mirroring before the angle is measured. With scale X at -1 and no rotation,
        // the axis is (-1, 0); negated it gives 0 degrees, not 180.
        const Vec3 right = _scale.X < 0 ? -local.AxisX : local.AxisX;
        SetRotation(std::atan2(right.Y, right.X) / kDegreesToRadians);
        SetLocalPosition(local.Origin);
    }
    RefreshActive();
    NotifyParent();
}

// The caller must hold a reference, as the erase may release the last one. A node without a parent
// may not be listed as a root either, which RemoveRoot tolerates.
void Node::LeaveParent() {
    if (const Ref<Node> parent = std::exchange(_parent, nullptr); parent.Get()) {
        std::erase(parent->_children, this);
        parent->NotifyComponents(&Component::OnChildrenChanged);
    } else if (Scenes* scenes = World::Find<Scenes>()) {
        scenes->RemoveRoot(*this);
    }
}

bool Node::IsWithin(const Node* ancestor) const {
    return this == ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    // SetAsLastSibling relies on the clamp: among three children INT32_MAX becomes 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    const Ref<Node> keep(this);
    // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C, and
    // inserting at 2 gives B, C, A.
    std::erase(siblings, keep);
    siblings.insert(siblings.begin() + index, keep);
    NotifyParent();
}

Ref<Node> Node::Find(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child;
        if (Ref<Node> found = child->Find(name)) return found;
    }
    return nullptr;
}

void Node::Attach(const Ref<Component>& component) {
    component->_node = this;
    // The teardown of a dying node may already have passed its components, so a late one is ended
    // at once and never listed.
    if (_dying) {
        component->TearDown();
        component->MarkDestroyed();
    } else {
        _components.push_back(component);
    }
}

void Node::Detach(const Component& component) {
    std::erase(_components, &component);
}

void Node::Awaken(Component& component) {
    component.Create();
    component.RefreshRunning();
}

void Node::CreateComponents() {
    for (const auto& child : std::vector(_children)) child->CreateComponents();
    for (const auto& component : std::vector(_components)) component->Create();
}

// Callbacks may add components or destroy the node, so the size and `_dying` are read anew at each
// step. The caller must keep the node alive, as NotifyParent does.
void Node::NotifyComponents(void (Component::*callback)()) {
    for (size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_created && !_dying) _components[i]->Call(callback);
    }
}

void Node::NotifyParent() {
    if (_parent) Ref<Node>(_parent)->NotifyComponents(&Component::OnChildrenChanged);
}

std::vector<Object*> Node::ComponentsBelow(bool includeInactive) const {
    std::vector<Object*> found;
    CollectComponents(includeInactive, found);
    return found;
}

// The starting node's components are included even when it is inactive; below it, an inactive
// child hides its whole subtree.
void Node::CollectComponents(bool includeInactive, std::vector<Object*>& found) const {
    for (const auto& component : _components) found.push_back(component.AsObject());
    for (const auto& child : _children) {
        if (includeInactive || child->_active) child->CollectComponents(includeInactive, found);
    }
}

}  // namespace Zorvala
