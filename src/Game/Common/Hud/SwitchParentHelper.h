#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

/// Lifts its node to a top layer for as long as any request holds it there.
class SwitchParentHelper : public Component {
public:
    void SwitchToTop();
    void SwitchToOriginal();
    /// Drops every request.
    void Reset();

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override { _homePosition = GetNode()->AnchoredPosition(); }

    Weak<Node> _originalLayer;
    Weak<Node> _topLayer;
    Vec2 _homePosition;
    int _referenceCount = 0;
};

}  // namespace Zorvala
