/*
 * Adds up, lowers and compares resources by type and id. Quantities are changed through the
 * virtual accessors, so a subclass that overrides them stays in control of its own value.
 */
#include "Game/Data/InstanceResource.h"

#include "Game/Data/InstanceResourceFactory.h"
#include "Schema/ResourceText.h"

namespace Zorvala {

ResourceList InstanceResource::Combine(const ResourceList& resources) {
    ResourceList combined;
    for (const auto& resource : resources) {
        if (resource.As<UniqueInstanceResource>()) {
            combined.push_back(resource);
            continue;
        }
        // The quantity is added to the object made below for the first of its kind, not to the
        // caller's: two entries of one kind with 500 and 200 come out as one new object with 700.
        const auto merged = std::ranges::find_if(combined, [&](auto& each) { return each->IsSameKindAs(*resource); });
        if (merged != combined.end()) {
            (*merged)->IncrementQuantity(resource->Quantity());
        } else {
            combined.push_back(
                InstanceResourceFactory::Create(resource->ResourceType(), resource->TypeId(), resource->Quantity()));
        }
    }
    return combined;
}

InstanceResource& InstanceResource::InitResource(int typeId, int64_t quantity) {
    SetTypeId(typeId);
    SetQuantity(quantity);
    return *this;
}

void InstanceResource::DecrementQuantity(int64_t quantity) {
    // Taking 50 from 30 gives max(-20, 0) = 0, so the caller is not told about the shortfall.
    SetQuantity(std::max<int64_t>(Quantity() - quantity, 0));
}

bool InstanceResource::IsSameKindAs(const InstanceResource& other) const {
    return ResourceType() == other.ResourceType() && TypeId() == other.TypeId();
}

std::string InstanceResource::ToServerString() const {
    return ResourceText::Format({ResourceType(), TypeId(), Quantity()});
}

}  // namespace Zorvala
