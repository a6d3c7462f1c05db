#include "Game/Runtime/Util/BlockerView.h"

namespace Zorvala {

ZORVALA_COMPONENT(BlockerView);

void BlockerView::DeclareFields(Fields& fields) {
    fields.Required("blocker", _blocker);
}

void BlockerView::OnCreate() {
    _blocker->SetActive(false);
}

void BlockerView::ShowBlocker() {
    if (IsDestroyed()) return;
    ++_counter;
    ShowOrHide();
}

void BlockerView::HideBlocker() {
    if (IsDestroyed()) return;
    _counter = std::max(_counter - 1, 0);
    ShowOrHide();
}

ScopeGuard BlockerView::Hold() {
    ShowBlocker();
    return ScopeGuard([self = Ref<BlockerView>(this)] { self->HideBlocker(); });
}

ScopeGuard BlockerView::StepAside() {
    if (IsDestroyed()) return {};
    ++_asides;
    ShowOrHide();
    return ScopeGuard([self = Ref<BlockerView>(this)] {
        if (self->IsDestroyed()) return;
        --self->_asides;
        self->ShowOrHide();
    });
}

void BlockerView::ShowOrHide() {
    _blocker->SetActive(_counter > 0 && _asides == 0);
}

}  // namespace Zorvala
