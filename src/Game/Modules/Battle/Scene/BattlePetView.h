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
class Image;
class InstancePet;
class InstancePetFusion;
class SpriteAnimator;

/// One pet in a scene, a species or a fused one: its place, its poses, and the looks of its status effects.
class BattlePetView : public Component {
public:
    /// Also returns to the neutral look.
    void SetPet(const Ref<Zorvala::BattlePet>& battlePet);
    /// None leaves the view as it is.
    void SetPet(const Ref<InstancePet>& pet);
    void SetPet(const Ref<InstancePetFusion>& petFusion);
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
    /// Starts the defeated look, whatever the flag.
    void SetCatch(bool catchMode);

    void ShowStatusVfx(StatusEffectType type);
    void HideStatusVfx(StatusEffectType type);
    void ClearAllStatusVfx();
    void SetFrozen();
    void UnsetFrozen();
    void SetPoison();
    void UnsetPoison();

    void Reset();
    /// The look lasts until the next Reset.
    void SetDead(float duration);
    void PixelateOut(float duration);

    const Ref<Image>& ShadowProjector() const { return _shadowProjector; }
    const Ref<Zorvala::FeedbackPlayer>& FeedbackPlayer() const { return _feedbackPlayer; }
    const Ref<Node>& TopBound() const { return _topBound; }
    const Ref<Node>& Center() const { return _center; }
    const Ref<Image>& SpriteRenderer() const { return _spriteRenderer; }
    const Ref<BattlePetFusionView>& FusionView() const { return _fusionView; }

    void DeclareFields(Fields& fields) override;

    Ref<Zorvala::BattlePet> BattlePet;
    bool Loaded = false;
    /// How far the pictures are washed with the overlay colour: 0.8 while poisoned.
    float Overlay = 0;

private:
    void OnDestroy() override { Unload(); }

    template <class Row>
    void Place(const Row& row);
    void ShowRig(bool isFused);
    std::vector<Ref<Image>> Pictures() const;
    void SetLook(float Material::* effect, float value);
    Tween TweenLook(float Material::* effect, float from, float to, float duration, Ease ease);
    void SetOverlay(float blend);
    Ref<BattlePetVfx> VfxOf(StatusEffectType type) const;

    Ref<Node> _holder;
    Ref<SpriteAnimator> _animator;
    Ref<Image> _spriteRenderer;
    Ref<Zorvala::FeedbackPlayer> _feedbackPlayer;
    Ref<BattlePetFusionView> _fusionView;
    Ref<Node> _topBound;
    Ref<Node> _center;
    Ref<AnimationShaker> _shaker;
    Ref<Image> _shadowProjector;
    /// One for each status effect, by its value, none included.
    std::vector<Ref<BattlePetVfx>> _statusVfx;
    Tween _matPixelateSizeTween, _matGreyScaleBlendTween, _matGlitchSizeTween, _matHologramBlendTween;
};

}  // namespace Zorvala
