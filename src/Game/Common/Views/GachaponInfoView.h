#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class InstanceGachapon;
class ProgressBar;
class Text;
class VantorImage;

/// A machine's number, name, level and pictures. Every part is optional.
class GachaponInfoView : public Component {
public:
    void SetUi(const Ref<InstanceGachapon>& gachapon);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Text> _nameLabel, _levelLabel, _idLabel;
    Ref<VantorImage> _icon340, _title;
    Ref<ProgressBar> _levelBar;
};

}  // namespace Zorvala
