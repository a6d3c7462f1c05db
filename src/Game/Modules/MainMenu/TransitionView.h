#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Ease.h"

namespace Zorvala {

class CanvasGroup;
class Image;
class Text;

/// The full-screen cover: an iris that closes over the screen and shows a tip while it is shut.
class TransitionView : public Component {
public:
    Task<> TransitInAsync();
    /// Waits for a running transit first.
    Task<> TransitOutAsync();
    /// Before the database is loaded, the tip is the one that the previous run showed last.
    void SetTip();
    /// Shut, or anywhere between shut and open.
    bool IsCovering() const;

    void DeclareFields(Fields& fields) override;

protected:
    void OnCreate() override { ShowShapeAt(_outScale); }

private:
    Task<> ScaleShapeAsync(float scale, Ease ease);
    void ShowShapeAt(float scale);

    Ref<Image> _cover;
    Ref<Node> _maskingShape;
    float _outScale = 1;
    Ref<CanvasGroup> _content;
    Ref<Text> _tipHeader;
    Ref<Text> _tipLabel;
    bool _inTransit = false;
};

}  // namespace Zorvala
