/*
 * Fills a pet's panel: the shared profile, then level, shards, stars, owned state and pictures.
 * SetUi for an InstancePet writes the texts and bars first and then awaits the pictures one by
 * one. It also stores the pet's uid and shard type, which the handlers subscribed in OnCreate
 * compare with each event, so that a later change redraws only the parts it affects.
 */
#include "Game/Common/Pets/PetInfoView.h"

#include "Base/Format.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Pets/PetLevelView.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/Greyscale.h"
#include "Game/Common/Views/PetBaseStarView.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Schema/Tables/DPet.h"

namespace Zorvala {

ZORVALA_COMPONENT(PetInfoView);

void PetInfoView::DeclareFields(Fields& fields) {
    PetProfileView::DeclareFields(fields);
    fields.Optional("levelLabel", _levelLabel);
    fields.Optional("levelPrefix", _levelPrefix);
    fields.Optional("levelBar", _levelBar);
    fields.Optional("levelHolder", _levelHolder);
    fields.Optional("petLevelView", _petLevelView);
    fields.Optional("autoUpdateLevelLabel", _autoUpdateLevelLabel);
    fields.Optional("shardLabel", _shardLabel);
    fields.Optional("shardBar", _shardBar);
    fields.Optional("shardIcon96", _shardIcon96);
    fields.Optional("shardHolder", _shardHolder);
    fields.Optional("autoUpdateShardLabel", _autoUpdateShardLabel);
    fields.Optional("starLabel", _starLabel);
    fields.Optional("starBar", _starBar);
    fields.Optional("hideMaxStar", _hideMaxStar);
    fields.Optional("notOwnedLabel", _notOwnedLabel);
    fields.Optional("notOwnedVisual", _notOwnedVisual);
    fields.Optional("icon96", _icon96);
    fields.Optional("icon128", _icon128);
    fields.Optional("icon340", _icon340);
    fields.Optional("iconAligned340", _iconAligned340);
    fields.Optional("iconEffects", _iconEffects);
}

void PetInfoView::OnCreate() {
    // The flags are read once, at creation, so they have to be set by then. The owned state also
    // follows these two events, through OnResourceUpdated, and so depends on the shard flag.
    if (_autoUpdateShardLabel) {
        ZorvalaResourceManager::Instance().ResourceAddedEvt.Add(this, &PetInfoView::OnResourceUpdated);
        ZorvalaResourceManager::Instance().ResourceRemovedEvt.Add(this, &PetInfoView::OnResourceUpdated);
    }
    if (_autoUpdateLevelLabel) PetInventory::Instance().PetUpgradedEvt.Add(this, &PetInfoView::OnPetUpgraded);
}

Task<> PetInfoView::SetUi(Ref<InstancePet> pet) {
    // The wrapper of a fused pet has no species, and so no shards.
    const bool hasShards = !pet->PetFusion();
    _petUid = pet->Uid();
    _shardTypeId = hasShards ? pet->DPet()->IShardId() : 0;

    ShowProfile(pet);
    ShowLevel(*pet);
    ShowShards(hasShards ? pet->AvailableShardCount() : 0);
    ShowStars(*pet);
    // Each picture stays hidden until its own load has ended.
    for (const Ref<VantorImage>& icon : {_icon96, _icon128, _icon340, _iconAligned340}) {
        if (icon && icon->Image()) icon->Image()->SetEnabled(false);
    }
    // The row counts levels gained after the first: level 1 lights no mark, level 4 lights three.
    if (_petLevelView) _petLevelView->SetLevel(pet->CurrentLevel() - 1);
    // Applied ahead of the picture loads, so the marks for a missing pet do not wait for them.
    SetOwnedState(pet);

    // All three icons load the same 340 address in turn, so a later one stays hidden until those
    // before it are done.
    for (const Ref<VantorImage>& icon : {_icon96, _icon128, _icon340}) {
        if (icon) co_await ShowPicture(icon, pet->IconAddress340());
    }
    if (_iconAligned340) co_await ShowPicture(_iconAligned340, pet->IconAlignedAddress());
    // The upgrade cost is read only for a pet with a species that can still be upgraded.
    if (_shardIcon96 && hasShards && pet->CanUpgrade())
        co_await _shardIcon96->SetAddressableImage(pet->UpgradeShardCost()->IconAddress96());
}

Task<> PetInfoView::SetUi(const Ref<InstancePetFusion>& pet) {
    // A panel that kept the name and power of the pet it showed before would give them to this one.
    ShowProfile(pet);
    return {};
}

Task<> PetInfoView::ShowPicture(Ref<VantorImage> icon, std::string address) {
    co_await icon->SetAddressableImage(std::move(address));
    // The icon may have been destroyed during the wait, so that is checked before its image is
    // touched.
    if (!icon->IsDestroyed() && icon->Image()) icon->Image()->SetEnabled(true);
}

void PetInfoView::ShowLevel(const InstancePet& pet) {
    const int level = pet.CurrentLevel();
    // A fused pet always has a full bar. For others, level 5 of 20 gives 0.25; without the casts,
    // integer division would give 0.
    if (_levelBar)
        _levelBar->SetValue(pet.PetFusion() ? 1 : static_cast<float>(level) / static_cast<float>(pet.MaxLevel()));
    if (_levelLabel) _levelLabel->SetText(_levelPrefix + std::to_string(level));
}

void PetInfoView::ShowShards(int64_t count) {
    // The target is fixed at one shard: a count of 3 reads "3/1" with a full bar, and 0 reads
    // "0/1" with an empty one.
    if (_shardLabel) _shardLabel->SetText(Format("{0}/1", count));
    if (_shardBar) _shardBar->SetValue(count >= 1 ? 1 : 0);
}

void PetInfoView::ShowStars(const InstancePet& pet) {
    // The short format ignores its second argument, so 2 stars of 5 read "2" instead of "2/5".
    if (_starLabel)
        _starLabel->SetText(Format(_hideMaxStar ? "{0}" : "{0}/{1}", pet.CurrentStarCount(), pet.MaxStar()));
    if (_starBar) {
        // The range is set first, so that the value is measured against this pet's maximum and not
        // the previous pet's.
        _starBar->SetRange(0, static_cast<float>(pet.MaxStar()));
        _starBar->SetValue(static_cast<float>(pet.CurrentStarCount()));
    }
}

void PetInfoView::SetOwnedState(const Ref<InstancePet>& pet) {
    SetOwnedState(pet->Owned());
}

// The grey state is overwritten here as well. A caller with its own rule for grey has to call
// SetDesaturated after this, or after the SetUi that leads here.
void PetInfoView::SetOwnedState(bool owned) {
    ShowLevelHolder(owned);
    ShowShardHolder(owned);
    if (_notOwnedLabel) _notOwnedLabel->SetActive(!owned);
    if (_notOwnedVisual) _notOwnedVisual->SetActive(!owned);
    SetDesaturated(!owned);
}

void PetInfoView::SetDesaturated(bool desaturated) {
    SetGreyscale(_iconEffects, desaturated);
}

void PetInfoView::ShowLevelHolder(bool show) {
    if (_levelHolder) _levelHolder->SetActive(show);
}

void PetInfoView::ShowShardHolder(bool show) {
    if (_shardHolder) _shardHolder->SetActive(show);
}

void PetInfoView::ShowStarBar(bool show) {
    if (_starBar) _starBar->SetActive(show);
}

void PetInfoView::ShowBaseStarBar(bool show) {
    if (_baseStarView) _baseStarView->SetActive(show);
}

void PetInfoView::OnResourceUpdated(const Ref<InstanceResource>& resource, int64_t) {
    // The quantity in the event is ignored and the total is read from the manager, so additions
    // and removals share one handler.
    if (resource.As<InstancePetShard>() && resource->TypeId() == _shardTypeId)
        ShowShards(ZorvalaResourceManager::Instance().GetResourceQuantity(ResourceType::PetShard, _shardTypeId));
    // The resource can also be the pet itself, in which case its ownership is shown anew.
    if (const auto pet = resource.As<InstancePet>(); pet && pet->Uid() == _petUid) SetOwnedState(pet);
}

void PetInfoView::OnPetUpgraded(const Ref<InstancePet>& pet) {
    // Upgrades of other pets reach this handler too. For the shown pet only level and combat power
    // are rewritten; the other parts keep what SetUi gave them.
    if (pet->Uid() != _petUid) return;
    ShowLevel(*pet);
    ShowCombatPower(pet->GetCombatPower());
}

}  // namespace Zorvala
