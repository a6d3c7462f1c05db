/*
 * Holds the state of one fusion at a time. A picture and an essence are the inputs, and a pet
 * waiting to be collected is the outcome. The private methods share these fields, and the two
 * flags guard the steps that wait.
 */
#pragma once

#include "Engine/Render/Picture.h"
#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class FeedbackPlayer;
class Image;
class InstancePetEssence;
class InstancePetFusion;
class PageResourceSelection;
class ParticleEmitter;
class PetBaseStarView;
class PetFusionViewUi;
class PetNameView;
class ZorvalaButton;
class ZorvalaResourceIconView;

/// Turns an essence and a picture, dropped on the window, into a fused pet.
class PagePetFusion : public ZorvalaPage<> {
public:
    void SetPreview(Picture texture);

    void TransitInStarted() override;

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFileDropped(const std::string& path);
    Task<> SelectPetEssenceClicked();
    void OnEssenceConfirmed(const Ref<PageResourceSelection>& picker);
    void UpdateCost();
    void CheckButton();
    void RemoveEssence();
    void ClearTextures();
    void ShowResult(bool show);
    Task<> FuseClicked();
    Task<> DoServerPetFuse();
    Task<> RevealAsync(Ref<InstancePetFusion> pet);
    Task<> CollectClicked();

    Ref<ZorvalaButton> _closeButton, _selectPetEssenceButton, _libraryButton, _fuseButton, _collectButton;
    Ref<ZorvalaResourceIconView> _petEssenceIconView, _goldCost, _petFusionTokenView;
    Ref<Node> _previewImageHolder, _petViewHolder, _petInfoHolder;
    Ref<Image> _previewImage;
    Ref<PetFusionViewUi> _petFusionViewUi;
    Ref<PetNameView> _petNameView;
    Ref<PetBaseStarView> _petBaseStarView;
    Ref<ParticleEmitter> _revealVfx, _flashVfx, _collectButtonVfx;
    Ref<FeedbackPlayer> _sfxFusing, _sfxFlash, _sfxReveal;
    // Seconds, set by the layout. Used twice: between flash and result, and between collecting and
    // hiding the result.
    float _revealStopDelay = 0;

    bool _subPageOpened = false;
    // Up from the passed cost check to the end of the reveal or the failure. File drops and fuse
    // clicks are ignored meanwhile.
    bool _isFusing = false;
    // Empty until a picture is set, and again after a reveal.
    std::optional<Picture> _resizedTexture2D;
    // Null while nothing is chosen; the price shown depends on it.
    Ref<InstancePetEssence> _selectedPetEssence;
    /// Waits to be collected.
    Ref<InstancePetFusion> _generatedPet;
    // Written together with _generatedPet and meaningful only for that pet.
    bool _generatedPetIsNew = false;
};

}  // namespace Zorvala
