#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Data/InstanceBundle.h"

namespace Zorvala {

class Text;
class ZorvalaButton;
class ZorvalaResourceIconView;

/// What a shop item and a pop-up offer share: a bundle's rewards, limit, time and price, and the ways to pay for it.
class BundleOfferView : public Component {
public:
    const Ref<InstanceBundle>& Bundle() const { return _bundle; }

    void DeclareFields(Fields& fields) override;

protected:
    void ShowRewards();
    void ShowTimeLeft(std::optional<DateTime> until);
    /// The format takes the purchases left and the limit.
    void ShowLimit(const std::string& format);
    /// Of a bundle that is not paid with an ad.
    void ShowPrice();
    bool IsSoldOut() const;

    /// True when a store or an ad purchase has been granted.
    Task<bool> PurchaseAsync();

    Ref<InstanceBundle> _bundle;
    Ref<ZorvalaButton> _buyButton;

private:
    Ref<Text> _txtTs, _txtLimit;
    Ref<Node> _tsHolder;
    Ref<ZorvalaResourceIconView> _icon;
    std::vector<Ref<ZorvalaResourceIconView>> _rewardIcons;
};

}  // namespace Zorvala
