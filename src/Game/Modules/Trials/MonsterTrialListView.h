#pragma once

#include "Game/Common/Lists/VantorScrollListView.h"

namespace Zorvala {

class InstanceMonsterTrial;
class PetBaseStarView;
class Text;
class VantorImage;

/// One opponent of the trials, and how many of its missions are done.
class MonsterTrialListItemView : public VantorScrollListItemView<Ref<InstanceMonsterTrial>> {
public:
    using VantorScrollListItemView::UpdateViews;
    void UpdateViews(int index, const Ref<InstanceMonsterTrial>& trial) override;

    void DeclareFields(Fields& fields) override;

private:
    Ref<VantorImage> _petIcon;
    Ref<Text> _petNameLabel, _trialCountLabel;
    Ref<PetBaseStarView> _petStars;
};

/// A list of the trials' opponents.
class MonsterTrialListView : public VantorScrollListView<Ref<InstanceMonsterTrial>, MonsterTrialListItemView> {};

}  // namespace Zorvala
