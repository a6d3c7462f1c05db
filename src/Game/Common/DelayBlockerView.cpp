#include "Game/Common/DelayBlockerView.h"

namespace Zorvala {

ZORVALA_COMPONENT(DelayBlockerView);

void DelayBlockerView::DeclareFields(Fields& fields) {
    BlockerView::DeclareFields(fields);
}

void DelayBlockerView::ShowBlocker(float delay) {
    FadeInAfter(delay);
    BlockerView::ShowBlocker();
}

ScopeGuard DelayBlockerView::Hold(float delay) {
    FadeInAfter(delay);
    return BlockerView::Hold();
}

void DelayBlockerView::FadeInAfter(float delay) {
    if (IsDestroyed() || IsShown()) return;
}

}  // namespace Zorvala
