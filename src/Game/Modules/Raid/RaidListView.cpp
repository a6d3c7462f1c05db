/*
 * Fills the rows of the raid list: RaidListItemView decides whether a row has anything to show,
 * and its RaidInfoView writes the raid's details into whichever parts the layout has.
 */
#include "Game/Modules/Raid/RaidListView.h"

#include "Base/Text.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Data/InstanceMonster.h"
#include "Game/Data/InstanceRaid.h"
#include "Platform/System/System.h"
#include "Schema/Tables/DRaid.h"

namespace Zorvala {

namespace {

// Turns the raid's day numbers into names by using each as an index into the system's abbreviated
// names. Days named Mon and Wed give "Mon, Wed" after the heading, in red if the raid is closed
// today.
std::string OpenDays(const InstanceRaid& raid) {
    const System::DayNames& dayNames = World::Get<System>().AbbreviatedDayNames();
    std::vector<std::string> names;
    for (const int day : raid.DRaid()->SDays()) names.push_back(dayNames.at(day));
    const std::string days = Join(names, ", ");
    // The parentheses are needed because + binds tighter than ?:, and they keep the final full
    // stop outside the colour tag.
    return "Opened on: \n" + (raid.IsOpen() ? days : "<color=red>" + days + "</color>") + ".";
}

}  // namespace

ZORVALA_COMPONENT(RaidInfoView);
ZORVALA_COMPONENT(RaidListItemView);
ZORVALA_COMPONENT(RaidListView);

void RaidInfoView::DeclareFields(Fields& fields) {
    fields.Optional("nameLabel", _nameLabel);
    fields.Optional("daysLabel", _daysLabel);
    fields.Optional("iconView", _iconView);
    fields.Optional("costView", _costView);
}

void RaidInfoView::SetUi(const Ref<InstanceRaid>& raid) {
    if (_nameLabel) _nameLabel->SetText(raid->DRaid()->SRaidName());
    if (_daysLabel) _daysLabel->SetText(OpenDays(*raid));
    if (_iconView) _iconView->SetUi(Ref<InstanceResource>(raid->Monster()));
    if (_costView) _costView->SetUi(raid->Cost());
}

void RaidListItemView::DeclareFields(Fields& fields) {
    ImageScrollListItemView::DeclareFields(fields);
    fields.Required("raidInfoView", _raidInfoView);
}

void RaidListItemView::UpdateViews(int index, const ImageModel<Ref<InstanceRaid>>& model) {
    if (Icon) Icon->SetEnabled(static_cast<bool>(model));
    _raidInfoView->SetActive(static_cast<bool>(model));
    // SetUi dereferences the raid, so a row without a model only hides its details. Their old
    // content stays in place until the next model overwrites it.
    if (model) _raidInfoView->SetUi(model->Data);
    ImageScrollListItemView::UpdateViews(index, model);
}

}  // namespace Zorvala
