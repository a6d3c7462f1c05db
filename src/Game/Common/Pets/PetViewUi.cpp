/*
 * Shows a pet by copying what an unseen battle rig displays into interface images: one image for a
 * plain pet, several layers for a fused one. SetPet gives the pet to the rig, chooses which kind
 * of picture is visible, fills the info panel and scales the picture. The floor markers come
 * later, in SetFloor, because they are measured from a sprite that exists only once the rig has
 * loaded. The animation methods talk to the rig alone, and Mirror carries the result over on every
 * LateUpdate.
 */
#include "Game/Common/Pets/PetViewUi.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Core/World.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ProgressBar.h"
#include "Game/Common/Pets/PetFusionViewUi.h"
#include "Game/Common/Pets/PetInfoView.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/Greyscale.h"
#include "Game/Common/Views/PetBaseStarView.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstancePetFusion.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/TableAssets.h"
#include "Game/Modules/Battle/Scene/BattlePetView.h"
#include "Schema/Tables/DPet.h"
#include "Schema/Tables/DPetFusionBase.h"

namespace Zorvala {

namespace {

// Just above zero, so that the hit test can tell fully clear pixels from barely visible ones.
constexpr float kTouchableAlpha = 0.001f;
/// How far below the pet's pivot the floor markers lie, in the sprite's own units.
constexpr float kFloorDepth = 20;

}  // namespace

ZORVALA_COMPONENT(PetViewUi);

void PetViewUi::DeclareFields(Fields& fields) {
    fields.Required("battlePetView", _battlePetView);
    fields.Required("petImage", _petImage);
    fields.Required("petFusionView", _petFusionView);
    fields.Optional("petInfoView", _petInfoView);
    fields.Optional("button", _button);
    fields.Optional("scalePet", _scalePet);
    fields.Optional("nativeSize", _nativeSize);
    fields.Optional("scalePositionOffsetY", _scalePositionOffsetY);
    fields.Optional("floorVerticalOffsetMultiplier", _floorVerticalOffsetMultiplier);
    fields.Optional("floorMarker", _floorMarker);
    fields.Optional("floorMarker2", _floorMarker2);
    fields.Optional("levelUpVfx", _levelUpVfx);
    fields.Optional("levelUpSfx", _levelUpSfx);
    // SetAlbumBaseStarHolderScale reads this node's scale without a check, so it has to fall back
    // on something that exists.
    if (!fields.Optional("albumPositionTransform", AlbumPositionTransform)) AlbumPositionTransform = GetNode();
}

void PetViewUi::OnDestroy() {
    // A SetFloor that still waits for the rig is cancelled here, before the nodes it would move
    // are gone.
    _simpleToken.CancelToken();
    _simpleToken.Dispose();
    // The voice goes with the view, as its cry's wait does.
    if (Audio* audio = World::Find<Audio>()) audio->Stop(_voice);
}

void PetViewUi::OnCreate() {
    for (const Ref<Image>& picture : Pictures()) picture->AlphaHitThreshold = kTouchableAlpha;
}

std::vector<Ref<Image>> PetViewUi::Pictures() const {
    const auto layers = _petFusionView->Images();
    std::vector<Ref<Image>> pictures(layers.begin(), layers.end());
    pictures.push_back(_petImage);
    return pictures;
}

void PetViewUi::SetPet(int petId) {
    SetPet(InstanceResourceFactory::CreatePet(petId, 1, 1));
}

void PetViewUi::SetPet(Ref<InstancePet> pet, Callback<> callback) {
    // A pet that carries a fusion is shown as that fusion. Pet then keeps its former value, which
    // is why PlayPetSfx also asks for _isFusionPet.
    if (pet->PetFusion()) return SetPet(pet->PetFusion(), std::move(callback));

    Pet = pet;
    // The rig has to have the new pet before ShowKind, which mirrors at once and would otherwise
    // copy the former pet.
    _battlePetView->SetPet(pet);
    ShowKind(false);
    FillPanelAsync(std::move(callback)).Forget();
    SetScaleAndBound(pet->DPet()->FScale(), pet->DPet()->FFloorVerticalOffset());
    SetFloor(_simpleToken.ResetToken()).Forget();
}

void PetViewUi::SetPet(Ref<InstancePetFusion> pet, Callback<> callback) {
    PetFusion = pet;
    _battlePetView->SetPet(pet);
    ShowKind(true);
    if (_petInfoView) _petInfoView->SetUi(pet).Forget();
    callback();
    SetScaleAndBound(pet->DPetFusionBase()->FScale(), pet->DPetFusionBase()->FFloorVerticalOffset());
    SetFloor(_simpleToken.ResetToken()).Forget();
}

void PetViewUi::UnsetPet() {
    Pet = nullptr;
    _battlePetView->ClearSpriteLibrary();
    ShowKind(false);
}

bool PetViewUi::Loaded() const {
    return _battlePetView->Loaded;
}

// Mirrors straight away instead of leaving it to the next LateUpdate. For a fused pet the plain
// image is emptied here, because Mirror writes only to the picture of the current kind and would
// leave the old sprite standing.
void PetViewUi::ShowKind(bool isFusionPet) {
    _isFusionPet = isFusionPet;
    _petFusionView->SetActive(isFusionPet);
    if (isFusionPet) PetFusionViewUi::SetSprite(_petImage, nullptr, false);
    Mirror();
}

void PetViewUi::Mirror() {
    if (_isFusionPet) {
        _petFusionView->SetSprite(_battlePetView->FusionView());
    } else {
        PetFusionViewUi::SetSprite(_petImage, _battlePetView->SpriteRenderer()->Sprite(), _nativeSize);
    }
}

Task<> PetViewUi::FillPanelAsync(Callback<> callback) {
    if (_petInfoView) co_await _petInfoView->SetUi(Pet);
    callback();
}

// Without _scalePet the node keeps its present scale, and the position is worked out from that.
// With a scale of 1.2, a position offset of 50, a multiplier of 1 and a floor offset of 10, y
// becomes 0.2 * 50 + 10 = 20. At scale 1 only the floor part remains.
void PetViewUi::SetScaleAndBound(float speciesScale, float floorOffset) {
    const Ref<Node>& node = _petImage->GetNode();
    const float scale = _scalePet ? speciesScale : node->Scale().X;
    node->SetLocalPosition({0, (scale - 1) * _scalePositionOffsetY + _floorVerticalOffsetMultiplier * floorOffset, 0});
    node->SetScale(scale);
}

Task<> PetViewUi::SetFloor(CancelToken token) {
    // The first marker decides for both: a layout with only the second gets no placement.
    if (!_floorMarker) co_return;
    co_await WaitUntil([this] { return Loaded(); }, token);

    // The rig may have finished loading since the last LateUpdate, so its sprite is copied now,
    // before it is measured.
    Mirror();
    const Ref<Image> picture = _isFusionPet ? _petFusionView->PetBodyImage() : _petImage;
    if (!picture->Sprite()) co_return;
    // Turns sprite units into the picture's units. A picture 300 wide that shows a sprite 100 wide
    // is drawn at three times its size, so the markers lie at -20 * 300 / 100 = -60.
    const Vec3 floor{0, -kFloorDepth * picture->GetNode()->Size().X / picture->Sprite()->Size.X, 0};
    _floorMarker->SetLocalPosition(floor);
    if (_floorMarker2) _floorMarker2->SetLocalPosition(floor);
}

void PetViewUi::ReleasePose() {
    _battlePetView->SetCatch(false);
    _battlePetView->SetGetHitStatic(false);
    // The rig's defeated look is never mirrored, so its tweens need not run.
    _battlePetView->Reset();
}

void PetViewUi::PlayAnimIdle() {
    ReleasePose();
    _battlePetView->DoIdle();
}

void PetViewUi::PlayAnimSleep() {
    ReleasePose();
    _battlePetView->DoSleep();
}

void PetViewUi::PlayAnimEmote() {
    ReleasePose();
    _battlePetView->DoEmote();
}

void PetViewUi::PlayAnimDead() {
    // The dead look is the rig's catch pose. It is held until idle, sleep or emote clears it
    // through ReleasePose.
    _battlePetView->SetCatch(true);
}

void PetViewUi::PlayAnimGetHit() {
    _battlePetView->DoGetHit();
}

void PetViewUi::SetGetHitStatic() {
    _battlePetView->SetGetHitStatic(true);
}

void PetViewUi::PlayLevelUp() {
    if (_levelUpVfx) _levelUpVfx->Play();
    if (_levelUpSfx) _levelUpSfx->Play();
    _battlePetView->DoEmote();
}

Task<> PetViewUi::PlayPetSfx() {
    if (!Pet || _isFusionPet) co_return;
    Ref<SoundClip> clip;
    // The load delivers its clip into this coroutine's local, which stays alive because the load
    // is awaited below.
    const auto take = [&clip](Ref<SoundClip> loaded) { clip = std::move(loaded); };
    if (std::optional<Task<>> load = Pet->DPet()->LoadSAudioAsync(take)) co_await *load;
    if (!clip) co_return;
    // The view has one voice: a cry cuts the one before short, and each call waits for whichever cry the voice has.
    Audio& audio = World::Get<Audio>();
    audio.Stop(_voice);
    _voice = audio.Play(clip, AudioChannel::Sfx);
    // The view's end also ends the wait, as OnDestroy has stopped the voice by then.
    co_await WaitWhile([this] { return !IsDestroyed() && World::Get<Audio>().IsPlaying(_voice); });
}

void PetViewUi::SetDesaturated(bool desaturated) {
    // Both kinds of picture are changed, not just the visible one, so the look survives a later
    // switch between plain and fused.
    for (const Ref<Image>& picture : Pictures()) SetGreyscale(picture, desaturated);
    if (_petInfoView) _petInfoView->SetDesaturated(desaturated);
}

void PetViewUi::Reset() {
    for (const Ref<Image>& picture : Pictures()) picture->Material() = {};
}

void PetViewUi::SetAlbumBaseStarHolderScale(float uiScale) {
    if (!_petInfoView) return;
    const Vec3 albumScale = AlbumPositionTransform->Scale();
    // Divides the album's scale out again: under an album scale of 2, a wanted scale of 1 becomes
    // 0.5 here. No axis of the album's scale may be zero.
    const Vec3 scale{uiScale / albumScale.X, uiScale / albumScale.Y, uiScale / albumScale.Z};
    if (const auto& stars = _petInfoView->BaseStarView()) stars->GetNode()->SetScale(scale);
    if (const auto& bar = _petInfoView->StarBar()) bar->GetNode()->SetScale(scale);
}

}  // namespace Zorvala
