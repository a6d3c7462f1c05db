#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class ZorvalaButton;

/// One button for a request that has timed out. It starts hidden.
class TimeOutView : public Component {
public:
    void ShowRetry(Callback<> retryAction);
    void ShowCancel(Callback<> retryAction) { ShowRetry(std::move(retryAction)); }
    void ShowLogout(Callback<> retryAction) { ShowRetry(std::move(retryAction)); }
    /// Also drops every action.
    void HideRetry();

    void DeclareFields(Fields& fields) override;

protected:
    void Start() override { _buttonHolder->SetActive(false); }

private:
    Ref<Node> _buttonHolder;
    Ref<ZorvalaButton> _retryButton;
};

}  // namespace Zorvala
