#include "Engine/Ui/ScrollView.h"

#include "Engine/Core/Time.h"
#include "Engine/Ui/Clip.h"
#include "Engine/Ui/LayoutGroup.h"

namespace Zorvala {
namespace {

constexpr float kWheelStep = 140;

float SmoothStep(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

ZORVALA_COMPONENT(ScrollView);

void ScrollView::SetOffset(float offset) {
    ++_takeovers;
    LayoutGroup::RebuildAll();
    JumpTo(offset);
}

float ScrollView::NormalizedPosition() const {
    return (_horizontal ? Offset() : _motion.Range() - Offset()) / std::max(_motion.Range(), 1.f);
}

void ScrollView::SetNormalizedPosition(float position) {
    LayoutGroup::RebuildAll();
    SetOffset((_horizontal ? position : 1 - position) * _motion.Range());
}

Task<> ScrollView::GlideTo(float offset, float seconds) {
    SetOffset(Offset());
    const int takeover = _takeovers;
    const float from = Offset();
    const float to = std::clamp(offset, 0.f, _motion.Range());

    for (float elapsed = Time::Delta(); elapsed < seconds; elapsed += Time::Delta()) {
        JumpTo(Lerp(from, to, SmoothStep(elapsed / seconds)));
        co_await NextFrame();
        if (takeover != _takeovers) co_return;
    }
    JumpTo(to);
}

void ScrollView::DeclareFields(Fields& fields) {
    fields.Optional("content", _content);
    fields.Optional("horizontal", _horizontal);
    fields.Optional("draggable", _draggable);
    fields.Optional("fade", _fade);
    fields.Optional("most", _most);
    fields.Optional("least", _least);
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    return CanScroll() && _horizontal == (std::abs(direction.X) > std::abs(direction.Y));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    ++_takeovers;
    _finger = FingerPosition(event.WorldPressPosition);
    _motion.Grab();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float finger = FingerPosition(event.WorldPosition);
    _motion.DragBy(finger - std::exchange(_finger, finger));
}

bool ScrollView::OnWheel(Vec2 notches) {
    if (!CanScroll()) return false;
    SetOffset(Offset() + (notches.X - notches.Y) * kWheelStep);
    return true;
}

void ScrollView::Sync() {
    if (!_content) return;
    FollowContent();
    _motion.SetLengths(ViewportLength(), ContentLength());
    PlaceContent();
    FadeEdges();
    if (Offset() != std::exchange(_shownOffset, Offset())) OnScrollPositionChanged(NormalizedPosition());
}

float ScrollView::ContentLength() const {
    return Along(_content->Size());
}

void ScrollView::PlaceContent() {
    const Rect viewport = GetNode()->LocalRect();
    Vec3 position = _content->LocalPosition();
    if (_horizontal) {
        position.X = viewport.Min.X - Offset() - _content->LocalRect().Min.X;
    } else {
        position.Y = viewport.Max.Y + Offset() - _content->LocalRect().Max.Y;
    }
    _content->SetLocalPosition(position);
}

void ScrollView::OnCreate() {
    _clip = GetNode()->GetOrAddComponent<Clip>();
    if (!_content && !GetNode()->Children().empty()) _content = GetNode()->Children().front();
    Sync();
}

void ScrollView::OnDisable() {
    ++_takeovers;
    _motion.Release();
    _motion.JumpTo(Offset());
}

void ScrollView::OnChildrenChanged() {
    Sync();
}

void ScrollView::LateUpdate() {
    _motion.Step(Time::Delta());
    if (Offset() != _shownOffset) Sync();
}

void ScrollView::JumpTo(float offset) {
    _motion.JumpTo(offset);
    Sync();
}

void ScrollView::FollowContent() {
    if (_most <= 0) return;
    const float length = std::clamp(ContentLength(), std::min(_least, _most), _most);
    Vec2 size = GetNode()->Size();
    float& along = _horizontal ? size.X : size.Y;
    if (along == length) return;
    along = length;
    GetNode()->SetSize(size);
}

void ScrollView::FadeEdges() {
    const Ref<Clip> clip = _clip.Lock();
    if (!clip) return;
    const float before = std::clamp(Offset(), 0.f, _fade);
    const float after = std::clamp(_motion.Range() - Offset(), 0.f, _fade);
    clip->Fade = _horizontal ? Insets{.Left = before, .Right = after} : Insets{.Top = before, .Bottom = after};
}

/// Grows in the direction in which a finger moves to scroll on.
float ScrollView::FingerPosition(Vec2 worldPoint) const {
    const Vec3 local = GetNode()->InverseTransformPoint(worldPoint);
    return _horizontal ? -local.X : local.Y;
}

}  // namespace Zorvala
