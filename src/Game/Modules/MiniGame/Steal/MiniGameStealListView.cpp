/*
 * Builds a long reel in which most slots are random and the real values sit at fixed steps, then
 * scrolls from one real value to the next. SetData lays out all slots at once; each Spin uses up
 * one entry of _itemIndexes, and Completed tells when none is left.
 */
#include "Game/Modules/MiniGame/Steal/MiniGameStealListView.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Util/ListExtensions.h"

namespace Zorvala {
namespace {

constexpr int kRestingSlot = 1;
constexpr int kSpareSpins = 2;
constexpr float kCentre = 0.5f;

}  // namespace

ZORVALA_COMPONENT(MiniGameStealListItemView);
ZORVALA_COMPONENT(MiniGameStealListView);

void MiniGameStealListItemView::DeclareFields(Fields& fields) {
    VantorScrollListItemView::DeclareFields(fields);
    fields.Required("label", _label);
    fields.Required("bombIcon", _bombIcon);
    fields.Required("goldIcon", _goldIcon);
}

void MiniGameStealListItemView::UpdateViews(int index, const MiniGameStealListItemModel& model) {
    const bool isGold = model.Multiplier > 0;
    _label->SetText(isGold ? Format("{0:N0}", model.Multiplier) : "");
    _goldIcon->SetActive(isGold);
    _bombIcon->SetActive(!isGold);
    VantorScrollListItemView::UpdateViews(index, model);
}

void MiniGameStealListView::DeclareFields(Fields& fields) {
    VantorScrollListView::DeclareFields(fields);
    fields.Required("numberOfItemsPerSpin", NumberOfItemsPerSpin);
}

void MiniGameStealListView::SetData(std::vector<int> values) {
    _rawData = std::move(values);
    GenerateData();

    std::vector<MiniGameStealListItemModel> slots;
    for (const int value : _allData) slots.push_back({value});
    SetData(std::move(slots));
    ScrollTo(kRestingSlot, kCentre, kCentre);
}

void MiniGameStealListView::GenerateData() {
    _currentIndex = 0;
    // With 10 items per spin and 3 values there are 50 slots. The values land on 10, 20 and 30,
    // and the spare slots keep the reel filled past the last stop.
    _allData.resize(NumberOfItemsPerSpin * (_rawData.size() + kSpareSpins));
    for (int& slot : _allData) slot = ListExtensions::RandomElement(_rawData);

    // The reel rests on gold, if there is any.
    std::vector<int> golds = _rawData;
    std::erase(golds, 0);
    _allData[kRestingSlot] = ListExtensions::RandomElement(golds);

    // Has to be empty before the loop, as TotalCount reads its size to place each value.
    _itemIndexes.clear();
    for (const int value : _rawData) {
        _itemIndexes.push_back(NumberOfItemsPerSpin * (TotalCount() + 1));
        _allData[_itemIndexes.back()] = value;
    }
}

int MiniGameStealListView::Spin(float spinDuration) {
    // Throws once every value is used, so callers check Completed first.
    const int slot = _itemIndexes.at(_currentIndex++);
    // The scroll runs on by itself; the value is returned while the reel still moves.
    SmoothScrollTo(slot, spinDuration, kCentre, kCentre).Forget();
    return _allData[slot];
}

}  // namespace Zorvala
