/*
 * Shows the skill passed in as the page's data. The close button is wired and the view filled
 * before the base class begins the way in.
 */
#include "Game/Common/Pets/PageSkillDetail.h"

#include "Game/Common/Pets/SkillInfoView.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageSkillDetail);

void PageSkillDetail::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("skillInfoView", _skillInfoView);
}

void PageSkillDetail::TransitInStarted() {
    _closeButton->OnClick(this, &PageSkillDetail::ClosePage);
    _skillInfoView->SetUi(Data().Data);
    ZorvalaPage::TransitInStarted();
}

}  // namespace Zorvala
