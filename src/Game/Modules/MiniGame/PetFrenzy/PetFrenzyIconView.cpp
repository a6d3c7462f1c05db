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
    fields.Required("chainHolder", _chainHolder);
    fields.Required("chainLabel", _chainLabel);
    fields.Required("chainVfx", _chainVfx);
    fields.Optional("chainSfx", _chainSfx);
}

void PetFrenzyIconView::SetUi() {
    const int chains = RequiredClicked - CurrentClicked;
    _chainHolder->SetActive(chains > 0);
    _chainLabel->SetText(std::to_string(chains));
}

void PetFrenzyIconView::PlayChainVfx() {
    if (_chainSfx) _chainSfx->Play();
    _chainVfx->Play();
}

void PetFrenzyIconView::Rotate() {
    GetNode()->SetRotation(GetNode()->Rotation() + Rotation);
}

}  // namespace Zorvala
