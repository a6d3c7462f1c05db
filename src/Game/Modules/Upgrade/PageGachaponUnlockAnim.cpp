/*
 * Loads two machine scenes and the new machine's images one after another, then opens the scene
 * cover and lets the page's own transition travel between them. The order matters because the
 * loading is awaited: the cover opens only once the last image is in. The reveal then runs on its
 * own and closes the page when it ends.
 */
#include "Game/Modules/Upgrade/PageGachaponUnlockAnim.h"

#include "Engine/Particles/ParticleEmitter.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceGachapon.h"
#include "Game/Modules/Gachapon/GachaponEnvironment.h"
#include "Game/Modules/Gachapon/GachaponEnvironmentLoader.h"
#include "Game/Modules/MainMenu/TransitionView.h"
#include "Schema/Tables/DGachapon.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageGachaponUnlockAnim);

void PageGachaponUnlockAnim::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("currentLevel", _currentLevel);
    fields.Required("newLevel", _newLevel);
    fields.Required("leftLine", _leftLine);
    fields.Required("rightLine", _rightLine);
    fields.Required("newStaticImage", _newStaticImage);
    fields.Required("newTitleImage1", _newTitleImage1);
    fields.Required("newTitleImage2", _newTitleImage2);
    fields.Required("currentTitleImage", _currentTitleImage);
    fields.Required("petInitialOffset", _petInitialOffset);
    fields.Required("vfx", _vfx);
}

Task<> PageGachaponUnlockAnim::TransitInAsync() {
    const auto machine = MakeRef<InstanceGachapon>(Data().Data, 1);
    const auto previous = MakeRef<InstanceGachapon>(machine->DGachapon()->IUnlockGachaponIdRequirement(), 1);
    // A requirement that leads to no table row means there is no machine to travel from, so the
    // old scene and its title are left out.
    if (previous->DGachapon()) co_await ShowPreviousAsync(previous);
    co_await ShowNewAsync(machine);
    if (previous->DGachapon())
        co_await _currentTitleImage->SetAddressableImage(previous->DGachapon()->GetSTitleAssetAddress());
    co_await MainCanvas()->SceneTransitionView->TransitOutAsync();
    for (const Ref<ParticleEmitter>& vfx : _vfx) vfx->Play();
    // This is not awaited, so the page manager sees the transition in as finished while the reveal
    // still plays.
    RevealAsync().Forget();
}

Task<> PageGachaponUnlockAnim::ShowPreviousAsync(Ref<InstanceGachapon> machine) {
    // The parity of the earlier machine's id picks the line: id 4 shows the left one, id 5 the
    // right one.
    const bool isEven = machine->GachaponId() % 2 == 0;
    _leftLine->SetActive(isEven);
    _rightLine->SetActive(!isEven);
    co_await _currentLevel->LoadGachaponMachine(machine);
    if (const auto environment = _currentLevel->LoadedEnvironment()) environment->PlayEmote();
}

Task<> PageGachaponUnlockAnim::ShowNewAsync(Ref<InstanceGachapon> machine) {
    const DGachapon* row = machine->DGachapon();
    co_await _newLevel->LoadGachaponMachine(machine);
    if (const auto environment = _newLevel->LoadedEnvironment()) environment->SetPetHidden(_petInitialOffset);
    co_await _newStaticImage->SetAddressableImage(row->GetSStaticImageAssetAddress());
    co_await _newTitleImage1->SetAddressableImage(row->GetSTitleAssetAddress());
    co_await _newTitleImage2->SetAddressableImage(row->GetSTitleAssetAddress());
}

Task<> PageGachaponUnlockAnim::RevealAsync() {
    // The guard closes the page even when the transition throws. The check is for a page destroyed
    // in the meantime.
    const ScopeGuard close([this] {
        if (!IsDestroyed()) ClosePage();
    });
    // The call names the base class, since a plain one would reach the override above and load
    // everything again.
    co_await ZorvalaPage::TransitInAsync();
}

}  // namespace Zorvala
