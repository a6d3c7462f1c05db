/*
 * Shows the banner whose index the page was opened with, at the sprite's own size.
 */
#include "Game/Modules/IAP/PageIAP.h"

#include "Engine/Ui/Image.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageIAP);

void PageIAP::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("banners", _banners);
    fields.Required("banner", _banner);
    fields.Required("closeButton", _closeButton);
}

void PageIAP::TransitInStarted() {
    _closeButton->OnClick(this, &PageIAP::ClosePage);
    // An index outside the list throws here, before the base transition starts.
    _banner->SetSprite(_banners.at(Data().Data));
    _banner->SetNativeSize();
    ZorvalaPage::TransitInStarted();
}

}  // namespace Zorvala
