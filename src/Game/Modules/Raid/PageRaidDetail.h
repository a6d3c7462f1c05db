#pragma once

#include "Game/Common/Lists/LevelSelector.h"
#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class InstanceRaid;
class PetViewUi;
class RaidTokensView;
class Text;
class ZorvalaResourceIconView;

/// One raid: the choice of a difficulty, its opponent, and the standard and the premium entry.
class PageRaidDetail : public ZorvalaPage<ZorvalaPageParam<Ref<InstanceRaid>>> {
public:
    static PageHandle Open(Ref<InstanceRaid> raid);

    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void OnCreate() override;
    void LevelSelected(int index, int level);
    void StartBattle(bool isStandard);

    Ref<ZorvalaButton> _closeButton, _standardButton, _premiumButton, _levelNextButton, _levelPrevButton;
    Ref<PetViewUi> _petInfoView;
    Ref<ZorvalaResourceIconView> _standardCost, _premiumCost;
    Ref<RaidTokensView> _tokens;
    Ref<Text> _levelLabel;
    /// Shown on the raid's closed days.
    Ref<Node> _disabledButton;
    LevelSelector _levelSelector;
};

}  // namespace Zorvala
