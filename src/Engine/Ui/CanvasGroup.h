#pragma once

#include "Engine/Render/Renderable.h"

namespace Zorvala {

/// Fades, greys or disables its node's whole subtree.
class CanvasGroup : public Renderable {
public:
    void DeclareFields(Fields& fields) override;
    void Affect(DrawState& state, const View& view) const override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    /// From 0 to 1.
    float Grey() const { return _grey; }
    void SetGrey(float grey) { _grey = grey; }
    /// When false, the controls below do not respond, though they still stop touches.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When false, touches pass through the subtree.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1;
    float _grey = 0;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Zorvala
