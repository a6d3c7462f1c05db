#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Runtime/Util/SimpleToken.h"

namespace Zorvala {

class CutOutMask;
class PageMaskedPointer;

using PointerCallback = Callback<void(Ref<PageMaskedPointer>)>;

struct PageMaskedPointerParam : ZorvalaPageParam<> {
    /// The control to uncover. Without one there is no hole, and a tap anywhere counts.
    Ref<Node> MaskRectTarget;
    bool ShowPointer = true;
    Vec2 PointerPositionOffset;
    float ScreenOpacity = 0.8f;
    PointerCallback OnPointerClicked, OnPointerPressed, OnPointerReleased;
    bool FullScreenTap = false;
    /// Asks for a press and hold in place of a tap.
    bool Hold = false;
};

/// Darkens the screen around one control and points at it. It takes the tap itself, and reports it once.
/// While a page opened after it is up, it steps aside, and comes back when that page has gone.
class PageMaskedPointer : public ZorvalaPage<PageMaskedPointerParam> {
public:
    /// Where the input is taken.
    const Ref<Node>& ButtonRect() const { return _button->GetNode(); }

    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void LateUpdate() override;

    void SetMask();
    void SetPointer();
    void FollowTarget();
    bool IsCovered() const;
    void Tapped();
    void Pressed();
    void Released();
    Task<> HoldTimerAsync();
    void DoClick();

    Ref<Node> _guide;
    Ref<CutOutMask> _cutOut;
    Ref<ZorvalaButton> _button;
    Ref<Node> _pointer;
    Ref<Node> _highlight;
    Ref<Image> _screen;
    Ref<FeedbackPlayer> _sfxClick;
    float _holdDuration = 1;

    Ref<Node> _target;
    /// Added to where the hand rests on the target.
    Vec2 _pointerOffset;
    bool _clicked = false;
    double _pressedTime = 0;
    SimpleToken _pressedToken;
};

}  // namespace Zorvala
