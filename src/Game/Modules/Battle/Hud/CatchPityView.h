#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class BaseAnimation;
class ProgressBar;
class ZorvalaButton;

/// The extra chance that failed catches have earned, as a bar that is full at the cap.
class CatchPityView : public Component {
public:
    void SetBar(float percentage);
    void ShowCatchInfo();

    void DeclareFields(Fields& fields) override;

    Ref<BaseAnimation> Transitable;

private:
    void Start() override;

    Ref<ProgressBar> _pityBar;
    Ref<ZorvalaButton> _infoButton;
};

}  // namespace Zorvala
