/*
 * Wraps server records or finished resources as displays, in the order of the input.
 */
#include "Game/Data/RewardDisplay.h"

#include "Game/Data/InstanceResourceFactory.h"

namespace Zorvala {

RewardDisplayList RewardDisplay::FromRecords(const std::vector<SRewardDisplay>& records) {
    RewardDisplayList displays;
    for (const auto& record : records) {
        const auto display = MakeRef<RewardDisplay>(record);
        // A record without a known reward is dropped, so the list can be shorter than its records
        // and positions in the two need not match.
        if (display->Resource()) displays.push_back(display);
    }
    return displays;
}

RewardDisplayList RewardDisplay::FromResources(const ResourceList& resources) {
    RewardDisplayList displays;
    for (const auto& resource : resources) displays.push_back(MakeRef<RewardDisplay>(resource));
    return displays;
}

// The unconverted part stays null until SetUnconvertedResource fills it.
RewardDisplay::RewardDisplay(const SRewardDisplay& record)
    : RewardDisplay(InstanceResourceFactory::ParseResource(record.Reward),
                    InstanceResourceFactory::ParseResource(record.Converted)) {}

}  // namespace Zorvala
