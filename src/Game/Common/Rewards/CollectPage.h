#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

/// What every reward page shares: it is told to close once, by its collect button or by a delay.
template <class Param>
class CollectPage : public ZorvalaPage<Param> {
public:
    /// None on the quick pages.
    const Ref<ZorvalaButton>& CollectButton() const { return _collectButton; }

    /// The one way to close the page.
    void CollectClicked() {
        if (std::exchange(_closeClicked, true)) return;
        OnCollected();
        ZorvalaPage<Param>::ClosePage();
    }
    void ClosePage() override { CollectClicked(); }

    void DeclareFields(Fields& fields) override {
        ZorvalaPage<Param>::DeclareFields(fields);
        fields.Optional("collectButton", _collectButton);
        fields.Required("autoCloseDelay", _autoCloseDelay);
    }

    void TransitInEnded() override {
        if (this->Data().AutoClose) CollectAfterAsync(_autoCloseDelay).Forget();
    }

protected:
    virtual void OnCollected() {}

    void ArmCollectButton() {
        if (_collectButton) _collectButton->OnClick(this, &CollectPage::CollectClicked);
    }

    Task<> CollectAfterAsync(int milliseconds) {
        co_await Delay(milliseconds);
        if (!this->IsDestroyed()) CollectClicked();
    }

private:
    Ref<ZorvalaButton> _collectButton;
    int _autoCloseDelay = 0;
    bool _closeClicked = false;
};

}  // namespace Zorvala
