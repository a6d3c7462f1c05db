/*
 * Lists the raids that RaidManager holds and opens the detail page of the one that is clicked. The
 * rows, the token counts and the day are filled when the page starts to come in.
 */
#include "Game/Modules/Raid/PageRaidSelection.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Data/InstanceRaid.h"
#include "Game/Modules/Raid/PageRaidDetail.h"
#include "Game/Modules/Raid/RaidListView.h"
#include "Game/Modules/Raid/RaidManager.h"
#include "Game/Modules/Raid/RaidTokensView.h"
#include "Game/Server/DateTimeManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageRaidSelection);

void PageRaidSelection::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("dayLabel", _dayLabel);
    fields.Required("resetLabel", _resetLabel);
    fields.Required("tokens", _tokens);
    fields.Required("raidListView", _raidListView);
}

void PageRaidSelection::TransitInStarted() {
    _closeButton->OnClick(this, &PageRaidSelection::ClosePage);
    _raidListView->IconClickedEvt.Add(this, &PageRaidSelection::RowClicked);

    std::vector<ImageModel<Ref<InstanceRaid>>> rows;
    // Closed raids are listed too, each row carrying whether its raid was open when the page was
    // filled. The flag is a snapshot, so it changes only when the rows are built again.
    for (const auto& raid : RaidManager::Instance().GetAll())
        rows.push_back(MakeRef<ImageScrollListModel<Ref<InstanceRaid>>>(raid, raid->IsOpen()));
    _raidListView->SetData(std::move(rows));
    _tokens->Refresh();

    // The weekday comes from the server's time and not from the device's clock.
    _dayLabel->SetText(
        Format("Current day: {0}", ToString(DateTimeManager::Instance().GetServerTimestamp().DayOfWeek())));
    _resetLabel->SetText("Day reset in xxxx");
    ZorvalaPage::TransitInStarted();
}

void PageRaidSelection::RowClicked(const Ref<RaidListItemView>& row) {
    // A row can be without a model, and a click on it does nothing. A closed raid still opens, as
    // its premium entry may be available.
    if (row->Model) PageRaidDetail::Open(row->Model->Data);
}

}  // namespace Zorvala
