#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class InstanceGachapon;
class Text;
class ZorvalaButton;

/// The button of a machine's row: it changes to the machine, or says that it is the current one or locked.
class GachaponActionView : public Component {
public:
    void SetUi(Ref<InstanceGachapon> gachapon);
    void ChangeClicked();
    void BuyClicked() { BuyClickedEvt(_gachapon); }

    void DeclareFields(Fields& fields) override;

    Event<Ref<InstanceGachapon>> ChangeClickedEvt, CurrentClickedEvt, BuyClickedEvt;

private:
    void OnCreate() override;

    Ref<ZorvalaButton> _buttonChange, _buttonBuy, _buttonDisabled;
    Ref<Node> _changeHolder, _lockPanel, _unlockPanel;
    Ref<Text> _unlockRequirementLabel;
    Ref<InstanceGachapon> _gachapon;
    bool _isCurrent = false;
};

}  // namespace Zorvala
