/*
 * Derives each node's position and size from its parent's rectangle, and its matrices from those.
 * Anchors, pivot, anchored position and size delta are the inputs; RefreshRect turns them into the
 * local position and size and passes a change of size down to the children. World values are
 * computed on demand by walking up the parents.
 */
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Node.h"

namespace Zorvala {

void Node::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    RefreshRect();
}

void Node::SetPivot(Vec2 pivot) {
    if (pivot == _pivot) return;
    _pivot = pivot;
    RefreshRect();
    // The size is unchanged, so RefreshRect stops before the children, yet their anchors are
    // measured from this pivot and have moved.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshRect();
}

void Node::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    RefreshRect();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    RefreshRect();
}

void Node::Fill(Insets margin) {
    _sizeDelta = {-margin.Left - margin.Right, -margin.Top - margin.Bottom};
    // With a centred pivot and margins of 10 left and 30 right, the width delta is -40 and X is 10
    // - 20 = -10. In a parent 100 wide the node spans 10 to 70.
    _anchoredPosition = Vec2{margin.Left, margin.Bottom} + _sizeDelta * _pivot;
    SetAnchors({0, 0}, {1, 1});
}

Rect Node::WorldRect() const {
    const Affine world = LocalToWorld();
    const Rect local = LocalRect();
    const Vec2 first = world.Point(local.Min).XY();
    Rect box{first, first};
    // Under rotation any corner can be the outermost, so all four are measured.
    for (const Vec2 corner : {Vec2{local.Min.X, local.Max.Y}, Vec2{local.Max.X, local.Min.Y}, local.Max}) {
        const Vec3 point = world.Point(corner);
        box.Min = {std::min(box.Min.X, point.X), std::min(box.Min.Y, point.Y)};
        box.Max = {std::max(box.Max.X, point.X), std::max(box.Max.Y, point.Y)};
    }
    return box;
}

void Node::SetLocalPosition(Vec3 position) {
    _localPosition.Z = position.Z;
    // The local position is derived from the anchored one, so the move is applied there; otherwise
    // the next RefreshRect would discard it.
    SetAnchoredPosition(_anchoredPosition + position.XY() - _localPosition.XY());
}

void Node::SetScale(Vec3 scale) {
    _scale = scale;
    RefreshTransform();
}

void Node::SetEulerAngles(Vec3 degrees) {
    _eulerAngles = degrees;
    RefreshTransform();
}

void Node::SetWorldPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Affine Node::LocalToWorld() const {
    return _parent ? _parent->LocalToWorld() * _localToParent : _localToParent;
}

void Node::RefreshRect() {
    const Rect around = _parent ? _parent->LocalRect() : Rect{};
    const Vec2 span = _anchorMax - _anchorMin;
    // A root has an empty rectangle around it, so its anchors add nothing and its size is its size
    // delta.
    const Vec2 anchor = around.Min + around.Size() * (_anchorMin + span * _pivot);
    _localPosition = {anchor + _anchoredPosition, _localPosition.Z};
    _localToParent.Origin = _localPosition;

    const Vec2 size = around.Size() * span + _sizeDelta;
    // Children are placed relative to the pivot, so a mere move does not concern them and nobody
    // is notified.
    if (size == _size) return;
    _size = size;
    const Ref<Node> keep(this);
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshRect();
    NotifyComponents(&Component::OnRectChanged);
    NotifyParent();
}

void Node::RefreshTransform() {
    _localToParent = Affine::From(_localPosition, _eulerAngles, _scale);
}

}  // namespace Zorvala
