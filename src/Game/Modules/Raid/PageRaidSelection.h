#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class RaidListItemView;
class RaidListView;
class RaidTokensView;
class Text;

/// The raids, with today's day and the tokens held.
class PageRaidSelection : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void RowClicked(const Ref<RaidListItemView>& row);

    Ref<ZorvalaButton> _closeButton;
    Ref<Text> _dayLabel, _resetLabel;
    Ref<RaidTokensView> _tokens;
    Ref<RaidListView> _raidListView;
};

}  // namespace Zorvala
