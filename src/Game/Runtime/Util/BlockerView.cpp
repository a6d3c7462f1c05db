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
    _blocker->SetActive(true);
}

void BlockerView::HideBlocker() {
    if (IsDestroyed()) return;
    _counter = std::max(_counter - 1, 0);
    _blocker->SetActive(_counter > 0);
}

ScopeGuard BlockerView::Hold() {
    ShowBlocker();
    return ScopeGuard([self = Ref<BlockerView>(this)] { self->HideBlocker(); });
}

}  // namespace Zorvala
