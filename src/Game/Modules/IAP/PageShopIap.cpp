/*
 * Builds the shop once, from the bundles BundleManager holds when the page is created, and
 * afterwards only redraws it. Init walks the sections in the order of kSections and sends each
 * bundle either to the general list or, if it is a pack, to a slot or the token pool. The items
 * made on these paths are gathered in _items, from which RefreshUi redraws them and SetLabels
 * decides which section titles show.
 */
#include "Game/Modules/IAP/PageShopIap.h"

#include <algorithm>
#include "Engine/Ui/Text.h"
#include "Game/Modules/IAP/BundleManager.h"

namespace Zorvala {

namespace {

constexpr BundleType kSections[] = {BundleType::Standard, BundleType::Daily, BundleType::Weekly, BundleType::Monthly};
// These keys share _titleLabels with the section types cast to int, so they must differ from those
// values.
constexpr int kRollsTitle = -4;
constexpr int kGoldTitle = -1;

/// A pack has a slot of its own, and is not listed in a section.
bool IsPack(const InstanceBundle& bundle) {
    return bundle.BundleType() == BundleType::Standard && bundle.HasSData();
}

}  // namespace

ZORVALA_COMPONENT(PageShopIap);

void PageShopIap::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("titleObj", _titleObj);
    fields.Required("itemObj", _itemObj);
    fields.Required("gemObjs", _gemObjs);
    fields.Required("goldHolder", _goldHolder);
    fields.Required("goldObjs", _goldObjs);
    fields.Required("tokenHolder", _tokenHolder);
    fields.Required("tokenObjPoolView", _tokenObjPoolView);
}

void PageShopIap::OnCreate() {
    _closeButton->OnClick(this, &PageShopIap::ClosePage);
    BundleManager::Instance().BundlesUpdated.Add(this, &PageShopIap::RefreshUi);
    // Set before Init, since Init already adds models to the pool.
    _tokenObjPoolView->CustomUpdateCompAction = {this, &PageShopIap::CustomUpdateCompAction};
    Init();
}

void PageShopIap::Init() {
    _titleObj->SetActive(false);
    _itemObj->SetActive(false);
    for (const auto& slot : _gemObjs) slot->SetActive(false);
    for (const auto& slot : _goldObjs) slot->SetActive(false);

    for (const BundleType type : kSections) {
        InitTitle(static_cast<int>(type), type == BundleType::Standard ? "Special Offer" : EnumName(type));
        InitBundles(type);
    }
    InitTitle(kRollsTitle, "ROLLS");
    // Each holder is moved to the end after its title has been cloned, so that it follows the
    // title.
    _tokenHolder->SetAsLastSibling();
    InitTitle(kGoldTitle, "GOLD");
    _goldHolder->SetAsLastSibling();
    SetLabels();
}

void PageShopIap::InitTitle(int key, const std::string& titleStr) {
    const Ref<Node> title = Clone(_titleObj, _titleObj->Parent());
    title->GetComponentInChildren<Text>(true)->SetText(titleStr);
    title->SetActive(true);
    _titleLabels[key] = title;
}

void PageShopIap::InitBundles(BundleType bundleType) {
    for (const auto& bundle : BundleManager::Instance().GetBundles(bundleType)) {
        if (IsPack(*bundle)) {
            AddPack(bundle);
        } else {
            AddItem(_itemObj, bundle);
        }
    }
}

void PageShopIap::AddPack(const Ref<InstanceBundle>& bundle) {
    const auto [itemType, slot] = bundle->GetStandardData();
    // Packs of an item type other than these three get no item.
    if (itemType == ItemType::GachaponToken) {
        _tokenObjPoolView->AddModel(bundle);
        _items.push_back(_tokenObjPoolView->GetComp(bundle));
    } else if (itemType == ItemType::Gold || itemType == ItemType::Gem) {
        const Slots& slots = itemType == ItemType::Gold ? _goldObjs : _gemObjs;
        // A slot number past the end is dropped: with three slots, 2 is the last one shown.
        if (slot < std::ssize(slots)) AddItem(slots[slot], bundle);
    }
}

void PageShopIap::AddItem(const Ref<PageShopIapItem>& prototype, const Ref<InstanceBundle>& bundle) {
    const auto item = Clone(prototype, prototype->GetNode()->Parent());
    item->SetActive(true);
    item->Init(bundle);
    _items.push_back(item);
}

// A section title shows when _items has a bundle of its type that is not a pack, so the Standard
// title stays hidden if there are packs alone. The roll and gold titles are not touched here.
void PageShopIap::SetLabels() {
    for (const BundleType type : kSections) {
        _titleLabels[static_cast<int>(type)]->SetActive(std::ranges::any_of(_items, [type](const auto& item) {
            return item->Bundle()->BundleType() == type && !IsPack(*item->Bundle());
        }));
    }
}

void PageShopIap::RefreshUi() {
    for (const auto& item : _items) item->RefreshUi();
    SetLabels();
}

void PageShopIap::CustomUpdateCompAction(const Ref<InstanceBundle>& bundle, const Ref<PageShopIapItem>& item) {
    item->Init(bundle);
}

}  // namespace Zorvala
