#pragma once

#include "Game/Common/Ui/VantorToggleController.h"
#include "Schema/Enums.h"

namespace Zorvala {

/// The bar that filters pets by element. `Element::None` stands for all of them.
class ElementToggleGroup : public Component {
public:
    void DeclareFields(Fields& fields) override;

    Event<Element, Ref<VantorToggle>> ToggleOnEvt;

protected:
    void OnCreate() override;

private:
    Ref<VantorToggle> _allToggle;
    Ref<VantorToggle> _fireToggle;
    Ref<VantorToggle> _waterToggle;
    Ref<VantorToggle> _forestToggle;
    Ref<VantorToggle> _earthToggle;
    Ref<VantorToggle> _airToggle;
    Ref<VantorToggle> _darkToggle;
    Ref<VantorToggle> _lightToggle;
    Ref<VantorToggleController<Element>> _toggleController = MakeRef<VantorToggleController<Element>>();
};

}  // namespace Zorvala
