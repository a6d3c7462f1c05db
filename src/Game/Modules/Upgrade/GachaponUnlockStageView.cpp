/*
 * Waits for the base animation's start delay, then has the loaded environment bring its pets in
 * with the timing and easing set in the fields.
 */
#include "Game/Modules/Upgrade/GachaponUnlockStageView.h"

#include "Game/Modules/Gachapon/GachaponEnvironment.h"
#include "Game/Modules/Gachapon/GachaponEnvironmentLoader.h"

namespace Zorvala {

ZORVALA_COMPONENT(GachaponUnlockStageView);

void GachaponUnlockStageView::DeclareFields(Fields& fields) {
    BaseAnimation::DeclareFields(fields);
    fields.Required("environmentLoader", _environmentLoader);
    fields.Required("petFadeDuration", _petFadeDuration);
    fields.Required("petFadeInterval", _petFadeInterval);
    fields.Required("petMoveEase", _petMoveEase);
    fields.Required("petFadeEase", _petFadeEase);
}

Task<> GachaponUnlockStageView::TransitInAsync() {
    co_await DoInStartDelayAsync();
    // Looked up after the delay, so an environment that finished loading meanwhile is still used.
    // With none loaded, the transit ends without any movement.
    if (const auto environment = _environmentLoader->LoadedEnvironment()) {
        environment->AnimationPetIn(_petFadeDuration, _petFadeInterval, _petMoveEase, _petFadeEase);
    }
}

}  // namespace Zorvala
