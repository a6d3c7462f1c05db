#pragma once

#include "Game/Common/Ui/VantorToggleController.h"
#include "Game/Common/ZorvalaPage.h"
#include "Schema/Enums.h"

namespace Zorvala {

struct PageGenderSelectionParam {
    /// The one to preselect.
    GenderType Gender = GenderType::None;
    Callback<void(GenderType)> ConfirmClicked;
};

/// Asks for male or female. Whoever opened it closes it.
class PageGenderSelection : public ZorvalaPage<ZorvalaPageParam<PageGenderSelectionParam>> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

protected:
    void OnCreate() override;

private:
    void ConfirmClicked() { Data().Data.ConfirmClicked(_toggleController->Current()); }

    Ref<ZorvalaButton> _confirmButton;
    Ref<VantorToggle> _toggleMale;
    Ref<VantorToggle> _toggleFemale;
    Ref<VantorToggleController<GenderType>> _toggleController;
};

}  // namespace Zorvala
