#pragma once

#include "Game/Data/InstanceResource.h"
#include "Schema/Wire/Shared.h"

namespace Zorvala {

/// One reward as the reward pages present it, with what it was converted into.
class RewardDisplay : public Object {
public:
    /// One display a record; records that name no known resource are left out.
    static std::vector<Ref<RewardDisplay>> FromRecords(const std::vector<SRewardDisplay>& records);
    static std::vector<Ref<RewardDisplay>> FromResources(const ResourceList& resources);

    explicit RewardDisplay(const SRewardDisplay& record);
    explicit RewardDisplay(Ref<InstanceResource> resource, Ref<InstanceResource> converted = nullptr)
        : _resource(std::move(resource)), _convertedResource(std::move(converted)) {}

    /// The reward as won; none when the record's text names nothing.
    const Ref<InstanceResource>& Resource() const { return _resource; }
    /// What was given instead of a reward that the player already owned, or none.
    const Ref<InstanceResource>& ConvertedResource() const { return _convertedResource; }
    void SetConvertedResource(Ref<InstanceResource> resource) { _convertedResource = std::move(resource); }
    /// The part of a merged reward that was not converted, or none.
    const Ref<InstanceResource>& UnConvertedResource() const { return _unConvertedResource; }
    void SetUnconvertedResource(Ref<InstanceResource> resource) { _unConvertedResource = std::move(resource); }

private:
    Ref<InstanceResource> _resource;
    Ref<InstanceResource> _convertedResource;
    Ref<InstanceResource> _unConvertedResource;
};

using RewardDisplayList = std::vector<Ref<RewardDisplay>>;

}  // namespace Zorvala
