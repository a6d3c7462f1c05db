/*
 * Groups the trials of one machine by monster and adds up their progress. The constructor scans
 * the trial table once and builds one InstanceMonsterTrial per opponent; the counts then sum over
 * those objects. The machine row is looked up only when a name, image or colour is asked for, so
 * an unknown machine id throws there and not on construction.
 */
#include "Game/Data/InstanceGachaponTrial.h"

#include "Game/Data/RequireRow.h"
#include "Schema/Tables/DGachapon.h"
#include "Schema/Tables/DTrialMission.h"

namespace Zorvala {

InstanceGachaponTrial::InstanceGachaponTrial(int gachaponId) : _gachaponId(gachaponId) {
    for (const auto* row : DTrialMission::All()) {
        // InstanceMonsterTrial collects its monster's rows by itself, so one object per monster is
        // enough. Rows for monsters 7, 7 and 9 make two entries.
        if (row->IGachaponId() != gachaponId || _trialMissions.contains(row->IMonsterId())) continue;
        _trialMissions[row->IMonsterId()] = MakeRef<InstanceMonsterTrial>(row->IMonsterId());
    }
}

const DGachapon* InstanceGachaponTrial::Machine() const {
    return RequireRow(DGachapon::GetEntityByKeyGachaponId(_gachaponId), "Gachapon", _gachaponId);
}

std::string InstanceGachaponTrial::TitleImageAddress() const {
    return Machine()->GetSTitleAssetAddress();
}

std::string InstanceGachaponTrial::BannerImageAddress() const {
    return Machine()->GetSBannerAssetAddress();
}

std::vector<Color> InstanceGachaponTrial::FrameColors() const {
    return Machine()->FrameColor();
}

std::string InstanceGachaponTrial::GachaponName() const {
    return Machine()->name();
}

int InstanceGachaponTrial::TrialCount() const {
    int count = 0;
    for (const auto& [monsterId, trial] : _trialMissions) count += trial->TrialCount();
    return count;
}

int InstanceGachaponTrial::CompletedTrialCount() const {
    int count = 0;
    for (const auto& [monsterId, trial] : _trialMissions) count += trial->CompletedTrialCount();
    return count;
}

}  // namespace Zorvala
