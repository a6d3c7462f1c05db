#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class InstanceBundle;
class SimpleTimerView;
class Text;
class VantorImage;

/// The looks of the lobby's button for one group of pop-up bundles.
class BundleButtonView : public Component {
public:
    void SetData(const Ref<InstanceBundle>& bundle);

    void DeclareFields(Fields& fields) override;

private:
    Ref<VantorImage> _icon;
    Ref<SimpleTimerView> _timeLeftView;
    Ref<Text> _nameLabel;
};

}  // namespace Zorvala
