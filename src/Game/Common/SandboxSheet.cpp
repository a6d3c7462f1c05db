/*
 * Shows a sheet with three buttons in place of a payment or an ad and gives back the outcome
 * chosen. Each Present call opens its own widget on the main canvas and waits in AwaitChoiceAsync,
 * where the buttons write `_choice` and the wait watches it. The sheet then destroys its node, so
 * it serves one choice.
 */
#include "Game/Common/SandboxSheet.h"

#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Util/BoundedWait.h"

namespace Zorvala {

namespace {

/// The payment sheet gives up shortly before the store's wait for the payment does. An ad is waited for until it ends.
constexpr float kPaymentPatienceSeconds = 170;

}  // namespace

ZORVALA_COMPONENT(SandboxSheet);

void SandboxSheet::DeclareFields(Fields& fields) {
    // Declared required for the ad sheet too, although PresentAd leaves both texts as the widget
    // has them.
    fields.Required("subject", _subject);
    fields.Required("price", _price);
    fields.Required("succeedButton", _succeedButton);
    fields.Required("cancelButton", _cancelButton);
    fields.Required("failButton", _failButton);
}

Task<SandboxOutcome> SandboxSheet::PresentPurchase(StoreProduct product) {
    const Ref<SandboxSheet> sheet = Open("Widget/SandboxStoreSheet");
    sheet->_subject->SetText(product.Title);
    sheet->_price->SetText(product.LocalizedPriceString);
    return sheet->AwaitChoiceAsync(kPaymentPatienceSeconds);
}

Task<SandboxOutcome> SandboxSheet::PresentAd(std::string placementName) {
    return Open("Widget/SandboxAdSheet")->AwaitChoiceAsync(std::nullopt);
}

Ref<SandboxSheet> SandboxSheet::Open(const std::string& widget) {
    return Instantiate<SandboxSheet>(widget, MainCanvas()->GetNode());
}

Task<SandboxOutcome> SandboxSheet::AwaitChoiceAsync(std::optional<float> patienceSeconds) {
    _succeedButton->OnClick(this, [this] { _choice = SandboxOutcome::Succeed; });
    _cancelButton->OnClick(this, [this] { _choice = SandboxOutcome::Cancel; });
    _failButton->OnClick(this, [this] { _choice = SandboxOutcome::Fail; });
    const auto chosen = [this] { return _choice.has_value(); };
    if (patienceSeconds) {
        co_await WaitAtMost(*patienceSeconds, chosen);
    } else {
        co_await WaitUntil(chosen);
    }
    GetNode()->Destroy();
    // When the 170 seconds of a purchase run out with no button pressed, `_choice` is still empty
    // and the outcome is Cancel.
    co_return _choice.value_or(SandboxOutcome::Cancel);
}

}  // namespace Zorvala
