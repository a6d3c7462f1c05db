/*
 * Runs the pet book: tabs for three kinds of album and one for fused pets, beside a star quest
 * panel. The toggle controller drives the page, since each change of tab passes through
 * ToggleControllerOnToggleOnEvt, which stores the mode, swaps the list holders and fills the list.
 * An album tab also starts AutoClaimAlbums, which claims rewards one at a time for whichever tab
 * is current. Events from the achievement and claim managers refresh the quest panel, the tab
 * marks and the visible cells. Two flags stop a second claim run and a second child page.
 */
#include "Game/Modules/Collection/PagePetCodex.h"

#include "Base/Format.h"
#include "Engine/Layout/Layouts.h"
#include "Game/AppConfig/AppConfig.h"
#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Common/Ui/VantorToggle.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceAchievement.h"
#include "Game/Data/InstanceGachapon.h"
#include "Game/Data/InstancePetAlbum.h"
#include "Game/Data/PetFusionGroup.h"
#include "Game/MainAppDialogues.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/Achievement/AchievementView.h"
#include "Game/Modules/Achievement/AutoClaimManager.h"
#include "Game/Modules/Collection/Grids/PetAlbumGridListView.h"
#include "Game/Modules/Collection/Grids/PetFusionGroupGridListView.h"
#include "Game/Modules/Collection/PagePetAlbum.h"
#include "Game/Modules/Collection/PagePetCollection.h"
#include "Game/Modules/Fusion/PagePetFusionCollection.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/StarMilestone/PageStarQuest.h"
#include "Game/Server/APIManager.h"
#include "Schema/Tables/DPetAlbum.h"

namespace Zorvala {

namespace {

void ShowLocked(const std::string& reason) {
    MainAppDialogues::ShowGenericDialogue("LOCKED", reason, DialogueOptions{.ShowCloseButton = true});
}

}  // namespace

ZORVALA_COMPONENT(PagePetCodex);

void PagePetCodex::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("starQuestButton", _starQuestButton);
    fields.Required("petCollectionButton", _petCollectionButton);
    fields.Required("gachaponToggle", _gachaponToggle);
    fields.Required("discoveryToggle", _discoveryToggle);
    fields.Required("limitedToggle", _limitedToggle);
    fields.Required("fusionToggle", _fusionToggle);
    fields.Required("albumGridList", _albumGridList);
    fields.Required("petFusionGridList", _petFusionGridList);
    fields.Required("albumListHolder", _albumListHolder);
    fields.Required("fusionPetListHolder", _fusionPetListHolder);
    fields.Required("gachaponNotification", _gachaponNotification);
    fields.Required("discoveryNotification", _discoveryNotification);
    fields.Required("starQuestPanel", _starQuestPanel);
}

void PagePetCodex::OnCreate() {
    // Matches the first tab, which is an album tab; later changes of tab switch both holders.
    _fusionPetListHolder->SetActive(false);
    _closeButton->OnClick(this, &PagePetCodex::ClosePage);
    _starQuestButton->OnClick(this, [] { PageManager::Instance().OpenPage<PageStarQuest>(PageLayer::Overlay); });
    _petCollectionButton->OnClick(this, &PagePetCodex::PetCollectionClicked);
    _albumGridList->IconClickedEvt.Add(this, &PagePetCodex::AlbumGridListOnIconClickedEvt);
    _petFusionGridList->IconClickedEvt.Add(this, &PagePetCodex::PetFusionGridListOnIconClickedEvt);

    _toggleController->AddToggle(PetAlbumType::Gachapon, _gachaponToggle);
    _toggleController->AddToggle(PetAlbumType::Discovery, _discoveryToggle);
    _toggleController->AddToggle(PetAlbumType::Limited, _limitedToggle);
    _toggleController->AddToggle(PetAlbumType::None, _fusionToggle);

    AchievementManager::Instance().AchievementClaimedEvt.Add(this, &PagePetCodex::OnAchievementClaimedEvt);
    // Both events lead to CheckNotification, which updates the tab marks and redraws the visible
    // cells without setting the list's data again.
    AutoClaimManager::Instance().HasPetAlbumCompletionEvt.Add(this, &PagePetCodex::CheckNotification);
    AutoClaimManager::Instance().PetAlbumCompletionClaimEvt.Add(this, &PagePetCodex::CheckNotification);
}

void PagePetCodex::TransitInStarted() {
    ShowStarQuest();
    // The handler is added before Select so that the first selection reaches it and fills the
    // list. This also relies on _currentMode starting as None: if it started as Gachapon, the
    // handler would see no change and return early.
    _toggleController->ToggleOnEvt.Add(this, &PagePetCodex::ToggleControllerOnToggleOnEvt);
    _toggleController->Select(PetAlbumType::Gachapon);
    // The plain check is enough here, as the selection above has just filled the list.
    CheckNotificationWithoutRefresh();
    ZorvalaPage::TransitInStarted();
}

void PagePetCodex::ShowStarQuest() {
    const auto quest = AchievementManager::Instance().GetLatestUnlockStarQuest();
    // With no quest to show, the panel is hidden and keeps its former content.
    _starQuestPanel->SetActive(quest != nullptr);
    if (quest) _starQuestPanel->SetUi(quest).Forget();
}

void PagePetCodex::OnAchievementClaimedEvt(int achievementId) {
    const Ref<InstanceAchievement>& shown = _starQuestPanel->Achievement;
    // Only a claim of the quest on display changes the panel. With achievement 12 shown, a claim
    // of 15 is ignored, while a claim of 12 brings in the next quest or hides the panel.
    if (shown && shown->AchievementId() == achievementId) ShowStarQuest();
}

void PagePetCodex::ToggleControllerOnToggleOnEvt(PetAlbumType mode, const Ref<VantorToggle>&) {
    // The exchange stores the new mode and returns the old one. Going from Gachapon to Limited
    // returns Gachapon and carries on; choosing Limited again returns Limited and stops, so the
    // list is not rebuilt.
    if (std::exchange(_currentMode, mode) == mode) return;

    const bool showsFusions = mode == PetAlbumType::None;
    _fusionPetListHolder->SetActive(showsFusions);
    _albumListHolder->SetActive(!showsFusions);
    if (showsFusions) {
        RefreshPetFusionList();
    } else {
        RefreshList();
        // Not awaited. If a run is already going, this call returns at once and that run takes up
        // the new tab on its next pass.
        AutoClaimAlbums().Forget();
    }
}

void PagePetCodex::RefreshList() {
    _albumGridList->ListAlbum(_currentMode);
}

void PagePetCodex::RefreshPetFusionList() {
    _petFusionGridList->ListPetFusionGroup();
}

void PagePetCodex::RefreshVisible() {
    if (_currentMode == PetAlbumType::None) {
        // Redraws the cells in view from the models they have, whereas the two methods above build
        // the list anew.
        _petFusionGridList->ForceUpdateVisibleItems();
    } else {
        _albumGridList->ForceUpdateVisibleItems();
    }
}

void PagePetCodex::CheckNotification() {
    CheckNotificationWithoutRefresh();
    RefreshVisible();
}

void PagePetCodex::CheckNotificationWithoutRefresh() {
    const AchievementManager& achievements = AchievementManager::Instance();
    // Marks exist for these two kinds alone; the Limited and fusion tabs have none.
    _gachaponNotification->SetActive(achievements.HasUnclaimedPetAlbumCompletion(PetAlbumType::Gachapon));
    _discoveryNotification->SetActive(achievements.HasUnclaimedPetAlbumCompletion(PetAlbumType::Discovery));
}

Ref<PetAlbumGridListItemView> PagePetCodex::GetAlbumGridListItemView(int albumId) const {
    const auto& albums = _albumGridList->Data().DataList();
    for (int index = 0; index < std::ssize(albums); ++index) {
        // Entries can be null, so they are tested before Data is read. The position in the data
        // list also serves as the cell's index.
        if (albums[index] && albums[index]->Data->DPetAlbum()->IAlbumId() == albumId)
            return _albumGridList->GetCellViewIfVisible(index);
    }
    return nullptr;
}

void PagePetCodex::AlbumGridListOnIconClickedEvt(const Ref<PetAlbumGridListItemView>& cell) {
    if (!cell->Model) return;

    const Ref<InstancePetAlbum>& album = cell->Model->Data;
    // AppConfig can override the lock, in which case a locked album opens like the others.
    if (album->Locked() && !AppConfig::UnlockAllFeatures()) {
        ShowLocked(Format("{0} will be unlocked after clearing final boss fight on {1}",
                          InstanceGachapon::GachaponName(album->GachaponId()),
                          InstanceGachapon::GachaponName(album->PreviousGachaponId())));
    } else if (!_petAlbumOpened) {
        // The page is opened first and its handle passed on, so that _petAlbumOpened stays raised
        // until that page is removed.
        HoldWhileOpen(PageManager::Instance().OpenSimpleZorvalaPage<PagePetAlbum>(album, PageLayer::Overlay)).Forget();
    }
}

void PagePetCodex::PetFusionGridListOnIconClickedEvt(const Ref<PetFusionGroupGridItemView>& cell) {
    if (!cell->Model) return;

    const Ref<PetFusionGroup>& group = cell->Model->Data;
    if (!group->HasPet()) return ShowLocked("You do not own any pets from this album");
    PageManager::Instance().OpenSimpleZorvalaPage<PagePetFusionCollection>(group->BasePetId(), PageLayer::Dialogue);
}

void PagePetCodex::PetCollectionClicked() {
    if (!_petAlbumOpened)
        HoldWhileOpen(PageManager::Instance().OpenPage<PagePetCollection>(PageLayer::Dialogue)).Forget();
}

// Claims the first album of a freshly read list on each pass. With two claimable albums it makes
// two calls, and the third read comes back empty and ends the loop, provided each claim takes its
// album off the list.
Task<> PagePetCodex::AutoClaimAlbums() {
    if (_autoClaiming) co_return;
    const ScopeGuard claiming = RaiseFlag(_autoClaiming);
    // Claims wait until the page has finished moving in.
    co_await PageManager::WaitUntilPageTransitedIn(PageModel(), false);
    // Read again after every claim: the tab may have changed meanwhile, or the page be on its way out.
    const PageHandle page = PageModel();
    while (_currentMode != PetAlbumType::None && !page->HasEnded() && !page->HasStartedTransitOut()) {
        const auto albums = AchievementManager::Instance().GetClaimablePetAlbums(_currentMode);
        if (albums.empty()) break;
        // Auto roll is switched off only once there is something to claim, and only if a gachapon
        // machine exists.
        if (const auto machine = GachaponController::Instance()) machine->SetAutoRoll(false, false);
        ScopeGuard blocker = BlockInput();
        const TopMenuPause pause = TopMenuPause::Take();
        const auto answer = co_await APIManager::Instance().DoServerCall(
            [id = albums.front()->DPetAlbum()->IAlbumId()](APIManager& api) { return api.ClaimPetAlbumAsync(id); });
        // Input is freed before the answer is looked at, so a refusal does not leave it blocked.
        // The next pass takes a new block.
        blocker.Release();
        // Going on after a refusal could send the same first album again and again.
        if (!answer.IsOk()) break;
        AutoClaimManager::Instance().DispatchPetAlbumCompletionClaim();
    }
}

// The flag is shared by the album page and the pet collection page, so while one is open a click
// for the other does nothing. The handle is taken by value because the coroutine needs it after it
// suspends.
Task<> PagePetCodex::HoldWhileOpen(PageHandle page) {
    const ScopeGuard opened = RaiseFlag(_petAlbumOpened);
    co_await PageManager::WaitUntilPageIsRemoved(page);
}

}  // namespace Zorvala
