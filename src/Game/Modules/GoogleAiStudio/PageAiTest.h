#pragma once

#include <array>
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

    Ref<ZorvalaButton> CloseButton;
    /// The base species 1 to 4.
    Ref<ZorvalaButton> SlimeButton, DragonButton, FoxButton, TigerButton;
    /// Hidden until a pet is shown.
    Ref<ZorvalaButton> FightButton;
    Ref<ZorvalaButton> CaptureImageButton, LibraryButton;
    Ref<Image> PreviewImage;
    Ref<ZorvalaButton> FuseButton;
    /// One of each for an entry of the answer; the first label also shows how the fusion goes.
    std::vector<Ref<Text>> Labels, Reasons;
    Ref<Node> PetViewHolder;
    Ref<Zorvala::PetViewUi> PetViewUi;
    int PetBase = 1;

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

    std::array<Ref<ZorvalaButton>, 4> SpeciesButtons() const {
        return {SlimeButton, DragonButton, FoxButton, TigerButton};
    }

    Ref<Node> _dropHint;
    std::optional<Picture> _picture;
    std::optional<Picture> _resizedPicture;
    Ref<InstancePetFusion> _generatedPet;
};

}  // namespace Zorvala
