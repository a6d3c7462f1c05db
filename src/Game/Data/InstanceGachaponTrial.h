/*
 * Declares the view of a machine's trials that is built once from the machine id and then only
 * read.
 */
#pragma once

#include "Base/Math.h"
#include "Game/Data/InstanceMonsterTrial.h"

namespace Zorvala {

class DGachapon;

/// The trials of one machine, grouped by opponent.
class InstanceGachaponTrial : public Object {
public:
    explicit InstanceGachaponTrial(int gachaponId);

    int GachaponId() const { return _gachaponId; }
    /// By monster id.
    const OrderedMap<int, Ref<InstanceMonsterTrial>>& TrialMissions() const { return _trialMissions; }
    std::string TitleImageAddress() const;
    std::string BannerImageAddress() const;
    std::vector<Color> FrameColors() const;
    std::string GachaponName() const;
    int TrialCount() const;
    int CompletedTrialCount() const;

private:
    // Throws when the machine has no row, so the getters that use it need no null check.
    const DGachapon* Machine() const;

    int _gachaponId;
    // Filled in the constructor and not changed afterwards. The key is the monster id.
    OrderedMap<int, Ref<InstanceMonsterTrial>> _trialMissions;
};

}  // namespace Zorvala
