/*
 * Shows one pet album with its title, background and scene, and claims its reward without a click
 * when it can be claimed. The info panel is filled as the transition starts, and the scene is
 * loaded before the page moves in. The claim follows once the page is in place, and the panel is
 * then filled again from the same album.
 */
#include "Game/Modules/Collection/PagePetAlbum.h"

#include "Engine/Layout/Layouts.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Common/Pets/PetAlbumInfoView.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstancePetAlbum.h"
#include "Game/Modules/Achievement/AutoClaimManager.h"
#include "Game/Modules/Gachapon/GachaponEnvironment.h"
#include "Game/Modules/Gachapon/GachaponEnvironmentLoader.h"
#include "Game/Server/APIManager.h"
#include "Schema/Tables/DPetAlbum.h"

namespace Zorvala {

ZORVALA_COMPONENT(PagePetAlbum);

void PagePetAlbum::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("petAlbumInfoView", _petAlbumInfoView);
    fields.Required("albumTitle", _albumTitle);
    fields.Required("albumBackground", _albumBackground);
    fields.Required("albumLoader", _albumLoader);
    fields.Required("completeBanner", _completeBanner);
    fields.Required("completeVfx", _completeVfx);
}

void PagePetAlbum::OnCreate() {
    _closeButton->OnClick(this, &PagePetAlbum::ClosePage);
}

void PagePetAlbum::TransitInStarted() {
    ZorvalaPage::TransitInStarted();
    _petAlbumInfoView->SetUi(Data().Data);
}

Task<> PagePetAlbum::TransitInAsync() {
    co_await LoadAlbumView();
    co_await ZorvalaPage::TransitInAsync();
    // Started last, so that the reward animation and the effect play on a page that is already in
    // view.
    if (Data().Data->CanClaim()) ClaimAlbumClicked().Forget();
}

Task<> PagePetAlbum::LoadAlbumView() {
    const Ref<InstancePetAlbum> album = Data().Data;
    const DPetAlbum* row = album->DPetAlbum();
    _completeBanner->SetActive(album->Completed());
    _albumTitle->SetAddressableImage(row->GetSTitleAssetAddress()).Forget();
    _albumBackground->SetAddressableImage(row->GetSBackgroundAssetAddress()).Forget();
    // The two images load on their own; only the scene holds up the transition.
    co_await _albumLoader->LoadAlbumView(row);

    const Ref<GachaponEnvironment> stage = _albumLoader->LoadedPrefab();
    // Without a stage the page still opens, with its title, background and banner.
    if (!stage) co_return;
    stage->SetPet(album);
    stage->ShowStarBar(true);
    stage->ShowBaseStarBar(true);
    stage->SetAlbumPositions();
    stage->SetPetOpenDetail();
}

Task<> PagePetAlbum::ClaimAlbumClicked() {
    // Input stays blocked until the server has answered, which keeps the page from being closed by
    // a tap during the call. The pause is a local and lasts until the method ends.
    ScopeGuard blocker = BlockInput();
    const TopMenuPause pause = TopMenuPause::Take();
    const auto answer = co_await APIManager::Instance().DoServerCall(
        [id = Data().Data->DPetAlbum()->IAlbumId()](APIManager& api) { return api.ClaimPetAlbumAsync(id); });
    blocker.Release();

    if (answer.IsOk()) {
        _petAlbumInfoView->ClaimResourceAnimation().Forget();
        _completeVfx->Play();
        AutoClaimManager::Instance().DispatchPetAlbumCompletionClaim();
    }
    // Runs after a failed claim too, so the panel shows the album's state as it is after the
    // answer.
    _petAlbumInfoView->SetUi(Data().Data);
}

}  // namespace Zorvala
