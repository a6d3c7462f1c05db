/*
 * Draws a profile into whichever labels, images and slots the layout provides, so that several
 * pages can share the view. All fields are optional: single ones are checked for null before use,
 * and the two lists are simply walked over their own length. SetUi redraws everything on each
 * call, which also clears what a former profile left behind.
 */
#include "Game/Modules/Community/ProfileInfoView.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Pets/PetInfoView.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/AvatarView.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstanceProfile.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Schema/Tables/DPet.h"

namespace Zorvala {
namespace {

void ShowPlain(const Ref<Text>& label, const std::string& text) {
    // Lets the callers pass labels that the layout leaves out.
    if (!label) return;
    label->SetPlain(true);
    label->SetText(text);
}

void ShowCount(const Ref<Text>& label, int count) {
    ShowPlain(label, Format("{0:N0}", count));
}

}  // namespace

ZORVALA_COMPONENT(ProfileInfoView);

void ProfileInfoView::DeclareFields(Fields& fields) {
    fields.Optional("avatarView", _avatarView);
    fields.Optional("nameLabel", _nameLabel);
    fields.Optional("userIdLabel", _userIdLabel);
    fields.Optional("likeCountLabel", _likeCountLabel);
    fields.Optional("likedMarker", _likedMarker);
    fields.Optional("totalStarLabel", _totalStarLabel);
    fields.Optional("dayLoginLabel", _dayLoginLabel);
    fields.Optional("zorvalaOwnedLabel", _zorvalaOwnedLabel);
    fields.Optional("gachaponRolledLabel", _gachaponRolledLabel);
    fields.Optional("zorvalaCollectionLabel", _zorvalaCollectionLabel);
    fields.Optional("emblemImages", _emblemImages);
    fields.Optional("showcaseInfoViews", _showcaseInfoViews);
}

void ProfileInfoView::SetUi(Ref<InstanceProfile> profile) {
    // A null profile is replaced by a default one, so the code below needs no checks and old
    // values are overwritten.
    if (!profile) profile = MakeRef<InstanceProfile>();
    ShowPlain(_nameLabel, profile->DisplayName());
    ShowPlain(_userIdLabel, profile->Uid());
    if (_avatarView) _avatarView->SetUi(profile);
    ShowCount(_likeCountLabel, profile->LikeCounts());
    ShowCount(_dayLoginLabel, profile->DailyLogins());
    ShowCount(_zorvalaOwnedLabel, profile->PetOwned());
    ShowCount(_gachaponRolledLabel, profile->GachaponRolled());
    ShowCount(_zorvalaCollectionLabel, profile->PetCollection());
    ShowCount(_totalStarLabel, profile->TotalStars());
    if (_likedMarker) _likedMarker->SetActive(profile->Liked());
    ShowCollections(*profile);
}

void ProfileInfoView::ShowCollections(const InstanceProfile& profile) {
    for (size_t i = 0; i < _emblemImages.size(); ++i) {
        // The layout sets the number of slots. With three images and one emblem id, the first is
        // shown and the other two are hidden; ids beyond the last image are not shown.
        const bool isWorn = i < profile.EmblemIds().size();
        _emblemImages[i]->SetActive(isWorn);
        if (isWorn) _emblemImages[i]->SetAddressableImage(Format("emblem_{0}", profile.EmblemIds()[i])).Forget();
    }
    for (size_t i = 0; i < _showcaseInfoViews.size(); ++i) {
        // The length is checked first, so the index is valid for the lookup. A pet id missing from
        // the table hides its slot, and later pets do not move up to fill it.
        const bool isShown = i < profile.Showcases().size() && DPet::GetEntityByKeyPetId(profile.Showcases()[i]);
        _showcaseInfoViews[i]->SetActive(isShown);
        if (isShown) _showcaseInfoViews[i]->SetUi(InstanceResourceFactory::CreatePet(profile.Showcases()[i])).Forget();
    }
}

}  // namespace Zorvala
