#include "Game/Common/Rewards/CombineRewardDisplays.h"

#include <algorithm>
#include "Game/Data/InstanceResourceFactory.h"

namespace Zorvala {

namespace {

/// Of the kind of the first; either may be none.
Ref<InstanceResource> Sum(const Ref<InstanceResource>& first, const Ref<InstanceResource>& second) {
    if (!first || !second) return first ? first : second;
    const int64_t quantity = first->Quantity() + second->Quantity();
    auto sum = InstanceResourceFactory::Create(first->ResourceType(), first->TypeId(), quantity);
    if (!sum) return first;
    sum->SetQuantity(quantity);
    return sum;
}

Ref<InstanceResource> UnconvertedPart(const RewardDisplay& reward) {
    return reward.ConvertedResource() ? reward.UnConvertedResource() : reward.Resource();
}

Ref<RewardDisplay> Merge(const RewardDisplay& entry, const RewardDisplay& reward) {
    const auto merged = MakeRef<RewardDisplay>(Sum(entry.Resource(), reward.Resource()),
                                               Sum(entry.ConvertedResource(), reward.ConvertedResource()));
    merged->SetUnconvertedResource(Sum(entry.UnConvertedResource(), UnconvertedPart(reward)));
    return merged;
}

}  // namespace

RewardDisplayList CombineRewardDisplays(const RewardDisplayList& rewardDisplays) {
    RewardDisplayList combined;
    for (const auto& reward : rewardDisplays) {
        auto entry = std::ranges::find_if(
            combined, [&](const auto& each) { return each->Resource()->IsSameKindAs(*reward->Resource()); });
        if (entry == combined.end()) entry = combined.insert(entry, MakeRef<RewardDisplay>(nullptr, nullptr));
        *entry = Merge(**entry, *reward);
    }
    return combined;
}

}  // namespace Zorvala
