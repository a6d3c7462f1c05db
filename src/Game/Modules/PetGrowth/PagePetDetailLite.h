#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Common/ZorvalaPageParam.h"

namespace Zorvala {

class InstancePet;
class PetViewUi;
class ZorvalaButton;

/// A read-only view of any pet. Its parameter is the pet, and whether to show its star progress.
class PagePetDetailLite : public ZorvalaPage<ZorvalaPageParam<std::pair<Ref<InstancePet>, bool>>> {
public:
    static PageHandle Open(Ref<InstancePet> pet, bool showStarProgress);

    Task<> TransitInAsync() override;

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    Task<> SetUi();
    void OnLoaded();

    Ref<ZorvalaButton> _closeButton;
    Ref<PetViewUi> _petViewUi;
    Ref<Node> _starProgressBar;

    bool _loaded = false;
};

}  // namespace Zorvala
