#pragma once

#include "Game/Common/Lists/VantorScrollListView.h"

namespace Zorvala {

class DailyDungeonInfoView;
class InstanceDungeon;

/// One dungeon of the list.
class DungeonListItemView : public VantorScrollListItemView<Ref<InstanceDungeon>> {
public:
    using VantorScrollListItemView::UpdateViews;
    void UpdateViews(int index, const Ref<InstanceDungeon>& dungeon) override;

    void DeclareFields(Fields& fields) override;

private:
    Ref<DailyDungeonInfoView> _infoView;
};

/// A list of daily dungeons.
class DungeonListView : public VantorScrollListView<Ref<InstanceDungeon>, DungeonListItemView> {};

}  // namespace Zorvala
