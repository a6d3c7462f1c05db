/*
 * Declares a shop page that clones its titles and items from templates in the layout and keeps the
 * clones for later redraws.
 */
#pragma once

#include <map>
#include "Game/Common/ZorvalaPage.h"
#include "Game/Modules/IAP/PageShopIapItem.h"

namespace Zorvala {

/// The shop: special and recurring offers under their titles, then the roll, gold and gem packs.
class PageShopIap : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;

private:
    using Slots = std::vector<Ref<PageShopIapItem>>;

    void OnCreate() override;
    void Init();
    void InitTitle(int key, const std::string& titleStr);
    void InitBundles(BundleType bundleType);
    void AddPack(const Ref<InstanceBundle>& bundle);
    void AddItem(const Ref<PageShopIapItem>& prototype, const Ref<InstanceBundle>& bundle);
    void SetLabels();
    void RefreshUi();
    void CustomUpdateCompAction(const Ref<InstanceBundle>& bundle, const Ref<PageShopIapItem>& item);

    Ref<ZorvalaButton> _closeButton;
    Ref<Node> _titleObj;
    Ref<PageShopIapItem> _itemObj;
    // Templates for the gem and gold packs, indexed by the pack's slot number.
    Slots _gemObjs, _goldObjs;
    Ref<Node> _goldHolder, _tokenHolder;
    Ref<PageShopIapItemPoolView> _tokenObjPoolView;
    // Section titles by bundle type, plus the two fixed titles under negative keys.
    std::map<int, Ref<Node>> _titleLabels;
    // Items cloned from the templates and items from the token pool alike.
    std::vector<Ref<PageShopIapItem>> _items;
};

}  // namespace Zorvala
