#pragma once

#include "Game/Data/InstanceResource.h"

namespace Zorvala {

class DTrialMission;

/// One challenge of a trial: its goal, its rewards and whether the player has met it.
class InstanceTrialMission : public Object {
public:
    explicit InstanceTrialMission(int trialId) : _trialId(trialId) {}

    int TrialId() const { return _trialId; }
    /// Set while the trial page plays the reveal of a newly completed trial.
    bool IsRevealed() const { return _isRevealed; }
    void SetIsRevealed(bool isRevealed) { _isRevealed = isRevealed; }

    const Zorvala::DTrialMission* DTrialMission() const;
    bool Completed() const;
    Zorvala::TrialType TrialType() const;
    int MonsterId() const;
    ResourceList Rewards() const;
    std::vector<Element> ElementsLimit() const;
    Rarity RarityLimit() const { return static_cast<Rarity>(FirstLimit()); }
    int TurnLimit() const { return FirstLimit(); }
    std::string GetDescription() const;

private:
    const Zorvala::DTrialMission* Row() const;
    int FirstLimit() const;

    int _trialId;
    bool _isRevealed = false;
};

}  // namespace Zorvala
