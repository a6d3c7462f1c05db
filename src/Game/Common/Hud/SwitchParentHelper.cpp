#include "Game/Common/Hud/SwitchParentHelper.h"

namespace Zorvala {

ZORVALA_COMPONENT(SwitchParentHelper);

void SwitchParentHelper::DeclareFields(Fields& fields) {
    fields.Optional("originalLayer", _originalLayer);
    fields.Optional("topLayer", _topLayer);
}

void SwitchParentHelper::SwitchToTop() {
    if (!_topLayer) return;
    ++_referenceCount;
    GetNode()->SetParent(_topLayer.Lock(), true);
}

void SwitchParentHelper::SwitchToOriginal() {
    if (_originalLayer && --_referenceCount <= 0) Reset();
}

void SwitchParentHelper::Reset() {
    _referenceCount = 0;
    if (!_originalLayer) return;
    // Its home may have slid away meanwhile, so the place on screen is not kept.
    GetNode()->SetParent(_originalLayer.Lock());
    GetNode()->SetAnchoredPosition(_homePosition);
}

}  // namespace Zorvala
