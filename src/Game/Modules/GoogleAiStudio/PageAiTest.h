#pragma once

#include <optional>

#include "Engine/Render/Picture.h"
#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class InstancePetFusion;
class PetViewUi;
struct OptionReasonPair;
struct PetFusionData;

/// A test screen that fuses a pet from a picture, and tells why each keyword was chosen. The picture comes from a file
/// dropped on the window; this platform has no camera or photo library behind the two picture buttons.
class PageAiTest : public ZorvalaPage<> {
public:
    /// Chooses the base species, from 1.
    void Select(int index);
    /// Asks the generative service, and assembles the pet here.
    Task<> FuseClicked();
    /// Has the game server fuse the pet, at its usual cost.
    Task<> DoServerPetFuse();
    const Ref<InstancePetFusion>& GeneratedPet() const { return _generatedPet; }
    void FromCapture();
    void FromLibrary();
    void ClearLabels();
    void ClearTextures();

    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    using Route = Task<> (PageAiTest::*)(Picture picture);

    void OnFileDropped(const std::string& path);
    void SetPreview(Picture picture);
    Task<> FuseAsync(Route route);
    Task<> FuseOnClientAsync(Picture picture);
    Task<> FuseOnServerAsync(Picture picture);
    Task<> ShowPetAsync(PetFusionData data);
    void ShowOptions(const std::vector<OptionReasonPair>& options);
    void ShowStatus(const std::string& status);
    void FightClicked();

    Ref<ZorvalaButton> _closeButton;
    std::vector<Ref<ZorvalaButton>> _speciesButtons;
    Ref<ZorvalaButton> _fuseButton;
    Ref<ZorvalaButton> _fightButton;
    Ref<ZorvalaButton> _captureImageButton;
    Ref<ZorvalaButton> _libraryButton;
    Ref<Image> _previewImage;
    Ref<Node> _dropHint;
    std::vector<Ref<Text>> _labels;
    std::vector<Ref<Text>> _reasons;
    Ref<Node> _petViewHolder;
    Ref<PetViewUi> _petViewUi;
    std::optional<Picture> _picture;
    std::optional<Picture> _resizedPicture;
    int _petBase = 1;
    Ref<InstancePetFusion> _generatedPet;
};

}  // namespace Zorvala
