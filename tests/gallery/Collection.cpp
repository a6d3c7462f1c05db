/*
 * Puts the pet pages on screen one at a time, each scene opening a single page with only the data
 * it needs. That data is a pet from the player's inventory, an album or recipe made from a bare
 * id, or the result of an inventory query. Pages without a parameter go through OpenPage, while
 * those with one mostly go through OpenSimpleZorvalaPage, which takes the value first and the
 * layer second. The scenes share nothing but the two pet ids and Held, so they do not depend on
 * each other's order.
 */
#include "Dev/Scripts.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstancePetAlbum.h"
#include "Game/Data/InstancePetRecipe.h"
#include "Game/Data/Manager/PetFusionInventory.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Game/Modules/Adventure/StageManager.h"
#include "Game/Modules/Collection/PageBossAppearAnimation.h"
#include "Game/Modules/Collection/PagePetAlbum.h"
#include "Game/Modules/Collection/PagePetCodex.h"
#include "Game/Modules/Collection/PagePetCollection.h"
#include "Game/Modules/Collection/PagePetSpotted.h"
#include "Game/Modules/Fusion/PagePetFusion.h"
#include "Game/Modules/Fusion/PagePetFusionCollection.h"
#include "Game/Modules/Fusion/PagePetFusionDetailLite.h"
#include "Game/Modules/PetGrowth/PagePetDetail.h"
#include "Game/Modules/PetGrowth/PagePetDetailLite.h"
#include "Game/Modules/PetGrowth/PagePetEvolve.h"
#include "Game/Modules/PetGrowth/PagePetRecipeFuse.h"
#include "Game/Modules/PetGrowth/PagePetTransmute.h"

namespace Zorvala {
namespace {

constexpr int kGrownPet = 1;
// Used for both the detail page and the evolve page, so a new id has to suit both.
constexpr int kEvolvingPet = 6;

// Reads the inventory at the moment of the call and hands the result straight to a page, so the id
// has to be one that this player's inventory can answer for.
Ref<InstancePet> Held(int petId) {
    return PetInventory::Instance().GetPet(petId);
}

}  // namespace

ZORVALA_GALLERY(PagePetCodex) {
    PageOpening::OpenPage<PagePetCodex>(PageLayer::Dialogue);
}

ZORVALA_GALLERY(PagePetAlbum) {
    PageOpening::OpenSimpleZorvalaPage<PagePetAlbum>(MakeRef<InstancePetAlbum>(1), PageLayer::Overlay);
}

ZORVALA_GALLERY(PagePetCollection) {
    PageOpening::OpenPage<PagePetCollection>(PageLayer::Dialogue);
}

ZORVALA_GALLERY(PagePetDetailLite) {
    PagePetDetailLite::Open(Held(kGrownPet), true);
}

ZORVALA_GALLERY(PagePetDetail) {
    // Pets carries the whole inventory next to the chosen pet, and both come from the same
    // manager.
    PageOpening::OpenSimpleZorvalaPage<PagePetDetail>(
        {.Pet = Held(kEvolvingPet), .Pets = PetInventory::Instance().GetAll()}, PageLayer::Overlay);
}

ZORVALA_GALLERY(PagePetEvolve) {
    PageOpening::OpenSimpleZorvalaPage<PagePetEvolve>(Held(kEvolvingPet), PageLayer::Overlay);
}

ZORVALA_GALLERY(PagePetTransmute) {
    PageOpening::OpenSimpleZorvalaPage<PagePetTransmute>(Held(kGrownPet), PageLayer::Overlay);
}

ZORVALA_GALLERY(PagePetRecipeFuse) {
    PageOpening::OpenSimpleZorvalaPage<PagePetRecipeFuse>(MakeRef<InstancePetRecipe>(1), PageLayer::Overlay);
}

ZORVALA_GALLERY(PagePetSpotted) {
    // The stage data is awaited first, so the page is not built until the answer has arrived.
    game.Await(StageManager::Instance().ApiFetchStage());
    PageOpening::OpenPage<PagePetSpotted>(PageLayer::Dialogue);
}

ZORVALA_GALLERY(PageBossAppearAnimation) {
    PageOpening::OpenSimpleZorvalaPage<PageBossAppearAnimation>(Held(106), PageLayer::Overlay);
}

ZORVALA_GALLERY(PagePetFusion) {
    PageOpening::OpenPage<PagePetFusion>(PageLayer::Dialogue);
}

ZORVALA_GALLERY(PagePetFusionCollection) {
    PageOpening::OpenSimpleZorvalaPage<PagePetFusionCollection>(1, PageLayer::Overlay);
}

ZORVALA_GALLERY(PagePetFusionDetailLite) {
    // front() needs at least one entry, so the fusion inventory must not be empty when this scene
    // runs.
    PageOpening::OpenSimpleZorvalaPage<PagePetFusionDetailLite>(PetFusionInventory::Instance().GetAll().front(),
                                                                PageLayer::Overlay);
}

}  // namespace Zorvala
