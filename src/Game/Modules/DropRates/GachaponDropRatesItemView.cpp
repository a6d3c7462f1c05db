/*
 * Draws a row that compares a group's current and next share, or the header over such rows,
 * depending on which SetUi is called. Both go through ShowNextColumn, which hides the next side
 * when there is no further level.
 */
#include "Game/Modules/DropRates/GachaponDropRatesItemView.h"

#include "Base/Format.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

namespace Zorvala {
namespace {

// The rate goes straight into the percent format, so it must be a share from 0 to 1 and not
// already multiplied by 100. A missing group gets an empty label, not a zero.
void ShowShare(Image& bar, Text& label, bool hasGroup, float rate, Color color) {
    label.SetText(hasGroup ? Format("{0:P2}", rate) : "");
    bar.SetEnabled(hasGroup);
    bar.SetColor(color);
}

}  // namespace

ZORVALA_COMPONENT(GachaponDropRatesItemView);

void GachaponDropRatesItemView::DeclareFields(Fields& fields) {
    fields.Required("arrow", _arrow);
    fields.Required("arrowIcon", _arrowIcon);
    fields.Required("currentBar", _currentBar);
    fields.Required("nextBar", _nextBar);
    fields.Required("currentRateLabel", _currentRateLabel);
    fields.Required("nextRateLabel", _nextRateLabel);
}

void GachaponDropRatesItemView::SetUi(const GachaponDropRatesItemViewModel& model) {
    ShowNextColumn(model.HasNextLevel);
    ShowShare(*_nextBar, *_nextRateLabel, model.HasNextGroup, model.NextRate, model.BarColor);
    ShowShare(*_currentBar, *_currentRateLabel, model.HasCurrentGroup, model.CurrentRate, model.BarColor);
    // The icon needs a share on both sides; a group that first appears at the next level shows
    // only its next bar.
    _arrowIcon->SetActive(model.HasCurrentGroup && model.HasNextGroup);
}

// At level 4 with a next level the labels read Current (Lv. 4) and Next (Lv. 5). Without one the
// first reads Max Level (Lv. 4) and the second is not written.
void GachaponDropRatesItemView::SetUi(bool hasNextLevel, int currentLevel) {
    ShowNextColumn(hasNextLevel);
    _currentRateLabel->SetText(Format(hasNextLevel ? "Current (Lv. {0})" : "Max Level (Lv. {0})", currentLevel));
    if (hasNextLevel) _nextRateLabel->SetText(Format("Next (Lv. {0})", currentLevel + 1));
}

void GachaponDropRatesItemView::ShowNextColumn(bool show) {
    _arrow->SetActive(show);
    _nextBar->SetActive(show);
}

}  // namespace Zorvala
