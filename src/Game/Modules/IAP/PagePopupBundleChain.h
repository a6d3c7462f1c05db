#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Modules/IAP/BundleManager.h"

namespace Zorvala {

class PageShopIapItem;
class Text;
class VantorImage;

/// The body of a pop-up whose packs are bought one after the other.
class PagePopupBundleChain : public Component {
public:
    void Init(const BundleList& bundles);

    void DeclareFields(Fields& fields) override;

private:
    Ref<VantorImage> _bundleImage;
    Ref<Text> _txtExpire, _txtDesc;
    Ref<Node> _expireHolder, _completedNote;
    std::vector<Ref<PageShopIapItem>> _items;
};

}  // namespace Zorvala
