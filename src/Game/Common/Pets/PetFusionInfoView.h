#pragma once

#include "Game/Common/Pets/PetProfileView.h"

namespace Zorvala {

class PetFusionViewUi;

/// The panel of a fused pet.
class PetFusionInfoView : public PetProfileView {
public:
    void SetUi(const Ref<InstancePetFusion>& pet);

    void DeclareFields(Fields& fields) override;

private:
    Ref<PetFusionViewUi> _viewUi;
};

}  // namespace Zorvala
