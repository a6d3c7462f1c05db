#pragma once

#include "Game/Common/Lists/VantorScrollListItemView.h"
#include "Game/Common/Lists/VantorScrollListView.h"

namespace Zorvala {

class Text;

struct MiniGameStealListItemModel {
    /// 0 or less is a bomb.
    int Multiplier = 0;
};

/// One slot of the reel: an amount of gold, or a bomb.
class MiniGameStealListItemView : public VantorScrollListItemView<MiniGameStealListItemModel> {
public:
    void UpdateViews(int index, const MiniGameStealListItemModel& model) override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<Text> _label;
    Ref<Node> _bombIcon, _goldIcon;
};

/// The reel of the steal game: the real values at even distances, with random ones between them.
class MiniGameStealListView : public VantorScrollListView<MiniGameStealListItemModel, MiniGameStealListItemView> {
public:
    using VantorScrollListView::SetData;
    /// The values of the pulls, in order; at least one.
    void SetData(std::vector<int> values);
    /// Starts towards the next value, and gives it.
    int Spin(float spinDuration);

    int CurrentCount() const { return _currentIndex; }
    int TotalCount() const { return static_cast<int>(_itemIndexes.size()); }
    bool Completed() const { return CurrentCount() >= TotalCount(); }

    void DeclareFields(Fields& fields) override;

    int NumberOfItemsPerSpin = 1;

private:
    void GenerateData();

    std::vector<int> _rawData;
    /// The value of every slot, and the slots of the real ones.
    std::vector<int> _allData, _itemIndexes;
    int _currentIndex = 0;
};

}  // namespace Zorvala
