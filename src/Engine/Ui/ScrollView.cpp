/*
 * Scrolls a content node along one axis inside a clipped viewport. Dragging, the wheel and glides
 * change the motion, LateUpdate advances it, and Sync brings the view into line: lengths first,
 * then the content's place, the faded edges and the notice of a new position. A counter of
 * takeovers lets a running glide notice that a drag, another jump or disabling has replaced it.
 * Once everything is still, the view may glide a little so that a chosen node is not left half
 * covered.
 */
#include "Engine/Ui/ScrollView.h"

#include "Base/ScopeGuard.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Clip.h"
#include "Engine/Ui/LayoutGroup.h"

namespace Zorvala {
namespace {

constexpr float kWheelStep = 140;
/// How long the content takes to settle with a cut node whole.
constexpr float kKeepWholeSeconds = 0.15f;
/// Closer than this to the covered band counts as clear of it.
constexpr float kKeepWholeTolerance = 0.5f;

float SmoothStep(float t) {
    // Starts and ends at zero speed: a quarter of the time covers about 0.16 of the way, half of
    // it exactly half.
    return t * t * (3 - 2 * t);
}

}  // namespace

ZORVALA_COMPONENT(ScrollView);

void ScrollView::SetOffset(float offset) {
    ++_takeovers;
    // Layout comes first because the jump is limited to a range that depends on the sizes.
    LayoutGroup::RebuildAll();
    JumpTo(offset);
}

float ScrollView::NormalizedPosition() const {
    // In a vertical view 1 is the top and 0 the bottom: offset 100 in a range of 400 gives 0.75,
    // but 0.25 in a horizontal one. The divisor of at least 1 covers content that fits, whose
    // range is 0.
    return (_horizontal ? Offset() : _motion.Range() - Offset()) / std::max(_motion.Range(), 1.f);
}

void ScrollView::SetNormalizedPosition(float position) {
    // The range is read before SetOffset does its own rebuild, so it has to be current here
    // already.
    LayoutGroup::RebuildAll();
    SetOffset((_horizontal ? position : 1 - position) * _motion.Range());
}

Task<> ScrollView::GlideTo(float offset, float seconds) {
    ++_glides;
    // Lowers the count on every way out, including the early return, or the check at rest would
    // stay blocked.
    const ScopeGuard ended([this] { --_glides; });
    // Ends any other glide and stops the motion. It also raises _takeovers, so this glide must
    // note the number only afterwards.
    SetOffset(Offset());
    const int takeover = _takeovers;
    const float from = Offset();
    // Limited now so that the easing spans the distance really covered, instead of stopping dead
    // at an end.
    const float to = std::clamp(offset, 0.f, _motion.Range());

    for (float elapsed = Time::Delta(); elapsed < seconds; elapsed += Time::Delta()) {
        // SetOffset would count as a takeover and make the glide end itself, hence JumpTo.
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
    fields.Optional("covered", _covered);
    fields.Optional("keepWhole", _keepWhole);
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    // The drag must run mainly along the view's axis; an exact diagonal counts as vertical.
    return CanScroll() && _horizontal == (std::abs(direction.X) > std::abs(direction.Y));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    ++_takeovers;
    // Starts from where the finger went down, so the first OnDrag makes up for the travel before
    // the drag began.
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
    // May resize the viewport, so it comes before its length is read. SetLengths in turn may move
    // the offset, so it comes before the content is placed.
    FollowContent();
    _motion.SetLengths(ViewportLength(), ContentLength());
    PlaceContent();
    FadeEdges();
    // Stores the new offset and compares it with the old, so listeners hear only of real changes.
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
        // Puts the content's top edge above the viewport's top by the offset, as y grows upwards.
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
    // Jumping to the current offset clears the speed and brings content pulled past an end back to
    // it.
    _motion.JumpTo(Offset());
}

void ScrollView::OnChildrenChanged() {
    Sync();
}

void ScrollView::LateUpdate() {
    _motion.Step(Time::Delta());
    if (Offset() != _shownOffset) {
        Sync();
        _restChecked = false;
    } else if (!_restChecked && _glides == 0 && !_motion.IsHeld() && Velocity() == 0) {
        // Looked at once for each rest; a jump or a scrolled frame clears the flag.
        _restChecked = true;
        KeepWholeAtRest();
    }
}

void ScrollView::KeepWholeAtRest() {
    if (_keepWhole.empty() || _horizontal || !_content) return;
    std::vector<Ref<Node>> kept;
    const auto collect = [&](const auto& self, const Ref<Node>& parent) -> void {
        for (const Ref<Node>& child : parent->Children()) {
            // Skips the whole branch below an inactive node.
            if (!child->IsActive()) continue;
            if (std::ranges::find(_keepWhole, child->Name()) != _keepWhole.end()) kept.push_back(child);
            self(self, child);
        }
    };
    collect(collect, _content);

    const float top = GetNode()->LocalRect().Max.Y;
    float move = 0;
    for (const Ref<Node>& node : kept) {
        const Rect rect = node->WorldRect();
        // Its edges as distances down from the top of the view.
        const float start = top - GetNode()->InverseTransformPoint({rect.Min.X, rect.Max.Y, 0}).Y;
        const float end = top - GetNode()->InverseTransformPoint({rect.Min.X, rect.Min.Y, 0}).Y;
        // Passes over nodes that start below the covered band or end above the view.
        if (start >= _covered - kKeepWholeTolerance || end <= kKeepWholeTolerance) continue;
        // Back until it stands whole below the band.
        move = start - _covered;
        break;
    }
    if (move != 0) GlideTo(Offset() + move, kKeepWholeSeconds).Forget();
}

void ScrollView::JumpTo(float offset) {
    _restChecked = false;
    _motion.JumpTo(offset);
    Sync();
}

void ScrollView::FollowContent() {
    if (_most <= 0) return;
    // The view takes its content's length within limits: with least 100 and most 400, content of
    // 250 gives 250 and content of 700 gives 400. The inner min keeps the bounds in order if least
    // exceeds most.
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
    // The fade grows with what is hidden on that side: with a fade of 40, offset 15 fades 15, and
    // at the very start nothing is faded.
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
