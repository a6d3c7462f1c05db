/*
 * Runs a fusion from its two inputs to the collected pet. A dropped picture and a chosen essence
 * are kept in fields, and the fuse button opens when both are there. FuseClicked checks the costs
 * and calls DoServerPetFuse, which sends the body id with the encoded picture and hands the answer
 * to RevealAsync. The reveal uses up both inputs and leaves the pet in _generatedPet until
 * CollectClicked passes it to the collect page. Flags keep a second picker or a second fusion from
 * starting beside the first.
 */
#include "Game/Modules/Fusion/PagePetFusion.h"

#include "Base/Crypto.h"
#include "Base/Format.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Wait.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Input/Input.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Render/PictureCodec.h"
#include "Engine/Ui/Image.h"
#include "Game/Common/Pets/PetFusionViewUi.h"
#include "Game/Common/Rewards/PageCollectPet.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/PageResourceSelection.h"
#include "Game/Common/Views/PetBaseStarView.h"
#include "Game/Common/Views/PetNameView.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceItem.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstancePetFusion.h"
#include "Game/Data/InstanceResource.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/PetFusionInventory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Data/PlainResources.h"
#include "Game/Data/ResourceList.h"
#include "Game/MainAppDialogues.h"
#include "Game/Modules/Fusion/FusedPetPlacement.h"
#include "Game/Modules/Fusion/PictureFile.h"
#include "Game/Server/APIManager.h"
#include "Game/Util/TextureResizer.h"
#include "Schema/Tables/DPetFusionBase.h"
#include "Schema/Wire/Features.h"

namespace Zorvala {

namespace {

// Width and height limit for a dropped picture. The fitted result is both previewed and sent, so a
// change here alters what the server receives too.
constexpr int kPictureSide = 300;

void ShowError(const std::string& message) {
    MainAppDialogues::ShowGenericDialogue("Error", message, "Okay");
}

// The price belongs to the body that the essence stands for. An essence whose body has no row
// yields an empty list.
ResourceList CostsOf(const InstancePetEssence& essence) {
    const DPetFusionBase* body = DPetFusionBase::GetEntityByKeyIBaseId(essence.TypeId());
    return body ? InstanceResourceFactory::ParseResources(body->RCosts()) : ResourceList();
}

// Gives the first cost that is an item of this type, or null when there is none. Costs that are
// not items fail the cast and are passed over.
Ref<InstanceResource> FindItem(const ResourceList& costs, ItemType type) {
    for (const Ref<InstanceResource>& cost : costs) {
        if (const auto item = cost.As<InstanceItem>(); item && item->ItemType() == type) return cost;
    }
    return nullptr;
}

// A price of 500 that the player can pay stays plain; one out of reach is the same 500 wrapped in
// a red colour tag.
std::string PriceText(const Ref<InstanceResource>& cost) {
    const bool affordable = ZorvalaResourceManager::Instance().HasSufficientResource(cost);
    return Format(affordable ? "{0}" : "<color=red>{0}</color>", cost->Quantity());
}

/// Why the player cannot pay, if so.
std::optional<std::string> FindShortage(const ResourceList& costs) {
    const ZorvalaResourceManager& holdings = ZorvalaResourceManager::Instance();
    // Gold and tokens are asked about first because each has its own message. The last test takes
    // the whole list, which catches a shortage of any other cost.
    if (!holdings.HasSufficientResource(FindItem(costs, ItemType::Gold))) return "Does not have gold";
    if (!holdings.HasSufficientResource(FindItem(costs, ItemType::PetFusionToken))) return "Does not have resource";
    if (!holdings.HasSufficientResource(costs)) return "Does not have enough resource";
    return std::nullopt;
}

}  // namespace

ZORVALA_COMPONENT(PagePetFusion);

void PagePetFusion::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("selectPetEssenceButton", _selectPetEssenceButton);
    fields.Required("libraryButton", _libraryButton);
    fields.Required("fuseButton", _fuseButton);
    fields.Required("collectButton", _collectButton);
    fields.Required("petEssenceIconView", _petEssenceIconView);
    fields.Required("goldCost", _goldCost);
    fields.Required("petFusionTokenView", _petFusionTokenView);
    fields.Required("previewImageHolder", _previewImageHolder);
    fields.Required("petViewHolder", _petViewHolder);
    fields.Required("petInfoHolder", _petInfoHolder);
    fields.Required("previewImage", _previewImage);
    fields.Required("petFusionViewUi", _petFusionViewUi);
    fields.Required("petNameView", _petNameView);
    fields.Required("petBaseStarView", _petBaseStarView);
    fields.Required("revealVfx", _revealVfx);
    fields.Required("flashVfx", _flashVfx);
    fields.Required("collectButtonVfx", _collectButtonVfx);
    fields.Required("sfxFusing", _sfxFusing);
    fields.Required("sfxFlash", _sfxFlash);
    fields.Required("sfxReveal", _sfxReveal);
    fields.Required("revealStopDelay", _revealStopDelay);
}

// Puts the page in its empty state. CheckButton comes last because it reads the two inputs that
// the calls above have cleared, and so starts the fuse button disabled.
void PagePetFusion::OnCreate() {
    ShowResult(false);
    RemoveEssence();
    ClearTextures();
    _closeButton->OnClick(this, &PagePetFusion::ClosePage);
    _collectButton->OnClickAsync(this, &PagePetFusion::CollectClicked);
    // There is nothing to collect until RevealAsync enables the button.
    _collectButton->SetDisabled(true);
    CheckButton();
}

void PagePetFusion::TransitInStarted() {
    // Items of quantity 0 only tell the two views what they show. UpdateCost writes the figures
    // afterwards, so it has to follow both.
    _goldCost->SetUi(InstanceResourceFactory::CreateItem(ItemType::Gold, 0));
    _petFusionTokenView->SetUi(InstanceResourceFactory::CreateItem(ItemType::PetFusionToken, 0));
    UpdateCost();

    World::Get<Input>().FileDroppedEvt.Add(this, &PagePetFusion::OnFileDropped);
    _libraryButton->OnClick(this, [] {
        MainAppDialogues::ShowGenericDialogue("Picture", "Drop a PNG or JPEG file on the window.", "Okay");
    });
    _selectPetEssenceButton->OnClickAsync(this, &PagePetFusion::SelectPetEssenceClicked);
    _fuseButton->OnClickAsync(this, &PagePetFusion::FuseClicked);
    ZorvalaPage::TransitInStarted();
}

void PagePetFusion::OnFileDropped(const std::string& path) {
    // Drops do not come through a button. One accepted now would change the preview while the
    // earlier picture is being fused, and the reveal would then clear it.
    if (_isFusing) return;
    if (std::optional<Picture> picture = ReadPictureFile(path)) return SetPreview(std::move(*picture));
    ShowError("That file is not a PNG or JPEG picture, or it is too large.");
}

// Takes the place of any earlier picture. The fitted picture is kept because DoServerPetFuse
// encodes it later, so the player sees what will be sent.
void PagePetFusion::SetPreview(Picture texture) {
    _resizedTexture2D = TextureResizer::FitTexture(std::move(texture), kPictureSide, kPictureSide);
    _previewImageHolder->SetActive(true);
    _previewImage->SetSprite(Sprite::FromPicture(*_resizedTexture2D));
    _previewImage->SetNativeSize();
    CheckButton();
}

// Also withdraws the picture as an input. The fuse button does not follow by itself: callers run
// CheckButton afterwards.
void PagePetFusion::ClearTextures() {
    _resizedTexture2D.reset();
    _previewImage->SetSprite(Ref<Sprite>());
    _previewImageHolder->SetActive(false);
}

Task<> PagePetFusion::SelectPetEssenceClicked() {
    if (_subPageOpened) co_return;
    // The guard lives as long as this coroutine, which waits below until the picker is gone. Until
    // then further clicks end at the test above.
    const ScopeGuard opened = RaiseFlag(_subPageOpened);

    PageResourceSelectionParam picker;
    picker.Title = "MONSTER ESSENCE";
    picker.Info = "Select a monster essence";
    picker.ConfirmCallback = {this, &PagePetFusion::OnEssenceConfirmed};
    for (const auto& essence : ZorvalaResourceManager::Instance().PetEssenceInventory().GetAll()) {
        // Essences that are used up may still be in the inventory, and they are not offered.
        if (essence->Quantity() > 0) picker.Resources.push_back(essence);
    }
    co_await PageManager::WaitUntilPageIsRemoved(
        PageManager::Instance().OpenPage<PageResourceSelection>(std::move(picker), PageLayer::Overlay));
}

void PagePetFusion::OnEssenceConfirmed(const Ref<PageResourceSelection>& picker) {
    const ResourceList& selected = picker->SelectedResources();
    // Confirming with nothing selected takes the earlier choice away. The field has to be set
    // before UpdateCost and CheckButton, which both read it.
    _selectedPetEssence = selected.empty() ? nullptr : selected.front().As<InstancePetEssence>();
    _petEssenceIconView->SetActive(_selectedPetEssence != nullptr);
    if (_selectedPetEssence) _petEssenceIconView->SetUi(_selectedPetEssence);
    UpdateCost();
    CheckButton();
    picker->ClosePage();
}

void PagePetFusion::RemoveEssence() {
    _petEssenceIconView->SetActive(false);
    _selectedPetEssence = nullptr;
}

// Shows the token price against the tokens held: a price of 10 with 25 held reads 10/25, and
// without an essence it reads 0/25. A cost that the body does not list leaves its label unchanged.
void PagePetFusion::UpdateCost() {
    const int64_t tokens = ZorvalaResourceManager::Instance().GetItemQuantity(ItemType::PetFusionToken);
    if (!_selectedPetEssence) {
        _goldCost->SetQuantity("0");
        _petFusionTokenView->SetQuantity(Format("0/{0}", tokens));
        return;
    }

    const ResourceList costs = CostsOf(*_selectedPetEssence);
    if (const auto gold = FindItem(costs, ItemType::Gold)) _goldCost->SetQuantity(PriceText(gold));
    if (const auto token = FindItem(costs, ItemType::PetFusionToken))
        _petFusionTokenView->SetQuantity(Format("{0}/{1}", PriceText(token), tokens));
}

// Has to run after every change to the picture or the essence. It does not look at _isFusing,
// which FuseClicked tests for itself.
void PagePetFusion::CheckButton() {
    _fuseButton->SetDisabled(!_selectedPetEssence || !_resizedTexture2D);
}

void PagePetFusion::ShowResult(bool show) {
    _petViewHolder->SetActive(show);
    _petInfoHolder->SetActive(show);
}

Task<> PagePetFusion::FuseClicked() {
    // The code below and DoServerPetFuse dereference both inputs without another test.
    if (!_resizedTexture2D || !_selectedPetEssence || _isFusing) co_return;
    // Judged before the guards and effects start, so a refused fusion leaves no trace but the
    // dialogue.
    if (const auto shortage = FindShortage(CostsOf(*_selectedPetEssence))) co_return ShowError(*shortage);

    // The guards below end in reverse order when the coroutine does, on failure as on success: the
    // effects stop first, then the input block ends, then the flag falls.
    const ScopeGuard fusing = RaiseFlag(_isFusing);
    const ScopeGuard blocker = BlockInput();
    ShowResult(false);
    _sfxFusing->Play();
    _revealVfx->Play();
    const ScopeGuard effects([this] {
        _sfxFusing->Stop();
        _revealVfx->Stop();
    });
    // Covers the reveal as well as the server call, so the effects run and input stays blocked
    // until the pet is on show.
    co_await DoServerPetFuse();
}

// Needs a picture and an essence, which FuseClicked has made sure of. Failure leaves both in
// place, and the player can try again without choosing anew.
Task<> PagePetFusion::DoServerPetFuse() {
    const int bodyId = _selectedPetEssence->TypeId();
    const std::string picture = Crypto::ToBase64(World::Get<Assets>().Codec().EncodePng(*_resizedTexture2D));
    // The answer's snapshot grants the pet, so what is new has to be judged against this.
    const auto heldBefore = PetFusionInventory::Instance().GetAll();

    // The call carries its own copies of the id and the picture, and depends on nothing that the
    // page may change while it waits.
    const auto fuse = [bodyId, picture](APIManager& api) { return api.FusePetAsync(bodyId, picture); };
    const auto answer = co_await APIManager::Instance().DoServerCall(fuse, "DoServerPetFuse", {.ShowRobot = false});
    // Success alone is not enough: the pet is read from the data, so the value and its data must
    // both be there.
    if (!answer.IsOk() || !answer.Value || !answer.Value->Data) co_return ShowError(answer.Message);

    _generatedPet = MakeRef<InstancePetFusion>(*answer.Value->Data);
    // Pets are told apart by Uid. An answer with the Uid of a pet held before the call counts as
    // not new.
    _generatedPetIsNew =
        std::ranges::none_of(heldBefore, [this](const auto& held) { return held->Uid() == _generatedPet->Uid(); });
    co_await RevealAsync(_generatedPet);
}

// Takes its own reference to the pet, which lasts through the waits below even if _generatedPet is
// emptied meanwhile.
Task<> PagePetFusion::RevealAsync(Ref<InstancePetFusion> pet) {
    _collectButton->SetDisabled(false);
    _collectButtonVfx->Play();
    SetScaleAndBound(_petViewHolder, pet);
    // The holders are still hidden from FuseClicked. Waiting for the sprite here means the flash
    // does not start before the picture is ready.
    co_await _petFusionViewUi->SetSpriteAsync(pet, true);
    _sfxFlash->Play();
    _flashVfx->Play();
    // Gives the flash time to play before the inputs vanish and the result appears.
    co_await DelaySeconds(_revealStopDelay, Lifetime());

    _sfxReveal->Play();
    ClearTextures();
    UpdateCost();
    RemoveEssence();
    _petNameView->SetUi(pet);
    _petBaseStarView->SetStars(pet->BaseStar());
    ShowResult(true);
    // Both inputs are gone by now, so this disables the fuse button until a new picture and
    // essence are chosen.
    CheckButton();
}

Task<> PagePetFusion::CollectClicked() {
    if (!_generatedPet) co_return;
    _collectButton->SetDisabled(true);
    _collectButtonVfx->Stop();

    PageCollectPetParam received;
    // Emptying the field as the pet is handed over makes another click return at the test above,
    // so a pet is collected once.
    received.Pet = MakeRef<InstancePet>(std::exchange(_generatedPet, nullptr));
    received.IsNew = _generatedPetIsNew;
    PageManager::Instance().OpenPage<PageCollectPet>(std::move(received), PageLayer::Overlay);
    // The result stays visible for a moment while the collect page opens over it.
    co_await DelaySeconds(_revealStopDelay, Lifetime());
    ShowResult(false);
}

}  // namespace Zorvala
