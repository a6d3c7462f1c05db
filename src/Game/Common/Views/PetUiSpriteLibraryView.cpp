/*
 * Loads a species' sprite library and plays the frames of one named animation, scaled and shifted
 * by the species' own table values. The library is held in a member until the next animation is
 * set or the component is destroyed. The play flag outlives a single animation and decides whether
 * a newly set one runs on or is stopped.
 */
#include "Game/Common/Views/PetUiSpriteLibraryView.h"

#include "Engine/Assets/SpriteLibrary.h"
#include "Engine/Ui/Image.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/TableAssets.h"
#include "Game/Util/UiSpriteSequenceAnimation.h"
#include "Schema/Tables/DPet.h"

namespace Zorvala {

namespace {

constexpr float kDesignUnitsPerUnit = 100;

}  // namespace

ZORVALA_COMPONENT(PetUiSpriteLibraryView);

Task<> PetUiSpriteLibraryView::SetSpriteAnimation(Ref<InstancePet> pet, std::string animationName) {
    // Comes before the early exit, so that a fused pet also lets go of the former library.
    UnloadSpriteAnimation();
    if (!_spriteAnimation || pet->PetFusion()) return {};

    // An unknown or empty category leaves the list empty, and the image as it was.
    const DPet* row = pet->DPet();
    // The frames are read from the member right after this call, which relies on the callback
    // having filled it by then.
    row->LoadSSpriteLibraryAsync([this](Ref<SpriteLibrary> library) { _loadedSpriteAnimation = std::move(library); });
    const std::vector<Ref<Sprite>> frames =
        _loadedSpriteAnimation ? _loadedSpriteAnimation->Frames(animationName) : std::vector<Ref<Sprite>>();
    _spriteAnimation->SetSprites(frames);
    const Ref<Node>& picture = _spriteAnimation->GetNode();
    if (!frames.empty()) {
        _spriteAnimation->Image->SetSprite(frames.front());
        _spriteAnimation->Image->SetNativeSize();
        picture->SetPivot(frames.front()->Pivot);
    }
    _spriteAnimation->Play(true);
    if (!_playAnimation) _spriteAnimation->Stop(false);

    const float scale = _animationDefaultScale * row->FScale();
    // The offset grows with the scale so that the centre point stays on the node: a centre of 0.5
    // at a scale of 2 moves the picture by -100.
    picture->SetAnchoredPosition({0, -row->FCenterPoint() * kDesignUnitsPerUnit * scale});
    picture->SetScale(scale);
    return {};
}

void PetUiSpriteLibraryView::SetPlayAnimation(bool play) {
    _playAnimation = play;
    if (!_spriteAnimation) return;
    if (play) {
        _spriteAnimation->Play(true);
    } else {
        _spriteAnimation->Stop(false);
    }
}

void PetUiSpriteLibraryView::DeclareFields(Fields& fields) {
    fields.Optional("spriteAnimation", _spriteAnimation);
    fields.Optional("animationDefaultScale", _animationDefaultScale);
    fields.Optional("playAnimation", _playAnimation);
}

}  // namespace Zorvala
