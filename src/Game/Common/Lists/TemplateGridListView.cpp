/*
 * Fills a grid with named icons from two parallel lists in its layout. Start builds one model for
 * each name and hands them to the grid, and the item view then shows each model's icon and label.
 */
#include "Game/Common/Lists/TemplateGridListView.h"

#include "Engine/Ui/Text.h"
#include "Game/MainAppLog.h"

namespace Zorvala {

ZORVALA_COMPONENT(TemplateGridListItemView);
ZORVALA_COMPONENT(TemplateGridListView);

void TemplateGridListItemView::UpdateViews(int index, const ImageModel<std::string>& data) {
    ImageScrollListItemView::UpdateViews(index, data);
    // An empty cell clears the label, or a reused view would keep its former name.
    _label->SetText(data ? data->Data : "");
}

void TemplateGridListItemView::DeclareFields(Fields& fields) {
    ImageScrollListItemView::DeclareFields(fields);
    fields.Required("label", _label);
}

std::vector<ImageModel<std::string>> TemplateGridListView::GetModels() const {
    std::vector<ImageModel<std::string>> models;
    for (size_t i = 0; i < TemplateNames.size(); ++i) {
        // Name and icon are paired by index. With a single name no index equals 1, so nothing is
        // selected.
        models.push_back(MakeRef<ImageScrollListModel<std::string>>(TemplateNames[i], TemplateIcons.at(i), i == 1));
    }
    return models;
}

void TemplateGridListView::DeclareFields(Fields& fields) {
    VantorGridListView::DeclareFields(fields);
    fields.Optional("templateNames", TemplateNames);
    fields.Optional("templateIcons", TemplateIcons);
    // The check has to follow both reads, whose sizes it compares. Spare icons are accepted: with
    // three icons and two names, the third is not used.
    if (TemplateIcons.size() < TemplateNames.size()) fields.Fail("needs an icon for each of its names");
}

void TemplateGridListView::Start() {
    VantorGridListView::Start();
    SetData(GetModels());
}

void TemplateGridListView::OnIconClicked(const Ref<TemplateGridListItemView>& view) {
    MainAppLog::Log("Template Grid List View", "OnIconClicked empty");
    VantorGridListView::OnIconClicked(view);
}

}  // namespace Zorvala
