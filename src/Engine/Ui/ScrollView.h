#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/ScrollMotion.h"

namespace Zorvala {

class Clip;

/// A window onto content that is longer than it, along one axis. Its node is the viewport, and clips the content.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    /// The first child, unless the layout names another.
    const Ref<Node>& Content() const { return _content; }
    bool IsHorizontal() const { return _horizontal; }
    float ViewportLength() const { return Along(GetNode()->Size()); }

    /// How far the content has moved from its start, which is its top or its left end.
    float Offset() const { return _motion.Offset(); }
    void SetOffset(float offset);
    /// Vertically 1 is the top and 0 the bottom, horizontally 0 is the left end and 1 the right. It goes beyond them
    /// while the content is pulled past an end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Eases there. The task also ends when the player, other code or the view's end cuts the glide short.
    Task<> GlideTo(float offset, float seconds);

    void DeclareFields(Fields& fields) override;
    bool AcceptsDrag(Vec2 direction) const override;
    void OnDragPossible() override { _motion.Stop(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { _motion.Release(); }
    bool OnWheel(Vec2 notches) override;

    /// With the normalised position.
    Event<float> ScrolledEvt;

protected:
    float Along(Vec2 vector) const { return _horizontal ? vector.X : vector.Y; }
    /// Along the offset, in units a second; it coasts on at this speed once let go.
    float Velocity() const { return _motion.Velocity(); }
    /// Draggable, and longer than the viewport.
    bool CanScroll() const { return _draggable && _motion.Range() > 0; }
    /// Catches up with the sizes and the offset.
    void Sync();

    virtual float ContentLength() const;
    virtual void PlaceContent();
    virtual void OnScrollPositionChanged(float normalizedPosition) { ScrolledEvt(normalizedPosition); }

    void OnCreate() override;
    void OnDisable() override;
    void OnRectChanged() override { Sync(); }
    void OnChildrenChanged() override;

    Ref<Node> _content;

private:
    void LateUpdate() override;
    void JumpTo(float offset);
    /// Fades the edges past which there is more to scroll to.
    void FadeEdges();
    void FollowContent();
    float FingerPosition(Vec2 worldPoint) const;
    /// Once the content has come to rest, moves it so that no node named in `_keepWhole` is cut by the covered band.
    void KeepWholeAtRest();

    bool _horizontal = false;
    bool _draggable = true;
    /// How far in from an edge the content fades, when more lies beyond it; 0 keeps the edges sharp.
    float _fade = 72;
    /// When above 0, the view is as long as its content, from `_least` up to this, and scrolls only beyond it: a
    /// panel around a short list then fits it.
    float _most = 0;
    float _least = 0;
    Weak<Clip> _clip;
    ScrollMotion _motion;
    float _shownOffset = 0;
    float _finger = 0;
    /// Counts everything that takes the content over; a glide stops when it changes.
    int _takeovers = 0;
    /// How far in from the top something is drawn over the view, such as an awning whose lower edge the content
    /// passes behind. Vertical views only.
    float _covered = 0;
    /// The names of nodes in the content, such as section headers, that never come to rest half under the covered
    /// band: content that stops with one of them cut settles back until it stands whole below the band.
    std::vector<std::string> _keepWhole;
    bool _restChecked = true;
    int _glides = 0;
};

}  // namespace Zorvala
