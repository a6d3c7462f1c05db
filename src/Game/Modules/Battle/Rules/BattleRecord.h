#pragma once

#include "Game/Modules/Battle/Rules/BattleAction.h"
#include "Game/Modules/Battle/Rules/BattlePet.h"
#include "Schema/Wire/Battle.h"

namespace Zorvala {

/// A whole fight and catch as a list of steps, decided before any of it is shown. It is never stored or sent.
class BattleRecord : public Object {
public:
    void AddStep(Ref<BattleAction> step) {
        Steps.push_back(step);
        OnStepAddedEvt(step);
    }
    int StepCount() const { return static_cast<int>(Steps.size()); }
    Ref<BattleAction> GetAction(int index) const { return Steps.at(index); }
    bool IsPlayer(const BattlePet& pet) const {
        return BattlePetPlayer && pet.PetIndex() == BattlePetPlayer->PetIndex();
    }

    Event<Ref<BattleAction>> OnStepAddedEvt;
    /// The descriptor's, sent with the catch.
    std::string Uid;
    /// The simulation's own copies, as they stand after the fight. The player's is none in a catch-only battle.
    Ref<BattlePet> BattlePetPlayer;
    Ref<BattlePet> BattlePetOpponent;
    bool PlayerStartFirst = false;
    /// The turn in which the fight ended.
    int TurnCount = 0;
    int TrialMonsterId = 0;
    int CatchGroupId = 0;
    /// The latest catch answer.
    std::optional<Zorvala::SCatch> SCatch;
    std::vector<Ref<BattleAction>> Steps;
    /// The catch pity for the opponent's rarity before and after the catch, in percent.
    float OldPityChance = 0;
    float NewPityChance = 0;
    bool PlayerWon = false;
};

}  // namespace Zorvala
