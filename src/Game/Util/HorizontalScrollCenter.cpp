/*
 * Turns an item's place in the content into a position from 0 to 1, then glides the scroll view to
 * that share of its range.
 */
#include "Game/Util/HorizontalScrollCenter.h"

#include "Engine/Ui/LayoutGroup.h"
#include "Engine/Ui/ScrollView.h"

namespace Zorvala {

ZORVALA_COMPONENT(HorizontalScrollCenter);

void HorizontalScrollCenter::CenterOn(const Ref<Node>& item) {
    if (!_scrollRect || !item) return;
    // The positions below are read from laid-out rectangles, so pending layout changes must be
    // applied first.
    LayoutGroup::RebuildAll();
    SmoothTo(GetTargetNormalized(item), _smoothTime).Forget();
}

float HorizontalScrollCenter::GetTargetNormalized(const Ref<Node>& item) const {
    // Content that fits the viewport has nothing to scroll, and the division below needs a range
    // above 0.
    if (ScrollRange() <= 0) return 0;
    const float fromLeft = item->WorldRect().Center().X - _scrollRect->Content()->WorldRect().Min.X;
    // With content 1000 wide, a viewport of 200 and an item centred at 500, (500 - 100) / 800
    // gives 0.5; an item at 50 would fall below 0 and is clamped.
    return Clamp01((fromLeft - _scrollRect->ViewportLength() / 2) / ScrollRange());
}

Task<> HorizontalScrollCenter::SmoothTo(float target, float duration) {
    return _scrollRect->GlideTo(target * ScrollRange(), duration);
}

void HorizontalScrollCenter::DeclareFields(Fields& fields) {
    if (!fields.Optional("scrollRect", _scrollRect)) _scrollRect = GetComponent<ScrollView>();
    fields.Optional("smoothTime", _smoothTime);
}

float HorizontalScrollCenter::ScrollRange() const {
    return _scrollRect->Content()->Size().X - _scrollRect->ViewportLength();
}

}  // namespace Zorvala
