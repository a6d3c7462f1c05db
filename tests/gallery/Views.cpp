/*
 * Opens two shared views with data made on the spot: the skill detail of a created pet, and a
 * resource picker with one entry already selected.
 */
#include "Dev/Driver.h"
#include "Dev/Scripts.h"
#include "Game/Common/Pets/PageSkillDetail.h"
#include "Game/Common/Views/PageResourceSelection.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstanceResourceFactory.h"

namespace Zorvala {

ZORVALA_GALLERY(PageSkillDetail) {
    const Ref<Skill> skill = InstanceResourceFactory::CreatePet(104)->Skill2();
    PageOpening::OpenSimpleZorvalaPage<PageSkillDetail>(skill, PageLayer::Overlay, true);
}

ZORVALA_GALLERY(PageResourceSelection) {
    ResourceList catchers;
    // Integer division gives each rarity its own amount: 12, 6, 4, 3 and 2 for rarities 1 to 5.
    // The entry selected below, catchers[1], is therefore the one of rarity 2 with 6 pieces.
    for (int rarity = 1; rarity <= 5; ++rarity)
        catchers.push_back(InstanceResourceFactory::Create(ResourceType::PetCatcher, rarity, 12 / rarity));
    PageOpening::OpenPage<PageResourceSelection>({.Title = "ITEM",
                                                  .Info = "Select 1 catcher",
                                                  .Resources = catchers,
                                                  .SelectedResources = {catchers[1]},
                                                  .ShowCloseButton = true},
                                                 PageLayer::Overlay);
}

}  // namespace Zorvala
