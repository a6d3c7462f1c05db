/*
 * Shows one bundle on its button: SetData starts loading the icon without waiting for it, sets the
 * name and starts the countdown.
 */
#include "Game/Modules/IAP/BundleButtonView.h"

#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/SimpleTimerView.h"
#include "Game/Data/InstanceBundle.h"

namespace Zorvala {

ZORVALA_COMPONENT(BundleButtonView);

void BundleButtonView::DeclareFields(Fields& fields) {
    fields.Required("icon", _icon);
    fields.Required("timeLeftView", _timeLeftView);
    fields.Optional("nameLabel", _nameLabel);
}

void BundleButtonView::SetData(const Ref<InstanceBundle>& bundle) {
    _icon->SetAddressableImage(bundle->BundleIcon()).Forget();
    // The label is an optional field, so a layout may leave it out.
    if (_nameLabel) _nameLabel->SetText(bundle->BundleName());

    // A bundle without an end time leaves the timer untouched.
    if (const std::optional<DateTime> end = bundle->EndTs()) _timeLeftView->StartTimerUntil(*end);
}

}  // namespace Zorvala
