/*
 * Answers questions about one trial by looking up its table row on each call from the id given at
 * construction, so no table data is kept in the object. The getters for type, monster, rewards and
 * limits go through Row(), while completion is read from the current player. One list column,
 * SData, serves as turn limit, rarity limit or element list, and the trial's type decides how the
 * description reads it.
 */
#include "Game/Data/InstanceTrialMission.h"

#include "Base/Format.h"
#include "Base/Text.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/RequireRow.h"
#include "Schema/Tables/DTrialMission.h"

namespace Zorvala {

const DTrialMission* InstanceTrialMission::DTrialMission() const {
    return DTrialMission::FindEntity([this](const auto* row) { return row->ITrialId() == _trialId; });
}

const DTrialMission* InstanceTrialMission::Row() const {
    return RequireRow(DTrialMission(), "TrialMission", _trialId);
}

bool InstanceTrialMission::Completed() const {
    const auto player = InstancePlayer::Current();
    // Without a current player a trial counts as not completed.
    return player && player->CompletedTrials().contains(_trialId);
}

TrialType InstanceTrialMission::TrialType() const {
    return Row()->ITrialType();
}

int InstanceTrialMission::MonsterId() const {
    return Row()->IMonsterId();
}

ResourceList InstanceTrialMission::Rewards() const {
    return InstanceResourceFactory::ParseResources(Row()->RRewards());
}

std::vector<Element> InstanceTrialMission::ElementsLimit() const {
    std::vector<Element> elements;
    for (const int value : Row()->SData()) elements.push_back(static_cast<Element>(value));
    return elements;
}

int InstanceTrialMission::FirstLimit() const {
    // An empty list gives 0, which TurnLimit() passes on as it is and RarityLimit() casts to a
    // Rarity.
    return Row()->SData().empty() ? 0 : Row()->SData().front();
}

std::string InstanceTrialMission::GetDescription() const {
    switch (TrialType()) {
        case TrialType::Win:
            return "First Time Victory";
        case TrialType::TurnLimit:
            return Format("Win within {0} or less", TurnLimit());
        case TrialType::ElementLimit: {
            std::vector<std::string> names;
            for (const auto element : ElementsLimit()) names.push_back(EnumName(element));
            // Several elements are alternatives: names A and B give "Win using A or B pet".
            return "Win using " + Join(names, " or ") + " pet";
        }
        case TrialType::RarityLimit:
            return Format("Win using {0} or lower rarity pet", RarityLimit());
        default:
            return {};
    }
}

}  // namespace Zorvala
