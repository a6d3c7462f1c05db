#include "Game/Common/SandboxSheet.h"

#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Util/BoundedWait.h"

namespace Zorvala {

namespace {

/// The sheet gives up shortly before the game stops waiting for it.
constexpr float kPatienceSeconds = 170;

}  // namespace

ZORVALA_COMPONENT(SandboxSheet);

void SandboxSheet::DeclareFields(Fields& fields) {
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
    return sheet->AwaitChoiceAsync();
}

Task<SandboxOutcome> SandboxSheet::PresentAd(std::string placementName) {
    return Open("Widget/SandboxAdSheet")->AwaitChoiceAsync();
}

Ref<SandboxSheet> SandboxSheet::Open(const std::string& widget) {
    return Instantiate<SandboxSheet>(widget, MainCanvas()->GetNode());
}

Task<SandboxOutcome> SandboxSheet::AwaitChoiceAsync() {
    _succeedButton->OnClick(this, [this] { _choice = SandboxOutcome::Succeed; });
    _cancelButton->OnClick(this, [this] { _choice = SandboxOutcome::Cancel; });
    _failButton->OnClick(this, [this] { _choice = SandboxOutcome::Fail; });
    co_await WaitAtMost(kPatienceSeconds, [this] { return _choice.has_value(); });
    GetNode()->Destroy();
    co_return _choice.value_or(SandboxOutcome::Cancel);
}

}  // namespace Zorvala
