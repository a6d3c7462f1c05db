/*
 * Keeps the two criteria of the list, body and element, beside the pets that match them, so that
 * the list can be rebuilt at any time.
 */
#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Common/ZorvalaPageParam.h"
#include "Schema/Enums.h"

namespace Zorvala {

class ElementToggleGroup;
class InstancePetFusion;
class InstanceResource;
class PetFusionGridListView;
class Text;
class ZorvalaButton;

/// Lists the fused pets of one body, whose id is its parameter.
class PagePetFusionCollection : public ZorvalaPage<ZorvalaPageParam<int>> {
public:
    void TransitInStarted() override;

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void RefreshList();
    void OnResourceChanged(const Ref<InstanceResource>& resource, int64_t quantity);

    Ref<ZorvalaButton> _closeButton;
    Ref<Text> _countLabel;
    Ref<ElementToggleGroup> _elementToggleGroup;
    Ref<PetFusionGridListView> _petFusionGridListView;

    /// The pets shown.
    std::vector<Ref<InstancePetFusion>> _pets;
    // None lets pets of all elements through.
    Element _elementFilter = Element::None;
    // Copied from the page parameter when the transition starts, and 0 before that.
    int _basePetId = 0;
};

}  // namespace Zorvala
