/*
 * Draws one battle pet through two rigs, of which one is shown at a time: a sprite animator for a
 * plain species and a fusion view for a fused pet. SetPet picks the rig, requests its pictures and
 * places it by its table row. Poses go to the sprite animator as triggers and flags, while looks
 * such as frozen, poisoned and defeated are written to the pictures of both rigs. Reset is the
 * common way back to the neutral look, and SetDead begins with it.
 */
#include "Game/Modules/Battle/Scene/BattlePetView.h"

#include "Engine/Animation/SpriteAnimator.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/SpriteLibrary.h"
#include "Engine/Core/CosmeticRandom.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Ui/Image.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstancePetFusion.h"
#include "Game/Data/TableAssets.h"
#include "Game/Modules/Battle/Rules/BattlePet.h"
#include "Game/Modules/Battle/Scene/BattlePetFusionView.h"
#include "Game/Modules/Battle/Scene/BattlePetVfx.h"
#include "Game/UiAnimation/AnimationShaker.h"
#include "Schema/Tables/DPet.h"
#include "Schema/Tables/DPetFusionBase.h"

namespace Zorvala {

namespace {

constexpr float kLiftPerScale = 0.2f;
constexpr float kSink = 0.05f;

constexpr float kDefeatSeconds = 1;
constexpr float kDefeatedHologram = 0.3f;
constexpr float kDefeatedGlitch = 6;
constexpr int kGlitchPatterns = 5;
constexpr float kDissolvedPixels = 50;
constexpr float kFrozenGlow = 10;
// The overlay washes the pictures with the overlay colour by a share; the drawing has no overlay colour, so the view
// tints them.
constexpr float kPoisonOverlay = 0.8f;
constexpr Color kOverlayColor = Color::Rgb(0xC981FF);

}  // namespace

ZORVALA_COMPONENT(BattlePetView);

// Serves DPet and DPetFusionBase rows alike; a row type needs only these getters.
template <class Row>
void BattlePetView::Place(const Row& row) {
    SetScaleAndBound(row.FScale(), row.FTopBound(), row.FCenterPoint(), row.FFloorVerticalOffset());
    SetShadow(row.V3ShadowSize().X, row.V3ShadowSize().Y, row.V3ShadowSize().Z);
}

void BattlePetView::SetPet(const Ref<Zorvala::BattlePet>& battlePet) {
    Unload();
    BattlePet = battlePet;
    SetPet(battlePet->InstancePet());
    // Without this, a defeated or poisoned look from the previous pet would stay on the new one.
    Reset();
}

void BattlePetView::SetPet(const Ref<InstancePet>& pet) {
    if (!pet) return;
    // A fused pet goes wholly to the other overload, so the species library is not loaded for it.
    if (pet->PetFusion()) return SetPet(pet->PetFusion());

    ShowRig(false);
    _animator->SetLibrary(nullptr);
    pet->DPet()->LoadSSpriteLibraryAsync(
        [this](Ref<SpriteLibrary> library) { _animator->SetLibrary(std::move(library)); });
    Place(*pet->DPet());
    // Says that the pet is placed, not that its library has arrived.
    Loaded = true;
}

void BattlePetView::SetPet(const Ref<InstancePetFusion>& petFusion) {
    if (!petFusion) return;

    ShowRig(true);
    _fusionView->SetPetAsync(petFusion->PetFusionData()).Forget();
    Place(*petFusion->DPetFusionBase());
    Loaded = true;
}

void BattlePetView::Unload() {
    ClearSpriteLibrary();
    BattlePet = nullptr;
}

void BattlePetView::ClearSpriteLibrary() {
    _animator->SetLibrary(nullptr);
}

void BattlePetView::SetScaleAndBound(float scale, float topBound, float centerPoint, float yPositionOffset) {
    // The lift grows with the scale: scale 1 gives a y of -0.05, and scale 2 gives 0.2 - 0.05 =
    // 0.15.
    _holder->SetLocalPosition({0, (scale - 1) * kLiftPerScale - kSink});
    _holder->SetScale(scale);
    _topBound->SetLocalPosition({0, topBound});
    _center->SetLocalPosition({0, centerPoint});
    for (const Ref<Node>& rig : {_animator->GetNode(), _fusionView->GetNode()}) {
        rig->SetLocalPosition({rig->LocalPosition().X, yPositionOffset, rig->LocalPosition().Z});
    }
}

void BattlePetView::SetShadow(float width, float height, float zPositionOffset) {
    if (!_shadowProjector) return;
    const Ref<Node>& shadow = _shadowProjector->GetNode();
    shadow->SetSize({width, height});
    shadow->SetLocalPosition({shadow->LocalPosition().XY(), zPositionOffset});
}

void BattlePetView::DoAttack() {
    _animator->SetTrigger("Attack");
}

void BattlePetView::DoIdle() {
    _animator->SetTrigger("Idle");
}

void BattlePetView::DoSleep() {
    _animator->SetTrigger("Sleep");
}

void BattlePetView::DoEmote() {
    _animator->SetTrigger("Emote");
}

void BattlePetView::DoGetHit() {
    _animator->SetTrigger("GetHit");
    Shake();
}

void BattlePetView::Shake() {
    if (_shaker) _shaker->Shake();
}

void BattlePetView::SetGetHitStatic(bool getHit) {
    _animator->SetBool("GetHitStatic", getHit);
}

void BattlePetView::SetCatch(bool catchMode) {
    _animator->SetBool("Catch", catchMode);
    SetDead(kDefeatSeconds);
}

void BattlePetView::ShowStatusVfx(StatusEffectType type) {
    if (const auto vfx = VfxOf(type)) vfx->ActivateVfx();
}

void BattlePetView::HideStatusVfx(StatusEffectType type) {
    if (const auto vfx = VfxOf(type)) vfx->DeactivateVfx();
}

void BattlePetView::ClearAllStatusVfx() {
    for (const auto& vfx : _statusVfx) vfx->DeactivateVfx();
}

void BattlePetView::SetFrozen() {
    _animator->SetBool("Catch", true);
    // Glow lives in the material and the poison tint in the picture's colour, so the two can be on
    // together and end separately.
    SetLook(&Material::Glow, kFrozenGlow);
}

void BattlePetView::UnsetFrozen() {
    _animator->SetBool("Catch", false);
    SetLook(&Material::Glow, 0);
}

void BattlePetView::SetPoison() {
    SetOverlay(kPoisonOverlay);
}

void BattlePetView::UnsetPoison() {
    SetOverlay(0);
}

// Touches tweens, materials and tint only; status effect objects and animator flags keep their
// state.
void BattlePetView::Reset() {
    // Tweens go first, since one still running would write its value into the fresh materials.
    // KillAll finds them by the owner that TweenLook and SetDead pass to Tween::Number.
    Tween::KillAll(this);
    for (const Ref<Image>& picture : Pictures()) picture->Material() = {};
    SetOverlay(0);
}

void BattlePetView::SetDead(float duration) {
    // Has to come before the rest, as it would wipe the values set below.
    Reset();
    _matGreyScaleBlendTween = TweenLook(&Material::GreyscaleBlend, 0, 1, duration, Ease::InOutCubic);
    _matHologramBlendTween = TweenLook(&Material::HologramBlend, 0, kDefeatedHologram, duration, Ease::InOutCubic);
    // The tween's own value is ignored: it serves as a clock that picks a random pattern at each
    // update, and it loops until Reset kills it.
    _matGlitchSizeTween = Tween::Number(this, 0, 1, duration, [this](float) {
        SetLook(&Material::GlitchSize, static_cast<float>(World::Get<CosmeticRandom>().Range(0, kGlitchPatterns)));
    });
    _matGlitchSizeTween.Loops(Tween::kForever);
    SetLook(&Material::GlitchAmount, kDefeatedGlitch);
    SetLook(&Material::FlickerAlpha, 0);
}

// Runs on top of the current look, as it does not call Reset. A later SetDead cuts it short, so
// SetDead goes first when both are wanted.
void BattlePetView::PixelateOut(float duration) {
    _matPixelateSizeTween.Kill();
    _matPixelateSizeTween =
        TweenLook(&Material::PixelateSize, Material::kUnpixelated, kDissolvedPixels, duration, Ease::InOutQuint);
}

void BattlePetView::DeclareFields(Fields& fields) {
    fields.Required("holder", _holder);
    fields.Required("animator", _animator);
    fields.Required("spriteRenderer", _spriteRenderer);
    fields.Required("feedbackPlayer", _feedbackPlayer);
    fields.Required("fusionView", _fusionView);
    fields.Required("topBound", _topBound);
    fields.Required("center", _center);
    fields.Optional("shaker", _shaker);
    fields.Optional("shadowProjector", _shadowProjector);
    fields.Optional("statusVfx", _statusVfx);
}

void BattlePetView::ShowRig(bool isFused) {
    _fusionView->SetActive(isFused);
    _spriteRenderer->SetActive(!isFused);
}

// Lists the pictures of both rigs, the hidden one included, and is built anew at each call so that
// it follows the fusion view's current layers.
std::vector<Ref<Image>> BattlePetView::Pictures() const {
    std::vector<Ref<Image>> pictures{_spriteRenderer};
    for (const Ref<Image>& layer : _fusionView->Renderers()) pictures.push_back(layer);
    return pictures;
}

void BattlePetView::SetLook(float Material::* effect, float value) {
    for (const Ref<Image>& picture : Pictures()) picture->Material().*effect = value;
}

Tween BattlePetView::TweenLook(float Material::* effect, float from, float to, float duration, Ease ease) {
    return Tween::Number(this, from, to, duration, [this, effect](float value) { SetLook(effect, value); }, ease);
}

void BattlePetView::SetOverlay(float blend) {
    Overlay = blend;
    // Blend 0 gives the default colour and 1 the full overlay colour; poison goes 0.8 of the way.
    const Color color = Lerp(Color{}, kOverlayColor, blend);
    for (const Ref<Image>& picture : Pictures()) picture->SetColor(color);
}

Ref<BattlePetVfx> BattlePetView::VfxOf(StatusEffectType type) const {
    const int index = static_cast<int>(type);
    // A value of -1, or one past the end, gives null, which ShowStatusVfx and HideStatusVfx take
    // as nothing to do. The list is an optional field, so it may be empty.
    return index >= 0 && index < std::ssize(_statusVfx) ? _statusVfx[index] : nullptr;
}

}  // namespace Zorvala
