/*
 * Shows a player's data when the page transits in and lets the gender be changed. The labels are
 * filled from the InstancePlayer passed as the page's data. After a change only the gender image
 * is set again, and not before the server has accepted it.
 */
#include "Game/Modules/Account/PagePlayerProfile.h"

#include "Base/Format.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Modules/Account/AccountManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(PagePlayerProfile);

void PagePlayerProfile::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("changeGenderButton", _changeGenderButton);
    fields.Required("nameLabel", _nameLabel);
    fields.Required("levelLabel", _levelLabel);
    fields.Required("petCollectedLabel", _petCollectedLabel);
    fields.Required("arenaWinsLabel", _arenaWinsLabel);
    fields.Required("genderImage", _genderImage);
    fields.Required("maleSprite", _maleSprite);
    fields.Required("femaleSprite", _femaleSprite);
}

void PagePlayerProfile::OnCreate() {
    _closeButton->OnClick(this, &PagePlayerProfile::ClosePage);
    _changeGenderButton->OnClickAsync(this, &PagePlayerProfile::ChangeGenderClicked);
}

void PagePlayerProfile::TransitInStarted() {
    const SGameUser& user = Data().Data->SGameUser();
    SetGender(user.Gender);
    _nameLabel->SetText(user.DisplayName);
    _levelLabel->SetText(Format("Level {0}", user.Level));
    _petCollectedLabel->SetText(Format("Zorvala Collected {0}", user.PetCollected));
    _arenaWinsLabel->SetText(Format("Arena Wins {0}", user.ArenaWins));
    ZorvalaPage::TransitInStarted();
}

// None matches neither case, so the image keeps the sprite it had.
void PagePlayerProfile::SetGender(GenderType genderType) {
    if (genderType == GenderType::Male) _genderImage->SetSprite(_maleSprite);
    if (genderType == GenderType::Female) _genderImage->SetSprite(_femaleSprite);
}

Task<> PagePlayerProfile::ChangeGenderClicked() {
    AccountManager& account = AccountManager::Instance();
    // Copied before the wait, so the comparison below uses the gender the selection page was
    // opened with.
    const GenderType current = Data().Data->SGameUser().Gender;
    const GenderType answer = co_await account.ShowGenderSelectionPage(current);
    // The order matters: confirming Male when Male is current makes no server call, and a call
    // that fails leaves the image as it is.
    if (answer != current && (co_await account.ApiChangeGender(answer)).IsSuccess()) SetGender(answer);
}

}  // namespace Zorvala
