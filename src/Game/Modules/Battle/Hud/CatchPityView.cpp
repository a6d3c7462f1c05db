/*
 * Draws the bonus catch chance against the configured cap and explains it in a dialogue when the
 * info button is clicked.
 */
#include "Game/Modules/Battle/Hud/CatchPityView.h"

#include "Base/Format.h"
#include "Engine/Ui/ProgressBar.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/MainAppDialogues.h"
#include "Game/UiAnimation/BaseAnimation.h"
#include "Schema/GlobalConfig.h"

namespace Zorvala {

ZORVALA_COMPONENT(CatchPityView);

void CatchPityView::SetBar(float percentage) {
    const float cap = GlobalConfig::GetConfig<float>(GlobalConfigType::CatchPityCap);
    // With a cap of 20, a chance of 5 fills a quarter of the bar and reads 5%, while a chance of
    // 25 reads 20%.
    _pityBar->SetValue(InverseLerp(0, cap, percentage));
    _pityBar->SetLabel(Format("{0:R}%", std::min(percentage, cap)));
}

void CatchPityView::ShowCatchInfo() {
    MainAppDialogues::ShowGenericDialogue("INFORMATION", "Additional bonus chance to catch pet",
                                          DialogueOptions{.ShowCloseButton = true});
}

void CatchPityView::DeclareFields(Fields& fields) {
    fields.Required("pityBar", _pityBar);
    fields.Required("infoButton", _infoButton);
    fields.Required("transitable", Transitable);
}

void CatchPityView::Start() {
    // Bound once here, so SetBar can be called repeatedly without adding handlers.
    _infoButton->OnClick(this, &CatchPityView::ShowCatchInfo);
}

}  // namespace Zorvala
