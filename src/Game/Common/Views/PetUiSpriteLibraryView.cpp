#include "Game/Common/Views/PetUiSpriteLibraryView.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Assets/SpriteLibrary.h"
#include "Engine/Ui/Image.h"
#include "Game/Data/InstancePet.h"
#include "Game/Util/UiSpriteSequenceAnimation.h"
#include "Schema/Tables/DPet.h"

namespace Zorvala {

namespace {

constexpr float kDesignUnitsPerUnit = 100;

}  // namespace

ZORVALA_COMPONENT(PetUiSpriteLibraryView);

Task<> PetUiSpriteLibraryView::SetSpriteAnimation(Ref<InstancePet> pet, std::string animationName) {
    UnloadSpriteAnimation();
    if (!_spriteAnimation || pet->PetFusion()) return {};

    const DPet* row = pet->DPet();
    _library = World::Get<Assets>().LoadLibrary(row->GetSSpriteLibraryAssetAddress());
    if (!_library || _library->Frames(animationName).empty()) return {};

    const auto& frames = _library->Frames(animationName);
    _spriteAnimation->SetSprites(frames);
    _spriteAnimation->Image->SetSprite(frames.front());
    _spriteAnimation->Image->SetNativeSize();
    SetPlayAnimation(_playAnimation);

    const float scale = _animationDefaultScale * row->FScale();
    const Ref<Node>& picture = _spriteAnimation->GetNode();
    picture->SetPivot(frames.front()->Pivot);
    picture->SetAnchoredPosition({0, -row->FCenterPoint() * kDesignUnitsPerUnit * scale});
    picture->SetScale(scale);
    return {};
}

void PetUiSpriteLibraryView::SetPlayAnimation(bool play) {
    _playAnimation = play;
    if (!_spriteAnimation) return;
    _spriteAnimation->Play(true);
    if (!play) _spriteAnimation->Stop(false);
}

void PetUiSpriteLibraryView::DeclareFields(Fields& fields) {
    fields.Optional("spriteAnimation", _spriteAnimation);
    fields.Optional("animationDefaultScale", _animationDefaultScale);
    fields.Optional("playAnimation", _playAnimation);
}

}  // namespace Zorvala
