/*
 * Fills an album's widgets: lock and claim marks, icon, star and owned-pet progress, and rewards.
 * SetUi drives it all, passing the counts to ShowProgress and the front of the reward list to
 * ShowFirstReward. ClaimResourceAnimation works from the reward icon view that SetUi filled, so it
 * belongs after a SetUi call.
 */
#include "Game/Common/Pets/PetAlbumInfoView.h"

#include "Base/Format.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/InstanceResourcePoolView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstancePetAlbum.h"
#include "Schema/Tables/DPetAlbum.h"

namespace Zorvala {

ZORVALA_COMPONENT(PetAlbumInfoView);

void PetAlbumInfoView::DeclareFields(Fields& fields) {
    fields.Optional("starLabel", _starLabel);
    fields.Optional("starBar", _starBar);
    fields.Optional("petOwnedCount", _petOwnedCount);
    fields.Optional("petOwnedBar", _petOwnedBar);
    fields.Optional("resourcePoolView", _resourcePoolView);
    fields.Optional("icon", _icon);
    fields.Optional("lock", _lock);
    fields.Optional("alert", _alert);
    fields.Optional("firstRewardIcon", _firstRewardIcon);
    fields.Optional("firstRewardLabel", _firstRewardLabel);
    fields.Optional("firstRewardIconView", _firstRewardIconView);
    fields.Optional("desaturateOnLock", DesaturateOnLock);
    _greyedParts.ReadFields(fields);
}

void PetAlbumInfoView::SetUi(const Ref<InstancePetAlbum>& petAlbum) {
    // The colour is taken once only: on a later call the label may already be grey, and storing
    // that would lose the colour to return to. ShowFirstReward dereferences the stored value, so
    // this has to come before it.
    if (_firstRewardLabel && !_originalFirstRewardLabelColor)
        _originalFirstRewardLabelColor = _firstRewardLabel->Color();

    const bool locked = petAlbum->Locked();
    if (_alert) _alert->SetActive(petAlbum->CanClaim());
    if (_icon) _icon->SetAddressableImage(petAlbum->DPetAlbum()->GetSIconAssetAddress()).Forget();
    if (_lock) _lock->SetActive(locked);
    if (DesaturateOnLock) SetDesaturated(locked);
    ShowProgress(*petAlbum);

    const ResourceList rewards = petAlbum->Rewards();
    // A claimed reward turns grey even in an open album, while a lock greys it only with
    // DesaturateOnLock. An unlocked, claimed album thus has a grey reward beside parts that keep
    // their colour.
    const bool grey = (DesaturateOnLock && locked) || petAlbum->Claimed();
    if (_resourcePoolView) _resourcePoolView->SetModels(rewards);
    ShowFirstReward(rewards.empty() ? nullptr : rewards.front(), grey);
}

void PetAlbumInfoView::ShowProgress(const InstancePetAlbum& album) {
    const int64_t petCount = std::ssize(album.Pets());
    if (_starBar) _starBar->SetProgress(album.CurrentStarCount(), album.MaxStar());
    if (_starLabel) _starLabel->SetText(std::to_string(album.CurrentStarCount()));
    if (_petOwnedBar) _petOwnedBar->SetProgress(album.OwnedCount(), petCount);
    // With 3 pets owned in an album of 8 the label reads "3/8", and the bar above gets the same
    // pair.
    if (_petOwnedCount) _petOwnedCount->SetText(Format("{0}/{1}", album.OwnedCount(), petCount));
}

void PetAlbumInfoView::ShowFirstReward(const Ref<InstanceResource>& reward, bool grey) {
    if (_firstRewardIconView) {
        _firstRewardIconView->SetActive(reward != nullptr);
        // Clearing comes before the null check, so an album without rewards does not keep the
        // reward of the one shown before.
        _firstRewardIconView->ClearData();
        if (reward) _firstRewardIconView->SetUi(reward);
        _firstRewardIconView->SetDesaturated(grey);
    }
    if (_firstRewardIcon) {
        _firstRewardIcon->SetAddressableImage(reward ? reward->IconAddress96() : "").Forget();
        SetGreyscale(_firstRewardIcon->Image(), grey);
    }
    if (_firstRewardLabel) {
        _firstRewardLabel->SetText(reward ? Format("{0:N0}", reward->Quantity()) : "");
        _firstRewardLabel->SetColor(grey ? _greyedParts.LabelColor() : *_originalFirstRewardLabelColor);
    }
}

Task<> PetAlbumInfoView::ClaimResourceAnimation() {
    // Without a view, or with a view that holds no resource, there is nothing to fly and an empty
    // task is returned.
    if (!_firstRewardIconView || !_firstRewardIconView->Resource) return {};
    return MainCanvas()->CollectResourceView->BurstAsync(_firstRewardIconView);
}

}  // namespace Zorvala
