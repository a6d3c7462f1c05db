#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class ScrollView;

/// Scrolls a horizontal scroll view so that one of the things in it is in the middle.
class HorizontalScrollCenter : public Component {
public:
    void CenterOn(const Ref<Node>& item);
    /// The position that centres the item: 0 is the left end and 1 the right.
    float GetTargetNormalized(const Ref<Node>& item) const;
    /// Takes over from an ease that is still running.
    Task<> SmoothTo(float target, float duration);

    void DeclareFields(Fields& fields) override;

private:
    float ScrollRange() const;

    Ref<ScrollView> _scrollRect;
    /// In seconds; 0 jumps.
    float _smoothTime = 0.25f;
};

}  // namespace Zorvala
