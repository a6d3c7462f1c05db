/*
 * Builds the list of point rules by cloning a template, and plays the popup in and out. Init adds
 * clones and does not remove earlier ones, so it belongs to the setup of the popup, while Open and
 * Close can be repeated.
 */
#include "Game/Modules/SeasonEvent/PageEventPointInfo.h"

#include "Engine/Layout/Layouts.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Data/InstanceEvent.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/UiAnimation/BaseAnimation.h"
#include "Schema/Tables/DEventPoints.h"

namespace Zorvala {

namespace {

// Any other pull type gives an empty text; its rule still appears, with the icon alone.
std::string RuleText(const DEventPoints& row) {
    switch (row.IGachaPullType()) {
        case GachaPullType::Monster:
            return "Roll a pet";
        case GachaPullType::Resource:
            return "Roll a resource";
        case GachaPullType::MiniGame:
            return "Roll a " + EnumName(row.IMiniGameType());
        default:
            return "";
    }
}

}  // namespace

ZORVALA_COMPONENT(PageEventPointInfo);

void PageEventPointInfo::DeclareFields(Fields& fields) {
    fields.Required("baseAnimation", _baseAnimation);
    fields.Required("closeButton", _closeButton);
    fields.Required("infoObj", _infoObj);
}

void PageEventPointInfo::Init(const InstanceEvent& event) {
    _closeButton->OnClickAsync(this, &PageEventPointInfo::Close);
    for (const DEventPoints* row : event.EventPoints()) {
        const ResourceList points = InstanceResourceFactory::ParseResources(row->RRewards());
        // The list ends at the first row that gives no points; rows after it are not shown.
        if (points.empty()) break;

        const Ref<Node> rule = Clone(_infoObj, _infoObj->Parent());
        // The template is hidden and its clone starts out the same way.
        rule->SetActive(true);
        rule->Find("rule")->GetComponent<Text>()->SetText(RuleText(*row));
        rule->GetComponentInChildren<ZorvalaResourceIconView>(true)->SetUi(points.front());
    }
}

Task<> PageEventPointInfo::Open() {
    // Must come before the animation, which would otherwise play on a hidden popup.
    SetActive(true);
    return _baseAnimation->TransitInAsync();
}

Task<> PageEventPointInfo::Close() {
    co_await _baseAnimation->TransitOutAsync();
    // Waits for the animation to end, or the popup would vanish at once instead of moving out.
    SetActive(false);
}

}  // namespace Zorvala
