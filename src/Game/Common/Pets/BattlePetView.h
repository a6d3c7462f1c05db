#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Schema/Enums.h"

namespace Zorvala {

class AnimationShaker;
class BattlePet;
class BattlePetFusionView;
class BattlePetVfx;
class FeedbackPlayer;
class InstancePet;
class InstancePetFusion;
class SpriteAnimator;
class SpriteRenderer;

/// One living pet in a scene, standing on the node. Under a canvas it runs unseen, for a PetViewUi to mirror.
class BattlePetView : public Component {
public:
    /// Also takes the last pet's looks off.
    void SetPet(Ref<Zorvala::BattlePet> battlePet);
    /// None changes nothing.
    void SetPet(Ref<InstancePet> pet);
    void SetPet(Ref<InstancePetFusion> petFusion);
    void Unload();
    void ClearSpriteLibrary();

    void SetScaleAndBound(float scale, float topBound, float centerPoint, float yPositionOffset);
    void SetShadow(float width, float height, float zPositionOffset);

    void DoAttack();
    void DoIdle();
    void DoSleep();
    void DoEmote();
    void DoGetHit();
    void Shake();
    void SetGetHitStatic(bool getHit);
    /// Holds or releases the beaten pose; either way the defeated look begins.
    void SetCatch(bool catchMode);

    void ShowStatusVfx(StatusEffectType type);
    void HideStatusVfx(StatusEffectType type);
    void ClearAllStatusVfx();
    void SetFrozen();
    void UnsetFrozen();
    void SetPoison();
    void UnsetPoison();

    /// Takes every look off.
    void Reset();
    /// Fades to a grey, flickering hologram, and stays so until the next reset.
    void SetDead(float duration);
    void PixelateOut(float duration);
    const Material& PetMaterial() const { return _petMaterial; }

    const Ref<Node>& ShadowProjector() const { return _shadowProjector; }
    const Ref<Zorvala::FeedbackPlayer>& FeedbackPlayer() const { return _feedbackPlayer; }
    const Ref<Node>& TopBound() const { return _topBound; }
    const Ref<Node>& Center() const { return _center; }
    const Ref<Zorvala::SpriteRenderer>& SpriteRenderer() const { return _spriteRenderer; }
    const Ref<BattlePetFusionView>& FusionView() const { return _fusionView; }
    const Ref<SpriteAnimator>& Animator() const { return _animator; }

    void DeclareFields(Fields& fields) override;

    Ref<Zorvala::BattlePet> BattlePet;
    bool Loaded = false;

private:
    void OnDestroy() override { Unload(); }
    void ShowRig(bool isFused);
    /// By the row of a species or of a fusion base.
    template <class Row>
    void Place(const Row& row);
    Task<> LoadFusionAsync();
    void SetLook(float Material::* property, float value);
    Tween TweenLook(float Material::* property, float from, float to, float duration, Ease ease);
    void ApplyLooks();

    Ref<Node> _holder, _fusionPetHolder, _topBound, _center, _shadowProjector;
    Ref<SpriteAnimator> _animator;
    Ref<Zorvala::SpriteRenderer> _spriteRenderer;
    Ref<Zorvala::FeedbackPlayer> _feedbackPlayer;
    Ref<BattlePetFusionView> _fusionView;
    Ref<AnimationShaker> _shaker;
    std::vector<Ref<BattlePetVfx>> _statusVfx;

    Material _petMaterial;
    Ref<InstancePet> _pet;
    Ref<InstancePetFusion> _petFusion;
    Tween _matPixelateSizeTween, _matGreyScaleBlendTween, _matGlitchSizeTween, _matHologramBlendTween;
};

}  // namespace Zorvala
