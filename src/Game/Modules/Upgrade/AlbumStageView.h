#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class InstanceGachapon;
class InstancePet;
class PetViewUi;
class VantorImage;

/// A machine's pets in its landscape, above their level-up cards. They cheer as they grow.
class AlbumStageView : public Component {
public:
    void SetUi(const Ref<InstanceGachapon>& machine);

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnPetGrown(const Ref<InstancePet>& pet);

    Ref<VantorImage> _background;
    std::vector<Ref<PetViewUi>> _petViews;
};

}  // namespace Zorvala
