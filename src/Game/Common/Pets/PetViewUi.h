#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Runtime/Util/SimpleToken.h"

namespace Zorvala {

enum class SoundId : int64_t;
class BattlePetView;
class FeedbackPlayer;
class Image;
class InstancePet;
class InstancePetFusion;
class ParticleEmitter;
class PetFusionViewUi;
class PetInfoView;
class ZorvalaButton;

/// A living pet in the interface. It mirrors an unseen rig into an image, which takes part in layouts and touches.
class PetViewUi : public Component {
public:
    /// The callback runs once the info panel, if there is one, has been filled.
    void SetPet(Ref<InstancePet> pet, Callback<> callback = {});
    void SetPet(Ref<InstancePetFusion> pet, Callback<> callback = {});
    void SetPet(int petId);
    void UnsetPet();
    bool Loaded() const;

    /// These three also end the dead and the held hit pose.
    void PlayAnimIdle();
    void PlayAnimSleep();
    void PlayAnimEmote();
    void PlayAnimDead();
    void PlayAnimGetHit();
    void SetGetHitStatic();
    void PlayLevelUp();
    /// Ends with the pet's cry. A fused pet has none.
    Task<> PlayPetSfx();

    void SetDesaturated(bool desaturated);
    /// Takes every effect off the picture.
    void Reset();
    /// Keeps the panel's stars at that scale, however large the album shows the pet.
    void SetAlbumBaseStarHolderScale(float uiScale);

    const Ref<Image>& PetImage() const { return _petImage; }
    const Ref<Zorvala::PetInfoView>& PetInfoView() const { return _petInfoView; }
    const Ref<ZorvalaButton>& Button() const { return _button; }
    const Ref<Zorvala::BattlePetView>& BattlePetView() const { return _battlePetView; }

    void DeclareFields(Fields& fields) override;

    Ref<InstancePet> Pet;
    Ref<InstancePetFusion> PetFusion;
    /// The pet's place on an album; the view's own node unless the layout names another.
    Weak<Node> AlbumPositionTransform;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override { Mirror(); }
    void Mirror();
    void ShowKind(bool isFusionPet);
    Task<> FillPanelAsync(Callback<> callback);
    void SetScaleAndBound(float speciesScale, float floorOffset);
    Task<> SetFloor(CancelToken token);
    void ReleasePose();
    /// The pet's own image and the layers of a fused one.
    std::vector<Ref<Image>> Pictures() const;

    Ref<Zorvala::BattlePetView> _battlePetView;
    Ref<Image> _petImage;
    Ref<Zorvala::PetInfoView> _petInfoView;
    Ref<ZorvalaButton> _button;
    Ref<PetFusionViewUi> _petFusionView;
    bool _scalePet = false;
    bool _nativeSize = false;
    float _scalePositionOffsetY = 0;
    float _floorVerticalOffsetMultiplier = 0;
    Ref<Node> _floorMarker, _floorMarker2;
    Ref<ParticleEmitter> _levelUpVfx;
    Ref<FeedbackPlayer> _levelUpSfx;

    bool _isFusionPet = false;
    SimpleToken _simpleToken;
    /// The view's own voice, which its cries share.
    SoundId _voice{};
};

}  // namespace Zorvala
