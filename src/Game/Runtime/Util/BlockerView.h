#pragma once

#include "Base/ScopeGuard.h"
#include "Engine/Scene/Component.h"

namespace Zorvala {

/// A counted full-screen input blocker: it stays up until the last holder has hidden it.
class BlockerView : public Component {
public:
    void ShowBlocker();
    void HideBlocker();
    /// Shows the blocker until the guard ends.
    ScopeGuard Hold();
    /// Lets input through until the guard ends, however many hold the blocker: for a question that a wait needs
    /// answered.
    ScopeGuard StepAside();
    bool IsShown() const { return _counter > 0; }

    void DeclareFields(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void ShowOrHide();

    Ref<Node> _blocker;
    int _counter = 0;
    int _asides = 0;
};

}  // namespace Zorvala
