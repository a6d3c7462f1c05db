/*
 * Plays a named animation from a pet's sprite library on an interface image. SetSpriteAnimation
 * loads the library, gives its frames to the player, then places and scales the node by the
 * species' data. SetPlayAnimation acts on the player at once and also stores the choice for the
 * next animation.
 */
#include "Game/Common/Pets/PetUiSpriteLibraryView.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/World.h"
#include "Engine/Ui/Image.h"
#include "Game/Data/InstancePet.h"
#include "Game/Util/UiSpriteSequenceAnimation.h"
#include "Schema/Tables/DPet.h"

namespace Zorvala {

namespace {

constexpr float kDesignUnitsPerSceneUnit = 100;

}  // namespace

ZORVALA_COMPONENT(PetUiSpriteLibraryView);

void PetUiSpriteLibraryView::DeclareFields(Fields& fields) {
    fields.Required("spriteAnimation", _spriteAnimation);
    fields.Optional("animationDefaultScale", _animationDefaultScale);
    fields.Optional("playAnimation", _playAnimation);
}

Task<> PetUiSpriteLibraryView::SetSpriteAnimation(const Ref<InstancePet>& pet, const std::string& animationName) {
    const DPet* species = pet->DPet();
    _library = World::Get<Assets>().LoadLibrary(species->GetSSpriteLibraryAssetAddress());
    // Without a library the player gets an empty list, and the node keeps its old pivot.
    const auto frames = _library ? _library->Frames(animationName) : std::vector<Ref<Sprite>>();
    _spriteAnimation->SetSprites(frames);
    _spriteAnimation->Play(true);
    if (!_playAnimation) _spriteAnimation->Stop(false);

    const Ref<Node>& node = _spriteAnimation->GetNode();
    const float scale = _animationDefaultScale * species->FScale();
    if (!frames.empty()) node->SetPivot(frames.front()->Pivot);
    // The offset is scaled like the node itself: a centre point of 0.5 at scale 2 moves the node
    // down by 0.5 * 100 * 2 = 100.
    node->SetAnchoredPosition({0, -species->FCenterPoint() * kDesignUnitsPerSceneUnit * scale});
    node->SetScale(scale);
    return {};
}

void PetUiSpriteLibraryView::SetPlayAnimation(bool play) {
    _playAnimation = play;
    if (play) {
        _spriteAnimation->Play(true);
    } else {
        _spriteAnimation->Stop(false);
    }
}

}  // namespace Zorvala
