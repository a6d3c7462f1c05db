#pragma once

#include "Game/Runtime/Util/BlockerView.h"

namespace Zorvala {

class CanvasGroup;

/// A counted blocker that takes input at once but shows only after a delay, so that short waits go unnoticed.
class DelayBlockerView : public BlockerView {
public:
    static constexpr float kUsualDelay = 2;

    void ShowBlocker(float delay);
    /// Shows the blocker until the guard ends.
    ScopeGuard Hold(float delay = kUsualDelay);

    void DeclareFields(Fields& fields) override;

private:
    void FadeInAfter(float delay);

    Ref<CanvasGroup> _blockerCanvasGroup;
};

}  // namespace Zorvala
