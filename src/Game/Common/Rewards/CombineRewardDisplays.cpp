/*
 * Folds a list of reward displays into one entry per resource type and type id. The first display
 * of a kind becomes the entry and is changed in place; each later one adds its whole quantity,
 * then its converted or unconverted part.
 */
#include "Game/Common/Rewards/CombineRewardDisplays.h"

#include "Game/Data/InstanceResourceFactory.h"

namespace Zorvala {

CombinedRewardDisplays CombineRewardDisplays(const RewardDisplayList& rewardDisplays) {
    CombinedRewardDisplays combined;
    for (const Ref<RewardDisplay>& display : rewardDisplays) {
        const Ref<InstanceResource>& resource = display->Resource();
        const RewardDisplayKey key(resource->ResourceType(), resource->TypeId());
        const Ref<RewardDisplay>* entry = combined.Find(key);
        if (!entry) {
            combined[key] = display;
            if (!display->ConvertedResource()) {
                // Parsing makes a separate object for the unconverted amount. With displays of 5
                // and 3, both amounts reach 8; one shared object would take the 3 twice and reach
                // 11.
                display->SetUnconvertedResource(InstanceResourceFactory::ParseResource(resource->ToServerString()));
            }
            continue;
        }

        RewardDisplay& first = **entry;
        first.Resource()->IncrementQuantity(resource->Quantity());
        // Converted parts add up whatever they were converted into.
        if (const Ref<InstanceResource>& converted = display->ConvertedResource()) {
            if (first.ConvertedResource()) {
                first.ConvertedResource()->IncrementQuantity(converted->Quantity());
            } else {
                first.SetConvertedResource(converted);
            }
        } else if (first.UnConvertedResource()) {
            first.UnConvertedResource()->IncrementQuantity(resource->Quantity());
        } else {
            // Reached when the earlier displays of this kind were all converted.
            first.SetUnconvertedResource(resource);
        }
    }
    return combined;
}

}  // namespace Zorvala
