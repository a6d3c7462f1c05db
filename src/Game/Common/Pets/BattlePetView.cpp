/*
 * Runs the rig of one pet, which is either a plain sprite fed by the animator's library or a
 * fusion view made of layers. The SetPet overloads pick the rig, load it and place it by its table
 * row. Every material effect goes through SetLook, which stores a value in _petMaterial and has
 * ApplyLooks push the result to both rigs. Tweens take the same path, so frost, poison, defeat and
 * pixelation share one state that Reset clears as a whole.
 */
#include "Game/Common/Pets/BattlePetView.h"

#include "Engine/Animation/SpriteAnimator.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/CosmeticRandom.h"
#include "Engine/Core/World.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Ui/SpriteRenderer.h"
#include "Game/Common/Pets/BattlePetFusionView.h"
#include "Game/Common/Pets/BattlePetVfx.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstancePetFusion.h"
#include "Game/Modules/Battle/Rules/BattlePet.h"
#include "Game/UiAnimation/AnimationShaker.h"
#include "Schema/Tables/DPet.h"
#include "Schema/Tables/DPetFusionBase.h"

namespace Zorvala {

namespace {

constexpr float kRisePerScale = 0.2f;
constexpr float kSink = 0.05f;

constexpr float kDefeatSeconds = 1;
constexpr float kDefeatHologram = 0.3f;
constexpr float kDefeatGlitch = 6;
constexpr int kGlitchPatterns = 5;
constexpr float kCoarsestPixelation = 50;

// SetFrozen writes this value and ApplyLooks divides by it, so a frozen pet has a frost of exactly
// 1.
constexpr float kFrozenGlow = 10;
constexpr float kFrostWhiteness = 0.35f;
constexpr Color kFrostTint{0.55f, 0.85f, 1, 1};
constexpr float kPoisonOverlay = 0.8f;
constexpr Color kPoisonTint{0.7f, 0.42f, 1, 1};

void SetLocalY(const Ref<Node>& node, float y) {
    node->SetLocalPosition({node->LocalPosition().X, y, node->LocalPosition().Z});
}

}  // namespace

ZORVALA_COMPONENT(BattlePetView);

void BattlePetView::DeclareFields(Fields& fields) {
    fields.Required("holder", _holder);
    fields.Required("fusionPetHolder", _fusionPetHolder);
    fields.Required("animator", _animator);
    fields.Required("spriteRenderer", _spriteRenderer);
    fields.Required("fusionView", _fusionView);
    fields.Required("topBound", _topBound);
    fields.Required("center", _center);
    fields.Optional("feedbackPlayer", _feedbackPlayer);
    fields.Optional("shaker", _shaker);
    fields.Optional("shadowProjector", _shadowProjector);
    fields.Optional("statusVfx", _statusVfx);
}

// Works for both row types because they offer accessors of the same names; a new kind of row needs
// the same ones.
template <class Row>
void BattlePetView::Place(const Row& row) {
    SetScaleAndBound(row.FScale(), row.FTopBound(), row.FCenterPoint(), row.FFloorVerticalOffset());
    const Vec3 shadow = row.V3ShadowSize();
    SetShadow(shadow.X, shadow.Y, shadow.Z);
}

void BattlePetView::SetPet(Ref<Zorvala::BattlePet> battlePet) {
    // Must come before the assignment below, since Unload clears BattlePet.
    Unload();
    BattlePet = battlePet;
    SetPet(battlePet->InstancePet());
    Reset();
    // A fighter that takes a beaten one's place must not inherit its pose.
    _animator->SetBool("Catch", false);
    SetGetHitStatic(false);
}

void BattlePetView::SetPet(Ref<InstancePet> pet) {
    if (!pet) return;
    // A fused pet goes to the other overload before anything here has changed.
    if (pet->PetFusion()) return SetPet(pet->PetFusion());

    ShowRig(false);
    _pet = std::move(pet);
    _animator->SetLibrary(World::Get<Assets>().LoadLibrary(_pet->DPet()->GetSSpriteLibraryAssetAddress()));
    Loaded = true;
    Place(*_pet->DPet());
}

void BattlePetView::SetPet(Ref<InstancePetFusion> petFusion) {
    if (!petFusion) return;

    ShowRig(true);
    _petFusion = std::move(petFusion);
    // Nobody waits for this task, so the pet is placed while its layers still load. Loaded tells
    // when they are in.
    LoadFusionAsync().Forget();
    Place(*_petFusion->DPetFusionBase());
}

void BattlePetView::ShowRig(bool isFused) {
    _fusionView->SetActive(isFused);
    _spriteRenderer->SetActive(!isFused);
    if (_shadowProjector) _shadowProjector->SetActive(true);
}

Task<> BattlePetView::LoadFusionAsync() {
    Loaded = false;
    co_await _fusionView->SetPetAsync(_petFusion->PetFusionData());
    Loaded = true;
}

void BattlePetView::Unload() {
    if (!_pet) return;
    ClearSpriteLibrary();
    BattlePet = nullptr;
    _pet = nullptr;
}

void BattlePetView::ClearSpriteLibrary() {
    _animator->SetLibrary(nullptr);
}

void BattlePetView::SetScaleAndBound(float scale, float topBound, float centerPoint, float yPositionOffset) {
    // Raises larger pets: a scale of 1 puts the holder at -0.05, and a scale of 2 at 0.2 - 0.05 =
    // 0.15.
    _holder->SetLocalPosition({0, (scale - 1) * kRisePerScale - kSink, 0});
    _holder->SetScale(scale);
    _topBound->SetLocalPosition({0, topBound, 0});
    _center->SetLocalPosition({0, centerPoint, 0});
    // Both rigs get the offset, whichever of them is showing.
    SetLocalY(_animator->GetNode(), yPositionOffset);
    SetLocalY(_fusionPetHolder, yPositionOffset);
}

void BattlePetView::SetShadow(float width, float height, float zPositionOffset) {
    if (!_shadowProjector) return;
    _shadowProjector->SetSize({width, height});
    const Vec3 position = _shadowProjector->LocalPosition();
    _shadowProjector->SetLocalPosition({position.X, position.Y, zPositionOffset});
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
    for (const Ref<BattlePetVfx>& vfx : _statusVfx) {
        // Does not stop at the first match, so several effects may share a type.
        if (vfx->Type == type) vfx->ActivateVfx();
    }
}

void BattlePetView::HideStatusVfx(StatusEffectType type) {
    for (const Ref<BattlePetVfx>& vfx : _statusVfx) {
        if (vfx->Type == type) vfx->DeactivateVfx();
    }
}

void BattlePetView::ClearAllStatusVfx() {
    for (const Ref<BattlePetVfx>& vfx : _statusVfx) vfx->DeactivateVfx();
}

void BattlePetView::SetFrozen() {
    // The frozen pose uses the same flag as SetCatch, so the later call decides the pose.
    _animator->SetBool("Catch", true);
    SetLook(&Material::Glow, kFrozenGlow);
}

void BattlePetView::UnsetFrozen() {
    _animator->SetBool("Catch", false);
    SetLook(&Material::Glow, 0);
}

void BattlePetView::SetPoison() {
    SetLook(&Material::OverlayBlend, kPoisonOverlay);
}

void BattlePetView::UnsetPoison() {
    SetLook(&Material::OverlayBlend, 0);
}

void BattlePetView::Reset() {
    // The tweens go first, or a running one would write its value into the cleared material at its
    // next step.
    for (const Tween& tween : {_matPixelateSizeTween, _matGreyScaleBlendTween, _matGlitchSizeTween, _matHologramBlendTween}) tween.Kill();
    _petMaterial = {};
    ApplyLooks();
}

void BattlePetView::SetDead(float duration) {
    // Clears frost, poison and the tweens of an earlier defeat, so the fades start from a plain
    // look and do not run twice. Without a pet, this is all that happens.
    Reset();
    if (!_pet && !_petFusion) return;

    _matGreyScaleBlendTween = TweenLook(&Material::GreyscaleBlend, 0, 1, duration, Ease::InOutCubic);
    _matHologramBlendTween = TweenLook(&Material::HologramBlend, 0, kDefeatHologram, duration, Ease::InOutCubic);
    // Ignores the tweened number. The tween only serves as a clock, and each step picks another
    // glitch size at random.
    const auto tear = [this](float) {
        SetLook(&Material::GlitchSize, static_cast<float>(World::Get<CosmeticRandom>().Range(0, kGlitchPatterns)));
    };
    // The duration is the length of one loop here; the tearing goes on until Reset kills it.
    _matGlitchSizeTween = Tween::Number(this, 0, 1, duration, tear).Loops(Tween::kForever);
    SetLook(&Material::GlitchAmount, kDefeatGlitch);
    SetLook(&Material::FlickerAlpha, 0);
}

void BattlePetView::PixelateOut(float duration) {
    // Stops only an earlier pixelation, so this effect can run on top of the others, defeat
    // included.
    _matPixelateSizeTween.Kill();
    SetLook(&Material::PixelateSize, Material::kUnpixelated);
    _matPixelateSizeTween = TweenLook(&Material::PixelateSize, Material::kUnpixelated, kCoarsestPixelation, duration, Ease::InOutQuint);
}

// The pointer to member lets one function, and one tween helper, serve every float property of the
// material.
void BattlePetView::SetLook(float Material::* property, float value) {
    _petMaterial.*property = value;
    ApplyLooks();
}

// Returns the handle for the caller to store, since Reset can only kill the tweens it finds in the
// fields.
Tween BattlePetView::TweenLook(float Material::* property, float from, float to, float duration, Ease ease) {
    return Tween::Number(this, from, to, duration, [this, property](float value) { SetLook(property, value); }, ease);
}

void BattlePetView::ApplyLooks() {
    // On a pet the glow is frost and the overlay is poison, where other graphics would only turn white.
    const float frost = _petMaterial.Glow / kFrozenGlow;
    // Poison is mixed in first and frost over it. Poison alone goes 0.8 of the way to its tint,
    // while a frost of 1 gives the pure frost tint and covers the poison.
    const Color tint = Lerp(Lerp(Color(), kPoisonTint, _petMaterial.OverlayBlend), kFrostTint, frost);
    // Works on a copy, because _petMaterial must keep the true glow and overlay for the next call
    // to compute from.
    Material material = _petMaterial;
    material.Glow = 0;
    // Full frost whitens by 0.35. Poison alone gives 0 here, as it shows through the tint.
    material.OverlayBlend = frost * kFrostWhiteness;

    const auto apply = [&](const Ref<Zorvala::SpriteRenderer>& renderer) {
        renderer->Material() = material;
        renderer->SetColor(tint);
    };
    apply(_spriteRenderer);
    // The hidden rig gets the look too, so a switch between rigs shows the current state.
    std::ranges::for_each(_fusionView->Renderers(), apply);
}

}  // namespace Zorvala
