/*
 * Shows the announcement pages for newly opened features. One page takes a feature type as its
 * parameter and loads the matching icon, while the fixed pages need nothing but a close button.
 */
#include "Game/Modules/FeatureUnlock/PageFeatureUnlock.h"

#include "Game/Common/Ui/VantorImage.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageFeatureUnlock);
ZORVALA_COMPONENT(PageFeatureUnlockBossFight);
ZORVALA_COMPONENT(PageFeatureUnlockDailyDungeon);

void PageFeatureUnlock::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("featureIcon", _featureIcon);
}

Task<> PageFeatureUnlock::TransitInAsync() {
    // Awaited before the base transition, which therefore starts with the icon already set and not
    // with an empty picture.
    co_await _featureIcon->SetAddressableImage(FeatureUnlockManager::FeatureUnlockIcon(Data().Data));
    co_await ZorvalaPage::TransitInAsync();
    _base->OnClick(this, &PageFeatureUnlock::ClosePage);
}

void FixedFeatureUnlockPage::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
}

void FixedFeatureUnlockPage::TransitInStarted() {
    ZorvalaPage::TransitInStarted();
    _closeButton->OnClick(this, &FixedFeatureUnlockPage::ClosePage);
}

}  // namespace Zorvala
