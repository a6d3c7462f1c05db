/*
 * Draws one ball from public state that other code sets: no method here changes a tap count or a
 * flag, so SetUi has to be called again after RequiredClicked or CurrentClicked changes.
 */
#include "Game/Modules/MiniGame/PetFrenzy/PetFrenzyIconView.h"

#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/ZorvalaButton.h"

namespace Zorvala {

ZORVALA_COMPONENT(PetFrenzyIconView);

void PetFrenzyIconView::DeclareFields(Fields& fields) {
    fields.Required("button", Button);
    fields.Required("ballImage", BallImage);
    fields.Required("chainHolder", ChainHolder);
    fields.Required("chainLabel", ChainLabel);
    fields.Required("chainVfx", ChainVfx);
    fields.Optional("chainSFX", ChainSFX);
}

void PetFrenzyIconView::SetUi() {
    // With 3 taps required and 1 made, the label reads 2; at 0 the holder hides.
    const int chains = RequiredClicked - CurrentClicked;
    ChainHolder->SetActive(chains > 0);
    ChainLabel->SetText(std::to_string(chains));
}

void PetFrenzyIconView::PlayChainVfx() {
    if (ChainSFX) ChainSFX->Play();
    ChainVfx->Play();
}

void PetFrenzyIconView::Rotate() {
    GetNode()->SetRotation(GetNode()->Rotation() + Rotation);
}

}  // namespace Zorvala
